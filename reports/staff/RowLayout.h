#pragma once

#include "core/kit/ControlLayout.h"

#include <QList>

namespace core {
class ReportWindow;
}

namespace crewbook {

// How the staff report windows drawn with captions above their boxes
// arrange the frame's code rows.

// An Urdu caption given as the display font's glyph codes, and the word they
// show.
struct RowCaption {
    const char* name;
    const char* glyphs;
    const char16_t* word;
};

// The captions above a row's code box and name box.
struct RowCaptions {
    RowCaption code;
    RowCaption name;
};

// The captions of the four kinds of row, as every window drawn so names
// and words them.
extern const RowCaptions BranchCaptions;
extern const RowCaptions StaffCaptions;
extern const RowCaptions AreaCaptions;
extern const RowCaptions ProductCaptions;

// A row of the frame's builders with its side caption replaced by one
// caption above the code box and one above the name box.
QList<core::ControlDef> captionsAbove(QList<core::ControlDef> row, const RowCaptions& captions);

// The row's "..." button in the tab order at `tabIndex`; `validates`:
// moving the focus to it first checks the box being left.
void placeDots(QList<core::ControlDef>& row, int tabIndex, bool validates);

// Preview, Print and Close in the tab order from `firstTab` on.
void placeButtons(core::ReportWindow& window, int firstTab);

} // namespace crewbook
