#include "entry/stock/FrmStockOut.h"

#include "entry/stock/SchStockOut.h"

namespace dealdesk {

FrmStockIn::StockTables FrmStockOut::stockOutTables() {
    return {.windowName = "FrmStockOut",
            .title = "Stock Out",
            .header = "StockOutHeader",
            .body = "StockOutBody",
            .menuKey = "MniStockOut",
            .titleLabel = true,
            .search = [](QWidget* owner) {
                auto& search = SchStockOut::instance();
                search.showModal(owner);
                return search.ParaOutStockID;
            }};
}

FrmStockOut::FrmStockOut(QWidget* parent)
    : FrmStockIn(stockOutTables(), parent) {}

} // namespace dealdesk
