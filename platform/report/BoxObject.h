#pragma once

#include "report/ReportObject.h"

namespace report {

class BoxObject : public ReportObject {
public:
    BoxObject(QString name, const QRectF& rect);

    ObjectKind kind() const override { return ObjectKind::Box; }

    qint64 fillColor() const { return m_fillColor; }
    void setFillColor(qint64 color) { m_fillColor = color; }
    qint64 lineColor() const { return m_lineColor; }
    void setLineColor(qint64 color) { m_lineColor = color; }
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal points) { m_lineWidth = points; }

private:
    qint64 m_fillColor = NoColor;
    qint64 m_lineColor = Black;
    qreal m_lineWidth = 0.5;
};

} // namespace report
