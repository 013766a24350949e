// Every search window over long tables, interleaved round by round with its
// query run through the engine's own client interface (sqlite3_step;
// libpq's whole-result and single-row fetches):
//  - paint: from showing the window (its load runs the list query and reads
//    its first rows) to the end of its first paint, beside the query's
//    first 100 rows read raw; the first screen is to be painted within
//    100 ms, at a million rows too;
//  - whole: the same and then the rest of the list read, within 1.2 times
//    the whole query read raw (on PostgreSQL the faster of libpq's two
//    reads).
//
//   QT_QPA_PLATFORM=offscreen bench_search [--rows N] [--rounds N] [--backend B]
//                                          [--only SchBranch,SchAccounts]

#include "bench/common/BenchSupport.h"
#include "core/search/SchAccounts.h"
#include "core/search/SchArea.h"
#include "core/search/SchBranch.h"
#include "core/search/SchCustomer.h"
#include "core/search/SchInsCustomer.h"
#include "core/search/SchPartnershipProfit.h"
#include "core/search/SchParts.h"
#include "core/search/SchParty.h"
#include "core/search/SchProduct.h"
#include "core/search/SchSector.h"
#include "core/search/SchStaff.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "entry/customers/SchConvertArea.h"
#include "entry/pay/SchFrenchiserSalary.h"
#include "entry/pay/SchSalary.h"
#include "entry/pay/SchWorkShopSalary.h"
#include "entry/pay/SchWorkerParts.h"
#include "entry/stock/SchGatePass.h"
#include "entry/stock/SchStockIn.h"
#include "entry/stock/SchStockInDetail.h"
#include "entry/stock/SchStockOut.h"
#include "entry/vouchers/SchConcessionVoucher.h"
#include "entry/vouchers/SchRecoveryVoucher.h"
#include "entry/vouchers/SchRecoveryVoucherDetail.h"
#include "entry/vouchers/SchReturnVoucher.h"
#include "tests/fixtures/TestDatabase.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The lists as the windows query them when they open (the windows keep
// their own copies of these texts beside them).
const QString kAreaList = QStringLiteral("SELECT * FROM Areas ORDER BY AreaCode");
const QString kBranchList = QStringLiteral("SELECT * FROM Branches ORDER BY BranchCode");
const QString kAccountsList = QStringLiteral("SELECT * FROM vuAccounts ORDER BY AccountNo");
const QString kPartList = QStringLiteral("SELECT * FROM Parts ORDER BY PartID");
const QString kPartyList = QStringLiteral("SELECT * FROM Parties ORDER BY PartyCode");
const QString kSectorList = QStringLiteral("SELECT * FROM Sectors ORDER BY SectorID");
const QString kStaffList =
    QStringLiteral("SELECT Staff.*, Branches.BranchName AS Branch FROM Staff "
                   "INNER JOIN Branches ON Branches.BranchCode = Staff.BranchCode "
                   "ORDER BY Staff.StaffID");
const QString kProductList =
    QStringLiteral("SELECT ProductID, ProductName, Stock FROM VuProductStock ORDER BY ProductID");
const QString kCustomerList = QStringLiteral(
    "SELECT AreaCode, InsCustomerID, CardNo, Name, FName, PAddress FROM InsCustomerHeader");
const QString kAccountList = QStringLiteral(
    "SELECT h.InsCustomerID AS InsCustomerID, h.CardNo AS CardNo, h.SaleDate AS SaleDate, "
    "h.Name AS Name, h.FName AS FName, h.TotalAmount AS TotalAmount, "
    "h.PromiseDate AS PromiseDate, "
    "COALESCE((SELECT SUM(b.Qty) FROM InsCustomerBody b "
    "WHERE b.InsCustomerID = h.InsCustomerID), 0) AS TotalItems, "
    "a.AreaName AS AreaName, h.AreaCode AS AreaCode, "
    "r.Name AS Receiving, f.Name AS Frenchiser "
    "FROM InsCustomerHeader h "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff f ON f.StaffID = h.FStaffID "
    "LEFT OUTER JOIN Staff r ON r.StaffID = h.ReceivingCode "
    "WHERE CASE WHEN 1 = 1 THEN h.SaleDate END >= ? AND CASE WHEN 1 = 1 THEN h.SaleDate END < ? "
    "ORDER BY h.CardNo");
const QString kProfitList = QStringLiteral(
    "SELECT h.VoucherID AS VoucherID, h.AreaCode AS AreaCode, h.[Month] AS [Month], "
    "a.AreaName AS AreaName, "
    "(SELECT SUM(COALESCE(b.Income, 0)) - SUM(COALESCE(b.Less, 0)) - SUM(COALESCE(b.Expense, 0)) "
    "FROM PartnershipProfitBody b WHERE b.VoucherID = h.VoucherID) AS Profit "
    "FROM PartnershipProfitHeader h "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode WHERE h.[Month] >= ? AND h.[Month] < ? "
    "AND (SELECT COUNT(*) FROM PartnershipProfitBody e WHERE e.VoucherID = h.VoucherID) > 0 "
    "ORDER BY h.[Month], h.VoucherID");

// The document searches, each with its date condition as the window adds
// it (the pay lists and the conversions name their columns through the
// derived table q).
const QString kGatePassList = QStringLiteral(
    "SELECT h.GatePassID AS GatePassID, h.GatePassDate AS GatePassDate, d.Name AS DriverName, "
    "r.Name AS Receiving, "
    "(SELECT SUM(b.OutNewProducts) FROM GatePassBody b WHERE b.GatePassID = h.GatePassID) "
    "AS outnew, "
    "(SELECT SUM(b.ReturnOldProducts) FROM GatePassBody b WHERE b.GatePassID = h.GatePassID) "
    "AS returnold, "
    "(SELECT SUM(b.ReturnNewProducts) FROM GatePassBody b WHERE b.GatePassID = h.GatePassID) "
    "AS returnnew, h.AreaCode AS AreaCode "
    "FROM GatePassHeader h "
    "LEFT JOIN Staff d ON d.StaffID = h.DriverCode "
    "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode "
    "WHERE h.GatePassDate >= ? AND h.GatePassDate < ? "
    "AND (SELECT COUNT(*) FROM GatePassBody e WHERE e.GatePassID = h.GatePassID) > 0 "
    "ORDER BY h.GatePassDate, h.GatePassID");
// The stock in and stock out lists differ by their tables alone.
QString stockList(const char* header, const char* body) {
    return QStringLiteral("SELECT h.StockID AS StockID, h.[Date] AS [Date], "
                          "(SELECT SUM(b.Qty) FROM %2 b "
                          "INNER JOIN Products p ON p.ProductID = b.ProductID "
                          "WHERE b.StockID = h.StockID) AS Qty, "
                          "br.BranchName AS BranchName, a.AccountName AS AccountName FROM %1 h "
                          "INNER JOIN Branches br ON br.BranchCode = h.BranchCode "
                          "LEFT JOIN Accounts a ON a.AccountNo = h.AccountNo "
                          "WHERE h.[Date] >= ? AND h.[Date] < ? "
                          "AND (SELECT COUNT(*) FROM %2 e "
                          "INNER JOIN Products pe ON pe.ProductID = e.ProductID "
                          "WHERE e.StockID = h.StockID) > 0 ORDER BY h.StockID")
        .arg(QLatin1String(header), QLatin1String(body));
}
const QString kStockInDetailList = QStringLiteral(
    "SELECT h.StockID AS StockID, h.[Date] AS [Date], "
    "(SELECT COUNT(b.ChasisNo) FROM StockInDetailBody b "
    "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.StockID = h.StockID) AS Qty, "
    "r.Name AS ReceivingName FROM StockInDetailHeader h "
    "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode WHERE h.[Date] >= ? AND h.[Date] < ? "
    "AND (SELECT COUNT(*) FROM StockInDetailBody e "
    "INNER JOIN Products pe ON pe.ProductID = e.ProductID WHERE e.StockID = h.StockID) > 0 "
    "ORDER BY h.StockID");
const QString kRecoveryList = QStringLiteral(
    "SELECT h.VoucherID AS VoucherID, h.AreaCode AS AreaCode, h.VoucherDate AS VoucherDate, "
    "(SELECT SUM(b.Amount) FROM RecoveryBody b WHERE b.VoucherID = h.VoucherID) AS TotalAmount, "
    "COALESCE(w.Name, '') AS Staff, a.AreaName AS AreaName "
    "FROM RecoveryHeader h "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff w ON w.StaffID = h.StaffID WHERE h.VoucherDate >= ? AND h.VoucherDate < "
    "? "
    "AND (SELECT COUNT(*) FROM RecoveryBody e WHERE e.VoucherID = h.VoucherID) > 0 "
    "ORDER BY h.VoucherDate, h.VoucherID");
const QString kRecoveryDetailList = QStringLiteral(
    "SELECT b.CardNo AS CardNo, b.VoucherID AS VoucherID, h.VoucherDate AS VoucherDate, "
    "b.InsCustomerID AS InsCustomerID, c.Name AS Name, a.AreaName AS AreaName, "
    "b.ReceiptNo AS ReceiptNo, b.Amount AS Amount "
    "FROM RecoveryBody b "
    "INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "INNER JOIN InsCustomerHeader c ON c.InsCustomerID = b.InsCustomerID "
    "WHERE CASE WHEN 1 = 1 THEN h.VoucherDate END >= ? AND CASE WHEN 1 = 1 THEN h.VoucherDate END "
    "< ? "
    "ORDER BY b.VoucherID, b.ReceiptNo");
// The concession and return lists differ by their tables alone.
QString voucherTotalsList(const char* header, const char* body) {
    return QStringLiteral("SELECT h.VoucherID AS VoucherID, h.AreaCode AS AreaCode, "
                          "h.VoucherDate AS VoucherDate, "
                          "(SELECT SUM(b.Amount) FROM %2 b WHERE b.VoucherID = h.VoucherID) "
                          "AS TotalAmount, a.AreaName AS AreaName FROM %1 h "
                          "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
                          "WHERE h.VoucherDate >= ? AND h.VoucherDate < ? "
                          "AND (SELECT COUNT(*) FROM %2 e WHERE e.VoucherID = h.VoucherID) > 0 "
                          "ORDER BY h.VoucherDate, h.VoucherID")
        .arg(QLatin1String(header), QLatin1String(body));
}
const QString kSalaryList = QStringLiteral(
    "SELECT * FROM (SELECT s.*, st.Name AS Name, st.FName AS FName, "
    "st.Designation AS Designation, "
    "COALESCE(s.BasicSalary, 0) + COALESCE(s.SaleComm, 0) + COALESCE(s.SalePrize, 0) "
    "+ COALESCE(s.OrderComm, 0) + COALESCE(s.OrderPrize, 0) + COALESCE(s.RecComm, 0) "
    "+ COALESCE(s.RecPrize, 0) + COALESCE(s.SupplyComm, 0) + COALESCE(s.Other, 0) "
    "- COALESCE(s.GPFund, 0) - COALESCE(s.KFFund, 0) - COALESCE(s.RecLoan, 0) "
    "- COALESCE(s.Less, 0) AS Total "
    "FROM Salaries s INNER JOIN Staff st ON st.StaffID = s.StaffID) q "
    "WHERE q.SalaryMonth >= ? AND q.SalaryMonth < ?");
// The workshop and franchiser pay lists differ by their tables alone.
QString linePayList(const char* header, const char* body) {
    return QStringLiteral(
               "SELECT * FROM (SELECT w.*, st.Name AS Name, "
               "COALESCE((SELECT SUM(b.Amount) FROM %2 b WHERE b.StaffID = w.StaffID "
               "AND b.SalaryMonth = w.SalaryMonth), 0) "
               "+ COALESCE(w.BasicSalary, 0) + COALESCE(w.Other, 0) "
               "- COALESCE(w.GPFund, 0) - COALESCE(w.KFFund, 0) - COALESCE(w.Recloan, 0) "
               "- COALESCE(w.Less, 0) AS Total "
               "FROM %1 w "
               "INNER JOIN Staff st ON st.StaffID = w.StaffID) q "
               "WHERE q.SalaryMonth >= ? AND q.SalaryMonth < ?")
        .arg(QLatin1String(header), QLatin1String(body));
}
const QString kWorkerPartsList = QStringLiteral(
    "SELECT * FROM (SELECT h.VoucherID AS VoucherID, h.VoucherDate AS VoucherDate, "
    "(SELECT SUM(b.Amount) FROM WorkShopPartsBody b WHERE b.VoucherID = h.VoucherID) "
    "AS TotalAmount, s.Name AS Name, h.StaffID AS StaffID "
    "FROM WorkShopPartsHeader h "
    "LEFT JOIN Staff s ON s.StaffID = h.StaffID "
    "WHERE (SELECT COUNT(*) FROM WorkShopPartsBody e WHERE e.VoucherID = h.VoucherID) > 0) q "
    "WHERE q.VoucherDate >= ? AND q.VoucherDate < ?");
// The conversions split the account numbers with each engine's own
// function for a blank's place.
QString convertList(db::Backend backend) {
    const QString blank =
        backend == db::Backend::Postgres ? QStringLiteral("strpos") : QStringLiteral("instr");
    const auto area = [&](const char* c) {
        return QStringLiteral("CASE WHEN %1(%2, ' ') > 0 THEN substr(%2, 1, %1(%2, ' ') - 1) "
                              "ELSE %2 END")
            .arg(blank, QLatin1String(c));
    };
    const auto card = [&](const char* c) {
        return QStringLiteral("CASE WHEN %1(%2, ' ') > 0 THEN substr(%2, %1(%2, ' ') + 1) "
                              "ELSE '' END")
            .arg(blank, QLatin1String(c));
    };
    return QStringLiteral("SELECT * FROM (SELECT %1 AS PrevAreaCode, %2 AS PrevCardNo, "
                          "h.Name AS Name, "
                          "c.TotalAmount AS Total, c.FromAmount AS Previous, "
                          "%3 AS NewAreaCode, %4 AS NewCardNo, c.ToAmount AS Remain, "
                          "c.ToDate AS ToDate, c.FromInsCustomerID AS FromInsCustomerID, "
                          "c.ToInsCustomerID AS ToInsCustomerID "
                          "FROM ConvertArea c "
                          "INNER JOIN InsCustomerHeader h ON h.InsCustomerID = c.FromInsCustomerID"
                          ") q WHERE q.ToDate >= ? AND q.ToDate < ?")
        .arg(area("c.FromInsCustomerID"), card("c.FromInsCustomerID"), area("c.ToInsCustomerID"),
             card("c.ToInsCustomerID"));
}

// The counter i of n(i) as text of at least six digits (lpad alone would cut
// a longer number short).
QString sixDigits(db::Backend backend) {
    return backend == db::Backend::Sqlite
               ? QStringLiteral("printf('%06d', i)")
               : QStringLiteral("lpad(i::text, greatest(6, length(i::text)), '0')");
}

// A day some days before the date parameter, the first of a month some
// months before it (the counter's expression), in each backend's spelling.
QString daysBefore(db::Backend backend, const QString& days) {
    return backend == db::Backend::Sqlite
               ? QStringLiteral("date(?, '-' || (%1) || ' days')").arg(days)
               : QStringLiteral("CAST(? AS DATE) - (%1)").arg(days);
}
QString monthsBefore(db::Backend backend, const QString& months) {
    return backend == db::Backend::Sqlite
               ? QStringLiteral("date(?, '-' || (%1) || ' months')").arg(months)
               : QStringLiteral("CAST(CAST(? AS DATE) - make_interval(months => %1) AS DATE)")
                     .arg(months);
}

// The saved documents the document searches list, all dated inside each
// window's opening range so that every one of them is listed: most with a
// line or two, some without lines, a few amounts missing.
void fillDocuments(db::Connection& conn, int rows) {
    const db::Backend backend = conn.backend();
    const QString six = sixDigits(backend);
    const QString n =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < %1) ")
            .arg(rows);
    const QDate today = QDate::currentDate();
    // The documents spread over the `span` days up to today, the first the
    // oldest.
    const auto spread = [&](int span) {
        return daysBefore(backend, QStringLiteral("(%1 - i) * %2 / %1").arg(rows).arg(span));
    };
    const QString lastMonth = spread(30);
    const QString thisMonth = spread(today.day());
    const QString area = backend == db::Backend::Sqlite
                             ? QStringLiteral("'A' || printf('%06d', 1 + i % 300)")
                             : QStringLiteral("'A' || lpad((1 + i % 300)::text, 6, '0')");
    const QString worker = backend == db::Backend::Sqlite
                               ? QStringLiteral("'S' || printf('%06d', 1 + i % 500)")
                               : QStringLiteral("'S' || lpad((1 + i % 500)::text, 6, '0')");
    const QString account = area + QStringLiteral(" || ' ' || i");

    // Stock documents follow the two that hold the opening stock.
    conn.execute(n + QStringLiteral("INSERT INTO GatePassHeader (GatePassID, GatePassDate, "
                                    "DriverCode, ReceivingCode, AreaCode, BranchCode) "
                                    "SELECT 2 + i, %1, CASE WHEN i % 7 = 0 THEN NULL ELSE %2 END, "
                                    "'R02', %3, 1 + i % 2 FROM n")
                         .arg(lastMonth, worker, area),
                 {today});
    conn.execute(n + QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, "
                                    "OutNewProducts, ReturnOldProducts, ReturnNewProducts) "
                                    "SELECT 2 + i, %1, 2, CASE WHEN i % 9 = 0 THEN NULL ELSE 1 "
                                    "END, 0 FROM n WHERE i % 10 <> 0")
                         .arg(six));
    for (const auto& [header, body] :
         {std::pair{"StockInHeader", "StockInBody"}, std::pair{"StockOutHeader", "StockOutBody"}}) {
        conn.execute(n + QStringLiteral("INSERT INTO %1 (StockID, [Date], BranchCode, AccountNo) "
                                        "SELECT 2 + i, %2, 1 + i % 2, CASE WHEN i % 11 = 0 "
                                        "THEN NULL ELSE 'C' || %3 END FROM n")
                             .arg(QLatin1String(header), lastMonth, six),
                     {today});
        conn.execute(n + QStringLiteral("INSERT INTO %1 (StockID, ProductID, Qty) "
                                        "SELECT 2 + i, %2, CASE WHEN i % 20 = 0 THEN NULL "
                                        "ELSE 1 END FROM n WHERE i % 10 <> 0")
                             .arg(QLatin1String(body), six));
    }
    conn.execute(n + QStringLiteral("INSERT INTO StockInDetailHeader (StockID, [Date], "
                                    "ReceivingCode) SELECT 1 + i, %1, %2 FROM n")
                         .arg(lastMonth, worker),
                 {today});
    conn.execute(n + QStringLiteral("INSERT INTO StockInDetailBody (StockID, ProductID, "
                                    "EngineNo, ChasisNo) SELECT 1 + i, %1, 'NE' || i, "
                                    "CASE WHEN i % 8 = 0 THEN '' ELSE 'NC' || i END "
                                    "FROM n WHERE i % 10 <> 0")
                         .arg(six));

    conn.execute(n + QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, VoucherDate, "
                                    "AreaCode, StaffID) SELECT i, %1, %2, "
                                    "CASE WHEN i % 7 = 0 THEN NULL ELSE %3 END FROM n")
                         .arg(thisMonth, area, worker),
                 {today});
    conn.execute(n + QStringLiteral("INSERT INTO RecoveryBody (VoucherID, InsCustomerID, "
                                    "CardNo, ReceiptNo, Amount) SELECT i, %1, "
                                    "CAST(i AS VARCHAR(10)), i, CASE WHEN i % 23 = 0 THEN NULL "
                                    "ELSE 500 END FROM n WHERE i % 10 <> 0")
                         .arg(account));
    for (const char* header : {"ConcessionHeader", "ReturnHeader"})
        conn.execute(n + QStringLiteral("INSERT INTO %1 (VoucherID, VoucherDate, AreaCode) "
                                        "SELECT i, %2, %3 FROM n")
                             .arg(QLatin1String(header), lastMonth, area),
                     {today});
    for (const char* body : {"ConcessionBody", "ReturnBody"})
        conn.execute(n + QStringLiteral("INSERT INTO %1 (VoucherID, InsCustomerID, CardNo, "
                                        "Amount) SELECT i, %2, CAST(i AS VARCHAR(10)), "
                                        "CASE WHEN i % 23 = 0 THEN NULL ELSE 300 END "
                                        "FROM n WHERE i % 10 <> 0")
                             .arg(QLatin1String(body), account));

    // Pay of the two months the pay searches open on, one per staff member.
    const QDate month(today.year(), today.month(), 1);
    const QDate before = today.addDays(-30);
    // SQLite keeps a day as its text; a cast would make a number of it.
    const QString day =
        backend == db::Backend::Sqlite ? QStringLiteral("?") : QStringLiteral("CAST(? AS DATE)");
    const QVariantList months{QDate(before.year(), before.month(), 1), month};
    for (const char* header : {"Salaries", "WorkShopSalaryHeader", "FrenchiserSalaryHeader"})
        conn.execute(n + QStringLiteral("INSERT INTO %1 (StaffID, SalaryMonth, BasicSalary, "
                                        "Other, Less) SELECT 'S' || %2, CASE WHEN i % 2 = 0 "
                                        "THEN %3 ELSE %3 END, 10000, "
                                        "CASE WHEN i % 13 = 0 THEN NULL ELSE 100 END, 50 FROM n")
                             .arg(QLatin1String(header), six, day),
                     {months.at(0), months.at(1)});
    conn.execute(n + QStringLiteral("INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, "
                                    "PartID, Amount) SELECT StaffID, SalaryMonth, p.k, "
                                    "CASE WHEN p.k = 2 AND length(StaffID) % 2 = 0 THEN NULL "
                                    "ELSE 40 END FROM WorkShopSalaryHeader, "
                                    "(SELECT 1 AS k UNION ALL SELECT 2) p "
                                    "WHERE substr(StaffID, length(StaffID)) <> '0'"));
    conn.execute(QStringLiteral("INSERT INTO FrenchiserSalaryBody (StaffID, SalaryMonth, "
                                "ProductID, Amount) SELECT StaffID, SalaryMonth, '000001', 70 "
                                "FROM FrenchiserSalaryHeader "
                                "WHERE substr(StaffID, length(StaffID)) <> '0'"));
    conn.execute(n + QStringLiteral("INSERT INTO WorkShopPartsHeader (VoucherID, VoucherDate, "
                                    "StaffID) SELECT i, %1, CASE WHEN i % 7 = 0 THEN NULL "
                                    "ELSE %2 END FROM n")
                         .arg(thisMonth, worker),
                 {today});
    conn.execute(n + QStringLiteral("INSERT INTO WorkShopPartsBody (VoucherID, PartID, Qty, "
                                    "Amount) SELECT i, 1 + i % 50, 1, CASE WHEN i % 23 = 0 "
                                    "THEN NULL ELSE 60 END FROM n WHERE i % 10 <> 0"));

    // Every account converted once, to a number in another area.
    conn.execute(n + QStringLiteral("INSERT INTO ConvertArea (FromInsCustomerID, FromAmount, "
                                    "TotalAmount, ToInsCustomerID, ToAmount, ToDate) "
                                    "SELECT %1, 400, 1000, 'B' || %2, 600, %3 FROM n")
                         .arg(account, six, spread(180)),
                 {today});
}

void fill(db::Connection& conn, int rows) {
    const db::Backend backend = conn.backend();
    const QString six = sixDigits(backend);
    const QString n =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < %1) ")
            .arg(rows);
    const QString urdu = QString::fromLatin1("\xC7\xD3\xE1\xE3 ");
    const QDate today = QDate::currentDate();
    conn.execute(n + QStringLiteral("INSERT INTO Branches (BranchCode, BranchName) "
                                    "SELECT i, ? || i FROM n"),
                 {urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Areas (AreaCode, AreaName, BranchCode) "
                                    "SELECT 'A' || %1, ? || i, 1 + i % 2 FROM n")
                         .arg(six),
                 {urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Staff (StaffID, Name, FName, Address, "
                                    "Designation, BranchCode) "
                                    "SELECT 'S' || %1, ? || i, ?, ? || i, 'Worker', 1 + i % 2 "
                                    "FROM n")
                         .arg(six),
                 {urdu, urdu, urdu});
    conn.execute(QStringLiteral("INSERT INTO Staff (StaffID, Name, BranchCode) VALUES "
                                "('FR1', ?, 1), ('R02', ?, 2)"),
                 {urdu, urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Accounts (AccountNo, AccountName) "
                                    "SELECT 'C' || %1, ? || i FROM n")
                         .arg(six),
                 {urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Parts (PartID, PartName, PartRate) "
                                    "SELECT i, ? || i, 10 FROM n"),
                 {urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Parties (PartyCode, PartyName) "
                                    "SELECT 'P' || %1, ? || i FROM n")
                         .arg(six),
                 {urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Sectors (SectorID, SectorName) "
                                    "SELECT i, ? || i FROM n"),
                 {urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Products (ProductID, ProductName) "
                                    "SELECT %1, ? || i FROM n")
                         .arg(six),
                 {urdu});
    // Stock moves in all four ways: most products are received, some also
    // issued, sent out on gate passes or received by unit, a few have not
    // moved at all and a few quantities are missing.
    // The stock is received and issued on opening documents of a year ago,
    // a line for many products each: older than the stock searches list
    // when they open.
    const QDate opening = today.addYears(-1);
    conn.execute(QStringLiteral("INSERT INTO StockInHeader (StockID, [Date], BranchCode) VALUES "
                                "(1, ?, 1), (2, ?, 2)"),
                 {opening, opening});
    conn.execute(n + QStringLiteral("INSERT INTO StockInBody (StockID, ProductID, Qty) "
                                    "SELECT 1 + s.k, %1, 3 FROM n, (SELECT 0 AS k UNION ALL "
                                    "SELECT 1) s WHERE i % 13 <> 0")
                         .arg(six));
    conn.execute(QStringLiteral("INSERT INTO StockOutHeader (StockID, [Date], BranchCode) "
                                "VALUES (1, ?, 1), (2, ?, 2)"),
                 {opening, opening});
    conn.execute(n + QStringLiteral("INSERT INTO StockOutBody (StockID, ProductID, Qty) "
                                    "SELECT 1 + i % 2, %1, CASE WHEN i % 20 = 0 THEN NULL "
                                    "ELSE 1 END FROM n WHERE i % 2 = 0")
                         .arg(six));
    conn.execute(QStringLiteral("INSERT INTO GatePassHeader (GatePassID, GatePassDate, "
                                "BranchCode) VALUES (1, ?, 1), (2, ?, 2)"),
                 {today, today});
    conn.execute(n + QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, "
                                    "OutNewProducts, ReturnNewProducts) "
                                    "SELECT 1 + i % 2, %1, 1, CASE WHEN i % 9 = 0 THEN NULL "
                                    "ELSE 0 END FROM n WHERE i % 3 = 0")
                         .arg(six));
    conn.execute(QStringLiteral("INSERT INTO StockInDetailHeader (StockID, [Date], "
                                "ReceivingCode) VALUES (1, ?, 'R02')"),
                 {opening});
    conn.execute(n + QStringLiteral("INSERT INTO StockInDetailBody (StockID, ProductID, "
                                    "EngineNo, ChasisNo) SELECT 1, %1, 'E' || i, 'C' || i "
                                    "FROM n WHERE i % 5 = 0")
                         .arg(six));
    // Accounts sold over a year, numbered as they were sold, in many areas
    // and by many franchisers; most with a line or two, some with none.
    const QString area = backend == db::Backend::Sqlite
                             ? QStringLiteral("'A' || printf('%06d', 1 + i % 300)")
                             : QStringLiteral("'A' || lpad((1 + i % 300)::text, 6, '0')");
    conn.execute(
        n + QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, "
                           "CardNo, Name, FName, PAddress, SaleDate, PromiseDate, "
                           "TotalAmount, FStaffID, ReceivingCode) "
                           "SELECT %1 || ' ' || i, %1, CAST(i AS VARCHAR(10)), ? || i, ?, "
                           "? || i, %2, 10, 1000, "
                           "CASE WHEN i % 17 = 0 THEN NULL ELSE 'S' || %3 END, 'R02' FROM n")
                .arg(area, daysBefore(backend, QStringLiteral("(%1 - i) * 365 / %1").arg(rows)),
                     backend == db::Backend::Sqlite
                         ? QStringLiteral("printf('%06d', 1 + i % 500)")
                         : QStringLiteral("lpad((1 + i % 500)::text, 6, '0')")),
        {urdu, urdu, urdu, today});
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, "
                                    "Price, Qty, Amount) SELECT %1 || ' ' || i, '000001', "
                                    "1000, CASE WHEN i % 29 = 0 THEN NULL ELSE 1 END, 1000 "
                                    "FROM n WHERE i % 10 <> 0")
                         .arg(area));
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, "
                                    "Price, Qty, Amount) SELECT %1 || ' ' || i, '000002', "
                                    "500, 2, 1000 FROM n WHERE i % 3 = 0")
                         .arg(area));
    // Vouchers of two years, numbered month by month; most with a body line
    // or two.
    conn.execute(
        n + QStringLiteral("INSERT INTO PartnershipProfitHeader (VoucherID, AreaCode, "
                           "[Month]) SELECT i, 'A' || %1, %2 FROM n")
                .arg(six, monthsBefore(backend, QStringLiteral("(%1 - i) * 24 / %1").arg(rows))),
        {QDate(today.year(), today.month(), 1)});
    conn.execute(n + QStringLiteral("INSERT INTO PartnershipProfitBody (VoucherID, Income, Less, "
                                    "Expense) SELECT i, CASE WHEN i % 31 = 0 THEN NULL ELSE 100 "
                                    "END, 10, 5 FROM n WHERE i % 10 <> 0"));
    conn.execute(n + QStringLiteral("INSERT INTO PartnershipProfitBody (VoucherID, Income, Less, "
                                    "Expense) SELECT i, 50, NULL, 5 FROM n WHERE i % 4 = 0"));
    fillDocuments(conn, rows);
    // The planner sees the tables as they now are, as it would on a database in use.
    conn.execute(QStringLiteral("ANALYZE"));
}

struct Window {
    const char* name;
    std::function<core::SearchWindow&()> window;
    std::function<void()> before;
    QString sql;
    QStringList params;
};

void run(db::Backend backend, const bench::Options& o) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, false);
    db::Connection& conn = tdb.connection();
    fill(conn, o.rows);
    core::Declarations::StoreConnection(&conn);
    const bench::Target target = bench::Target::of(backend, tdb.description());
    bench::RawScan raw(target);
    const db::Dialect dialect(backend);
    const QString be = fixtures::TestDatabase::backendName(backend).toLower();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // Each range runs up to the day after its last day, as the windows bind it.
    const QString tomorrow = today.addDays(1).toString(Qt::ISODate);
    const QStringList ninetyDays{today.addDays(-90).toString(Qt::ISODate), tomorrow};
    const QStringList thisMonth{first.toString(Qt::ISODate),
                                first.addMonths(1).toString(Qt::ISODate)};
    const auto daysBack = [&](int days) {
        return QStringList{today.addDays(-days).toString(Qt::ISODate), tomorrow};
    };
    const QStringList thirtyDays = daysBack(30);
    const QStringList sixtyDays = daysBack(60);
    const QStringList oneEightyDays = daysBack(180);
    const QStringList monthToDate{first.toString(Qt::ISODate), tomorrow};
    // Whole months, up to the first day of the month after the last.
    const QDate before = today.addDays(-30);
    const QStringList payMonths{QDate(before.year(), before.month(), 1).toString(Qt::ISODate),
                                first.addMonths(1).toString(Qt::ISODate)};

    const std::vector<Window> windows = {
        {"SchArea",
         []() -> core::SearchWindow& { return core::SchArea::instance(); },
         [] { core::SchArea::instance().ParaInBranchCode = QStringLiteral("0"); },
         kAreaList,
         {}},
        {"SchBranch",
         []() -> core::SearchWindow& { return core::SchBranch::instance(); },
         [] { core::SchBranch::instance().ParaInBranchCode = QStringLiteral("0"); },
         kBranchList,
         {}},
        {"SchAccounts",
         []() -> core::SearchWindow& { return core::SchAccounts::instance(); },
         [] {},
         kAccountsList,
         {}},
        {"SchParts",
         []() -> core::SearchWindow& { return core::SchParts::instance(); },
         [] {},
         kPartList,
         {}},
        {"SchParty",
         []() -> core::SearchWindow& { return core::SchParty::instance(); },
         [] {},
         kPartyList,
         {}},
        {"SchSector",
         []() -> core::SearchWindow& { return core::SchSector::instance(); },
         [] {},
         kSectorList,
         {}},
        {"SchStaff",
         []() -> core::SearchWindow& { return core::SchStaff::instance(); },
         [] { core::SchStaff::instance().ParaInStr = {}; },
         kStaffList,
         {}},
        {"SchProduct",
         []() -> core::SearchWindow& { return core::SchProduct::instance(); },
         [] {},
         kProductList,
         {}},
        {"SchCustomer",
         []() -> core::SearchWindow& { return core::SchCustomer::instance(); },
         [] { core::SchCustomer::instance().ParaInAreaCode.clear(); },
         kCustomerList,
         {}},
        {"SchInsCustomer", []() -> core::SearchWindow& { return core::SchInsCustomer::instance(); },
         [] {}, kAccountList, ninetyDays},
        {"SchPartnershipProfit",
         []() -> core::SearchWindow& { return core::SchPartnershipProfit::instance(); }, [] {},
         kProfitList, thisMonth},
        {"SchGatePass", []() -> core::SearchWindow& { return dealdesk::SchGatePass::instance(); },
         [] {}, kGatePassList, thirtyDays},
        {"SchStockIn", []() -> core::SearchWindow& { return dealdesk::SchStockIn::instance(); },
         [] {}, stockList("StockInHeader", "StockInBody"), thirtyDays},
        {"SchStockOut", []() -> core::SearchWindow& { return dealdesk::SchStockOut::instance(); },
         [] {}, stockList("StockOutHeader", "StockOutBody"), thirtyDays},
        {"SchStockInDetail",
         []() -> core::SearchWindow& { return dealdesk::SchStockInDetail::instance(); }, [] {},
         kStockInDetailList, thirtyDays},
        {"SchRecoveryVoucher",
         []() -> core::SearchWindow& { return dealdesk::SchRecoveryVoucher::instance(); }, [] {},
         kRecoveryList, monthToDate},
        {"SchRecoveryVoucherDetail",
         []() -> core::SearchWindow& { return dealdesk::SchRecoveryVoucherDetail::instance(); },
         [] {}, kRecoveryDetailList, sixtyDays},
        {"SchConcessionVoucher",
         []() -> core::SearchWindow& { return dealdesk::SchConcessionVoucher::instance(); }, [] {},
         voucherTotalsList("ConcessionHeader", "ConcessionBody"), thirtyDays},
        {"SchReturnVoucher",
         []() -> core::SearchWindow& { return dealdesk::SchReturnVoucher::instance(); }, [] {},
         voucherTotalsList("ReturnHeader", "ReturnBody"), thirtyDays},
        {"SchSalary", []() -> core::SearchWindow& { return dealdesk::SchSalary::instance(); },
         [] {}, kSalaryList, payMonths},
        {"SchWorkShopSalary",
         []() -> core::SearchWindow& { return dealdesk::SchWorkShopSalary::instance(); }, [] {},
         linePayList("WorkShopSalaryHeader", "WorkShopSalaryBody"), payMonths},
        {"SchFrenchiserSalary",
         []() -> core::SearchWindow& { return dealdesk::SchFrenchiserSalary::instance(); }, [] {},
         linePayList("FrenchiserSalaryHeader", "FrenchiserSalaryBody"), payMonths},
        {"SchWorkerParts",
         []() -> core::SearchWindow& { return dealdesk::SchWorkerParts::instance(); }, [] {},
         kWorkerPartsList, monthToDate},
        {"SchConvertArea",
         []() -> core::SearchWindow& { return dealdesk::SchConvertArea::instance(); }, [] {},
         convertList(backend), oneEightyDays},
    };

    for (const QString& name : o.only)
        if (std::none_of(windows.begin(), windows.end(), [&](const Window& w) {
                return name.compare(QLatin1String(w.name), Qt::CaseInsensitive) == 0;
            }))
            std::fprintf(stderr, "bench_search: no window %s\n", qPrintable(name));
    for (const Window& w : windows) {
        if (!o.wanted(QString::fromLatin1(w.name)))
            continue;
        const QString sql = dialect.translate(w.sql);
        int shown = 0;
        int floorCount = 0;
        std::vector<double> paint;
        std::vector<double> whole;
        std::vector<double> rawFirst;
        std::vector<double> rawWhole;
        std::vector<double> rawSingleRow; // PostgreSQL: its other forward read
        const bool pg = backend == db::Backend::Postgres;
        const auto timed = [](std::vector<double>& into, const std::function<void()>& step) {
            QElapsedTimer t;
            t.start();
            step();
            into.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        };
        for (int round = 0; round < o.rounds; ++round) {
            w.before();
            core::SearchWindow& s = w.window();
            timed(paint, [&] {
                s.show();
                s.repaint(); // the first paint, grid included
            });
            s.close(); // lets go of the rest, untimed
            w.before();
            timed(whole, [&] {
                s.show();
                s.repaint();
                s.completeList();
            });
            shown = s.rowCount();
            s.close();
            timed(rawFirst, [&] { raw.firstRows(sql, w.params, 100); });
            timed(rawWhole, [&] { floorCount = raw.scanWhole(sql, w.params); });
            if (pg)
                timed(rawSingleRow, [&] { raw.scanSingleRow(sql, w.params); });
        }
        const QString name = QString::fromLatin1(w.name);
        const QString paintMeasure = QStringLiteral("paint.%1.%2.%3").arg(be, name).arg(o.rows);
        const QString wholeMeasure = QStringLiteral("whole.%1.%2.%3").arg(be, name).arg(o.rows);
        if (shown != floorCount)
            std::printf("  %s: the window shows %d rows, the query gives %d\n",
                        qPrintable(wholeMeasure), shown, floorCount);
        const bench::Stats p = bench::stats(paint);
        const bench::Stats pf = bench::stats(rawFirst);
        const bench::Stats wl = bench::stats(whole);
        bench::Stats wf = bench::stats(rawWhole);
        bench::detail(paintMeasure, "first paint", p);
        bench::detail(paintMeasure, "first 100 rows, raw", pf);
        bench::result(paintMeasure, p.median, bench::Goal::Below, 100);
        bench::detail(wholeMeasure, "whole list", wl);
        bench::detail(wholeMeasure, pg ? "raw, libpq whole" : "whole query, raw", wf);
        if (pg) {
            // The floor is the faster of libpq's two ways of reading it all.
            const bench::Stats single = bench::stats(rawSingleRow);
            bench::detail(wholeMeasure, "raw, libpq single-row", single);
            if (single.median < wf.median)
                wf = single;
        }
        bench::result(wholeMeasure, wl.median, wf.median, 1.2);
    }
    core::Declarations::reset();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(
        argc, argv,
        "bench_search: every search window's first paint over long tables, against its query "
        "run raw");
    if (o.sqlite)
        run(db::Backend::Sqlite, o);
    if (o.postgres) {
        if (fixtures::TestDatabase::available(db::Backend::Postgres))
            run(db::Backend::Postgres, o);
        else
            std::printf("postgres: TEST_PG is not set, skipped\n");
    }
    return 0;
}
