#include "report/PageView.h"

#include "report/PagePainter.h"

#include <QPainter>

namespace report {

PageView::PageView(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPage(const RenderedPage* page) {
    m_page = page;
    resize(sizeHint());
    update();
}

void PageView::setZoom(int percent) {
    m_zoom = percent;
    resize(sizeHint());
    update();
}

qreal PageView::scale() const {
    return m_zoom / 100.0 * logicalDpiX() / 72.0;
}

QSize PageView::sizeHint() const {
    if (!m_page)
        return {1, 1};
    return (m_page->size() * scale()).toSize();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page)
        m_painter.paint(painter, *m_page, scale());
}

} // namespace report
