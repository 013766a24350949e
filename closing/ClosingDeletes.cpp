#include "closing/ClosingDeletes.h"

namespace closing {

namespace {

// A table of the lists and how its rows are chosen.
struct Entry {
    const char* table;
    const char* date;                // its own date column, or its header's
    const char* header = nullptr;    // set: chosen through this header
    const char* key = nullptr;       // the column lines and header share
    bool after = true;               // in the after list too
    const char* afterDate = nullptr; // the after list's own date column, where it differs
};

constexpr Entry own(const char* table, const char* date) {
    return {table, date};
}

constexpr Entry lines(const char* table, const char* header, const char* key, const char* date) {
    return {table, date, header, key};
}

// The documents the previous year's database keeps after the closing date.
constexpr Entry upToOnly(Entry e) {
    e.after = false;
    return e;
}

// Salaries are entered after the voucher they pay: the current year lets go
// of what was entered in the closed period, the previous year of what was
// paid after it.
constexpr Entry Salaries{"salaries", "EntryDate", nullptr, nullptr, true, "VoucherDate"};

const Entry Transactions[] = {
    lines("UserClosingBody", "UserClosingHeader", "ID", "EntryDate"),
    own("UserClosingHeader", "EntryDate"),
    own("StockWastageBody", "WastageDate"),
    own("StockWastageHeader", "WastageDate"),
    own("StockTransferBody", "TransferDate"),
    own("StockTransferHeader", "TransferDate"),
    upToOnly(lines("ProductionInBody", "ProductionInHeader", "pinID", "pindate")),
    upToOnly(own("ProductionInHeader", "pindate")),
    upToOnly(lines("ProductionOutBody", "ProductionOutHeader", "poutID", "poutdate")),
    upToOnly(own("ProductionOutHeader", "poutdate")),
    lines("StockAdjustmentBody", "StockAdjustmentHeader", "AdjustmentID", "AdjustmentDate"),
    upToOnly(lines("BankChequeIssueBody", "BankChequeIssueHeader", "VoucherID", "VoucherDate")),
    upToOnly(own("BankChequeIssueHeader", "VoucherDate")),
    upToOnly(lines("BankCashDepositBody", "BankCashDepositHeader", "VoucherID", "VoucherDate")),
    upToOnly(own("BankCashDepositHeader", "VoucherDate")),
    upToOnly(lines("BankChequeDepositBody", "BankChequeDepositHeader", "VoucherID", "VoucherDate")),
    upToOnly(own("BankChequeDepositHeader", "VoucherDate")),
    upToOnly(lines("BankChequeReceiveBody", "BankChequeReceiveHeader", "VoucherID", "VoucherDate")),
    upToOnly(own("BankChequeReceiveHeader", "VoucherDate")),
    own("StockAdjustmentHeader", "AdjustmentDate"),
    own("SaleReturnBody", "ReturnDate"),
    own("SaleReturnHeader", "ReturnDate"),
    own("SaleBody", "BillDate"),
    upToOnly(own("SaleUnionUsed", "BillDate")),
    own("SaleHeader", "BillDate"),
    own("ReplacementHeader", "ReplaceDate"),
    lines("RecoveryCustomer", "RecoveryHeader", "RecoveryID", "RecoveryDate"),
    own("RecoveryHeader", "RecoveryDate"),
    own("PurchaseReturnBody", "ReturnDate"),
    own("PurchaseReturnHeader", "ReturnDate"),
    own("PurchaseBody", "PurchaseDate"),
    own("PurchaseHeader", "PurchaseDate"),
    lines("PettyCashBody", "PettyCashHeader", "ID", "EntryDate"),
    own("PettyCashHeader", "EntryDate"),
    own("LiftInvoiceBody", "LiftDate"),
    own("LiftInvoiceHeader", "LiftDate"),
    lines("JournalVouchersBody", "JournalVouchers", "VoucherNo", "VoucherDate"),
    own("JournalVouchers", "VoucherDate"),
    lines("DebitVouchersBody", "DebitVouchers", "VoucherNo", "VoucherDate"),
    own("DebitVouchers", "VoucherDate"),
    lines("CreditVouchersBody", "CreditVouchers", "VoucherNo", "VoucherDate"),
    own("CreditVouchers", "VoucherDate"),
    lines("AdvanceVouchersBody", "AdvanceVouchers", "VoucherNo", "VoucherDate"),
    own("AdvanceVouchers", "VoucherDate"),
    Salaries,
    lines("ExpiryClaimsBody", "ExpiryClaimsHeader", "ClaimID", "ClaimDate"),
    own("ExpiryClaimsHeader", "ClaimDate"),
    own("ExpiryBody", "ExpiryDate"),
    own("ExpiryHeader", "ExpiryDate"),
    own("AdminClosing", "EntryDate"),
    lines("ManufacturedReturnUsed", "ManufacturedReturnHeader", "ReturnID", "ReturnDate"),
    lines("ManufacturedReturnBody", "ManufacturedReturnHeader", "ReturnID", "ReturnDate"),
    own("ManufacturedReturnHeader", "ReturnDate"),
    lines("ManufacturedProductsUsed", "ManufacturedProductsHeader", "ManufacturedID",
          "ManufacturedDate"),
    lines("ManufacturedProductsBody", "ManufacturedProductsHeader", "ManufacturedID",
          "ManufacturedDate"),
    own("ManufacturedProductsHeader", "ManufacturedDate"),
};

const Entry BinAndLog[] = {
    own("Bin_SaleReturnBody", "ReturnDate"),
    own("Bin_SaleReturnHeader", "ReturnDate"),
    own("Bin_SaleBody", "BillDate"),
    own("Bin_SaleHeader", "BillDate"),
    own("Bin_PurchaseReturnBody", "ReturnDate"),
    own("Bin_PurchaseReturnHeader", "ReturnDate"),
    own("Bin_PurchaseBody", "PurchaseDate"),
    own("Bin_PurchaseHeader", "PurchaseDate"),
    own("activitylog", "EntryDate"),
};

QString statement(const Entry& e, DeleteRange range) {
    const QString date =
        QLatin1String(range == DeleteRange::After && e.afterDate ? e.afterDate : e.date);
    const QString side = QLatin1String(range == DeleteRange::UpTo ? " <= ?" : " > ?");
    if (!e.header)
        return QStringLiteral("DELETE FROM %1 WHERE %2%3").arg(QLatin1String(e.table), date, side);
    // The header's columns named as its own, so that none can be taken for
    // a column of the lines.
    return QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT h.%2 FROM %3 h WHERE h.%4%5)")
        .arg(QLatin1String(e.table), QLatin1String(e.key), QLatin1String(e.header), date, side);
}

template <size_t N> QStringList statements(const Entry (&entries)[N], DeleteRange range) {
    QStringList out;
    for (const Entry& e : entries)
        if (range == DeleteRange::UpTo || e.after)
            out << statement(e, range);
    return out;
}

} // namespace

QStringList ClosingDeletes::transactions(DeleteRange range) {
    return statements(Transactions, range);
}

QStringList ClosingDeletes::binAndLog() {
    return statements(BinAndLog, DeleteRange::UpTo);
}

} // namespace closing
