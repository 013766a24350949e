#pragma once

#include <QString>

namespace core {

// An Urdu caption as the display font's glyph codes, written as the keys
// that type it on the Urdu keyboard (so the captions read as words here).
QString urduCaption(const char* keys);

} // namespace core
