#include "entry/stock/SchStockOut.h"

namespace dealdesk {

SchStockOut::SchStockOut()
    : SchStockIn("SchStockOut", "StockOutHeader", "StockOutBody") {
    setWindowTitle(QStringLiteral("Stock Out Search"));
}

} // namespace dealdesk
