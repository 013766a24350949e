#include "reports/transactions/FieldActivitiesWindow.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportRows.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

FieldActivitiesWindow::FieldActivitiesWindow(core::ReportSpec spec, core::AreaCheck areaCheck,
                                             const char* heading, QWidget* parent)
    : core::ReportWindow(std::move(spec), parent) {
    using K = core::ControlKind;
    QList<core::ControlDef> rows;
    if (heading)
        rows.append({.kind = K::Label,
                     .name = "Label1",
                     .text = heading,
                     .at = {4200, 1200, 3600, 495},
                     .alignment = Qt::AlignCenter,
                     .fontPoints = 14,
                     .bold = true});
    rows << core::parameterRows({{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName,
                                  "TxtAreaName", &BtnArea, "BtnArea"},
                                 {"wrkr", u"ورکر", &TxtStaffID, "TxtStaffID", &TxtStaffName,
                                  "TxtStaffName", &BtnStaff, "BtnStaff"}},
                                2400, 0, 600);
    rows << core::rowParts::caption("tariK", u"تاریخ", 3600)
         << dateRow(&DtpDate, "DtpDate", 3600, 2);
    core::rowNamed(rows, "TxtAreaCode").masked = int(inkfield::Masked::ProperCase);
    core::rowNamed(rows, "TxtStaffID").required = false;
    layOutControls(rows);

    core::CodeRowDef area = core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnArea, areaCheck);
    core::leadsTo(area, TxtStaffID);
    m_area = &addRow(std::move(area));

    // The staff who are no mechanics, of the user's branch: the checking
    // managers' row.
    core::CodeRowDef staff = core::checkingManagerRow(TxtStaffID, TxtStaffName, BtnStaff);
    staff.emptiedWhenMissing = {TxtStaffID};
    staff.passesWhenNamed = true;
    core::leadsTo(staff, DtpDate);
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
