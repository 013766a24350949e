#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"

#include <QDateTime>
#include <QTest>

using fixtures::TestDatabase;

// The read-only list as the search windows and reports use it: exact counts
// at once, scrolling, find from the first row, filters and running again.
class TstRecordset : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void countIsExactOnOpen_data();
    void countIsExactOnOpen();
    void scrollsBetweenBeginningAndEnd();
    void fieldsByNameAreNullAware();
    void findSearchesFromFirstRow_data();
    void findSearchesFromFirstRow();
    void filterAndClear();
    void requerySeesNewRows();
    void gridReadsCells();
    void cellsKeepTheirTypesRowByRow();
    void datesInOtherFormsReadAsStored();
    void statementsRunAgainWithNewValues();
    void lookupReadsAsTheListDoes();
};

void TstRecordset::countIsExactOnOpen_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << "SELECT * FROM Staff WHERE StaffID = 'nobody'" << 0;
    QTest::newRow("one") << "SELECT * FROM Staff WHERE StaffID = 'D01'" << 1;
    QTest::newRow("all") << "SELECT * FROM Staff" << 11;
    QTest::newRow("aggregate") << "SELECT COUNT(*) FROM Staff" << 1;
    QTest::newRow("view") << "SELECT * FROM VuCurrentStock" << 4;
}

void TstRecordset::countIsExactOnOpen() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, sql);
    QFETCH(int, count);
    TestDatabase tdb(backend);
    const db::Recordset rs = tdb.connection().execute(sql);
    QVERIFY(rs.isOpen());
    QCOMPARE(rs.recordCount(), count);
    QCOMPARE(rs.eof(), count == 0);
    QCOMPARE(rs.bof(), count == 0);
}

void TstRecordset::scrollsBetweenBeginningAndEnd() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    db::Recordset rs = tdb.connection().execute(
        QStringLiteral("SELECT AreaCode FROM Areas WHERE BranchCode = ? ORDER BY AreaCode"), {2});
    QCOMPARE(rs.text(QStringLiteral("AreaCode")), QStringLiteral("M03"));
    rs.moveNext();
    QCOMPARE(rs.text(QStringLiteral("AreaCode")), QStringLiteral("M04"));
    rs.moveNext();
    QVERIFY(rs.eof());
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.value(QStringLiteral("AreaCode")));
    rs.moveNext(); // stays at the end
    QVERIFY(rs.eof());
    rs.moveFirst();
    QCOMPARE(rs.text(QStringLiteral("AreaCode")), QStringLiteral("M03"));
    rs.moveLast();
    QCOMPARE(rs.text(QStringLiteral("AreaCode")), QStringLiteral("M04"));
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.value(QStringLiteral("NoSuchColumn")));
}

void TstRecordset::fieldsByNameAreNullAware() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    conn.execute(QStringLiteral(
        "INSERT INTO Areas (AreaCode, AreaName, BranchCode) VALUES ('Z01', NULL, 1)"));
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT AreaName, BranchCode, AMStaffID FROM Areas WHERE AreaCode = ?"),
        {QStringLiteral("z01")});
    QCOMPARE(rs.recordCount(), 1);
    QVERIFY(rs.isNull(QStringLiteral("AREANAME")));
    QCOMPARE(rs.text(QStringLiteral("areaname")), QString());
    QCOMPARE(rs.number(QStringLiteral("AMStaffID")), 0.0);
    QCOMPARE(rs.integer(QStringLiteral("branchcode")), 1);
    QVERIFY(!rs.date(QStringLiteral("AreaName")).isValid());
}

void TstRecordset::findSearchesFromFirstRow_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("match");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("found"); // StaffID, empty: none
    QTest::newRow("code begins, any case")
        << QStringLiteral("StaffID") << int(db::Match::BeginsWith)
        << QVariant(QStringLiteral("sam")) << true << QStringLiteral("SAM1");
    QTest::newRow("code equals, any case")
        << QStringLiteral("StaffID") << int(db::Match::Equals) << QVariant(QStringLiteral("w01"))
        << true << QStringLiteral("W01");
    QTest::newRow("code exact misses case")
        << QStringLiteral("StaffID") << int(db::Match::Equals) << QVariant(QStringLiteral("w01"))
        << false << QStringLiteral("");
    QTest::newRow("urdu contains exact")
        << QStringLiteral("Name") << int(db::Match::Contains) << QVariant(QStringLiteral("aB"))
        << false << QStringLiteral("D01");
    QTest::newRow("urdu other letters")
        << QStringLiteral("Name") << int(db::Match::Contains) << QVariant(QStringLiteral("ab"))
        << false << QStringLiteral("");
    QTest::newRow("number equals")
        << "BranchCode" << int(db::Match::Equals) << QVariant(2) << false << "AM2";
    QTest::newRow("no match") << QStringLiteral("StaffID") << int(db::Match::BeginsWith)
                              << QVariant(QStringLiteral("X")) << true << "";
}

void TstRecordset::findSearchesFromFirstRow() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, column);
    QFETCH(int, match);
    QFETCH(QVariant, value);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, found);
    TestDatabase tdb(backend);
    db::Recordset rs = tdb.connection().execute(
        QStringLiteral("SELECT StaffID, Name, BranchCode FROM Staff ORDER BY StaffID"));
    rs.moveLast(); // find starts from the first row wherever the set stands
    const bool ok = rs.find(column, db::Match(match), value,
                            ignoreCase ? db::Compare::IgnoreCase : db::Compare::Exact);
    QCOMPARE(ok, !found.isEmpty());
    if (found.isEmpty())
        QVERIFY(rs.eof());
    else
        QCOMPARE(rs.text(QStringLiteral("StaffID")), found);
}

void TstRecordset::filterAndClear() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    db::Recordset rs = tdb.connection().execute(
        QStringLiteral("SELECT StaffID, BranchCode, FieldWorker FROM Staff ORDER BY StaffID"));
    rs.setFilter({{QStringLiteral("BranchCode"), db::Match::Equals, 1},
                  {QStringLiteral("FieldWorker"), db::Match::Equals, 1}});
    QVERIFY(rs.isFiltered());
    QCOMPARE(rs.recordCount(), 4); // AM1, D01, SAM1, W01
    QCOMPARE(rs.text(QStringLiteral("StaffID")), QStringLiteral("AM1"));
    QVERIFY(!rs.find(QStringLiteral("StaffID"), db::Match::Equals, QStringLiteral("AM2")));
    QVERIFY(rs.find(QStringLiteral("StaffID"), db::Match::Equals, QStringLiteral("W01")));
    QCOMPARE(rs.currentRow(), 3);
    rs.clearFilter();
    QCOMPARE(rs.recordCount(), 11);
    QVERIFY(rs.find(QStringLiteral("StaffID"), db::Match::Equals, QStringLiteral("AM2")));
    rs.setFilter({QStringLiteral("StaffID"), db::Match::Equals, QStringLiteral("nobody")});
    QCOMPARE(rs.recordCount(), 0);
    QVERIFY(rs.eof() && rs.bof());
}

void TstRecordset::requerySeesNewRows() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::Recordset rs =
        conn.execute(QStringLiteral("SELECT * FROM Areas WHERE BranchCode = ?"), {1});
    db::Recordset sameSet = rs; // a copy sees the same rows
    rs.setFilter({QStringLiteral("AreaCode"), db::Match::Equals, QStringLiteral("K12")});
    conn.execute(QStringLiteral("INSERT INTO Areas (AreaCode, BranchCode) VALUES ('K14', 1)"));
    QCOMPARE(sameSet.recordCount(), 1);
    rs.requery();
    QVERIFY(!rs.isFiltered());
    QCOMPARE(rs.recordCount(), 3);
    QCOMPARE(sameSet.recordCount(), 3);
}

void TstRecordset::gridReadsCells() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    db::Recordset rs = tdb.connection().execute(
        QStringLiteral("SELECT AreaCode AS ID, AreaName AS Name FROM Areas ORDER BY AreaCode"));
    QCOMPARE(rs.rowCount(), 4);
    QCOMPARE(rs.columnCount(), 2);
    QCOMPARE(rs.columnIndex(QStringLiteral("name")), 1);
    QCOMPARE(rs.columnIndex(QStringLiteral("nothing")), -1);
    QCOMPARE(rs.columnName(0).toUpper(), QStringLiteral("ID"));
    QCOMPARE(rs.value(2, 0).toString(), QStringLiteral("M03"));
    QCOMPARE(rs.value(2, 1).toString(), fixtures::MasterData::areaName(QStringLiteral("M03")));
    QVERIFY(!rs.value(4, 0).isValid());
    rs.setCurrentRow(3);
    QCOMPARE(rs.text(QStringLiteral("ID")), QStringLiteral("M04"));
    rs.setCurrentRow(9);
    QVERIFY(rs.eof());
    QCOMPARE(rs.currentRow(), -1);
}

void TstRecordset::cellsKeepTheirTypesRowByRow() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    // A column whose first cells are NULL, and on SQLite one whose cells
    // change type from row to row: each cell reads back as it was sent.
    const bool sqlite = backend == db::Backend::Sqlite;
    const db::Recordset rs = tdb.connection().execute(
        sqlite ? QStringLiteral("SELECT v FROM (SELECT 1 AS k, NULL AS v UNION ALL SELECT 2, 7 "
                                "UNION ALL SELECT 3, 2.5 UNION ALL SELECT 4, 'x' UNION ALL "
                                "SELECT 5, NULL) ORDER BY k")
               : QStringLiteral("SELECT v FROM (VALUES (1, NULL::int), (2, 7), (3, NULL), "
                                "(4, 9), (5, NULL)) AS t(k, v) ORDER BY k"));
    const QVariantList expected =
        sqlite ? QVariantList{QVariant(), QVariant(qlonglong(7)), QVariant(2.5),
                              QVariant(QStringLiteral("x")), QVariant()}
               : QVariantList{QVariant(), QVariant(7), QVariant(), QVariant(9), QVariant()};
    QCOMPARE(rs.rowCount(), expected.size());
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QVariant got = rs.value(r, 0);
        QCOMPARE(got.metaType(), expected.at(r).metaType());
        QCOMPARE(got, expected.at(r));
    }
}

void TstRecordset::datesInOtherFormsReadAsStored() {
    FIXTURE_BACKEND(backend);
    if (backend != db::Backend::Sqlite)
        QSKIP("PostgreSQL keeps only real dates in a date column");
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // Text that another program wrote into date columns.
    conn.execute(QStringLiteral(
        "INSERT INTO RecoveryHeader (VoucherID, VoucherDate, EntryDate, AreaCode) VALUES "
        "(1, '2024-03-09', '2024-03-09 14:05:06', 'K12'), "
        "(2, '2024-03-09 10:00:00', '2024-03-09', 'K12'), "
        "(3, '2024-02-30', '2024-03-09T14:05:06', 'K12'), "
        "(4, 'soon', 'later', 'K12')"));
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT VoucherDate, EntryDate FROM RecoveryHeader ORDER BY VoucherID"));
    const QDate day(2024, 3, 9);
    QCOMPARE(rs.value(0, 0), QVariant(day));
    QCOMPARE(rs.value(0, 1), QVariant(QDateTime(day, QTime(14, 5, 6))));
    QCOMPARE(rs.value(1, 0), QVariant(day));
    QCOMPARE(rs.value(1, 1), QVariant(day.startOfDay()));
    QCOMPARE(rs.value(2, 0), QVariant(QStringLiteral("2024-02-30")));
    QCOMPARE(rs.value(2, 1), QVariant(QDateTime(day, QTime(14, 5, 6))));
    QCOMPARE(rs.value(3, 0), QVariant(QStringLiteral("soon")));
    QCOMPARE(rs.value(3, 1), QVariant(QStringLiteral("later")));
}

void TstRecordset::statementsRunAgainWithNewValues() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // More texts than a connection keeps statements for, each run twice
    // with other values, then the first again.
    const QString area = QStringLiteral("SELECT AreaCode FROM Areas WHERE AreaCode = ?");
    QCOMPARE(conn.scalar(area, {QStringLiteral("M03")}).toString(), QStringLiteral("M03"));
    for (int i = 0; i < 100; ++i) {
        const QString sql =
            QStringLiteral("SELECT COUNT(*) + %1 FROM Areas WHERE BranchCode = ?").arg(i);
        QCOMPARE(conn.scalar(sql, {1}).toInt(), i + 2);
        QCOMPARE(conn.scalar(sql, {2}).toInt(), i + 2);
        QCOMPARE(conn.scalar(sql, {3}).toInt(), i);
    }
    QCOMPARE(conn.scalar(area, {QStringLiteral("K12")}).toString(), QStringLiteral("K12"));
    QVERIFY(conn.scalar(area, {QStringLiteral("none")}).isNull());
}

void TstRecordset::lookupReadsAsTheListDoes() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // A lookup reads its one value by a shorter way than a list does: each
    // value must still come back as the list gives it, type and all.
    const QDate day(2024, 3, 9);
    conn.execute(QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, VoucherDate, EntryDate, "
                                "AreaCode) VALUES (1, ?, ?, 'K12'), (2, NULL, NULL, 'M03')"),
                 {day, QDateTime(day, QTime(14, 5, 6))});
    if (backend == db::Backend::Sqlite)
        conn.execute(QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, VoucherDate, "
                                    "EntryDate, AreaCode) VALUES (3, '2024-03-09 10:00:00', "
                                    "'2024-03-09', 'K12'), (4, 'soon', 'later', 'K12')"));
    const QStringList columns{QStringLiteral("VoucherID"), QStringLiteral("VoucherDate"),
                              QStringLiteral("EntryDate"), QStringLiteral("AreaCode"),
                              QStringLiteral("VoucherID * 0.5")};
    const db::Recordset list = conn.execute(
        QStringLiteral("SELECT %1 FROM RecoveryHeader ORDER BY VoucherID").arg(columns.join(u',')));
    QVERIFY(list.rowCount() >= 2);
    for (int r = 0; r < list.rowCount(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant one = conn.scalar(
                QStringLiteral("SELECT %1 FROM RecoveryHeader WHERE VoucherID = ?").arg(columns[c]),
                {list.value(r, 0)});
            QCOMPARE(one.metaType(), list.value(r, c).metaType());
            QCOMPARE(one, list.value(r, c));
        }
    }
}

QTEST_GUILESS_MAIN(TstRecordset)
#include "tst_recordset.moc"
