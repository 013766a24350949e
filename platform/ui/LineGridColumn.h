#pragma once

#include <QString>
#include <Qt>

namespace ui {

// The family of the Urdu display font; Urdu text is kept as its glyph codes,
// so a column of Urdu text only reads right when drawn in this font.
inline constexpr char UrduFontFamily[] = "KhatUrdu";

// One column of a line grid's design.
struct LineGridColumn {
    // The name the window's code reads and writes the column by.
    QString key = {};
    QString caption = {};
    int widthTwips = 1440;
    // Bound grids: the column of the list shown here; empty means the key.
    QString dataField = {};
    // Cells drawn in the Urdu display font.
    bool urdu = false;
    // The caption is an Urdu label, drawn in the Urdu display font.
    bool urduCaption = false;
    // Left is the grid's leading edge (the right of a right-to-left grid);
    // right is the right in either direction, where numbers stand.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Kept in the rows for the window's code, never shown.
    bool hidden = false;

    QString field() const { return dataField.isEmpty() ? key : dataField; }
};

} // namespace ui
