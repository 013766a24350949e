#include "db/Connection.h"
#include "db/Error.h"
#include "db/HeaderRecord.h"
#include "db/Transaction.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

using fixtures::TestDatabase;

// The header for update inside a save: insert or change field by field,
// the row locked against other connections until the save ends.
class TstHeaderRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void addsThenChangesOnlyFieldsSet();
    void secondConnectionCannotTakeTheRow();
    void numberTakenMeanwhileIsKeyViolation();
    void optimisticUpdateRefusesChangedRow();
    void vanishedRowIsNotReportedSaved();
    void namesMustBePlain();
};

namespace {

db::HeaderRecord openGatePass(db::Connection& conn, int id,
                              db::Locking locking = db::Locking::Pessimistic) {
    return db::HeaderRecord(conn, QStringLiteral("GatePassHeader"), {QStringLiteral("GatePassID")},
                            {id}, locking);
}

} // namespace

void TstHeaderRecord::addsThenChangesOnlyFieldsSet() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    const QDateTime entry(QDate(2024, 5, 1), QTime(10, 0));
    {
        db::Transaction tx(conn);
        db::HeaderRecord h = openGatePass(conn, 5);
        QCOMPARE(h.recordCount(), 0);
        h.addNew();
        QVERIFY(h.isNew());
        h.setValue(QStringLiteral("GatePassID"), 5);
        h.setValue(QStringLiteral("EntryDate"), entry);
        h.setValue(QStringLiteral("isPosted"), false);
        h.setValue(QStringLiteral("GatePassDate"), QDate(2024, 5, 1));
        h.setValue(QStringLiteral("AreaCode"), QStringLiteral("K12"));
        h.setValue(QStringLiteral("BranchCode"), 1);
        h.setValue(QStringLiteral("Order"), true);
        h.update();
        QVERIFY(!h.isNew());
        tx.commit();
    }
    {
        db::Transaction tx(conn);
        db::HeaderRecord h = openGatePass(conn, 5);
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.dateTime(QStringLiteral("EntryDate")), entry);
        QVERIFY(h.flag(QStringLiteral("order")));
        h.setValue(QStringLiteral("GatePassDate"), QDate(2024, 5, 2));
        h.setValue(QStringLiteral("DriverCode"), QVariant());
        h.update();
        tx.commit();
    }
    const db::Recordset rs = conn.execute(QStringLiteral("SELECT * FROM GatePassHeader"));
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.date(QStringLiteral("GatePassDate")), QDate(2024, 5, 2));
    QCOMPARE(rs.dateTime(QStringLiteral("EntryDate")), entry);
    QVERIFY(rs.isNull(QStringLiteral("DriverCode")));
    QCOMPARE(rs.integer(QStringLiteral("isPosted")), 0);
}

void TstHeaderRecord::secondConnectionCannotTakeTheRow() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::File);
    auto& first = tdb.connection();
    first.execute(QStringLiteral("INSERT INTO GatePassHeader (GatePassID, AreaCode, BranchCode) "
                                 "VALUES (3, 'K12', 1)"));
    auto second = tdb.openAnother();
    second->setLockTimeout(200);

    db::Transaction saving(first);
    db::HeaderRecord h = openGatePass(first, 3);
    h.setValue(QStringLiteral("AreaCode"), QStringLiteral("K13"));
    h.update();

    // SQLite: the second save cannot even begin; PostgreSQL: it cannot
    // take the row.
    QVERIFY_THROWS_EXCEPTION(db::Error, {
        db::Transaction other(*second);
        db::HeaderRecord theirs = openGatePass(*second, 3);
        theirs.setValue(QStringLiteral("AreaCode"), QStringLiteral("M03"));
        theirs.update();
        other.commit();
    });
    QVERIFY(!second->inTransaction());
    saving.commit();

    db::Transaction later(*second);
    db::HeaderRecord theirs = openGatePass(*second, 3);
    QCOMPARE(theirs.text(QStringLiteral("AreaCode")), QStringLiteral("K13"));
    later.commit();
}

void TstHeaderRecord::numberTakenMeanwhileIsKeyViolation() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::Transaction tx(conn);
    db::HeaderRecord h = openGatePass(conn, 9);
    h.addNew();
    h.setValue(QStringLiteral("GatePassID"), 9);
    // Another user's save got the number in first.
    conn.execute(
        QStringLiteral("INSERT INTO GatePassHeader (GatePassID, BranchCode) VALUES (9, 2)"));
    try {
        h.update();
        QFAIL("the number was taken");
    } catch (const db::Error& e) {
        QVERIFY2(e.isKeyViolation(), qPrintable(e.text()));
    }
}

void TstHeaderRecord::optimisticUpdateRefusesChangedRow() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    conn.execute(QStringLiteral(
        "INSERT INTO GatePassHeader (GatePassID, AreaCode, BranchCode) VALUES (4, 'K12', 1)"));
    db::HeaderRecord mine = openGatePass(conn, 4, db::Locking::Optimistic);
    db::HeaderRecord theirs = openGatePass(conn, 4, db::Locking::Optimistic);
    theirs.setValue(QStringLiteral("AreaCode"), QStringLiteral("M03"));
    theirs.update();
    mine.setValue(QStringLiteral("AreaCode"), QStringLiteral("K13"));
    QVERIFY_THROWS_EXCEPTION(db::Error, mine.update());
    QCOMPARE(conn.scalar(QStringLiteral("SELECT AreaCode FROM GatePassHeader")).toString(),
             QStringLiteral("M03"));
}

void TstHeaderRecord::vanishedRowIsNotReportedSaved() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    conn.execute(
        QStringLiteral("INSERT INTO GatePassHeader (GatePassID, BranchCode) VALUES (6, 1)"));
    db::HeaderRecord h = openGatePass(conn, 6);
    conn.execute(QStringLiteral("DELETE FROM GatePassHeader"));
    h.setValue(QStringLiteral("BranchCode"), 2);
    QVERIFY_THROWS_EXCEPTION(db::Error, h.update());
}

void TstHeaderRecord::namesMustBePlain() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    QVERIFY_THROWS_EXCEPTION(
        db::Error, db::HeaderRecord(conn, QStringLiteral("GatePassHeader; DROP TABLE Areas"),
                                    {QStringLiteral("GatePassID")}, {1}));
    db::HeaderRecord h = openGatePass(conn, 1);
    h.addNew();
    QVERIFY_THROWS_EXCEPTION(db::Error, h.setValue(QStringLiteral("NoSuchColumn"), 1));
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toInt(), 4);
}

QTEST_GUILESS_MAIN(TstHeaderRecord)
#include "tst_headerrecord.moc"
