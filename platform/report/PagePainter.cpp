#include "report/PagePainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>

namespace report {

void PagePainter::paint(QPainter& painter, const RenderedPage& page, qreal scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    // Fonts are sized for the device's resolution while the painter already
    // scales points to device pixels; shrink them by the same factor so a
    // 9 point text stays 9 points on every device.
    const qreal dpi = painter.device() ? painter.device()->logicalDpiY() : 72.0;
    const qreal fontFactor = 72.0 / dpi;

    for (const auto& item : page.items()) {
        switch (item.type) {
        case RenderedItem::Type::Text: {
            if (item.backColor.isValid())
                painter.fillRect(item.rect, item.backColor);
            QFont font = item.font;
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * fontFactor);
            int flags = static_cast<int>(item.alignment) | Qt::TextWordWrap;
            if (item.urdu) {
                // Stored Urdu is already in visual order, one glyph code per
                // character: no reordering and no borrowing of other fonts.
                font.setStyleStrategy(QFont::NoFontMerging);
                font.setKerning(false);
                flags |= Qt::TextForceLeftToRight;
            }
            painter.setFont(font);
            painter.setPen(item.foreColor.isValid() ? item.foreColor : QColor(Qt::black));
            painter.drawText(item.rect, flags, item.text);
            break;
        }
        case RenderedItem::Type::Picture: {
            QSizeF size = item.image.size();
            size.scale(item.rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(item.rect.center());
            painter.drawImage(target, item.image);
            break;
        }
        case RenderedItem::Type::Box: {
            QPen pen(item.lineColor.isValid() ? item.lineColor : QColor(Qt::black));
            pen.setWidthF(item.lineWidth);
            painter.setPen(item.lineWidth > 0 ? pen : QPen(Qt::NoPen));
            painter.setBrush(item.fillColor.isValid() ? QBrush(item.fillColor) : QBrush());
            painter.drawRect(item.rect);
            painter.setBrush(QBrush());
            break;
        }
        case RenderedItem::Type::Line: {
            QPen pen(item.lineColor.isValid() ? item.lineColor : QColor(Qt::black));
            pen.setWidthF(item.lineWidth);
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        }
        }
    }
    painter.restore();
}

} // namespace report
