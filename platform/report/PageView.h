#pragma once

#include "report/PagePainter.h"
#include "report/RenderedPage.h"

#include <QWidget>

namespace report {

// Paints one laid-out page at a zoom, on white paper.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // page may be null (nothing to show); it must outlive its display.
    void setPage(const RenderedPage* page);
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    qreal scale() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RenderedPage* m_page = nullptr;
    PagePainter m_painter;
    int m_zoom = 100;
};

} // namespace report
