#pragma once

#include "entry/vouchers/VoucherTotalsSearch.h"

namespace dealdesk {

// The search of saved concession vouchers, for Open of the concession window.
class SchConcessionVoucher final : public VoucherTotalsSearch {
    Q_OBJECT
public:
    SchConcessionVoucher();
    static SchConcessionVoucher& instance() {
        return SearchWindow::instance<SchConcessionVoucher>();
    }
};

} // namespace dealdesk
