#pragma once

#include "report/RenderedPage.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <vector>

namespace report {

// Texts turned into positioned glyphs once, in points, for a text object's
// box, font and alignment, and drawn from then on from the glyphs on any
// device at any scale. The same label, date or amount on every page is
// shaped once; and a PDF or printer given glyphs does not shape again.
class TextShaper {
public:
    struct Shaped {
        std::vector<QGlyphRun> runs; // from the box's top left corner
        bool overflows = false;      // reaches out of the box, which clips it
    };

    TextShaper();

    // The item's text in its box; kept until the shaper holds too many.
    const Shaped& shape(const RenderedItem& item);

private:
    struct Key {
        QString text;
        int font = 0;
        float width = 0;
        float height = 0;
        int flags = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed);

    int fontId(const QFont& font);
    Shaped layOut(const RenderedItem& item) const;

    QImage m_pointDevice; // 72 dots an inch: one pixel a point
    std::vector<QFont> m_fonts;
    int m_lastFont = -1;
    QHash<Key, Shaped> m_cache;
};

} // namespace report
