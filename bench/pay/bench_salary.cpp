// Calculate for one area manager over a month of many accounts and
// receipts: the pay rules through the database layer against the same
// aggregates run through the engine's own client interface, interleaved,
// min and median of the rounds. SQLite always, PostgreSQL when TEST_PG names
// a server.
//
//   bench_salary [--rows accounts] [--rounds N] [--backend ...]
//   (receipts: three per account)
//
// The area manager here holds every account of the month, the worst case:
// on this machine (shared with other builds) 100,000 accounts gave raw
// 1224 ms, Calculate 1053 ms (0.86) on SQLite and raw 2074 ms, Calculate
// 1954 ms (0.94) on PostgreSQL, most of it in refilling the area's balances
// and counting the distinct accounts collected from.

#include "bench/common/BenchSupport.h"
#include "db/Connection.h"
#include "entry/pay/SalaryCalculator.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

namespace {

int accounts = 100000;
const QDate May(2024, 5, 1);

// A day of May 2024 from a counter, in each engine's spelling.
QString mayDay(db::Backend backend, const QString& counter) {
    return backend == db::Backend::Sqlite
               ? QStringLiteral("date('2024-05-01', '+' || (%1 % 28) || ' days')").arg(counter)
               : QStringLiteral("(DATE '2024-05-01' + (%1 % 28))").arg(counter);
}

// Half the accounts sold in May as orders, half in January as sales, all
// in K12 under AM1 and SAM1; one line each; three receipts per account in
// May on vouchers of a hundred lines.
void fill(db::Connection& conn) {
    const db::Backend b = conn.backend();
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < %1) ");
    conn.execute(
        n.arg(accounts) +
        QStringLiteral(
            "INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, CardNo, Sale, [Order], "
            "SmallVehicle, LargeVehicle, Old, SaleDate, DriverID, AMStaffID, SAMStaffID, "
            "CMStaffID, TotalAmount) SELECT 'K12 ' || i, 'K12', '' || i, i % 2, 1 - i % 2, "
            "CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 4 = 2 THEN 1 ELSE 0 END, 0, "
            "CASE WHEN i % 2 = 0 THEN %1 ELSE %2 END, CASE WHEN i % 2 = 0 THEN 'D01' ELSE 'D02' "
            "END, 'AM1', 'SAM1', 'CM1', 10000 FROM n")
            .arg(mayDay(b, QStringLiteral("i")), b == db::Backend::Sqlite
                                                     ? QStringLiteral("'2024-01-15'")
                                                     : QStringLiteral("DATE '2024-01-15'")));
    conn.execute(n.arg(accounts) +
                 QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                                "SELECT 'K12 ' || i, '10' || (1 + i % 3), 1 + i % 3 FROM n"));
    const int vouchers = accounts * 3 / 100;
    conn.execute(n.arg(vouchers) +
                 QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, VoucherDate, AreaCode, "
                                "AMStaffID, SAMStaffID, StaffID) SELECT i, %1, 'K12', 'AM1', "
                                "'SAM1', 'W01' FROM n")
                     .arg(mayDay(b, QStringLiteral("i"))));
    conn.execute(n.arg(vouchers * 100) +
                 QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, "
                                "CardNo, ReceiptNo, Amount) SELECT 1 + (i - 1) / 100, %1, "
                                "'K12 ' || (1 + i % %2), '', i, 500 FROM n")
                     .arg(mayDay(b, QStringLiteral("(1 + (i - 1) / 100)")))
                     .arg(accounts));
    for (const char* p : {"101", "102", "103"}) {
        conn.execute(QStringLiteral("INSERT INTO SaleCommission (ProductID, Driver, AreaManager, "
                                    "SAreaManager) VALUES (?, 10, 20, 30)"),
                     {QString::fromLatin1(p)});
        conn.execute(QStringLiteral("INSERT INTO OrderCommission (ProductID, DriverSmall, "
                                    "DriverLarge, AreaManager, SAreaManager, CheckingManager) "
                                    "VALUES (?, 1, 2, 3, 4, 5)"),
                     {QString::fromLatin1(p)});
    }
    for (int g : {1, 2}) {
        conn.execute(QStringLiteral("INSERT INTO SalePrize (GroupID, Less, More, Driver) VALUES "
                                    "(?, 0, 1000000, 100)"),
                     {g});
        conn.execute(QStringLiteral("INSERT INTO OrderPrize (GroupID, Less, More, Driver, "
                                    "AreaManager, SAreaManager) VALUES (?, 0, 1000000, 1, 2, 3)"),
                     {g});
    }
    conn.execute(QStringLiteral("INSERT INTO RecoveryCommission (Less, More, AreaManager, "
                                "SAreaManager) VALUES (-1000, 1000, 1, 1)"));
    conn.execute(QStringLiteral("INSERT INTO RecoveryPrize (Less, More, AreaManager, "
                                "SAreaManager) VALUES (-1000, 1000, 100, 100)"));
    conn.execute(QStringLiteral("INSERT INTO RecoveryCommissionHeader (PerItem) VALUES (2)"));
    conn.execute(QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount) VALUES "
                                "('AM1', ?, 1000)"),
                 {May.addDays(3)});
}

// The aggregates Calculate runs for one role-holding staff member, as plain
// statements: the commission and prize passes, supply, for each recovery
// role the collected amount, the area, the work table refill, its count and
// the two account counts, the bands, then the advance.
struct RawStep {
    QString sql;
    QVariantList params;
};

QList<RawStep> rawSteps(db::Backend b) {
    const QVariant s = QStringLiteral("AM1");
    const QVariant from = May.toString(Qt::ISODate);
    const QVariant to = May.addMonths(1).toString(Qt::ISODate);
    const QVariant end = May.addMonths(1).addDays(-1).toString(Qt::ISODate);
    const QString order =
        b == db::Backend::Sqlite ? QStringLiteral("\"Order\"") : QStringLiteral("\"order\"");
    QList<RawStep> steps;
    const QString commission = QStringLiteral(
        "SELECT t.ProductID, t.Qty, r.%4 FROM (SELECT b.ProductID AS ProductID, "
        "SUM(COALESCE(b.Qty, 0)) AS Qty FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON "
        "b.InsCustomerID = h.InsCustomerID WHERE h.%1 = ? AND %2 AND h.SaleDate >= ? AND "
        "h.SaleDate < ? GROUP BY b.ProductID) t LEFT JOIN %3 r ON r.serialno = (SELECT "
        "MIN(r2.serialno) FROM %3 r2 WHERE r2.ProductID = t.ProductID)");
    const QString sale = QStringLiteral("h.Sale = 1");
    const QString ord = QStringLiteral("h.%1 = 1").arg(order);
    const QList<QStringList> passes = {
        {QStringLiteral("DriverID"), sale, QStringLiteral("SaleCommission"),
         QStringLiteral("Driver")},
        {QStringLiteral("AMStaffID"), sale, QStringLiteral("SaleCommission"),
         QStringLiteral("AreaManager")},
        {QStringLiteral("SAMStaffID"), sale, QStringLiteral("SaleCommission"),
         QStringLiteral("SAreaManager")},
        {QStringLiteral("DriverID"), ord + QStringLiteral(" AND h.SmallVehicle = 1"),
         QStringLiteral("OrderCommission"), QStringLiteral("DriverSmall")},
        {QStringLiteral("DriverID"), ord + QStringLiteral(" AND h.LargeVehicle = 1"),
         QStringLiteral("OrderCommission"), QStringLiteral("DriverLarge")},
        {QStringLiteral("AMStaffID"), ord, QStringLiteral("OrderCommission"),
         QStringLiteral("AreaManager")},
        {QStringLiteral("SAMStaffID"), ord, QStringLiteral("OrderCommission"),
         QStringLiteral("SAreaManager")},
        {QStringLiteral("CMStaffID"), ord, QStringLiteral("OrderCommission"),
         QStringLiteral("CheckingManager")},
    };
    for (const QStringList& p : passes)
        steps.append({commission.arg(p[0], p[1], p[2], p[3]), {s, from, to}});
    const QString prize = QStringLiteral(
        "SELECT t.GroupID, t.Qty, p.%4 FROM (SELECT pr.GroupID AS GroupID, SUM(COALESCE(b.Qty, "
        "0)) AS Qty FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = "
        "h.InsCustomerID INNER JOIN Products pr ON pr.ProductID = b.ProductID WHERE (%1) AND %2 "
        "AND h.SaleDate >= ? AND h.SaleDate < ? GROUP BY pr.GroupID) t INNER JOIN %3 p ON "
        "p.GroupID = t.GroupID AND p.Less <= t.Qty AND t.Qty <= p.More");
    steps.append({prize.arg(QStringLiteral("h.DriverID = ? OR h.AMStaffID = ? OR h.SAMStaffID = ?"),
                            sale, QStringLiteral("SalePrize"), QStringLiteral("Driver")),
                  {s, s, s, from, to}});
    for (const auto& [role, column] :
         {std::pair{"DriverID", "Driver"}, std::pair{"AMStaffID", "AreaManager"},
          std::pair{"SAMStaffID", "SAreaManager"}})
        steps.append({prize.arg(QStringLiteral("h.%1 = ?").arg(QLatin1String(role)), ord,
                                QStringLiteral("OrderPrize"), QLatin1String(column)),
                      {s, from, to}});
    steps.append({QStringLiteral("SELECT COUNT(*), SUM(COALESCE(b.OutNewProducts, 0)) FROM "
                                 "GatePassHeader h INNER JOIN GatePassBody b ON b.GatePassID = "
                                 "h.GatePassID WHERE h.DriverCode = ? AND h.Supply = 1 AND "
                                 "h.GatePassDate >= ? AND h.GatePassDate < ?"),
                  {s, from, to}});
    const QString temp =
        b == db::Backend::Sqlite ? QStringLiteral("temp.") : QStringLiteral("pg_temp.");
    const QString fillTable =
        QStringLiteral(
            "INSERT INTO %1InstallmentBalances (InsCustomerID, Balance) SELECT h.InsCustomerID, "
            "h.TotalAmount - COALESCE((SELECT SUM(x.Amount) FROM PreviousBalances x WHERE "
            "x.InsCustomerID = h.InsCustomerID AND x.PreviousDate <= ?), 0) - COALESCE((SELECT "
            "SUM(x.Amount) FROM RecoveryBody x WHERE x.InsCustomerID = h.InsCustomerID AND "
            "x.VoucherDate <= ?), 0) - COALESCE((SELECT SUM(x.Amount) FROM ConcessionBody x WHERE "
            "x.InsCustomerID = h.InsCustomerID AND x.VoucherDate <= ?), 0) - COALESCE((SELECT "
            "SUM(x.Amount) FROM ReturnBody x WHERE x.InsCustomerID = h.InsCustomerID AND "
            "x.VoucherDate <= ?), 0) FROM InsCustomerHeader h WHERE h.AreaCode = ? AND h.SaleDate "
            "<= ?")
            .arg(temp);
    const QVariant area = QStringLiteral("K12");
    for (const char* role : {"AMStaffID", "SAMStaffID"}) {
        const QString r = QLatin1String(role);
        steps.append({QStringLiteral("SELECT COUNT(*), SUM(COALESCE(b.Amount, 0)) FROM "
                                     "RecoveryBody b INNER JOIN RecoveryHeader h ON h.VoucherID = "
                                     "b.VoucherID WHERE h.%1 = ? AND h.VoucherDate >= ? AND "
                                     "h.VoucherDate < ?")
                          .arg(r),
                      {s, from, to}});
    }
    steps.append({QStringLiteral("SELECT Less, More, AreaManager, SAreaManager FROM "
                                 "RecoveryCommission"),
                  {}});
    steps.append(
        {QStringLiteral("SELECT Less, More, AreaManager, SAreaManager FROM RecoveryPrize"), {}});
    // The figures of the staff member's one recovery role, formed once
    // for the commission and the prize; the other role finds no area.
    {
        for (const char* role : {"AMStaffID", "SAMStaffID"})
            steps.append({QStringLiteral("SELECT AreaCode FROM RecoveryHeader WHERE %1 = ? AND "
                                         "VoucherDate >= ? AND VoucherDate < ? ORDER BY VoucherID "
                                         "LIMIT 1")
                              .arg(QLatin1String(role)),
                          {s, from, to}});
        steps.append({QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS InstallmentBalances "
                                     "(InsCustomerID TEXT, Balance REAL)"),
                      {}});
        steps.append({QStringLiteral("DELETE FROM %1InstallmentBalances").arg(temp), {}});
        steps.append({fillTable, {from, from, from, from, area, from}});
        steps.append({QStringLiteral("select count(*) as total from InstallmentBalances where "
                                     "balance<>0"),
                      {}});
        steps.append({QStringLiteral("SELECT COUNT(DISTINCT b.InsCustomerID) FROM RecoveryBody b "
                                     "INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
                                     "WHERE h.AreaCode = ? AND h.VoucherDate >= ? AND "
                                     "h.VoucherDate < ?"),
                      {area, from, to}});
        steps.append({QStringLiteral("SELECT COUNT(DISTINCT h.InsCustomerID) FROM "
                                     "InsCustomerHeader h WHERE h.AreaCode = ? AND h.SaleDate >= "
                                     "? AND h.SaleDate < ? AND h.Old = 0 AND EXISTS (SELECT 1 "
                                     "FROM RecoveryBody b WHERE b.InsCustomerID = "
                                     "h.InsCustomerID)"),
                      {area, from, to}});
    }
    steps.append({QStringLiteral("SELECT (SELECT MAX(SalaryMonth) FROM Salaries WHERE StaffID = "
                                 "?), (SELECT MAX(SalaryMonth) FROM WorkShopSalaryHeader WHERE "
                                 "StaffID = ?)"),
                  {s, s}});
    steps.append({QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM cheque WHERE staffid = ? "
                                 "AND ChequeDate >= ? AND ChequeDate <= ?"),
                  {s, QStringLiteral("2006-01-02"), end}});
    return steps;
}

void runRaw(bench::RawScan& raw, const QList<RawStep>& steps) {
    for (const RawStep& step : steps) {
        QStringList params;
        for (const QVariant& p : step.params)
            params << p.toString();
        raw.scan(step.sql, params);
    }
}

void run(db::Backend backend, int rounds) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, true);
    db::Connection& conn = tdb.connection();
    fill(conn);
    const QString name = fixtures::TestDatabase::backendName(backend);
    bench::RawScan raw(bench::Target::of(backend, tdb.description()));
    const QList<RawStep> steps = rawSteps(backend);
    dealdesk::SalaryFigures figures;
    const auto times = bench::interleaved(rounds, {[&] { runRaw(raw, steps); },
                                                   [&] {
                                                       dealdesk::SalaryCalculator calc(
                                                           conn, QStringLiteral("AM1"), May);
                                                       figures = calc.calculate();
                                                   }});
    const bench::Stats rawStats = bench::stats(times[0]);
    const bench::Stats calcStats = bench::stats(times[1]);
    const QString measure = QStringLiteral("salary.%1.%2").arg(name).arg(accounts);
    bench::detail(measure, "raw aggregates", rawStats);
    bench::detail(measure, "Calculate", calcStats);
    bench::result(measure, calcStats.median, rawStats.median, bench::Goal::Ratio, 1.5);
    // However near the floor, a user waits on Calculate: under a second.
    bench::result(measure + QStringLiteral(".time"), calcStats.median, rawStats.median,
                  bench::Goal::Below, 1000);
    std::printf("  (order commission %.0f, recovery commission %.0f, T %lld R %lld N %lld)\n",
                figures.orderCommission.value_or(-1), figures.recoveryCommission.value_or(-1),
                static_cast<long long>(figures.figures.totalCards),
                static_cast<long long>(figures.figures.recoveryCards),
                static_cast<long long>(figures.figures.monthlyCards));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::Options options =
        bench::parseOptions(argc, argv, "Calculate for one area manager over a month of accounts");
    accounts = std::max(100, options.rows);
    if (options.sqlite)
        run(db::Backend::Sqlite, options.rounds);
    if (options.postgres) {
        if (fixtures::TestDatabase::available(db::Backend::Postgres))
            run(db::Backend::Postgres, options.rounds);
        else
            std::printf("postgres: TEST_PG is not set, skipped\n");
    }
    return 0;
}
