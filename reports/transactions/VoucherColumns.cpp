#include "reports/transactions/VoucherColumns.h"

namespace tallybook {

using core::ColumnKind;

std::vector<core::ReportColumn> debitColumns() {
    return {
        {QStringLiteral("voucherno"), QStringLiteral("Voucher"), 6, ColumnKind::Number},
        {QStringLiteral("voucherdate"), QStringLiteral("Date"), 8, ColumnKind::Date},
        {QStringLiteral("groupname"), QStringLiteral("Area"), 10, ColumnKind::Urdu},
        {QStringLiteral("accountno"), QStringLiteral("Account"), 6},
        {QStringLiteral("accountname"), QStringLiteral("Account Name"), 12},
        {QStringLiteral("narration"), QStringLiteral("Narration"), 16},
        {QStringLiteral("StaffName"), QStringLiteral("Staff"), 10, ColumnKind::Urdu},
        {QStringLiteral("amount"), QStringLiteral("Amount"), 8, ColumnKind::Amount, true},
    };
}

std::vector<core::ReportColumn> chequeColumns() {
    return {
        {QStringLiteral("ChequeDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
        {QStringLiteral("BranchCode"), QStringLiteral("Branch"), 5, ColumnKind::Number},
        {QStringLiteral("staffid"), QStringLiteral("Staff"), 6},
        {QStringLiteral("staffName"), QStringLiteral("Name"), 16, ColumnKind::Urdu},
        {QStringLiteral("amount"), QStringLiteral("Amount"), 8, ColumnKind::Amount, true},
    };
}

} // namespace tallybook
