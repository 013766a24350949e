#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "tests/fixtures/TestDatabase.h"

#include <QSet>
#include <QTest>

using fixtures::TestDatabase;

namespace {

QString numbers(int count) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < %1) ")
        .arg(count);
}
const QString Numbers = numbers(1000);
const QString AllNumbers = Numbers + QStringLiteral("SELECT i FROM n");

// Fails at the 500th row, once the first rows have been handed over.
QString failingAt500(db::Backend backend) {
    return Numbers + (backend == db::Backend::Sqlite
                          ? QStringLiteral("SELECT CASE WHEN i = 500 THEN "
                                           "abs(-9223372036854775807 - 1) ELSE i END FROM n")
                          : QStringLiteral("SELECT 1 / (i - 500) FROM n"));
}

enum class Need { Count, Find, Filter, MoveLast, OtherCommand, Transaction, RowNotRead };

} // namespace

Q_DECLARE_METATYPE(Need)

// A list read a part at a time: the first rows at once, the rest as asked,
// and whatever needs every row sees the whole result.
class TstListReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void readsTheFirstRowsThenTheRest();
    void rowsInTiesComeOnce();
    void whatNeedsEveryRowReadsTheRest_data();
    void whatNeedsEveryRowReadsTheRest();
    void lettingGoLeavesTheConnectionFree_data();
    void lettingGoLeavesTheConnectionFree();
    void aFailureLaterStaysWithTheList_data();
    void aFailureLaterStaysWithTheList();
};

void TstListReading::readsTheFirstRowsThenTheRest() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    const QString longList = numbers(20000) + QStringLiteral("SELECT i FROM n");
    db::Recordset rs = db::Recordset::openReading(tdb.connection(), longList, {}, 10);
    QVERIFY(!rs.isComplete());
    QVERIFY(rs.rowCount() >= 10 && rs.rowCount() < 20000);
    QCOMPARE(rs.value(0, 0).toInt(), 1);
    QCOMPARE(rs.currentRow(), 0);
    QVERIFY(!rs.eof());
    int slices = 0;
    while (!rs.readOn(0))
        ++slices;
    QVERIFY(slices > 0);
    QVERIFY(rs.isComplete());
    QCOMPARE(rs.rowCount(), 20000);
    QCOMPARE(rs.value(19999, 0).toInt(), 20000);

    // Short of its first rows, a list is whole at once.
    const db::Recordset few = db::Recordset::openReading(tdb.connection(), AllNumbers, {}, 5000);
    QVERIFY(few.isComplete());
    QCOMPARE(few.rowCount(), 1000);
}

void TstListReading::rowsInTiesComeOnce() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    db::Connection& conn = tdb.connection();
    // Wide rows stored in no order, listed by a key that many share: the
    // first screen and the rest may be read by plans that order the ties
    // apart (an index for the first rows, a sort for all of them).
    conn.execute(QStringLiteral("CREATE TABLE Ties (ID INTEGER, K INTEGER, Pad VARCHAR(500))"));
    conn.execute(numbers(20000) + QStringLiteral("INSERT INTO Ties (ID, K, Pad) SELECT i, i / "
                                                 "1000, ? FROM n ORDER BY random()"),
                 {QString(400, u'x')});
    conn.execute(QStringLiteral("CREATE INDEX IX_Ties ON Ties (K, ID DESC)"));
    conn.execute(QStringLiteral("ANALYZE Ties"));
    db::Recordset rs = db::Recordset::openReading(
        conn, QStringLiteral("SELECT ID, K FROM Ties ORDER BY K"), {}, 100);
    while (!rs.readOn(1000)) {
    }
    QCOMPARE(rs.rowCount(), 20000);
    QSet<int> ids;
    for (int r = 0; r < rs.rowCount(); ++r) {
        ids.insert(rs.value(r, 0).toInt());
        if (r > 0)
            QVERIFY(rs.value(r - 1, 1).toInt() <= rs.value(r, 1).toInt());
    }
    QCOMPARE(ids.size(), 20000);
}

void TstListReading::whatNeedsEveryRowReadsTheRest_data() {
    QTest::addColumn<Need>("need");
    QTest::newRow("count") << Need::Count;
    QTest::newRow("find") << Need::Find;
    QTest::newRow("filter") << Need::Filter;
    QTest::newRow("move last") << Need::MoveLast;
    QTest::newRow("another command") << Need::OtherCommand;
    QTest::newRow("a transaction") << Need::Transaction;
    QTest::newRow("a row not read yet") << Need::RowNotRead;
}

void TstListReading::whatNeedsEveryRowReadsTheRest() {
    FIXTURE_BACKEND(backend);
    QFETCH(Need, need);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    db::Connection& conn = tdb.connection();
    db::Recordset rs = db::Recordset::openReading(conn, AllNumbers, {}, 10);
    switch (need) {
    case Need::Count:
        QCOMPARE(rs.recordCount(), 1000);
        break;
    case Need::Find:
        QVERIFY(rs.find(QStringLiteral("i"), db::Match::Equals, 900));
        QCOMPARE(rs.currentRow(), 899);
        break;
    case Need::Filter:
        rs.setFilter({QStringLiteral("i"), db::Match::Equals, 777});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.value(0, 0).toInt(), 777);
        rs.clearFilter();
        break;
    case Need::MoveLast:
        rs.moveLast();
        QCOMPARE(rs.value(QStringLiteral("i")).toInt(), 1000);
        break;
    case Need::OtherCommand:
        QCOMPARE(conn.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
        break;
    case Need::Transaction:
        conn.begin();
        conn.rollback();
        break;
    case Need::RowNotRead:
        QCOMPARE(rs.value(998, 0).toInt(), 999);
        break;
    }
    QVERIFY(rs.isComplete());
    QCOMPARE(rs.rowCount(), 1000);
    QCOMPARE(rs.value(999, 0).toInt(), 1000);
}

void TstListReading::lettingGoLeavesTheConnectionFree_data() {
    QTest::addColumn<bool>("inTransaction");
    QTest::addColumn<bool>("closed"); // else the last copy goes
    QTest::newRow("closed") << false << true;
    QTest::newRow("dropped") << false << false;
    QTest::newRow("closed in a transaction") << true << true;
}

void TstListReading::lettingGoLeavesTheConnectionFree() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, inTransaction);
    QFETCH(bool, closed);
    TestDatabase tdb(backend, TestDatabase::Storage::File, false);
    db::Connection& conn = tdb.connection();
    conn.execute(QStringLiteral("CREATE TABLE Kept (K INTEGER)"));
    if (inTransaction)
        conn.begin();
    {
        db::Recordset rs = db::Recordset::openReading(conn, AllNumbers, {}, 10);
        QVERIFY(!rs.isComplete());
        if (closed) {
            rs.close();
            QVERIFY(!rs.isOpen());
        }
    }
    conn.execute(QStringLiteral("INSERT INTO Kept (K) VALUES (1)"));
    if (inTransaction)
        conn.commit(); // the read let go did not spoil the transaction
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Kept")).toInt(), 1);
    // Another connection writes while nothing is read here any more.
    db::Connection other(tdb.description());
    other.execute(QStringLiteral("INSERT INTO Kept (K) VALUES (2)"));
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Kept")).toInt(), 2);
}

void TstListReading::aFailureLaterStaysWithTheList_data() {
    QTest::addColumn<bool>("byOtherCommand");
    QTest::newRow("read on") << false;
    QTest::newRow("met by another command") << true;
}

void TstListReading::aFailureLaterStaysWithTheList() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, byOtherCommand);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    db::Connection& conn = tdb.connection();
    db::Recordset rs = db::Recordset::openReading(conn, failingAt500(backend), {}, 10);
    QVERIFY(!rs.isComplete());
    if (byOtherCommand) {
        // The command that read the rest of the list runs as asked.
        QCOMPARE(conn.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    } else {
        QVERIFY_THROWS_EXCEPTION(db::Error, while (!rs.readOn(1000)){});
        QCOMPARE(conn.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    }
    // The rows before the failure are there, but no count passes for the
    // whole list.
    QVERIFY(!rs.isComplete());
    QVERIFY(rs.rowCount() < 500);
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.recordCount());
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.readOn(0));
}

QTEST_GUILESS_MAIN(TstListReading)
#include "tst_listreading.moc"
