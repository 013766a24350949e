#include "closing/ClosingRoutines.h"
#include "closing/ClosingRun.h"
#include "closing/ClosingSample.h"
#include "db/Connection.h"
#include "dbserver/DatabaseServer.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

using closing::ClosingButton;
using closing::ClosingRun;
using closing::ClosingSample;
using fixtures::ClosingDatabases;
using fixtures::RecordingSink;

Q_DECLARE_METATYPE(closing::ClosingButton)

// Each button's run on the sample databases: the database it works on, its
// steps in order, and where a failure stops it.
class TstClosingRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void buttonRunsItsSteps_data();
    void buttonRunsItsSteps();
    void failureInInsertStockStopsTheRun();
    void failedSwitchStopsTheButton_data();
    void failedSwitchStopsTheButton();
    void closingDateMustBeADate();
};

namespace {

const QDate Closing = ClosingSample::closingDate();

// What the year's documents hold, table by table.
QList<int> counts(db::Connection& conn) {
    QList<int> out;
    for (const char* table :
         {"OpeningStock", "OpeningInvoiceHeader", "OrganizationChartOfAccounts", "SaleBody",
          "SaleHeader", "PurchaseBody", "StockTransferBody", "TempOpeningStock"})
        out << conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                   .toInt();
    return out;
}

struct Run {
    std::unique_ptr<ClosingDatabases> databases;
    dbserver::DatabaseServer server{QString(), &closing::ClosingRoutines::attach};

    explicit Run(db::Backend backend)
        : databases(std::make_unique<ClosingDatabases>(backend)) {
        server.connect(databases->server().login());
    }
};

} // namespace

void TstClosingRun::buttonRunsItsSteps_data() {
    QTest::addColumn<ClosingButton>("button");
    QTest::addColumn<bool>("onCurrent");
    QTest::addColumn<QStringList>("progress");
    QTest::newRow("Current") << ClosingButton::Current << true
                             << QStringList{QStringLiteral("Processing Insert Stock"),
                                            QStringLiteral("Processing Delete Stock"),
                                            QStringLiteral("Processing insert Ballance"),
                                            QStringLiteral("Processing Shrink Database"),
                                            QStringLiteral("Closing Completed")};
    QTest::newRow("Previous") << ClosingButton::Previous << false << QStringList{};
    QTest::newRow("History") << ClosingButton::History << true << QStringList{};
}

void TstClosingRun::buttonRunsItsSteps() {
    FIXTURE_BACKEND(backend);
    QFETCH(ClosingButton, button);
    QFETCH(bool, onCurrent);
    QFETCH(QStringList, progress);
    Run run(backend);
    const QString database = onCurrent ? run.databases->current() : run.databases->previous();
    RecordingSink sink;
    QVERIFY(ClosingRun::run(button, run.server, database, Closing, sink));
    QCOMPARE(sink.failures, QStringList{});
    QCOMPARE(sink.progressed, progress);
    QCOMPARE(run.server.current(), database);
    if (button == ClosingButton::Current)
        // The new year's opening stock in four documents, the balances of six
        // accounts; the work table emptied again.
        QCOMPARE(counts(run.server.connection()), (QList<int>{24, 4, 6, 17, 15, 17, 3, 0}));
}

// A failure in the first step leaves the database as it was, apart from
// the work table it was refilling: no documents, balances or transactions
// touched, no shrink, and the run says it failed.
void TstClosingRun::failureInInsertStockStopsTheRun() {
    FIXTURE_BACKEND(backend);
    Run run(backend);
    QList<int> before;
    {
        const auto conn = run.databases->openCurrent();
        conn->execute(QStringLiteral("DROP TABLE products"));
        before = counts(*conn);
    }
    RecordingSink sink;
    QVERIFY(!ClosingRun::run(ClosingButton::Current, run.server, run.databases->current(), Closing,
                             sink));
    QCOMPARE(sink.failures.size(), 1);
    QCOMPARE(sink.progressed, (QStringList{QStringLiteral("Processing Insert Stock"),
                                           QStringLiteral("Closing Failed")}));
    QCOMPARE(counts(run.server.connection()), before);
}

void TstClosingRun::failedSwitchStopsTheButton_data() {
    QTest::addColumn<ClosingButton>("button");
    QTest::newRow("Current") << ClosingButton::Current;
    QTest::newRow("Previous") << ClosingButton::Previous;
    QTest::newRow("History") << ClosingButton::History;
}

// The steps never run on the database the connection was left on.
void TstClosingRun::failedSwitchStopsTheButton() {
    FIXTURE_BACKEND(backend);
    QFETCH(ClosingButton, button);
    Run run(backend);
    run.server.use(run.databases->previous());
    const QList<int> before = counts(run.server.connection());
    RecordingSink sink;
    QVERIFY(!ClosingRun::run(button, run.server,
                             run.databases->server().name(QStringLiteral("gone")), Closing, sink));
    QCOMPARE(sink.failures.size(), 1);
    QCOMPARE(sink.progressed, QStringList{QStringLiteral("Closing Failed")});
    QCOMPARE(run.server.current(), run.databases->previous());
    QCOMPARE(counts(run.server.connection()), before);
}

void TstClosingRun::closingDateMustBeADate() {
    FIXTURE_BACKEND(backend);
    Run run(backend);
    RecordingSink sink;
    QVERIFY(!ClosingRun::run(ClosingButton::Current, run.server, run.databases->current(), QDate(),
                             sink));
    QCOMPARE(sink.failures, QStringList{QStringLiteral("The closing date is not a valid date.")});
    QCOMPARE(run.server.current(), QString());
}

QTEST_GUILESS_MAIN(TstClosingRun)
#include "tst_closingrun.moc"
