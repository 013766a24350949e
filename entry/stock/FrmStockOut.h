#pragma once

#include "entry/stock/FrmStockIn.h"

namespace dealdesk {

// The stock a branch issues: the stock-in window on the stock-out tables,
// with its own numbers, menu key, search and title label.
class FrmStockOut final : public FrmStockIn {
    Q_OBJECT
public:
    explicit FrmStockOut(QWidget* parent = nullptr);

private:
    static StockTables stockOutTables();
};

} // namespace dealdesk
