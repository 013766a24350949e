// A whole Current run on a year (the closing stock, the opening stock
// documents, the opening balances, the closed period deleted twice, the bin
// and the log emptied, the shrink) against its floor: the same statements
// sent through the engine's own client interface on a connection of its
// own. Each round closes a fresh copy of the year, made before the clock
// starts. Interleaved, min and median of the rounds; SQLite always,
// PostgreSQL when TEST_PG names a server.
//
//   bench_current [--rows sale-lines] [--rounds N]
//   (the year of bench_insertstock)

#include "bench/closing/ClosingFloor.h"
#include "bench/closing/ClosingYear.h"
#include "bench/common/BenchSupport.h"
#include "closing/ClosingRoutines.h"
#include "closing/ClosingRun.h"
#include "closing/ClosingSchema.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "dbserver/DatabaseServer.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/ServerDatabases.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

const QDate Closing = bench::ClosingYear::closingDate();
const QString Year = QStringLiteral("year");
const QString Round = QStringLiteral("round");

// The round's database made afresh as a copy of the year.
void copyYear(const fixtures::ServerDatabases& server) {
    if (server.backend() == db::Backend::Sqlite) {
        const QString file = server.folder() + u'/' + Round + QStringLiteral(".sqlite");
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(file + QLatin1String(suffix));
        if (!QFile::copy(server.folder() + u'/' + Year + QStringLiteral(".sqlite"), file))
            throw db::Error(QStringLiteral("The year could not be copied to %1.").arg(file));
        return;
    }
    const dbserver::Login l = server.login();
    db::Connection admin(db::ServerLogin{.host = l.server,
                                         .port = l.port,
                                         .database = QStringLiteral("postgres"),
                                         .user = l.user,
                                         .password = l.password});
    admin.execute(
        QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(server.name(Round)));
    admin.execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                      .arg(server.name(Round), server.name(Year)));
}

int left(const fixtures::ServerDatabases& server) {
    return server.open(Round)->scalar(QStringLiteral("SELECT COUNT(*) FROM SaleBody")).toInt();
}

void run(db::Backend backend, int saleLines, int rounds) {
    const fixtures::ServerDatabases server(backend, {Year, Round});
    {
        const auto conn = server.open(Year);
        closing::ClosingSchema::install(*conn);
        bench::ClosingYear::fill(*conn, saleLines);
    }
    dbserver::DatabaseServer closingServer(QString(), &closing::ClosingRoutines::attach);
    const bench::Target target = bench::ClosingFloor::target(server, Round);
    fixtures::RecordingSink sink;

    // Each case closes its own copy; the copy is made before its clock
    // starts, and the connections it opens are part of its time.
    std::vector<std::vector<double>> times(2);
    int floorLeft = 0;
    int projectLeft = 0;
    bool completed = true;
    for (int r = 0; r < rounds; ++r) {
        for (int c = 0; c < 2; ++c) {
            copyYear(server);
            QElapsedTimer clock;
            if (c == 0) {
                clock.start();
                {
                    bench::RawWrite raw(target);
                    bench::RawScan scan(target);
                    bench::ClosingFloor::current(raw, scan, backend, Closing);
                }
                times[0].push_back(clock.nsecsElapsed() / 1e6);
                floorLeft = left(server);
            } else {
                closingServer.connect(server.login());
                clock.start();
                completed = closing::ClosingRun::run(closing::ClosingButton::Current, closingServer,
                                                     server.name(Round), Closing, sink) &&
                            completed;
                times[1].push_back(clock.nsecsElapsed() / 1e6);
                closingServer.disconnect();
                projectLeft = left(server);
            }
        }
    }

    const QString name = fixtures::TestDatabase::backendName(backend);
    const QString measure = QStringLiteral("closing.current.%1.%2").arg(name).arg(saleLines);
    if (!completed || !sink.failures.isEmpty() || floorLeft != projectLeft || projectLeft == 0)
        std::printf("  %s: the run left %d sale lines, the floor %d (%s)\n", qPrintable(measure),
                    projectLeft, floorLeft,
                    qPrintable(sink.failures.value(0, QStringLiteral("no failure"))));
    const bench::Stats floorStats = bench::stats(times[0]);
    const bench::Stats runStats = bench::stats(times[1]);
    bench::detail(measure, "the run's statements, raw", floorStats);
    bench::detail(measure, "Current", runStats);
    std::printf("  (%d of %d sale lines dated after the closing date)\n", projectLeft, saleLines);
    bench::result(measure, runStats.median, floorStats.median, 1.2);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::ClosingYear::benchmark(
        argc, argv, "A whole Current run on a year, against its statements sent raw", &run);
}
