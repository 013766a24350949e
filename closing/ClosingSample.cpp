#include "closing/ClosingSample.h"

#include "db/Connection.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QStringList>

#include <utility>

namespace closing {

namespace {

using Row = QList<std::pair<const char*, QVariant>>;

void put(db::Connection& conn, const char* table, const Row& row) {
    QStringList columns;
    QStringList marks;
    db::Params values;
    for (const auto& [column, value] : row) {
        columns << QLatin1String(column);
        marks << QStringLiteral("?");
        values << value;
    }
    conn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(QLatin1String(table), columns.join(QStringLiteral(", ")),
                          marks.join(QStringLiteral(", "))),
                 values);
}

const QVariant None;
const QDate Closing = ClosingSample::closingDate();

// The three moments every movement kind has a document at: the closing date
// (counted), 10:00 that day and the day after (neither counted), with the
// quantity moved at each.
struct Moment {
    QVariant when;
    bool counted;
    double qty;
};

QList<Moment> moments(double counted, double later) {
    return {{QVariant(Closing), true, counted},
            {QVariant(QDateTime(Closing, QTime(10, 0))), false, later},
            {QVariant(Closing.addDays(1)), false, later}};
}

void products(db::Connection& conn) {
    for (const char* code :
         {"OPN", "SAL", "SUU", "SRT", "SRU", "PUR", "PRT", "ADJ", "TRF", "MFP", "MFU", "MRT",
          "MRU", "PIN", "POU", "WST", "LFT", "LPR", "NUL", "NZ0", "SES", "OR2", "NOR"})
        put(conn, "products",
            {{"ProductID", QLatin1String(code)},
             {"ProductName", QStringLiteral("Product %1").arg(QLatin1String(code))},
             {"purprice", 10.0}});
}

void openingStock(db::Connection& conn) {
    struct Line {
        int document;
        const char* product;
        int store;
        QVariant organisation;
        int session;
        double loose;
        QVariant packs;
        QDate dated;
    };
    const Line lines[] = {
        {1, "OPN", 1, 1, 1, 4, 1, {2024, 7, 1}},    {1, "OPN", 1, 1, 1, 2, None, {2025, 8, 1}},
        {1, "SES", 1, 1, 1, 3, None, {2024, 7, 1}}, {1, "SES", 1, 1, 2, 4, None, {2024, 7, 1}},
        {2, "OR2", 2, 2, 1, 6, None, {2024, 7, 1}}, {3, "NOR", 3, None, 1, 5, None, {2024, 7, 1}},
    };
    for (int id = 1; id <= 3; ++id)
        put(conn, "OpeningInvoiceHeader",
            {{"OpeningID", id},
             {"OpeningDate", QDate(2024, 7, 1)},
             {"StoreID", id},
             {"TotalAmount", 0.0},
             {"Description", QStringLiteral("Closing")},
             {"UserNo", 1},
             {"OrganizationID", id == 3 ? None : QVariant(id)}});
    for (const Line& l : lines)
        put(conn, "OpeningStock",
            {{"OpeningID", l.document},
             {"ProductID", QLatin1String(l.product)},
             {"StoreID", l.store},
             {"OrganizationID", l.organisation},
             {"SessionID", l.session},
             {"QtyLoose", l.loose},
             {"QtyPack", l.packs},
             {"Multiplier", l.packs.isNull() ? None : QVariant(6.0)},
             {"PurPrice", 10.0},
             {"Amount", 10.0 * (l.loose + 6 * l.packs.toDouble())},
             {"OpeningDate", l.dated},
             {"DiscPC", 0.0},
             {"DiscVal", 0.0}});
}

// Sale bills; SaleUnionUsed rows go with the bills by number and date.
void sales(db::Connection& conn) {
    int sid = 0;
    const auto bill = [&](const QVariant& when, const QVariant& customer, int store,
                          const QVariant& organisation) {
        put(conn, "SaleHeader",
            {{"SID", ++sid},
             {"BillID", sid},
             {"BillDate", when},
             {"CustomerID", customer},
             {"StoreID", store},
             {"OrganizationID", organisation},
             {"SessionID", 1},
             {"TotalAmount", 100.0}});
        return sid;
    };
    const auto line = [&](int bill, const QVariant& when, const char* product, const QVariant& qty,
                          const Row& more = {}) {
        put(conn, "SaleBody",
            Row{{"SID", bill},
                {"BillID", bill},
                {"BillDate", when},
                {"ProductID", QLatin1String(product)},
                {"Qty", qty},
                {"Price", 12.0}} +
                more);
    };
    for (const Moment& m : moments(3, 5)) {
        const int b = bill(m.when, QStringLiteral("C01"), 1, 1);
        line(b, m.when, "SAL", m.qty,
             m.counted ? Row{{"QtyPack", 1.0},
                             {"Multiplier", 6.0},
                             {"Bonus", 1.0},
                             {"DiscPC", 0.5},
                             {"DiscVal", 3.0}}
                       : Row{});
        put(conn, "SaleUnionUsed",
            {{"BillID", b},
             {"BillDate", m.when},
             {"ProductID", QStringLiteral("SUU")},
             {"QtyLoose", m.counted ? 10.0 : m.qty}});
    }
    const int nul = bill(QVariant(Closing), QStringLiteral("C01"), 1, 1);
    line(nul, QVariant(Closing), "NUL", None, {{"QtyPack", 1.0}, {"Multiplier", 6.0}});
    const QVariant may(QDate(2025, 5, 1));
    line(bill(may, QStringLiteral("C01"), 1, 1), may, "NZ0", 5.0);
    line(bill(may, QStringLiteral("C01"), 1, 1), may, "X99", 2.0);
    const QVariant april(QDate(2025, 4, 1));
    line(bill(april, QStringLiteral("C03"), 3, None), april, "NOR", 1.0);

    // The history's sources.
    for (int day = 1; day <= 4; ++day) {
        const QVariant when(QDate(2025, 3, day));
        line(bill(when, QStringLiteral("C01"), 1, 1), when, "H01", 1.0);
    }
    const QVariant march(QDate(2025, 3, 2));
    line(bill(march, QStringLiteral("621"), 1, 1), march, "H01", 1.0);
    const int two = bill(march, QStringLiteral("C02"), 1, 1);
    line(two, march, "H01", 1.0);
    line(two, march, "H01", 2.0);
    line(two, march, "H02", 1.0);
    line(bill(march, None, 1, 1), march, "H01", 1.0);
    const QVariant late(QDateTime(Closing, QTime(10, 0)));
    line(bill(late, QStringLiteral("C01"), 1, 1), late, "H01", 1.0);
}

void saleReturns(db::Connection& conn) {
    int sid = 0;
    for (const Moment& m : moments(3, 4)) {
        put(conn, "SaleReturnHeader",
            {{"SID", ++sid},
             {"ReturnID", sid},
             {"ReturnDate", m.when},
             {"CustomerID", QStringLiteral("C01")},
             {"StoreID", 1},
             {"OrganizationID", 1},
             {"SessionID", 1}});
        const bool counted = m.counted;
        put(conn, "SaleReturnBody",
            {{"SID", sid},
             {"ReturnID", sid},
             {"ReturnDate", m.when},
             {"ProductID", QStringLiteral("SRT")},
             {"Qty", m.qty},
             {"QtyPack", counted ? QVariant(1.0) : None},
             {"Multiplier", counted ? QVariant(6.0) : None},
             {"Bonus", counted ? QVariant(1.0) : None}});
        put(conn, "SaleReturnUnionUsed",
            {{"ReturnID", sid},
             {"ReturnDate", m.when},
             {"ProductID", QStringLiteral("SRU")},
             {"QtyLoose", counted ? 10.0 : m.qty}});
    }
}

void purchases(db::Connection& conn) {
    const auto header = [&](int id, const QVariant& when, const char* vendor) {
        put(conn, "PurchaseHeader",
            {{"PurID", id},
             {"PurchaseDate", when},
             {"VendorID", QLatin1String(vendor)},
             {"StoreID", 1},
             {"OrganizationID", 1},
             {"SessionID", 1},
             {"TotalAmount", 100.0}});
    };
    const auto line = [&](int id, const QVariant& when, const char* product, double loose,
                          double price, const Row& more = {}) {
        put(conn, "PurchaseBody",
            Row{{"PurID", id},
                {"PurchaseDate", when},
                {"ProductID", QLatin1String(product)},
                {"QtyLoose", loose},
                {"Price", price},
                {"Amount", loose * price}} +
                more);
    };
    int id = 0;
    for (const Moment& m : moments(3, 4)) {
        header(++id, m.when, "V01");
        const bool counted = m.counted;
        line(id, m.when, "PUR", m.qty, counted ? 7.0 : 70.0,
             counted ? Row{{"QtyPack", 1.0},
                           {"Multiplier", 6.0},
                           {"Bonus", 1.0},
                           {"DiscPC", 1.0},
                           {"DiscVal", 7.0}}
                     : Row{});
        if (!counted)
            line(id, m.when, "LPR", 1, 50.0);
    }
    const QVariant first(QDate(2025, 3, 1)), tenth(QDate(2025, 5, 10));
    header(10, first, "V01");
    line(10, first, "LPR", 1, 8.0);
    line(10, first, "X99", 5, 3.0);
    header(11, QVariant(QDate(2025, 4, 1)), "V01");
    line(11, QVariant(QDate(2025, 4, 1)), "NZ0", 5, 9.0);
    header(20, tenth, "V02");
    line(20, tenth, "LPR", 1, 11.0);
    header(21, tenth, "V02");
    line(21, tenth, "LPR", 1, 12.0);
    line(21, tenth, "LPR", 1, 12.5);

    // The history's sources.
    for (int day = 1; day <= 4; ++day) {
        const QVariant when(QDate(2025, 3, day));
        header(30 + day, when, "V01");
        line(30 + day, when, "H01", 2, 5.0);
    }
    const QVariant fifth(QDate(2025, 3, 5));
    header(35, fifth, "V02");
    line(35, fifth, "H01", 1, 5.0);
    line(35, fifth, "H02", 1, 6.0);
}

void purchaseReturns(db::Connection& conn) {
    int id = 0;
    for (const Moment& m : moments(4, 3)) {
        put(conn, "PurchaseReturnHeader",
            {{"ReturnID", ++id},
             {"ReturnDate", m.when},
             {"VendorID", QStringLiteral("V01")},
             {"StoreID", 1},
             {"OrganizationID", 1},
             {"SessionID", 1}});
        const bool counted = m.counted;
        put(conn, "PurchaseReturnBody",
            {{"ReturnID", id},
             {"ReturnDate", m.when},
             {"ProductID", QStringLiteral("PRT")},
             {"QtyLoose", m.qty},
             {"QtyPack", counted ? QVariant(1.0) : None},
             {"Multiplier", counted ? QVariant(6.0) : None},
             {"Bonus", 5.0}});
    }
}

// The stock documents: a header of the store, organisation 1 and session 1,
// with the lines its kind carries.
void stockDocuments(db::Connection& conn) {
    const auto header = [&](const char* table, const char* key, const char* dateColumn, int id,
                            const QVariant& when, const Row& stores) {
        put(conn, table,
            Row{{key, id}, {dateColumn, when}, {"OrganizationID", 1}, {"SessionID", 1}} + stores);
    };
    const Row store1{{"StoreID", 1}};
    int id = 0;
    for (const Moment& m : moments(10, 2)) {
        ++id;
        const bool counted = m.counted;
        // Lines of 4 and a pack of 6 where the kind counts packs.
        const QVariant loose = counted ? 4.0 : m.qty;
        const QVariant packs = counted ? QVariant(1.0) : None;
        const QVariant six = counted ? QVariant(6.0) : None;

        header("StockAdjustmentHeader", "AdjustmentID", "AdjustmentDate", id, m.when, store1);
        put(conn, "StockAdjustmentBody",
            {{"AdjustmentID", id},
             {"ProductID", QStringLiteral("ADJ")},
             {"OQtyLoose", counted ? 3.0 : m.qty},
             {"UQtyLoose", counted ? QVariant(1.0) : None}});

        header("StockTransferHeader", "TransferID", "TransferDate", id, m.when,
               {{"FromStoreID", 1}, {"ToStoreID", 2}});
        put(conn, "StockTransferBody",
            {{"TransferID", id},
             {"TransferDate", m.when},
             {"ProductID", QStringLiteral("TRF")},
             {"QtyLoose", counted ? 5.0 : m.qty}});

        header("ManufacturedProductsHeader", "ManufacturedID", "ManufacturedDate", id, m.when,
               store1);
        for (const auto& [table, product] : {std::pair{"ManufacturedProductsBody", "MFP"},
                                             std::pair{"ManufacturedProductsUsed", "MFU"}})
            put(conn, table,
                {{"ManufacturedID", id},
                 {"ProductID", QLatin1String(product)},
                 {"QtyLoose", m.qty}});

        header("ManufacturedReturnHeader", "ReturnID", "ReturnDate", id, m.when, store1);
        for (const auto& [table, product] : {std::pair{"ManufacturedReturnBody", "MRT"},
                                             std::pair{"ManufacturedReturnUsed", "MRU"}})
            put(conn, table,
                {{"ReturnID", id}, {"ProductID", QLatin1String(product)}, {"QtyLoose", m.qty}});

        // Kinds whose lines count their packs.
        struct Packed {
            const char* header;
            const char* key;
            const char* dateColumn;
            const char* store;
            const char* lines;
            bool linesDated;
            const char* product;
        };
        for (const Packed& k : {Packed{"ProductionInHeader", "PINID", "PINDate", "FromStoreID",
                                       "ProductionInBody", false, "PIN"},
                                Packed{"ProductionOutHeader", "POutID", "POutDate", "ToStoreID",
                                       "ProductionOutBody", false, "POU"},
                                Packed{"StockWastageHeader", "WastageID", "WastageDate", "StoreID",
                                       "StockWastageBody", true, "WST"},
                                Packed{"LiftInvoiceHeader", "LiftID", "LiftDate", "StoreID",
                                       "LiftInvoiceBody", true, "LFT"}}) {
            header(k.header, k.key, k.dateColumn, id, m.when, {{k.store, 1}});
            put(conn, k.lines,
                Row{{k.key, id},
                    {"ProductID", QLatin1String(k.product)},
                    {"QtyLoose", loose},
                    {"QtyPack", packs},
                    {"Multiplier", six}} +
                    (k.linesDated ? Row{{k.dateColumn, m.when}} : Row{}));
        }
        if (counted) {
            put(conn, "StockWastageBody",
                {{"WastageID", id},
                 {"WastageDate", m.when},
                 {"ProductID", QStringLiteral("NUL")},
                 {"QtyLoose", None},
                 {"QtyPack", 2.0},
                 {"Multiplier", 6.0}});
            put(conn, "LiftInvoiceBody",
                {{"LiftID", id},
                 {"LiftDate", m.when},
                 {"ProductID", QStringLiteral("NUL")},
                 {"QtyLoose", None}});
        }
    }
}

void accounts(db::Connection& conn) {
    for (const auto& [account, detailed] :
         {std::pair{"CASH", 1}, {"A1", 1}, {"A2", 1}, {"A3", 0}, {"A4", 1}, {"A5", 1}})
        put(conn, "Chartofaccounts",
            {{"AccountNo", QLatin1String(account)},
             {"AccountName", QStringLiteral("Account %1").arg(QLatin1String(account))},
             {"isdetailed", detailed}});
    for (const auto& [account, debit] : {std::pair{"A1", 500.0}, {"CASH", 2000.0}, {"A3", 100.0}})
        put(conn, "OrganizationChartOfAccounts",
            {{"OrganizationID", 1},
             {"AccountNo", QLatin1String(account)},
             {"OpeningDebit", debit},
             {"OpeningCredit", 0.0},
             {"Narration", QString()},
             {"UserNo", 1},
             {"PLFlag", 0},
             {"BalFlag", 0}});

    const auto journal = [&](int no, const QVariant& when, int organisation, const char* debited,
                             const char* credited, double amount) {
        put(conn, "JournalVouchers",
            {{"VoucherNo", no}, {"VoucherDate", when}, {"OrganizationID", organisation}});
        put(conn, "JournalVouchersBody",
            {{"VoucherNo", no},
             {"AccountNo", QLatin1String(debited)},
             {"Debit", amount},
             {"Credit", 0.0}});
        put(conn, "JournalVouchersBody",
            {{"VoucherNo", no},
             {"AccountNo", QLatin1String(credited)},
             {"Debit", 0.0},
             {"Credit", amount}});
    };
    journal(1, QDate(2025, 1, 15), 1, "A1", "A2", 1000);
    journal(2, QDateTime(Closing, QTime(10, 0)), 1, "A1", "A2", 999);
    journal(3, Closing, 2, "A1", "CASH", 50);
    journal(4, Closing.addDays(1), 1, "A1", "A2", 7);

    const auto voucher = [&](const char* header, const char* lines, int no, const QVariant& when,
                             const char* account, double amount) {
        put(conn, header,
            {{"VoucherNo", no},
             {"VoucherDate", when},
             {"OrganizationID", 1},
             {"AccountNo", QStringLiteral("CASH")}});
        put(conn, lines,
            {{"VoucherNo", no}, {"AccountNo", QLatin1String(account)}, {"Amount", amount}});
    };
    voucher("DebitVouchers", "DebitVouchersBody", 1, QDate(2025, 2, 1), "A2", 300);
    voucher("DebitVouchers", "DebitVouchersBody", 2, Closing.addDays(1), "A2", 1);
    voucher("CreditVouchers", "CreditVouchersBody", 1, QDate(2025, 3, 1), "A5", 400);
    voucher("CreditVouchers", "CreditVouchersBody", 2, QDateTime(Closing, QTime(10, 0)), "A5", 1);
    voucher("AdvanceVouchers", "AdvanceVouchersBody", 1, QDate(2025, 4, 1), "A5", 100);
    voucher("AdvanceVouchers", "AdvanceVouchersBody", 2, Closing.addDays(1), "A5", 1);
}

// The documents no step reads but the deletes: one at each moment, numbered
// 1 to 3, with a line each (dated as its header where the kind dates its
// lines).
void otherDocuments(db::Connection& conn) {
    struct Kind {
        const char* header;
        const char* key;
        const char* dateColumn;
        const char* lines; // nullptr: none
        bool linesDated;
    };
    const Kind kinds[] = {
        {"UserClosingHeader", "ID", "EntryDate", "UserClosingBody", false},
        {"BankChequeIssueHeader", "VoucherID", "VoucherDate", "BankChequeIssueBody", false},
        {"BankCashDepositHeader", "VoucherID", "VoucherDate", "BankCashDepositBody", false},
        {"BankChequeDepositHeader", "VoucherID", "VoucherDate", "BankChequeDepositBody", false},
        {"BankChequeReceiveHeader", "VoucherID", "VoucherDate", "BankChequeReceiveBody", false},
        {"ReplacementHeader", "ReplaceID", "ReplaceDate", nullptr, false},
        {"RecoveryHeader", "RecoveryID", "RecoveryDate", "RecoveryCustomer", false},
        {"PettyCashHeader", "ID", "EntryDate", "PettyCashBody", false},
        {"ExpiryClaimsHeader", "ClaimID", "ClaimDate", "ExpiryClaimsBody", false},
        {"ExpiryHeader", "ExpiryID", "ExpiryDate", "ExpiryBody", true},
        {"AdminClosing", "ID", "EntryDate", nullptr, false},
        {"Bin_SaleReturnHeader", "ReturnID", "ReturnDate", "Bin_SaleReturnBody", true},
        {"Bin_SaleHeader", "BillID", "BillDate", "Bin_SaleBody", true},
        {"Bin_PurchaseReturnHeader", "ReturnID", "ReturnDate", "Bin_PurchaseReturnBody", true},
        {"Bin_PurchaseHeader", "PurID", "PurchaseDate", "Bin_PurchaseBody", true},
        {"activitylog", "UserNo", "EntryDate", nullptr, false},
    };
    const QList<Moment> at = moments(0, 0);
    for (const Kind& k : kinds)
        for (int id = 1; id <= 3; ++id) {
            const QVariant when = at[id - 1].when;
            put(conn, k.header, {{k.key, id}, {k.dateColumn, when}});
            if (k.lines)
                put(conn, k.lines,
                    Row{{k.key, id}} + (k.linesDated ? Row{{k.dateColumn, when}} : Row{}));
        }
    // A line whose header is missing.
    put(conn, "RecoveryCustomer", {{"RecoveryID", 99}, {"CustomerID", QStringLiteral("C01")}});

    // Salaries at each moment, and two whose entry and voucher dates lie on
    // either side of the closing date.
    int salary = 0;
    for (const Moment& m : at)
        put(conn, "salaries",
            {{"SalaryID", ++salary}, {"EntryDate", m.when}, {"VoucherDate", m.when}});
    const QVariant after(Closing.addDays(1));
    put(conn, "salaries",
        {{"SalaryID", ++salary}, {"EntryDate", QVariant(Closing)}, {"VoucherDate", after}});
    put(conn, "salaries",
        {{"SalaryID", ++salary}, {"EntryDate", after}, {"VoucherDate", QVariant(Closing)}});
}

} // namespace

void ClosingSample::fill(db::Connection& conn) {
    db::Transaction transaction(conn);
    products(conn);
    openingStock(conn);
    sales(conn);
    saleReturns(conn);
    purchases(conn);
    purchaseReturns(conn);
    stockDocuments(conn);
    accounts(conn);
    otherDocuments(conn);
    transaction.commit();
}

} // namespace closing
