// The read-only list and the keyed lookup of the database layer against the
// floor of each backend: the engine's own client interface on the same data
// (one pass of sqlite3_step; the faster of libpq's whole-result and
// single-row fetches) and the command-line program a user would otherwise
// run (sqlite3, psql), all interleaved round by round in one process.
//
// Measures, per backend, at --rows rows of six text columns:
//  list     the layer's list opened and counted, at most 1.2x the floor;
//  memory   bytes the open list holds per row, at most 100;
//  lookup   keyed lookups of one row each through the layer, at most 1.1x
//           a statement prepared once.

#include "bench/common/BenchSupport.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

const QString kList = QStringLiteral(
    "SELECT AreaCode, InsCustomerID, CardNo, Name, FName, PAddress FROM InsCustomerHeader");
const QString kLookup =
    QStringLiteral("SELECT Name FROM InsCustomerHeader WHERE InsCustomerID = ?");
constexpr int kLookups = 2000;

void fill(db::Connection& conn, int rows) {
    // One statement makes the rows on the server: the time is the list's.
    conn.execute(QStringLiteral(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, CardNo, Name, FName, "
                     "PAddress, TotalAmount) "
                     "SELECT 'K12 ' || i, 'K12', '' || i, ? || i, ?, ? || i, 1000 FROM n")
                     .arg(rows),
                 {QString::fromLatin1("\xC7\xD3\xE1\xE3 "), QString::fromLatin1("\xC8\xC7\xC8"),
                  QString::fromLatin1("\xE1\xC7\xE5\xE6\xD1 ")});
    if (conn.backend() == db::Backend::Postgres)
        conn.execute(QStringLiteral("ANALYZE InsCustomerHeader"));
}

void run(db::Backend backend, const bench::Options& o) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, false);
    db::Connection& conn = tdb.connection();
    fill(conn, o.rows);
    const bench::Target target = bench::Target::of(backend, tdb.description());
    bench::RawScan raw(target);
    const QString be = fixtures::TestDatabase::backendName(backend).toLower();
    const QString rows = QString::number(o.rows);

    // The list.
    int listCount = 0;
    int floorCount = 0;
    std::vector<std::function<void()>> cases = {
        [&] { listCount = conn.execute(kList).recordCount(); },
        [&] { floorCount = raw.scan(kList); },
    };
    if (backend == db::Backend::Postgres)
        cases.push_back([&] { raw.scanWhole(kList); });
    const bool cli = bench::cliAvailable(target);
    if (cli)
        cases.push_back([&] { bench::runCli(target, kList); });
    const auto t = bench::interleaved(o.rounds, cases);
    if (listCount != o.rows || floorCount != o.rows)
        std::printf("  rows differ: list %d, floor %d, made %d\n", listCount, floorCount, o.rows);
    const QString list = QStringLiteral("list.%1.%2").arg(be, rows);
    const bench::Stats project = bench::stats(t[0]);
    bench::Stats floor = bench::stats(t[1]);
    bench::detail(list, "layer", project);
    bench::detail(list, backend == db::Backend::Sqlite ? "C API scan" : "libpq single-row", floor);
    size_t next = 2;
    if (backend == db::Backend::Postgres) {
        const bench::Stats whole = bench::stats(t[next++]);
        bench::detail(list, "libpq whole result", whole);
        // The floor is the faster of libpq's two ways.
        if (whole.median < floor.median)
            floor = whole;
    }
    if (cli)
        bench::detail(list, backend == db::Backend::Sqlite ? "sqlite3 CLI" : "psql",
                      bench::stats(t[next]));
    bench::result(list, project.median, floor.median, 1.2);

    // Memory per row of the open list, against the bytes of the values.
    {
        const size_t before = bench::heapInUse();
        db::Recordset rs = conn.execute(kList);
        const size_t after = bench::heapInUse();
        double payload = 0;
        for (int c = 0; c < rs.columnCount(); ++c)
            payload += rs.value(o.rows / 2, c).toString().toUtf8().size();
        const double perRow = static_cast<double>(after - before) / rs.recordCount();
        const QString memory = QStringLiteral("memory.%1.%2").arg(be, rows);
        std::printf("  %-40s %-22s %9.1f B\n", qPrintable(memory), "values of a row", payload);
        bench::result(memory, perRow, bench::Goal::AtMost, 100);
    }

    // Keyed lookups: the same keys in the same order for both.
    QStringList keys;
    QRandomGenerator gen(17);
    for (int i = 0; i < kLookups; ++i)
        keys << QStringLiteral("K12 %1").arg(1 + gen.bounded(o.rows));
    int found = 0;
    int floorFound = 0;
    const auto l =
        bench::interleaved(o.rounds, {[&] {
                                          found = 0;
                                          for (const QString& k : keys)
                                              found += conn.scalar(kLookup, {k}).isNull() ? 0 : 1;
                                      },
                                      [&] { floorFound = raw.lookups(kLookup, keys); }});
    if (found != kLookups || floorFound != kLookups)
        std::printf("  lookups found: layer %d, floor %d of %d\n", found, floorFound, kLookups);
    const QString lookup = QStringLiteral("lookup.%1.%2").arg(be, rows);
    const bench::Stats lp = bench::stats(l[0]);
    const bench::Stats lf = bench::stats(l[1]);
    bench::detail(lookup, "layer, 2000 keys", lp);
    bench::detail(lookup, "prepared once", lf);
    bench::result(lookup, lp.median, lf.median, 1.1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(
        argc, argv,
        "bench_recordset: the read-only list, its memory and keyed lookups against the "
        "engine's own client interface and command-line program");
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
