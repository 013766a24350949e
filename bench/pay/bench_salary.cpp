// Calculate for one area manager over a month of many accounts and
// receipts: the pay rules through the database layer against the floor, the
// same figures worked out by hand-written grouped queries through the
// engine's own client interface (checked to agree), interleaved, min and
// median of the rounds. SQLite always, PostgreSQL when TEST_PG names a
// server. Calculate is to take under a second, whatever the floor.
//
//   bench_salary [--rows accounts] [--rounds N] [--backend ...]
//   (receipts: three per account)
//
// The area manager here holds every account of the month, the worst case.

#include "bench/common/BenchSupport.h"
#include "db/Connection.h"
#include "entry/pay/SalaryCalculator.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <cstdio>
#include <vector>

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
    // A working server has its statistics; without them the planner guesses
    // and a round's time is the guess's.
    if (b == db::Backend::Postgres)
        conn.execute(QStringLiteral("ANALYZE InsCustomerHeader, InsCustomerBody, RecoveryHeader, "
                                    "RecoveryBody"));
}

// The figures of a staff member's month as the floor works them out.
struct Figures {
    double saleCommission = 0;
    double salePrize = 0;
    double orderCommission = 0;
    double orderPrize = 0;
    double supplyCommission = 0;
    double recoveryCommission = 0;
    double recoveryPrize = 0;
    double advance = 0;
    qint64 totalCards = 0;
    qint64 recoveryCards = 0;
    qint64 monthlyCards = 0;
};

double num(const QString& s) {
    return s.toDouble();
}

// The same figures as Calculate, written by hand as few grouped queries
// through the engine's own client interface: the month's accounts read
// once for every commission and prize, the month's receipts once for both
// recovery roles, the open accounts counted where they stand rather than
// through the work table, and the advance. A copy of Calculate's own
// statements would only measure them against themselves.
Figures floorFigures(bench::RawScan& raw, db::Backend b) {
    const QString s = QStringLiteral("AM1");
    const QString from = May.toString(Qt::ISODate);
    const QString to = May.addMonths(1).toString(Qt::ISODate);
    const QString end = May.addMonths(1).addDays(-1).toString(Qt::ISODate);
    const QString order =
        b == db::Backend::Sqlite ? QStringLiteral("\"Order\"") : QStringLiteral("\"order\"");
    const auto times = [](const QString& v, int n) { return QStringList(n, v); };
    Figures f;

    // Per product and prize group, the quantity of each role and kind (a
    // prize quantity null where no account of its pass had the product);
    // the commissions at each product's first rate row, the prizes of the
    // bands that hold the group totals.
    const QString accounts =
        QStringLiteral(
            "WITH t AS MATERIALIZED (SELECT b.ProductID AS p, pr.GroupID AS g, "
            "SUM(CASE WHEN h.Sale = 1 AND h.DriverID = ? THEN b.Qty ELSE 0 END) AS sd, "
            "SUM(CASE WHEN h.Sale = 1 AND h.AMStaffID = ? THEN b.Qty ELSE 0 END) AS sa, "
            "SUM(CASE WHEN h.Sale = 1 AND h.SAMStaffID = ? THEN b.Qty ELSE 0 END) AS ss, "
            "SUM(CASE WHEN h.Sale = 1 AND (h.DriverID = ? OR h.AMStaffID = ? OR h.SAMStaffID = ?) "
            "THEN b.Qty END) AS sp, "
            "SUM(CASE WHEN h.%1 = 1 AND h.SmallVehicle = 1 AND h.DriverID = ? THEN b.Qty ELSE 0 "
            "END) AS os, "
            "SUM(CASE WHEN h.%1 = 1 AND h.LargeVehicle = 1 AND h.DriverID = ? THEN b.Qty ELSE 0 "
            "END) AS ol, "
            "SUM(CASE WHEN h.%1 = 1 AND h.DriverID = ? THEN b.Qty END) AS od, "
            "SUM(CASE WHEN h.%1 = 1 AND h.AMStaffID = ? THEN b.Qty END) AS oa, "
            "SUM(CASE WHEN h.%1 = 1 AND h.SAMStaffID = ? THEN b.Qty END) AS osa, "
            "SUM(CASE WHEN h.%1 = 1 AND h.CMStaffID = ? THEN b.Qty ELSE 0 END) AS oc "
            "FROM InsCustomerHeader h JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
            "LEFT JOIN Products pr ON pr.ProductID = b.ProductID "
            "WHERE h.SaleDate >= ? AND h.SaleDate < ? AND (h.DriverID = ? OR h.AMStaffID = ? OR "
            "h.SAMStaffID = ? OR h.CMStaffID = ?) GROUP BY b.ProductID, pr.GroupID) "
            "SELECT (SELECT SUM(t.sd * r.Driver + t.sa * r.AreaManager + t.ss * r.SAreaManager) "
            "FROM t JOIN SaleCommission r ON r.serialno = (SELECT MIN(x.serialno) FROM "
            "SaleCommission x WHERE x.ProductID = t.p)), "
            "(SELECT SUM(t.os * r.DriverSmall + t.ol * r.DriverLarge + COALESCE(t.oa, 0) * "
            "r.AreaManager + "
            "COALESCE(t.osa, 0) * r.SAreaManager + t.oc * r.CheckingManager) FROM t JOIN "
            "OrderCommission r ON "
            "r.serialno = (SELECT MIN(x.serialno) FROM OrderCommission x WHERE x.ProductID = "
            "t.p)), "
            "(SELECT SUM(z.Driver) FROM (SELECT g, SUM(sp) AS q FROM t GROUP BY g) u JOIN "
            "SalePrize z ON z.GroupID = u.g AND z.Less <= u.q AND u.q <= z.More), "
            "(SELECT SUM(CASE WHEN z.Less <= u.d AND u.d <= z.More THEN z.Driver ELSE 0 END + "
            "CASE WHEN z.Less <= u.a AND u.a <= z.More THEN z.AreaManager ELSE 0 END + CASE WHEN "
            "z.Less <= u.s AND u.s <= z.More THEN z.SAreaManager ELSE 0 END) FROM (SELECT g, "
            "SUM(od) AS d, SUM(oa) AS a, SUM(osa) AS s FROM t GROUP BY g) u JOIN OrderPrize z ON "
            "z.GroupID = u.g)")
            .arg(order);
    {
        const QStringList r = raw.rows(accounts, times(s, 12) << from << to << times(s, 4)).front();
        f.saleCommission = num(r[0]);
        f.orderCommission = num(r[1]);
        f.salePrize = num(r[2]);
        f.orderPrize = num(r[3]);
    }
    f.supplyCommission = num(
        raw.rows(QStringLiteral("SELECT SUM(COALESCE(b.OutNewProducts, 0)) * (SELECT PerItem FROM "
                                "RecoveryCommissionHeader ORDER BY serialno LIMIT 1) FROM "
                                "GatePassHeader h JOIN GatePassBody b ON b.GatePassID = "
                                "h.GatePassID WHERE h.DriverCode = ? AND h.Supply = 1 AND "
                                "h.GatePassDate >= ? AND h.GatePassDate < ?"),
                 {s, from, to})
            .front()[0]);

    // Each role's area and what it collected, from one pass over the
    // month's receipts.
    const QStringList roles =
        raw.rows(QStringLiteral(
                     "SELECT (SELECT AreaCode FROM RecoveryHeader WHERE AMStaffID = ? AND "
                     "VoucherDate >= ? AND VoucherDate < ? ORDER BY VoucherID LIMIT 1), (SELECT "
                     "AreaCode FROM RecoveryHeader WHERE SAMStaffID = ? AND VoucherDate >= ? AND "
                     "VoucherDate < ? ORDER BY VoucherID LIMIT 1), c.a, c.s FROM (SELECT "
                     "SUM(CASE WHEN h.AMStaffID = ? THEN COALESCE(b.Amount, 0) END) AS a, "
                     "SUM(CASE WHEN h.SAMStaffID = ? THEN COALESCE(b.Amount, 0) END) AS s FROM "
                     "RecoveryBody b JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID WHERE "
                     "h.VoucherDate >= ? AND h.VoucherDate < ? AND (h.AMStaffID = ? OR "
                     "h.SAMStaffID = ?)) c"),
                 {s, from, to, s, from, to, s, s, from, to, s, s})
            .front();
    const std::vector<QStringList> bands = raw.rows(QStringLiteral(
        "SELECT 0, Less, More, AreaManager, SAreaManager FROM RecoveryCommission UNION ALL "
        "SELECT 1, Less, More, AreaManager, SAreaManager FROM RecoveryPrize"));
    // The open accounts at the month's start, counted on their balances;
    // the accounts collected from; the month's new accounts ever collected
    // from.
    const QString counts = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM InsCustomerHeader h WHERE h.AreaCode = ? AND h.SaleDate <= "
        "? AND h.TotalAmount - COALESCE((SELECT SUM(x.Amount) FROM PreviousBalances x WHERE "
        "x.InsCustomerID = h.InsCustomerID AND x.PreviousDate <= ?), 0) - COALESCE((SELECT "
        "SUM(x.Amount) FROM RecoveryBody x WHERE x.InsCustomerID = h.InsCustomerID AND "
        "x.VoucherDate <= ?), 0) - COALESCE((SELECT SUM(x.Amount) FROM ConcessionBody x WHERE "
        "x.InsCustomerID = h.InsCustomerID AND x.VoucherDate <= ?), 0) - COALESCE((SELECT "
        "SUM(x.Amount) FROM ReturnBody x WHERE x.InsCustomerID = h.InsCustomerID AND "
        "x.VoucherDate <= ?), 0) <> 0), "
        "(SELECT COUNT(*) FROM (SELECT DISTINCT b.InsCustomerID FROM RecoveryBody b JOIN "
        "RecoveryHeader h ON h.VoucherID = b.VoucherID WHERE h.AreaCode = ? AND h.VoucherDate >= ? "
        "AND h.VoucherDate < ?) d), "
        "(SELECT COUNT(*) FROM InsCustomerHeader h WHERE h.AreaCode = ? AND h.SaleDate >= ? AND "
        "h.SaleDate < ? AND h.Old = 0 AND EXISTS (SELECT 1 FROM RecoveryBody b WHERE "
        "b.InsCustomerID = h.InsCustomerID))");
    for (int role = 0; role < 2; ++role) {
        const QString area = roles[role];
        if (area.isEmpty())
            continue;
        const QStringList c =
            raw.rows(counts, {area, from, from, from, from, from, area, from, to, area, from, to})
                .front();
        f.totalCards = c[0].toLongLong();
        if (f.totalCards == 0)
            continue;
        f.recoveryCards = c[1].toLongLong();
        f.monthlyCards = c[2].toLongLong();
        const auto numerator = static_cast<std::int32_t>((f.recoveryCards - f.monthlyCards) * 100);
        const auto percentage = static_cast<float>(double(numerator) / double(f.totalCards));
        const double collected = num(roles[2 + role]);
        for (const QStringList& band : bands) {
            if (band[1].isEmpty() || band[2].isEmpty() || percentage < num(band[1]) ||
                percentage > num(band[2]))
                continue;
            const double rate = num(band[3 + role]);
            if (band[0] == QLatin1String("0"))
                f.recoveryCommission += collected * rate / 100;
            else
                f.recoveryPrize += rate;
        }
    }

    // The advance: the cheques since the later of the two last pays (the
    // workshop's on a tie) less what that pay left owing.
    const QStringList last =
        raw.rows(QStringLiteral("SELECT (SELECT MAX(SalaryMonth) FROM Salaries WHERE StaffID = "
                                "?), (SELECT MAX(SalaryMonth) FROM WorkShopSalaryHeader WHERE "
                                "StaffID = ?)"),
                 {s, s})
            .front();
    const auto lastDay = [](const QString& month) {
        const QDate d = QDate::fromString(month.left(10), Qt::ISODate);
        return d.isValid() ? d.addMonths(1).addDays(-1) : QDate(2006, 1, 1);
    };
    const QDate l1 = lastDay(last[0]);
    const QDate l2 = lastDay(last[1]);
    const bool fromSalaries = l1 > l2;
    const QDate l = fromSalaries ? l1 : l2;
    const QString lMonth = QDate(l.year(), l.month(), 1).toString(Qt::ISODate);
    const QString lNext = QDate(l.year(), l.month(), 1).addMonths(1).toString(Qt::ISODate);
    const QString carried =
        fromSalaries
            ? QStringLiteral("SELECT SUM(n) FROM (SELECT BasicSalary - Advance - Less + RecComm + "
                             "RecPrize + SaleComm + SalePrize + OrderComm + OrderPrize + "
                             "SupplyComm + Other - RecLoan - GPFund - KFFund AS n FROM Salaries "
                             "WHERE StaffID = ? AND SalaryMonth >= ? AND SalaryMonth < ?) x WHERE "
                             "n < 0")
            : QStringLiteral("SELECT SUM(n) FROM (SELECT w.BasicSalary - w.Advance - w.Less + "
                             "w.Other - w.Recloan - w.GPFund - w.KFFund + COALESCE(SUM(b.Amount), "
                             "0) AS n FROM WorkShopSalaryHeader w LEFT JOIN WorkShopSalaryBody b "
                             "ON b.StaffID = w.StaffID AND b.SalaryMonth = w.SalaryMonth WHERE "
                             "w.StaffID = ? AND w.SalaryMonth >= ? AND w.SalaryMonth < ? GROUP "
                             "BY w.StaffID, w.SalaryMonth, w.BasicSalary, w.Advance, w.Less, "
                             "w.Other, w.Recloan, w.GPFund, w.KFFund) x WHERE n < 0");
    const QStringList advance =
        raw.rows(QStringLiteral("SELECT (SELECT SUM(amount) FROM cheque WHERE staffid = ? AND "
                                "ChequeDate > ? AND ChequeDate <= ?), (%1)")
                     .arg(carried),
                 {s, l.toString(Qt::ISODate), end, s, lMonth, lNext})
            .front();
    f.advance = num(advance[0]) - num(advance[1]);
    return f;
}

// Whether Calculate and the floor agree, every figure (an empty box as 0).
bool sameFigures(const dealdesk::SalaryFigures& c, const Figures& f) {
    const auto v = [](const std::optional<double>& o) { return o.value_or(0); };
    return v(c.saleCommission) == f.saleCommission && v(c.salePrize) == f.salePrize &&
           v(c.orderCommission) == f.orderCommission && v(c.orderPrize) == f.orderPrize &&
           v(c.supplyCommission) == f.supplyCommission &&
           v(c.recoveryCommission) == f.recoveryCommission &&
           v(c.recoveryPrize) == f.recoveryPrize && c.advance == f.advance &&
           c.figures.totalCards == f.totalCards && c.figures.recoveryCards == f.recoveryCards &&
           c.figures.monthlyCards == f.monthlyCards;
}

void run(db::Backend backend, int rounds) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, true);
    db::Connection& conn = tdb.connection();
    fill(conn);
    const QString name = fixtures::TestDatabase::backendName(backend);
    bench::RawScan raw(bench::Target::of(backend, tdb.description()));
    dealdesk::SalaryFigures figures;
    Figures floor;
    const auto times = bench::interleaved(rounds, {[&] { floor = floorFigures(raw, backend); },
                                                   [&] {
                                                       dealdesk::SalaryCalculator calc(
                                                           conn, QStringLiteral("AM1"), May);
                                                       figures = calc.calculate();
                                                   }});
    const bench::Stats rawStats = bench::stats(times[0]);
    const bench::Stats calcStats = bench::stats(times[1]);
    const QString measure = QStringLiteral("salary.%1.%2").arg(name).arg(accounts);
    if (!sameFigures(figures, floor)) {
        const auto v = [](const std::optional<double>& o) { return o.value_or(0); };
        std::printf("  %s: Calculate and the floor differ:\n"
                    "    Calculate %g %g %g %g %g %g %g %g T %lld R %lld N %lld\n"
                    "    floor     %g %g %g %g %g %g %g %g T %lld R %lld N %lld\n",
                    qPrintable(measure), v(figures.saleCommission), v(figures.salePrize),
                    v(figures.orderCommission), v(figures.orderPrize), v(figures.supplyCommission),
                    v(figures.recoveryCommission), v(figures.recoveryPrize), figures.advance,
                    static_cast<long long>(figures.figures.totalCards),
                    static_cast<long long>(figures.figures.recoveryCards),
                    static_cast<long long>(figures.figures.monthlyCards), floor.saleCommission,
                    floor.salePrize, floor.orderCommission, floor.orderPrize,
                    floor.supplyCommission, floor.recoveryCommission, floor.recoveryPrize,
                    floor.advance, static_cast<long long>(floor.totalCards),
                    static_cast<long long>(floor.recoveryCards),
                    static_cast<long long>(floor.monthlyCards));
    }
    bench::detail(measure, "grouped queries, raw", rawStats);
    bench::detail(measure, "Calculate", calcStats);
    bench::result(measure, calcStats.median, rawStats.median, 1.5);
    // However near the floor, a user waits on Calculate: under a second.
    bench::result(measure + QStringLiteral(".time"), calcStats.median, bench::Goal::Below, 1000);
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
