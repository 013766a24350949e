#pragma once

#include "report/ReportObject.h"

namespace report {

// A line from the top left to the bottom right corner of its rectangle; a
// rectangle of no height gives a horizontal line, of no width a vertical one.
class LineObject : public ReportObject {
public:
    LineObject(QString name, const QRectF& rect);

    ObjectKind kind() const override { return ObjectKind::Line; }

    qint64 lineColor() const { return m_lineColor; }
    void setLineColor(qint64 color) { m_lineColor = color; }
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal points) { m_lineWidth = points; }

private:
    qint64 m_lineColor = Black;
    qreal m_lineWidth = 0.5;
};

} // namespace report
