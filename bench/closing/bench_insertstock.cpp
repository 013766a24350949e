// The closing stock of a year (InsertStock: the last prices refilled, the
// work table emptied, the valuation inserted) against its floor: the same
// three statements sent through the engine's own client interface on a
// connection of their own. The statements are the work; the closing's own
// share is what it adds around them. Interleaved, min and median of the
// rounds; SQLite always, PostgreSQL when TEST_PG names a server.
//
//   bench_insertstock [--rows sale-lines] [--rounds N]
//   (purchase lines: a fifth of the sale lines; 1,000 products in 5 stores)

#include "bench/common/BenchSupport.h"
#include "closing/ClosingRoutines.h"
#include "closing/ClosingSteps.h"
#include "closing/StockValuation.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {

const QDate Closing(2025, 6, 30);

// A day of the year from a row number, as each backend adds days to a date.
QString dayOf(db::Backend backend, const QString& i) {
    return backend == db::Backend::Sqlite
               ? QStringLiteral("date('2024-07-01', '+' || (%1 % 395) || ' days')").arg(i)
               : QStringLiteral("DATE '2024-07-01' + (%1 % 395)").arg(i);
}

void fill(db::Connection& conn, int saleLines) {
    const db::Backend b = conn.backend();
    const auto series = [](int n) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < %1) ")
            .arg(n);
    };
    const auto product = [](const char* i) {
        return QStringLiteral("'P' || ((%1) % 1000)").arg(QLatin1String(i));
    };
    conn.execute(series(1000) + QStringLiteral("INSERT INTO products (ProductID, ProductName, "
                                               "purprice) SELECT %1, 'Product', 10 + i % 7 FROM n")
                                    .arg(product("i")));
    conn.execute(series(5000) +
                 QStringLiteral("INSERT INTO OpeningStock (OpeningID, ProductID, StoreID, "
                                "OrganizationID, SessionID, QtyLoose, QtyPack, Multiplier, "
                                "DiscPC, DiscVal) SELECT 1 + i % 5, %1, 1 + i % 5, 1 + i % 2, 1, "
                                "100, 1, 12, 0, 0 FROM n")
                     .arg(product("i / 5")));
    const int bills = saleLines / 10;
    conn.execute(series(bills) +
                 QStringLiteral("INSERT INTO SaleHeader (SID, BillID, BillDate, CustomerID, "
                                "StoreID, OrganizationID, SessionID) SELECT i, i, %1, 'C' || "
                                "(i % 500), 1 + i % 5, 1 + i % 2, 1 FROM n")
                     .arg(dayOf(b, QStringLiteral("i"))));
    conn.execute(series(saleLines) +
                 QStringLiteral("INSERT INTO SaleBody (SID, BillID, BillDate, ProductID, Qty, "
                                "QtyPack, Multiplier, Bonus, DiscPC, DiscVal, Price) SELECT "
                                "1 + (i - 1) / 10, 1 + (i - 1) / 10, %1, %2, 1 + i % 3, i % 2, "
                                "12, i % 5 / 4, 0, 1, 20 FROM n")
                     .arg(dayOf(b, QStringLiteral("(1 + (i - 1) / 10)")), product("i * 7")));
    const int purchases = saleLines / 50;
    conn.execute(series(purchases) +
                 QStringLiteral("INSERT INTO PurchaseHeader (PurID, PurchaseDate, VendorID, "
                                "StoreID, OrganizationID, SessionID) SELECT i, %1, 'V' || "
                                "(i % 50), 1 + i % 5, 1 + i % 2, 1 FROM n")
                     .arg(dayOf(b, QStringLiteral("i"))));
    conn.execute(series(purchases * 10) +
                 QStringLiteral("INSERT INTO PurchaseBody (PurID, PurchaseDate, ProductID, "
                                "QtyLoose, QtyPack, Multiplier, Bonus, Price, DiscPC, DiscVal) "
                                "SELECT 1 + (i - 1) / 10, %1, %2, 5, 2, 12, 1, 8 + i % 5, 0, 2 "
                                "FROM n")
                     .arg(dayOf(b, QStringLiteral("(1 + (i - 1) / 10)")), product("i * 3")));
    conn.execute(
        QStringLiteral("ANALYZE")); // both engines plan the valuation from the tables' statistics
}

// The floor: the step's statements, sent raw.
void floorRun(bench::RawWrite& raw, db::Backend backend) {
    const QString day = db::Dialect::canonicalDateTime(QDateTime(Closing, QTime(0, 0)));
    if (backend == db::Backend::Sqlite) {
        const db::Dialect dialect(backend);
        for (const QString& step : closing::ClosingRoutines::productPurchaseSteps())
            raw.command(dialect.translate(step),
                        step.contains(QLatin1String("?1")) ? QStringList{day} : QStringList{});
    } else {
        raw.command(QStringLiteral("SELECT SPProductPurchase(?)"), {Closing.toString(Qt::ISODate)});
    }
    raw.command(QStringLiteral("DELETE FROM TempOpeningStock"));
    QStringList values;
    for (const QVariant& v : closing::StockValuation::params(Closing))
        values << (v.metaType().id() == QMetaType::QDate ? db::Dialect::canonicalDate(v.toDate())
                                                         : day);
    raw.command(closing::StockValuation::insertText(), values);
}

void run(db::Backend backend, int saleLines, int rounds) {
    const fixtures::ClosingDatabases databases(backend, fixtures::ClosingDatabases::Content::Empty);
    const auto conn = databases.openCurrent();
    fill(*conn, saleLines);

    bench::Target target;
    target.backend = backend;
    if (backend == db::Backend::Sqlite) {
        target.sqliteFile = databases.server().folder() + QStringLiteral("/current.sqlite");
    } else {
        const dbserver::Login l = databases.server().login();
        target.conninfo =
            QStringLiteral("host=%1 dbname=%2 user=%3").arg(l.server, databases.current(), l.user);
        if (l.port > 0)
            target.conninfo += QStringLiteral(" port=%1").arg(l.port);
        target.schema = QStringLiteral("public");
    }
    bench::RawWrite raw(target);

    fixtures::RecordingSink sink;
    closing::ClosingSteps steps(*conn, Closing, sink);
    const auto stockRows = [&] {
        return conn->scalar(QStringLiteral("SELECT COUNT(*) FROM TempOpeningStock")).toInt();
    };
    int floorRows = 0;
    int projectRows = 0;
    const auto times = bench::interleaved(rounds, {[&] {
                                                       floorRun(raw, backend);
                                                       floorRows = stockRows();
                                                   },
                                                   [&] {
                                                       steps.InsertStock();
                                                       projectRows = stockRows();
                                                   }});
    const QString name = fixtures::TestDatabase::backendName(backend);
    const QString measure = QStringLiteral("insertstock.%1.%2").arg(name).arg(saleLines);
    if (!sink.failures.isEmpty() || floorRows != projectRows || projectRows == 0)
        std::printf("  %s: the step left %d rows, the floor %d (%s)\n", qPrintable(measure),
                    projectRows, floorRows,
                    qPrintable(sink.failures.value(0, QStringLiteral("no failure"))));
    const bench::Stats floorStats = bench::stats(times[0]);
    const bench::Stats stepStats = bench::stats(times[1]);
    bench::detail(measure, "the three statements, raw", floorStats);
    bench::detail(measure, "InsertStock", stepStats);
    std::printf("  (%d stock rows from %d sale and %d purchase lines)\n", projectRows, saleLines,
                saleLines / 5);
    bench::result(measure, stepStats.median, floorStats.median, 1.2);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(
        argc, argv, "The closing stock of a year, against its statements sent raw");
    const int saleLines = std::max(1000, options.rows);
    if (options.sqlite)
        run(db::Backend::Sqlite, saleLines, options.rounds);
    if (options.postgres) {
        if (fixtures::TestDatabase::available(db::Backend::Postgres))
            run(db::Backend::Postgres, saleLines, options.rounds);
        else
            std::printf("postgres: TEST_PG is not set, skipped\n");
    }
    return 0;
}
