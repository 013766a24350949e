#include "reports/transactions/FieldActivitiesWindow.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

FieldActivitiesWindow::FieldActivitiesWindow(core::ReportSpec spec, AreaLeave areaLeave,
                                             const char* heading, QWidget* parent)
    : core::ReportWindow(std::move(spec), parent) {
    using K = core::ControlKind;
    constexpr int captionLeft = 10380, codeLeft = 9000, nameLeft = 5400, dotsLeft = 4920;
    const auto caption = [](const char* keys, const char16_t* word, int top) {
        return core::ControlDef{.kind = K::UrduLabel,
                                .caption = keys,
                                .word = word,
                                .at = {captionLeft, top, 1260, 420}};
    };
    QList<core::ControlDef> rows;
    if (heading)
        rows.append({.kind = K::Label,
                     .name = "Label1",
                     .text = heading,
                     .at = {4200, 1200, 3600, 495},
                     .alignment = Qt::AlignCenter,
                     .fontPoints = 14,
                     .bold = true});
    rows.append({
        caption("elaqo", u"علاقہ", 2400),
        {.kind = K::Txt,
         .slot = &TxtAreaCode,
         .name = "TxtAreaCode",
         .at = {codeLeft, 2400, 1260},
         .tabIndex = 0,
         .masked = int(inkfield::Masked::ProperCase),
         .required = true},
        {.kind = K::UTxt,
         .slot = &TxtAreaName,
         .name = "TxtAreaName",
         .at = {nameLeft, 2400, 3480},
         .disabled = true},
        {.kind = K::Dots, .slot = &BtnArea, .name = "BtnArea", .at = {dotsLeft, 2400, 420}},
        caption("wrkr", u"ورکر", 3000),
        {.kind = K::Txt,
         .slot = &TxtStaffID,
         .name = "TxtStaffID",
         .at = {codeLeft, 3000, 1260},
         .tabIndex = 1},
        {.kind = K::UTxt,
         .slot = &TxtStaffName,
         .name = "TxtStaffName",
         .at = {nameLeft, 3000, 3480},
         .disabled = true},
        {.kind = K::Dots, .slot = &BtnStaff, .name = "BtnStaff", .at = {dotsLeft, 3000, 420}},
        caption("tariK", u"تاریخ", 3600),
        dateRow(&DtpDate, "DtpDate", {codeLeft - 540, 3600, 1800}, 2),
    });
    layOutControls(rows);

    using core::goesTo;
    core::CodeRowDef area =
        core::areaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaLimit::UsersBranch);
    if (areaLeave == AreaLeave::AlwaysChecks)
        area.empty = core::EmptyCode::OpensSearch;
    else
        area.passesWhenNamed = true;
    area.afterF1 = goesTo(TxtStaffID);
    area.afterButton = goesTo(TxtStaffID);
    m_area = &addRow(std::move(area));

    // The staff who are no mechanics, of the user's branch: the checking
    // managers' row.
    core::CodeRowDef staff = core::checkingManagerRow(TxtStaffID, TxtStaffName, BtnStaff);
    staff.emptiedWhenMissing = {TxtStaffID};
    staff.passesWhenNamed = true;
    staff.afterF1 = goesTo(DtpDate);
    staff.afterButton = goesTo(DtpDate);
    m_staff = &addRow(std::move(staff));
}

FieldActivitiesWindow::~FieldActivitiesWindow() = default;

bool FieldActivitiesWindow::LookupArea(int mode) {
    return m_area->Lookup(mode);
}

bool FieldActivitiesWindow::LookupStaff(int mode) {
    return m_staff->Lookup(mode);
}

void FieldActivitiesWindow::Form_Load() {
    DtpDate->setValue(QDate::currentDate());
}

} // namespace tallybook
