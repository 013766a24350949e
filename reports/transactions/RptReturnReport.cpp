#include "reports/transactions/RptReturnReport.h"

#include "reports/transactions/CrpReturnReport.h"

namespace tallybook {

RptReturnReport::RptReturnReport(QWidget* parent)
    : AccountPeriodReport({.windowText = QStringLiteral("Return Report"),
                           .area = core::AreaCheck::WhenTyped,
                           .product = ProductButton::BackToBox,
                           .sql = QStringLiteral("SELECT * FROM SPReturnReport(?, ?, ?, ?, ?, ?)")},
                          parent) {
    setObjectName(QStringLiteral("RptReturnReport"));
}

RptReturnReport::~RptReturnReport() = default;

std::shared_ptr<report::Report> RptReturnReport::definition() {
    return std::make_shared<CrpReturnReport>();
}

} // namespace tallybook
