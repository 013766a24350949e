#include "reports/transactions/RptProfitAreaWise.h"

#include "reports/transactions/CrpProfitAreaWise.h"

namespace tallybook {

RptProfitAreaWise::RptProfitAreaWise(QWidget* parent)
    : ProfitWindow(
          {.windowText = QStringLiteral("Profit Area Wise"),
           .title = QString::fromLatin1("\x42\xD0\x6A\xD0\x41\x20\x20\xA8\xB2\x42\xC5\xC2"),
           .definition = [] { return std::make_shared<CrpProfitAreaWise>(); },
           .areaRequired = false},
          parent) {
    setObjectName(QStringLiteral("RptProfitAreaWise"));
}

} // namespace tallybook
