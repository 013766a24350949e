#include "entry/vouchers/SchConcessionVoucher.h"

namespace dealdesk {

SchConcessionVoucher::SchConcessionVoucher()
    : VoucherTotalsSearch("SchConcessionVoucher", QStringLiteral("Concession Voucher Search"),
                          QStringLiteral("ConcessionHeader"), QStringLiteral("ConcessionBody")) {}

} // namespace dealdesk
