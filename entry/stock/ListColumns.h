#pragma once

#include "ui/LineGrid.h"

namespace dealdesk {

// The columns of the stock searches' lists: the key, the Urdu caption as the
// keys that type it, the width in twips and the field of the list's query.
ui::LineGridColumn listColumn(const char* key, const char* keys, const char16_t* word, int width,
                              const char* field);
// A number, right-aligned.
ui::LineGridColumn amountColumn(const char* key, const char* keys, const char16_t* word, int width,
                                const char* field);
// Urdu text.
ui::LineGridColumn urduColumn(const char* key, const char* keys, const char16_t* word, int width,
                              const char* field);

} // namespace dealdesk
