#pragma once

#include "report/ReportTypes.h"

#include <QRectF>
#include <QString>

namespace report {

// One object of a section. Its rectangle is in points from the section's
// top left corner. A suppressed object is formatted but not printed.
class ReportObject {
public:
    ReportObject(QString name, const QRectF& rect);
    virtual ~ReportObject();
    ReportObject(const ReportObject&) = delete;
    ReportObject& operator=(const ReportObject&) = delete;

    virtual ObjectKind kind() const = 0;

    QString name() const { return m_name; }
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    bool isSuppressed() const { return m_suppressed; }
    void setSuppressed(bool suppressed) { m_suppressed = suppressed; }

private:
    QString m_name;
    QRectF m_rect;
    bool m_suppressed = false;
};

} // namespace report
