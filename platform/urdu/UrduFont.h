#pragma once

#include <QFont>
#include <QString>

// The KhatUrdu display font: Urdu text is stored as its 8-bit glyph codes
// (code b is the character U+00bb), in display order, already shaped. Any
// widget, grid cell or report object set to this font shows such text as
// stored, left to right, each code as its one glyph.
namespace urdu {

inline constexpr const char* FontFamily = "KhatUrdu";
// The size of a new Urdu box's font.
inline constexpr qreal DefaultPointSize = 9.75;

// Registers the font (embedded in this library) with the application; call
// it once at start, after the application object exists. Calling it again
// does nothing. False when the font could not be loaded.
bool registerFont();

// The font at a size, normal weight, with no fallback for the codes it has.
QFont font(qreal pointSize = DefaultPointSize);

// Where the embedded font file is (a resource path), for tools that read it.
QString fontFile();

} // namespace urdu
