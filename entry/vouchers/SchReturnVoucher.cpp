#include "entry/vouchers/SchReturnVoucher.h"

namespace dealdesk {

SchReturnVoucher::SchReturnVoucher()
    : VoucherTotalsSearch("SchReturnVoucher", QStringLiteral("Return Voucher Search"),
                          QStringLiteral("ReturnHeader"), QStringLiteral("ReturnBody")) {}

} // namespace dealdesk
