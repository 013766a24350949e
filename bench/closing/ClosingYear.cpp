#include "bench/closing/ClosingYear.h"

#include "bench/common/BenchSupport.h"
#include "db/Connection.h"
#include "tests/fixtures/TestDatabase.h"

#include <cstdio>

namespace bench {

namespace {

// A day of the year from a row number, as each backend adds days to a date.
QString dayOf(db::Backend backend, const QString& i) {
    return backend == db::Backend::Sqlite
               ? QStringLiteral("date('2024-07-01', '+' || (%1 % 395) || ' days')").arg(i)
               : QStringLiteral("DATE '2024-07-01' + (%1 % 395)").arg(i);
}

} // namespace

void ClosingYear::fill(db::Connection& conn, int saleLines) {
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

int ClosingYear::benchmark(int argc, char** argv, const char* what, Measure measure) {
    const Options options = parseOptions(argc, argv, what);
    const int saleLines = std::max(1000, options.rows);
    if (options.sqlite)
        measure(db::Backend::Sqlite, saleLines, options.rounds);
    if (options.postgres) {
        if (fixtures::TestDatabase::available(db::Backend::Postgres))
            measure(db::Backend::Postgres, saleLines, options.rounds);
        else
            std::printf("postgres: TEST_PG is not set, skipped\n");
    }
    return 0;
}

} // namespace bench
