#include "reports/staff/RowLayout.h"

#include "core/kit/ReportWindow.h"

#include <QPushButton>
#include <algorithm>
#include <stdexcept>

namespace crewbook {

namespace {

using K = core::ControlKind;

constexpr int CaptionHeight = 420;

core::ControlDef& partOf(QList<core::ControlDef>& row, K kind) {
    const auto it = std::find_if(row.begin(), row.end(),
                                 [kind](const core::ControlDef& c) { return c.kind == kind; });
    if (it == row.end())
        throw std::logic_error("The code row lacks one of its controls.");
    return *it;
}

core::ControlDef captionOver(const core::ControlDef& box, const RowCaption& caption) {
    return {.kind = K::UrduLabel,
            .name = caption.name,
            .glyphs = caption.glyphs,
            .word = caption.word,
            .at = {box.at.left, box.at.top - CaptionHeight, box.at.width, CaptionHeight}};
}

} // namespace

core::ControlDef headingLabel(QLabel** slot, const char* text) {
    return {.kind = K::Label,
            .slot = slot,
            .name = "Label1",
            .text = text,
            .at = {240, 120, 5400, 495},
            .fontPoints = 18,
            .fontName = "Arial",
            .bold = true};
}

QList<core::ControlDef> captionsAbove(QList<core::ControlDef> row, const RowCaption& code,
                                      const RowCaption& name) {
    row.removeIf([](const core::ControlDef& c) { return c.kind == K::UrduLabel; });
    row << captionOver(partOf(row, K::Txt), code) << captionOver(partOf(row, K::UTxt), name);
    return row;
}

void placeDots(QList<core::ControlDef>& row, int tabIndex, bool validates) {
    core::ControlDef& dots = partOf(row, K::Dots);
    dots.tabIndex = tabIndex;
    dots.causesValidation = validates;
}

void placeButtons(core::ReportWindow& window, int firstTab) {
    int tab = firstTab;
    for (QPushButton* button : {window.BtnPreview, window.BtnPrint, window.BtnClose})
        window.focus().setTabIndex(button, tab++);
}

} // namespace crewbook
