#pragma once

#include <QString>
#include <QStringView>

// Urdu text as the system stores it (glyph codes of the KhatUrdu font, code b
// the character U+00bb, display order with the newest letter first) and as
// the rest of the world writes it (Unicode, in reading order).
namespace urdu {

// The text that typing these Latin keys into an empty Urdu box gives, key by
// key through the Urdu keyboard ("ali" gives the glyph codes of the name);
// '\b' is Backspace. Keys the keyboard refuses change nothing, as in a box.
QString type(QStringView keys);

// The Unicode text of stored Urdu text, in reading order: each glyph becomes
// its letter (the joined lam-alif both of its letters); a character that is
// no code of the keyboard is kept as it is.
QString toUnicode(QStringView glyphs);

// The stored form of a Unicode text: what typing its letters in reading
// order gives. Throws std::invalid_argument for a character that no key of
// the keyboard types.
QString fromUnicode(QStringView text);

} // namespace urdu
