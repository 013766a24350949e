#include "reports/transactions/RptClosedCustomer.h"

#include "db/Connection.h"
#include "reports/transactions/CrpClosedCustomer.h"
#include "ui/DatePicker.h"

namespace tallybook {

RptClosedCustomer::RptClosedCustomer(QWidget* parent)
    : AccountPeriodReport(
          {.windowText = QStringLiteral("Closed Customer"),
           .area = core::AreaCheck::Always,
           .product = ProductButton::StaysOnChoice,
           .sql = QStringLiteral("SELECT * FROM SPClosedCustomer(?, ?, ?, ?, ?, ?)")},
          parent) {
    setObjectName(QStringLiteral("RptClosedCustomer"));
}

RptClosedCustomer::~RptClosedCustomer() = default;

void RptClosedCustomer::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {DtpTo->Value()});
}

std::shared_ptr<report::Report> RptClosedCustomer::definition() {
    return std::make_shared<CrpClosedCustomer>();
}

} // namespace tallybook
