#include "reports/transactions/CrpProfitAreaWise.h"

#include "reports/transactions/ProfitLayout.h"

namespace tallybook {

CrpProfitAreaWise::CrpProfitAreaWise() {
    layOutProfit(*this, QStringLiteral("Profit Area Wise"), QStringLiteral("AreaCode"),
                 QStringLiteral("Area"));
}

} // namespace tallybook
