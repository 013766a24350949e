#pragma once

#include "entry/stock/SchStockIn.h"

namespace dealdesk {

// The search of saved stock-out documents: the stock-in search on the
// stock-out tables.
class SchStockOut final : public SchStockIn {
    Q_OBJECT
public:
    SchStockOut();
    static SchStockOut& instance() { return SearchWindow::instance<SchStockOut>(); }
};

} // namespace dealdesk
