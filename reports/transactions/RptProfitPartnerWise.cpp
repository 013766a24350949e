#include "reports/transactions/RptProfitPartnerWise.h"

#include "reports/transactions/CrpProfitPartnerWise.h"

namespace tallybook {

RptProfitPartnerWise::RptProfitPartnerWise(QWidget* parent)
    : ProfitWindow({.windowText = QStringLiteral("Profit Partner Wise"),
                    .title = QString::fromLatin1(
                        "\xC3\x41\x69\x41\x65\x20\xC8\x77\x48\x20\x20\xA8\xB2\x42\xC5\xC2"),
                    .definition = [] { return std::make_shared<CrpProfitPartnerWise>(); },
                    .areaRequired = true},
                   parent) {
    setObjectName(QStringLiteral("RptProfitPartnerWise"));
}

} // namespace tallybook
