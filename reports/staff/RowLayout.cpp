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

const RowCaptions BranchCaptions = {
    {"Label9", "\x94\xCC\xBA\x20\x87\xC6\x41\x6A\x4C", u"برانچ کوڈ"},
    {"Label10", "\xBF\x42\xC6\x20\x42\xBA\x20\x87\xC6\x41\x6A\x4C", u"برانچ کا نام"}};
const RowCaptions StaffCaptions = {{"Label21", "\x94\xCC\xBA", u"کوڈ"},
                                   {"Label2", "\xBF\x42\xC6", u"نام"}};
const RowCaptions AreaCaptions = {
    {"Label5", "\x94\xCC\xBA\x20\x42\xD0\x6A\xD0\x41", u"ایریا کوڈ"},
    {"Label3", "\xBF\x42\xC6\x20\x42\xBA\x20\x42\xD0\x6A\xD0\x41", u"ایریا کا نام"}};
const RowCaptions ProductCaptions = {
    {"Label51", "\x94\xCC\xBA\x20\x42\xBA\x20\xD5\x42\xCF\x74\x41", u"اشیائ کا کوڈ"},
    {"Label19", "\xBF\x42\xC6\x20\x42\xBA\x20\xD5\x42\xCF\x74\x41", u"اشیائ کا نام"}};

QList<core::ControlDef> captionsAbove(QList<core::ControlDef> row, const RowCaptions& captions) {
    row.removeIf([](const core::ControlDef& c) { return c.kind == K::UrduLabel; });
    row << captionOver(partOf(row, K::Txt), captions.code)
        << captionOver(partOf(row, K::UTxt), captions.name);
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
