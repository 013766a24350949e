#include "ui/CornerImage.h"

#include "ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {
QPixmap drawImage(CornerImage::Kind kind, QSize size) {
    QPixmap pm(size);
    pm.fill(QColor(0x80, 0x20, 0x20));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    const QRect r = pm.rect().adjusted(7, 5, -7, -5);
    if (kind == CornerImage::Kind::Close) {
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    } else {
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    return pm;
}
} // namespace

CornerImage::CornerImage(Kind kind, QWidget* parent)
    : QLabel(parent) {
    const QSize size(px(375), px(315));
    setFixedSize(size);
    setPixmap(drawImage(kind, size));
    setCursor(Qt::PointingHandCursor);
}

void CornerImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CornerImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace ui
