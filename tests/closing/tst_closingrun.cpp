#include "closing/ClosingRun.h"
#include "closing/ClosingSample.h"
#include "closing/ClosingSteps.h"
#include "db/Connection.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/ClosingRows.h"
#include "tests/closing/ClosingServer.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

using closing::ClosingButton;
using closing::ClosingRun;
using closing::ClosingSample;
using fixtures::ClosingDatabases;
using fixtures::historyRows;
using fixtures::RecordingSink;
using fixtures::rowsOf;

Q_DECLARE_METATYPE(closing::ClosingButton)

// Each button's run on the sample databases: the database it works on, its
// steps in order, and where a failure stops it.
class TstClosingRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void buttonRunsItsSteps_data();
    void buttonRunsItsSteps();
    void currentLeavesAConsistentYear();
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

} // namespace

void TstClosingRun::buttonRunsItsSteps_data() {
    QTest::addColumn<ClosingButton>("button");
    QTest::addColumn<bool>("onCurrent");
    QTest::addColumn<QStringList>("progress");
    QTest::newRow("Current") << ClosingButton::Current << true
                             << QStringList{QStringLiteral("Processing Insert Stock"),
                                            QStringLiteral("Processing Delete Stock"),
                                            QStringLiteral("Processing insert Ballance"),
                                            QStringLiteral("Processing Delete Transections"),
                                            QStringLiteral("Processing Delete Transections"),
                                            QStringLiteral("Bin Transaction Deleted or "
                                                           "Activity Log Deleted"),
                                            QStringLiteral("Processing Shrink Database"),
                                            QStringLiteral("Closing Completed")};
    QTest::newRow("Previous") << ClosingButton::Previous << false << QStringList{};
    QTest::newRow("History") << ClosingButton::History << true
                             << QStringList{QStringLiteral("Processing Vendor History"),
                                            QStringLiteral("Vendor History Completed"),
                                            QStringLiteral("Processing Customer History"),
                                            QStringLiteral("Customer History Completed")};
}

void TstClosingRun::buttonRunsItsSteps() {
    FIXTURE_BACKEND(backend);
    QFETCH(ClosingButton, button);
    QFETCH(bool, onCurrent);
    QFETCH(QStringList, progress);
    fixtures::ClosingServer run(backend);
    const QString database = onCurrent ? run.databases->current() : run.databases->previous();
    RecordingSink sink;
    QVERIFY(ClosingRun::run(button, run.server, database, Closing, sink));
    QCOMPARE(sink.failures, QStringList{});
    QCOMPARE(sink.progressed, progress);
    QCOMPARE(run.server.current(), database);
    QCOMPARE(sink.messages, QStringList{});
    if (button == ClosingButton::Current)
        // The new year's opening stock in four documents, the balances of six
        // accounts, what is dated after the closing date; the work table
        // emptied again.
        QCOMPARE(counts(run.server.connection()), (QList<int>{24, 4, 6, 3, 3, 4, 2, 0}));
}

// History kept before the closing, then Current: the new year opens with
// what the old one closed with. Its opening stock and balances are the
// stock and balances at the closing date counted again on the closed
// database; the kept history survives the closing, and History, with the
// closed period's documents gone, refuses to empty it.
void TstClosingRun::currentLeavesAConsistentYear() {
    FIXTURE_BACKEND(backend);
    fixtures::ClosingServer run(backend);
    const QString database = run.databases->current();
    RecordingSink sink;
    QVERIFY(ClosingRun::run(ClosingButton::History, run.server, database, Closing, sink));
    const QStringList history = historyRows(run.server.connection());
    QVERIFY(!history.isEmpty());
    QVERIFY(ClosingRun::run(ClosingButton::Current, run.server, database, Closing, sink));
    QCOMPARE(sink.failures, QStringList{});
    QCOMPARE(sink.messages, QStringList{});

    db::Connection& conn = run.server.connection();
    const QString opening = QStringLiteral(
        "SELECT ProductID, StoreID, COALESCE(OrganizationID, 0), SessionID, QtyLoose FROM %1 "
        "ORDER BY ProductID, StoreID, COALESCE(OrganizationID, 0), SessionID");
    const QStringList openingStock = rowsOf(conn, opening.arg(QStringLiteral("OpeningStock")));
    const QString balances =
        QStringLiteral("SELECT OrganizationID, AccountNo, OpeningDebit, OpeningCredit FROM "
                       "OrganizationChartOfAccounts ORDER BY OrganizationID, AccountNo");
    const QStringList openingBalances = rowsOf(conn, balances);
    QCOMPARE(openingStock.size(), 24);
    closing::ClosingSteps steps(conn, Closing, sink);
    QVERIFY(steps.InsertStock());
    QCOMPARE(rowsOf(conn, opening.arg(QStringLiteral("TempOpeningStock"))), openingStock);
    QVERIFY(steps.InsertBalances());
    QCOMPARE(rowsOf(conn, balances), openingBalances);
    QCOMPARE(historyRows(conn), history);

    RecordingSink again;
    QVERIFY(ClosingRun::run(ClosingButton::History, run.server, database, Closing, again));
    QCOMPARE(again.messages,
             (QStringList{QStringLiteral("There are no purchases up to the closing date, so the "
                                         "vendor history is kept as it was."),
                          QStringLiteral("There are no sales up to the closing date, so the "
                                         "customer history is kept as it was.")}));
    QCOMPARE(again.counted, QStringList{});
    QCOMPARE(historyRows(run.server.connection()), history);
}

// A failure in the first step leaves the database as it was, apart from
// the work table it was refilling: no documents, balances or transactions
// touched, no shrink, and the run says it failed.
void TstClosingRun::failureInInsertStockStopsTheRun() {
    FIXTURE_BACKEND(backend);
    fixtures::ClosingServer run(backend);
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
    fixtures::ClosingServer run(backend);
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
    fixtures::ClosingServer run(backend);
    RecordingSink sink;
    QVERIFY(!ClosingRun::run(ClosingButton::Current, run.server, run.databases->current(), QDate(),
                             sink));
    QCOMPARE(sink.failures, QStringList{QStringLiteral("The closing date is not a valid date.")});
    QCOMPARE(run.server.current(), QString());
}

QTEST_GUILESS_MAIN(TstClosingRun)
#include "tst_closingrun.moc"
