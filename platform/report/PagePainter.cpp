#include "report/PagePainter.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace report {

void PagePainter::addText(const RenderedItem& item, const TextShaper::Shaped& shaped) {
    const QColor color = item.foreColor.isValid() ? item.foreColor : QColor(Qt::black);
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont font = run.rawFont();
        const QGlyphRun::GlyphRunFlags flags = run.flags();
        auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) {
            return p.flags == flags && p.color == color && p.font == font;
        });
        if (it == m_pending.end())
            it = m_pending.insert(m_pending.end(), Pending{font, color, flags, {}, {}});
        it->glyphs += run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QPointF origin = item.rect.topLeft();
        const qsizetype base = it->positions.size();
        it->positions.resize(base + positions.size());
        QPointF* placed = it->positions.data() + base;
        for (qsizetype i = 0; i < positions.size(); ++i)
            placed[i] = positions[i] + origin;
    }
}

void PagePainter::flush(QPainter& painter) {
    for (Pending& pending : m_pending) {
        QGlyphRun run;
        run.setRawFont(pending.font);
        run.setFlags(pending.flags);
        run.setGlyphIndexes(pending.glyphs);
        run.setPositions(pending.positions);
        painter.setPen(pending.color);
        painter.drawGlyphRun(QPointF(), run);
    }
    m_pending.clear();
}

void PagePainter::paint(QPainter& painter, const RenderedPage& page, qreal scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);

    for (const auto& item : page.items()) {
        switch (item.type) {
        case RenderedItem::Type::Text: {
            if (item.backColor.isValid()) {
                flush(painter);
                painter.fillRect(item.rect, item.backColor);
            }
            if (item.text.isEmpty())
                break;
            const TextShaper::Shaped& shaped = m_shaper.shape(item);
            if (!shaped.overflows) {
                addText(item, shaped);
                break;
            }
            // A text cut off at its box is drawn alone, inside the box.
            flush(painter);
            painter.save();
            painter.setClipRect(item.rect, Qt::IntersectClip);
            addText(item, shaped);
            flush(painter);
            painter.restore();
            break;
        }
        case RenderedItem::Type::Picture: {
            flush(painter);
            QSizeF size = item.image.size();
            size.scale(item.rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(item.rect.center());
            painter.drawImage(target, item.image);
            break;
        }
        case RenderedItem::Type::Box: {
            flush(painter);
            QPen pen(item.lineColor.isValid() ? item.lineColor : QColor(Qt::black));
            pen.setWidthF(item.lineWidth);
            painter.setPen(item.lineWidth > 0 ? pen : QPen(Qt::NoPen));
            painter.setBrush(item.fillColor.isValid() ? QBrush(item.fillColor) : QBrush());
            painter.drawRect(item.rect);
            painter.setBrush(QBrush());
            break;
        }
        case RenderedItem::Type::Line: {
            flush(painter);
            QPen pen(item.lineColor.isValid() ? item.lineColor : QColor(Qt::black));
            pen.setWidthF(item.lineWidth);
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        }
        }
    }
    flush(painter);
    painter.restore();
}

} // namespace report
