#pragma once

#include "entry/vouchers/VoucherTotalsSearch.h"

namespace dealdesk {

// The search of saved return vouchers, for Open of the return window.
class SchReturnVoucher final : public VoucherTotalsSearch {
    Q_OBJECT
public:
    SchReturnVoucher();
    static SchReturnVoucher& instance() { return SearchWindow::instance<SchReturnVoucher>(); }
};

} // namespace dealdesk
