#pragma once

#include "ui/LineGridColumn.h"

#include <QAnyStringView>

namespace core {

// The columns of the windows' grids and the searches' lists: the key the
// code reads the column by, the Urdu caption as the keys that type it beside
// its word, the width in twips and, for a list, the field shown (the key
// when none is named).
ui::LineGridColumn listColumn(QAnyStringView key, const char* keys, const char16_t* word, int width,
                              QAnyStringView field = {});
// A number, right-aligned.
ui::LineGridColumn amountColumn(QAnyStringView key, const char* keys, const char16_t* word,
                                int width, QAnyStringView field = {});
// Urdu text, drawn in the Urdu font.
ui::LineGridColumn urduColumn(QAnyStringView key, const char* keys, const char16_t* word, int width,
                              QAnyStringView field = {});
// A date, under the caption "date"; the list's display formats it.
ui::LineGridColumn dateColumn(QAnyStringView key, int width, QAnyStringView field = {});

} // namespace core
