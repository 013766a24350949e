#include "reports/staff/RptSaleStaffSummary.h"

#include "controls/Txt.h"
#include "reports/staff/CrpSaleStaffSummary.h"
#include "ui/DatePicker.h"

namespace crewbook {

namespace {

// Area or null, staff code, from, to.
const QString SummarySql = QStringLiteral("SELECT * FROM SPSaleStaffSummary(?, ?, ?, ?)");

} // namespace

// Moving to the staff box's "..." button checks nothing here, so the
// button opens the staff search once.
RptSaleStaffSummary::RptSaleStaffSummary(QWidget* parent)
    : SaleStaffWindow("Sale Staff Summary", StaffChosen::GoesToFrom, false, parent) {
    setObjectName(QStringLiteral("RptSaleStaffSummary"));
}

RptSaleStaffSummary::~RptSaleStaffSummary() = default;

core::ReportQuery RptSaleStaffSummary::query() {
    return {SummarySql, {areaOrNull(), TxtStaffID->Text(), DtpFrom->Value(), DtpTo->Value()}};
}

std::shared_ptr<report::Report> RptSaleStaffSummary::definition() {
    return std::make_shared<CrpSaleStaffSummary>();
}

} // namespace crewbook
