#pragma once

#include "reports/transactions/ProfitWindow.h"

namespace tallybook {

// The partners' monthly profit partner by partner; the area box is always checked, so an empty one
// opens the area search.
class RptProfitPartnerWise final : public ProfitWindow {
    Q_OBJECT
public:
    explicit RptProfitPartnerWise(QWidget* parent = nullptr);
};

} // namespace tallybook
