#include "reports/staff/RptChequeDetail.h"

#include "controls/Txt.h"
#include "reports/staff/CrpChequeDetail.h"

#include <QPushButton>

namespace crewbook {

namespace {

// The cheques of one staff member in the period, each with every column of
// its row, then the staff member's name, father's name and designation. A
// cheque whose payee is not on the staff list is left out.
const QString ChequesSql =
    QStringLiteral("SELECT c.*, s.Name AS Name, s.FName AS FName, s.Designation AS Designation\n"
                   "FROM cheque c JOIN Staff s ON s.StaffID = c.staffid\n"
                   "WHERE c.staffid = ? AND c.ChequeDate >= ? AND c.ChequeDate < ?\n"
                   "ORDER BY c.ChequeDate");

constexpr int StaffTop = 2640, PeriodTop = 3240;

} // namespace

RptChequeDetail::RptChequeDetail(QWidget* parent)
    : StaffReportWindow({.windowText = QStringLiteral("Cheque Detail"),
                         .flow = core::ReportFlow::OldStyle,
                         .previewCaption = QStringLiteral("Cheque Detail Report"),
                         .dateFormat = "dd/MM/yyyy"},
                        parent) {
    setObjectName(QStringLiteral("RptChequeDetail"));
    QList<core::ControlDef> rows = {
        headingControl("Cheque Detail"),
        {.kind = core::ControlKind::UrduLabel,
         .caption = "cyk tfSil",
         .word = u"چیک تفصیل",
         .at = {5100, 1740, 1800, 420}},
    };
    rows << staffControls(StaffTop, 0, true) << periodRow(&DtpFrom, &DtpTo, PeriodTop, 1);
    layOutControls(rows);
    wireStaff(core::StaffBoxRule::OneMember, BtnPreview);
}

RptChequeDetail::~RptChequeDetail() = default;

void RptChequeDetail::Form_Load() {
    setRangeDefault();
}

core::ReportQuery RptChequeDetail::query() {
    db::Params params{TxtStaffID->Text().trimmed()};
    params << periodBounds();
    return {ChequesSql, params};
}

std::shared_ptr<report::Report> RptChequeDetail::definition() {
    return std::make_shared<CrpChequeDetail>();
}

} // namespace crewbook
