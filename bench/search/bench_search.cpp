// The search windows over long lists: opening each window (its query, the
// list read whole, the grid bound and painted once) against the same query
// run straight through Qt SQL keeping every field, and a quick find that has
// to go to the end of the list. SQLite always, PostgreSQL when TEST_PG names
// a server.
//
//   QT_QPA_PLATFORM=offscreen bench_search [rows]
//
// Prints per window, best of 7 rounds: the raw query, the list alone through
// the database layer, the window's open (show to first paint; also its
// slowest round), the ratio open/raw, and the find.

#include "bench/common/BenchSupport.h"
#include "core/Declarations.h"
#include "core/SchArea.h"
#include "core/SchCustomer.h"
#include "core/SchInsCustomer.h"
#include "core/SchProduct.h"
#include "db/Connection.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/LineGrid.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

int rows = 100000;
constexpr int kRounds = 7;

// The lists as the windows query them (the windows keep their own copies of
// these texts beside them).
const QString kAreaList = QStringLiteral("SELECT * FROM Areas ORDER BY AreaCode");
const QString kProductList =
    QStringLiteral("SELECT ProductID, ProductName, SUM(Stock) AS Stock FROM VuCurrentStock "
                   "GROUP BY ProductID, ProductName ORDER BY ProductID");
const QString kCustomerList = QStringLiteral(
    "SELECT AreaCode, InsCustomerID, CardNo, Name, FName, PAddress FROM InsCustomerHeader");
const QString kAccountList = QStringLiteral(
    "SELECT h.InsCustomerID AS InsCustomerID, h.CardNo AS CardNo, h.SaleDate AS SaleDate, "
    "h.Name AS Name, h.FName AS FName, h.TotalAmount AS TotalAmount, "
    "h.PromiseDate AS PromiseDate, COALESCE(t.TotalItems, 0) AS TotalItems, "
    "a.AreaName AS AreaName, h.AreaCode AS AreaCode, "
    "r.Name AS Receiving, f.Name AS Frenchiser "
    "FROM InsCustomerHeader h "
    "LEFT OUTER JOIN (SELECT InsCustomerID, SUM(Qty) AS TotalItems FROM InsCustomerBody "
    "GROUP BY InsCustomerID) t ON t.InsCustomerID = h.InsCustomerID "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff f ON f.StaffID = h.FStaffID "
    "LEFT OUTER JOIN Staff r ON r.StaffID = h.ReceivingCode "
    "WHERE h.SaleDate BETWEEN ? AND ? ORDER BY h.CardNo");

// The counter i of n(i) as text of six digits.
QString sixDigits(db::Backend backend) {
    return backend == db::Backend::Sqlite ? QStringLiteral("printf('%06d', i)")
                                          : QStringLiteral("lpad(i::text, 6, '0')");
}

void fill(db::Connection& conn) {
    const QString six = sixDigits(conn.backend());
    const QString n =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < %1) ")
            .arg(rows);
    const QString urdu = QString::fromLatin1("\xC7\xD3\xE1\xE3 ");
    conn.execute(QStringLiteral("INSERT INTO Branches (BranchCode, BranchName) VALUES (1, ?), "
                                "(2, ?)"),
                 {urdu, urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Areas (AreaCode, AreaName, BranchCode) "
                                    "SELECT 'A' || %1, ? || i, 1 + i % 2 FROM n")
                         .arg(six),
                 {urdu});
    conn.execute(QStringLiteral("INSERT INTO Staff (StaffID, Name, BranchCode) VALUES "
                                "('FR1', ?, 1), ('R02', ?, 2)"),
                 {urdu, urdu});
    conn.execute(n + QStringLiteral("INSERT INTO Products (ProductID, ProductName) "
                                    "SELECT %1, ? || i FROM n")
                         .arg(six),
                 {urdu});
    conn.execute(QStringLiteral("INSERT INTO StockInHeader (StockID, [Date], BranchCode) VALUES "
                                "(1, ?, 1), (2, ?, 2)"),
                 {QDate::currentDate(), QDate::currentDate()});
    conn.execute(n + QStringLiteral("INSERT INTO StockInBody (StockID, ProductID, Qty) "
                                    "SELECT 1 + s.k, %1, 3 FROM n, (SELECT 0 AS k UNION ALL "
                                    "SELECT 1) s")
                         .arg(six));
    conn.execute(
        n + QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, "
                           "CardNo, Name, FName, PAddress, SaleDate, PromiseDate, "
                           "TotalAmount, FStaffID, ReceivingCode) "
                           "SELECT 'A000001 ' || i, 'A000001', CAST(i AS VARCHAR(10)), ? || i, ?, "
                           "? || i, ?, 10, 1000, 'FR1', 'R02' FROM n"),
        {urdu, urdu, urdu, QDate::currentDate()});
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, "
                                    "Price, Qty, Amount) SELECT 'A000001 ' || i, '000001', "
                                    "1000, 1, 1000 FROM n"));
}

// The query straight through Qt SQL, every field of every row kept.
double rawQuery(QSqlDatabase& raw, db::Backend backend, const QString& sql,
                const QVariantList& params, int* count) {
    return bench::bestOf(kRounds, [&] {
        QSqlQuery q(raw);
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant& p : params)
            q.addBindValue(backend == db::Backend::Sqlite && p.metaType().id() == QMetaType::QDate
                               ? QVariant(p.toDate().toString(Qt::ISODate))
                               : p);
        q.exec();
        std::vector<QVariant> cells;
        const int n = q.record().count();
        int c = 0;
        while (q.next()) {
            ++c;
            for (int i = 0; i < n; ++i)
                cells.push_back(q.value(i));
        }
        *count = c;
    });
}

// Shows the window (its load builds the list), paints it once and closes it;
// the time is from the showing to the end of the first paint.
template <class W>
double openWindow(W& w, const std::function<void(W&)>& before, int* count, double* slowest) {
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        before(w);
        QElapsedTimer t;
        t.start();
        w.show();
        w.repaint(); // the first paint, grid included
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        *count = w.rowCount();
        w.close();
    }
    std::sort(times.begin(), times.end());
    *slowest = times.back();
    return times.front();
}

template <class W>
double findAtEnd(W& w, const std::function<void(W&)>& before,
                 const std::function<void(W&, bool)>& find, QString* landed) {
    before(w);
    w.show();
    const double ms = bench::bestOf(kRounds, [&] {
        find(w, false);
        find(w, true);
    });
    *landed = w.Grid()->cellText(QStringLiteral("ID"));
    w.close();
    return ms;
}

void report(const char* backend, const char* window, int rawCount, double raw, double list,
            int count, double open, double slowest, double find, const QString& landed) {
    std::printf("%-8s %-15s rows %6d/%6d  raw %7.1f ms  list alone %7.1f ms  open %7.1f ms "
                "(slowest %7.1f)  open/raw %.2f  find at end %6.1f ms -> %s\n",
                backend, window, count, rawCount, raw, list, open, slowest, open / raw, find,
                qPrintable(landed));
    std::fflush(stdout);
}

void run(db::Backend backend) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, false);
    db::Connection& conn = tdb.connection();
    fill(conn);
    core::Declarations::StoreConnection(&conn);
    const QByteArray name = fixtures::TestDatabase::backendName(backend).toLatin1();
    QSqlDatabase raw = bench::rawDatabase(backend, tdb.description());
    const QString lastCode = QStringLiteral("%1").arg(rows, 6, 10, QChar(u'0'));
    int rawCount = 0;
    int count = 0;
    double slowest = 0;
    QString landed;

    {
        auto& w = core::SchArea::instance();
        auto before = [](core::SchArea& s) { s.ParaInBranchCode = QStringLiteral("0"); };
        const double r = rawQuery(raw, backend, kAreaList, {}, &rawCount);
        const double open = openWindow<core::SchArea>(w, before, &count, &slowest);
        const double find = findAtEnd<core::SchArea>(
            w, before,
            [&](core::SchArea& s, bool end) {
                s.TxtID()->SetText(end ? QStringLiteral("A") + lastCode : QString());
            },
            &landed);
        const double list = bench::bestOf(kRounds, [&] { conn.execute(kAreaList); });
        report(name, "SchArea", rawCount, r, list, count, open, slowest, find, landed);
    }
    {
        auto& w = core::SchProduct::instance();
        auto before = [](core::SchProduct&) {};
        const double r = rawQuery(raw, backend, kProductList, {}, &rawCount);
        const double open = openWindow<core::SchProduct>(w, before, &count, &slowest);
        const double find = findAtEnd<core::SchProduct>(
            w, before,
            [&](core::SchProduct& s, bool end) { s.TxtID()->SetText(end ? lastCode : QString()); },
            &landed);
        const double list = bench::bestOf(kRounds, [&] { conn.execute(kProductList); });
        report(name, "SchProduct", rawCount, r, list, count, open, slowest, find, landed);
    }
    {
        auto& w = core::SchCustomer::instance();
        auto before = [](core::SchCustomer& s) { s.ParaInAreaCode.clear(); };
        const double r = rawQuery(raw, backend, kCustomerList, {}, &rawCount);
        const double open = openWindow<core::SchCustomer>(w, before, &count, &slowest);
        const double find = findAtEnd<core::SchCustomer>(
            w, before,
            [&](core::SchCustomer& s, bool end) {
                s.TxtID()->SetText(end ? QString::number(rows) : QString());
            },
            &landed);
        const double list = bench::bestOf(kRounds, [&] { conn.execute(kCustomerList); });
        report(name, "SchCustomer", rawCount, r, list, count, open, slowest, find, landed);
    }
    {
        auto& w = core::SchInsCustomer::instance();
        auto before = [](core::SchInsCustomer&) {};
        const QDate today = QDate::currentDate();
        const double r =
            rawQuery(raw, backend, kAccountList, {today.addDays(-90), today}, &rawCount);
        const double open = openWindow<core::SchInsCustomer>(w, before, &count, &slowest);
        // Card numbers in text order: the last begins with "9999".
        const double find = findAtEnd<core::SchInsCustomer>(
            w, before,
            [&](core::SchInsCustomer& s, bool end) {
                s.TxtFilter()->SetText(end ? QStringLiteral("99999") : QString());
            },
            &landed);
        const double list = bench::bestOf(kRounds, [&] {
            conn.execute(kAccountList, {today.addDays(-90), today});
        });
        report(name, "SchInsCustomer", rawCount, r, list, count, open, slowest, find, landed);
    }
    core::Declarations::reset();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1)
        rows = std::max(10, QString::fromLatin1(argv[1]).toInt());
    run(db::Backend::Sqlite);
    if (fixtures::TestDatabase::available(db::Backend::Postgres))
        run(db::Backend::Postgres);
    else
        std::printf("postgres: TEST_PG is not set, skipped\n");
    return 0;
}
