#pragma once

#include <QList>
#include <QString>

namespace core {

// An Urdu caption as the display font's glyph codes, written as the keys
// that type it on the Urdu keyboard (so the captions read as words here),
// beside the word those keys must give in Unicode, reading order. The word
// is what the caption is checked against: a slip of a key shows as a caption
// that no longer spells its word.
QString urduCaption(const char* keys, const char16_t* word);

// A caption given as the glyph codes themselves (bytes as the window stores
// them), beside the word they show.
QString urduGlyphCaption(const char* glyphs, const char16_t* word);

// A caption as it was declared: the keys (empty for one given as glyph
// codes), the glyph codes it shows and the word it must show.
struct DeclaredCaption {
    QString keys;
    QString glyphs;
    QString word;
    bool operator==(const DeclaredCaption&) const = default;
};

// Every caption made so far in this process, each once, in the order first
// made: what a check of the captions' spelling walks after opening windows.
QList<DeclaredCaption> declaredCaptions();

} // namespace core
