// A read-only list of 100,000 customer rows, opened, counted and searched
// with find, against the same query run straight through Qt SQL on the same
// data; on SQLite always, on PostgreSQL when TEST_PG names a server.
// Prints the times and the ratio list / raw.

#include "bench/common/BenchSupport.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 5;

const QString kList = QStringLiteral(
    "SELECT AreaCode, InsCustomerID, CardNo, Name, FName, PAddress FROM InsCustomerHeader");

void fill(db::Connection& conn) {
    // One statement makes the rows on the server: the time is the list's.
    conn.execute(QStringLiteral(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, CardNo, Name, FName, "
                     "PAddress, TotalAmount) "
                     "SELECT 'K12 ' || i, 'K12', '' || i, ? || i, ?, ? || i, 1000 FROM n")
                     .arg(kRows),
                 {QString::fromLatin1("\xC7\xD3\xE1\xE3 "), QString::fromLatin1("\xC8\xC7\xC8"),
                  QString::fromLatin1("\xE1\xC7\xE5\xE6\xD1 ")});
}

void run(db::Backend backend) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, false);
    db::Connection& conn = tdb.connection();
    fill(conn);
    const QString last = QString::number(kRows);
    const QString name = QString::fromLatin1("\xC7\xD3\xE1\xE3 ") + QString::number(kRows - 1);

    const double openOnly = bench::bestOf(kRounds, [&] { conn.execute(kList); });
    db::Recordset kept = conn.execute(kList);
    const double findOnly = bench::bestOf(kRounds, [&] {
        kept.find(QStringLiteral("CardNo"), db::Match::Equals, last, db::Compare::IgnoreCase);
        kept.find(QStringLiteral("Name"), db::Match::Contains, name);
    });
    std::printf("%-8s open %.1f ms, two finds %.1f ms\n",
                qPrintable(fixtures::TestDatabase::backendName(backend)), openOnly, findOnly);

    int listCount = 0;
    bool listFound = false;
    const double list = bench::bestOf(kRounds, [&] {
        db::Recordset rs = conn.execute(kList);
        listCount = rs.recordCount();
        listFound =
            rs.find(QStringLiteral("CardNo"), db::Match::Equals, last, db::Compare::IgnoreCase) &&
            rs.find(QStringLiteral("Name"), db::Match::Contains, name);
    });

    {
        QSqlDatabase raw = bench::rawDatabase(backend, tdb.description());
        int rawCount = 0;
        bool rawFound = false;
        // What a window would do without the layer: step once through the
        // rows, counting and testing the two columns it searches.
        const double rawSearch = bench::bestOf(kRounds, [&] {
            QSqlQuery q(raw);
            q.setForwardOnly(backend == db::Backend::Sqlite);
            q.exec(kList);
            rawCount = 0;
            bool card = false;
            bool urdu = false;
            while (q.next()) {
                ++rawCount;
                card =
                    card || QString::compare(q.value(2).toString(), last, Qt::CaseInsensitive) == 0;
                urdu = urdu || q.value(3).toString().contains(name);
            }
            rawFound = card && urdu;
        });
        // The same, keeping every field, as a snapshot must.
        const double rawKeep = bench::bestOf(kRounds, [&] {
            QSqlQuery q(raw);
            q.setForwardOnly(backend == db::Backend::Sqlite);
            q.exec(kList);
            std::vector<QVariant> cells;
            const int n = q.record().count();
            while (q.next())
                for (int i = 0; i < n; ++i)
                    cells.push_back(q.value(i));
        });
        std::printf("%-8s rows %d/%d found %d/%d  list %.1f ms  raw search %.1f ms  raw keeping "
                    "every field %.1f ms  ratio list/raw search %.2f  list/raw keeping %.2f\n",
                    qPrintable(fixtures::TestDatabase::backendName(backend)), listCount, rawCount,
                    int(listFound), int(rawFound), list, rawSearch, rawKeep, list / rawSearch,
                    list / rawKeep);
        std::fflush(stdout);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    run(db::Backend::Sqlite);
    if (fixtures::TestDatabase::available(db::Backend::Postgres))
        run(db::Backend::Postgres);
    else
        std::printf("postgres: TEST_PG is not set, skipped\n");
    return 0;
}
