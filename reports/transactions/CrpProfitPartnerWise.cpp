#include "reports/transactions/CrpProfitPartnerWise.h"

#include "reports/transactions/ProfitLayout.h"

namespace tallybook {

CrpProfitPartnerWise::CrpProfitPartnerWise() {
    layOutProfit(*this, QStringLiteral("Profit Partner Wise"), QStringLiteral("AccountName"),
                 QStringLiteral("Partner"));
}

} // namespace tallybook
