#include "reports/staff/RptSaleStaffDetail.h"

#include "controls/Txt.h"
#include "reports/staff/CrpSaleStaffDetail.h"
#include "ui/DatePicker.h"

namespace crewbook {

namespace {

// Staff code, from, to, area or null.
const QString DetailSql = QStringLiteral("SELECT * FROM SPSaleStaffDetail(?, ?, ?, ?)");

} // namespace

RptSaleStaffDetail::RptSaleStaffDetail(QWidget* parent)
    : SaleStaffWindow("Sale Staff Detail", StaffChosen::GoesToPreview, true, parent) {
    setObjectName(QStringLiteral("RptSaleStaffDetail"));
}

RptSaleStaffDetail::~RptSaleStaffDetail() = default;

core::ReportQuery RptSaleStaffDetail::query() {
    return {DetailSql, {TxtStaffID->Text(), DtpFrom->Value(), DtpTo->Value(), areaOrNull()}};
}

std::shared_ptr<report::Report> RptSaleStaffDetail::definition() {
    return std::make_shared<CrpSaleStaffDetail>();
}

} // namespace crewbook
