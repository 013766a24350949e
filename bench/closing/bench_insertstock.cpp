// The closing stock of a year (InsertStock: the last prices refilled, the
// work table emptied, the valuation inserted) against its floor: the same
// three statements sent through the engine's own client interface on a
// connection of their own. The statements are the work; the closing's own
// share is what it adds around them. Interleaved, min and median of the
// rounds; SQLite always, PostgreSQL when TEST_PG names a server.
//
//   bench_insertstock [--rows sale-lines] [--rounds N]
//   (purchase lines: a fifth of the sale lines; 1,000 products in 5 stores)

#include "bench/closing/ClosingFloor.h"
#include "bench/closing/ClosingYear.h"
#include "bench/common/BenchSupport.h"
#include "closing/ClosingSteps.h"
#include "db/Connection.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QDate Closing = bench::ClosingYear::closingDate();

void run(db::Backend backend, int saleLines, int rounds) {
    const fixtures::ClosingDatabases databases(backend, fixtures::ClosingDatabases::Content::Empty);
    const auto conn = databases.openCurrent();
    bench::ClosingYear::fill(*conn, saleLines);

    bench::RawWrite raw(bench::ClosingFloor::target(databases.server(), QStringLiteral("current")));

    fixtures::RecordingSink sink;
    closing::ClosingSteps steps(*conn, Closing, sink);
    const auto stockRows = [&] {
        return conn->scalar(QStringLiteral("SELECT COUNT(*) FROM TempOpeningStock")).toInt();
    };
    int floorRows = 0;
    int projectRows = 0;
    const auto times =
        bench::interleaved(rounds, {[&] {
                                        bench::ClosingFloor::insertStock(raw, backend, Closing);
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
    return bench::ClosingYear::benchmark(
        argc, argv, "The closing stock of a year, against its statements sent raw", &run);
}
