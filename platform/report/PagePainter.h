#pragma once

#include "report/RenderedPage.h"
#include "report/TextShaper.h"

#include <QColor>
#include <QGlyphRun>
#include <QRawFont>
#include <vector>

class QPainter;

namespace report {

// Paints laid-out pages with a painter whose device may be a widget, an
// image, a printer or a PDF file. Texts are drawn from their shapes, made
// once for every page this painter paints; texts that follow one another
// in one font and colour go to the device as one run of glyphs, which a PDF
// writes as one text object rather than one per text.
class PagePainter {
public:
    // scale is device pixels per point.
    void paint(QPainter& painter, const RenderedPage& page, qreal scale);

private:
    struct Pending {
        QRawFont font;
        QColor color;
        QGlyphRun::GlyphRunFlags flags;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    void addText(const RenderedItem& item, const TextShaper::Shaped& shaped);
    // Draws the texts held back, before anything that may cover them.
    void flush(QPainter& painter);

    TextShaper m_shaper;
    std::vector<Pending> m_pending;
};

} // namespace report
