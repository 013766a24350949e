#include "report/TextShaper.h"

#include "report/InternedIndex.h"

#include <QTextLayout>

namespace report {

namespace {
// Enough for the distinct texts of many pages, little enough to stay small
// however many pages a report has.
constexpr qsizetype MaxShapes = 20000;
constexpr int UrduFlag = 0x100000;
} // namespace

size_t qHash(const TextShaper::Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, key.width, key.height, key.flags);
}

TextShaper::TextShaper()
    : m_pointDevice(1, 1, QImage::Format_RGB32) {
    // 72 dots an inch, so that a font's pixel size is its size in points.
    m_pointDevice.setDotsPerMeterX(2835);
    m_pointDevice.setDotsPerMeterY(2835);
}

int TextShaper::fontId(const QFont& font) {
    return internedIndex(m_fonts, m_lastFont, font);
}

const TextShaper::Shaped& TextShaper::shape(const RenderedItem& item) {
    Key key{item.text, fontId(item.font), static_cast<float>(item.rect.width()),
            static_cast<float>(item.rect.height()),
            static_cast<int>(item.alignment) | (item.urdu ? UrduFlag : 0)};
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    if (m_cache.size() >= MaxShapes)
        m_cache.clear();
    return *m_cache.insert(std::move(key), layOut(item));
}

TextShaper::Shaped TextShaper::layOut(const RenderedItem& item) const {
    QFont font = item.font;
    // Glyphs are placed for paper, not for one screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextOption option(item.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    if (item.urdu) {
        // Stored Urdu is already in visual order, one glyph code per
        // character: no reordering and no borrowing of other fonts.
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setKerning(false);
        option.setTextDirection(Qt::LeftToRight);
    }
    QString text = item.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout(text, font, &m_pointDevice);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal width = item.rect.width();
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    qreal top = 0;
    if (item.alignment & Qt::AlignVCenter)
        top = (item.rect.height() - height) / 2;
    else if (item.alignment & Qt::AlignBottom)
        top = item.rect.height() - height;

    Shaped shaped;
    shaped.overflows = height > item.rect.height() + 0.01 || widest > width + 0.01;
    for (QGlyphRun run : layout.glyphRuns()) {
        if (top != 0) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p.ry() += top;
            run.setPositions(positions);
        }
        shaped.runs.push_back(std::move(run));
    }
    return shaped;
}

} // namespace report
