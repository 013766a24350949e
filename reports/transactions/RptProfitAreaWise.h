#pragma once

#include "reports/transactions/ProfitWindow.h"

namespace tallybook {

// The partners' monthly profit area by area; an empty area box passes, so every area is reported.
class RptProfitAreaWise final : public ProfitWindow {
    Q_OBJECT
public:
    explicit RptProfitAreaWise(QWidget* parent = nullptr);
};

} // namespace tallybook
