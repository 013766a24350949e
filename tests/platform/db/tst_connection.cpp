#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Error.h"
#include "db/Transaction.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

using fixtures::TestDatabase;

// The connection on both backends: typed parameters, dates, codes and Urdu
// text as the windows rely on them, and transactions that never leave half
// a document behind.
class TstConnection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void quoteInCodeMatchesNothing_data();
    void quoteInCodeMatchesNothing();
    void codesIgnoreCase_data();
    void codesIgnoreCase();
    void urduRoundTripsAndMatchesExactly();
    void likeTextIsEscaped_data();
    void likeTextIsEscaped();
    void datesCompareAsDates();
    void reservedWordColumns();
    void fullOuterJoinKeepsBothSides();
    void serverErrorIsThrownWithItsText();
    void keyViolationIsTold();
    void failedSaveLeavesNothing();
    void commitAfterFailedCommandRollsBack();
    void nestedBeginRefused();
    void scalarOfNoRowIsNull();
    void emptyTextIsNotNull();
    void nullReadAndWrittenBackStaysNull();
    void typedStatementsRunOneByOne_data();
    void typedStatementsRunOneByOne();
    void typedStatementFailureStopsThere();
};

void TstConnection::quoteInCodeMatchesNothing_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("quote") << QStringLiteral("K12'");
    QTest::newRow("injection") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("statement") << QStringLiteral("K12'; DELETE FROM Areas; --");
}

void TstConnection::quoteInCodeMatchesNothing() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, code);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT AreaName FROM Areas WHERE AreaCode = ?"), {code});
    QCOMPARE(rs.recordCount(), 0);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toInt(), 4);
}

void TstConnection::codesIgnoreCase_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("rows");
    QTest::newRow("area equals") << "SELECT * FROM Areas WHERE AreaCode = ?"
                                 << "k12" << 1;
    QTest::newRow("staff begins") << QStringLiteral("SELECT * FROM Staff WHERE StaffID LIKE ?") +
                                         db::Dialect::likeEscape()
                                  << QStringLiteral("sam%") << 2;
    QTest::newRow("join on codes") << "SELECT a.AreaCode FROM Areas a JOIN Staff s ON s.StaffID = "
                                      "a.AMStaffID WHERE s.StaffID = ?"
                                   << "am1" << 2;
    QTest::newRow("group by code") << "SELECT ProductID FROM StockInBody WHERE ProductID = ? "
                                      "GROUP BY ProductID"
                                   << "101" << 1;
}

void TstConnection::codesIgnoreCase() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, sql);
    QFETCH(QString, param);
    QFETCH(int, rows);
    TestDatabase tdb(backend);
    QCOMPARE(tdb.connection().execute(sql, {param}).recordCount(), rows);
}

void TstConnection::urduRoundTripsAndMatchesExactly() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // Every glyph code the font has, in one name.
    QString all;
    for (int code = 1; code < 256; ++code)
        all += QChar(code);
    conn.execute(QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, Product) VALUES "
                                "('K12 1', ?)"),
                 {all});
    const QString back =
        conn.scalar(QStringLiteral(
                        "SELECT Product FROM InsCustomerHeader WHERE InsCustomerID = 'K12 1'"))
            .toString();
    QCOMPARE(back.size(), all.size());
    QCOMPARE(back, all);

    // D01's name holds "aB" as glyph codes: "ab" or "AB" are other letters.
    const QString contains = QStringLiteral("SELECT StaffID FROM Staff WHERE ") +
                             conn.dialect().containsExact(QStringLiteral("Name"));
    QCOMPARE(conn.execute(contains, {QStringLiteral("aB")}).recordCount(), 1);
    QCOMPARE(conn.execute(contains, {QStringLiteral("ab")}).recordCount(), 0);
    QCOMPARE(conn.execute(contains, {QStringLiteral("AB")}).recordCount(), 0);
    QCOMPARE(conn.execute(contains, {fixtures::glyphs("\xE3 a")}).recordCount(), 1);
    // An empty pattern adds no condition.
    QCOMPARE(conn.execute(contains, {QString(QStringLiteral(""))}).recordCount(), 11);
}

void TstConnection::likeTextIsEscaped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rows");
    QTest::newRow("percent") << "%" << 1;
    QTest::newRow("underscore") << "_" << 1;
    QTest::newRow("backslash") << "\\" << 1;
    QTest::newRow("plain") << "A" << 3;
}

void TstConnection::likeTextIsEscaped() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, typed);
    QFETCH(int, rows);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    auto& conn = tdb.connection();
    for (const char* code : {"A%1", "A_2", "A\\3"})
        conn.execute(QStringLiteral("INSERT INTO Parties (PartyCode) VALUES (?)"),
                     {QString::fromLatin1(code)});
    const QString sql = QStringLiteral("SELECT PartyCode FROM Parties WHERE PartyCode LIKE ?") +
                        db::Dialect::likeEscape();
    QCOMPARE(conn.execute(sql, {db::Dialect::likeContains(typed)}).recordCount(), rows);
}

void TstConnection::datesCompareAsDates() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    const QDateTime entry(QDate(2024, 3, 9), QTime(14, 5, 6));
    conn.execute(
        QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, EntryDate, VoucherDate, "
                       "AreaCode) VALUES (1, ?, ?, 'K12'), (2, ?, ?, 'K12'), (3, ?, ?, 'K12')"),
        {entry, QDate(2024, 3, 9), entry, QDate(2024, 10, 1), entry, QDate(2023, 12, 31)});
    // Text would put 2024-10-01 before 2024-3-9; dates do not.
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT VoucherID, VoucherDate, EntryDate FROM RecoveryHeader "
                                    "WHERE VoucherDate BETWEEN ? AND ? ORDER BY VoucherDate"),
                     {QDate(2024, 1, 1), QDate(2024, 12, 31)});
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.value(QStringLiteral("VoucherDate")), QVariant(QDate(2024, 3, 9)));
    QCOMPARE(rs.dateTime(QStringLiteral("EntryDate")), entry);
    QCOMPARE(rs.integer(QStringLiteral("VoucherID")), 1);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT MAX(VoucherID) FROM RecoveryHeader WHERE "
                                        "VoucherDate <= ?"),
                         {QDate(2024, 3, 9)})
                 .toInt(),
             3);
}

void TstConnection::reservedWordColumns() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    conn.execute(QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, [Order], Sale, Old, "
                                "[Cast], TotalAmount) VALUES ('K12 1', ?, ?, ?, ?, 100)"),
                 {true, false, false, fixtures::glyphs("\xD1\xC7\xCC")});
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT [Order], [Cast] FROM InsCustomerHeader WHERE [Order] = ?"), {1});
    QCOMPARE(rs.recordCount(), 1);
    QVERIFY(rs.flag(QStringLiteral("order")));
    QCOMPARE(rs.text(QStringLiteral("Cast")), fixtures::glyphs("\xD1\xC7\xCC"));
}

// The reports that pair a period with the one before keep the unpaired
// rows of both sides; the SQLite the program links (3.39 on) joins so too.
void TstConnection::fullOuterJoinKeepsBothSides() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    const db::Recordset rs = tdb.connection().execute(
        QStringLiteral("SELECT COALESCE(a.k, b.k) AS k, a.v AS av, b.v AS bv"
                       " FROM (SELECT 1 AS k, 10 AS v UNION ALL SELECT 2, 20) a"
                       " FULL OUTER JOIN (SELECT 2 AS k, 200 AS v UNION ALL SELECT 3, 300) b"
                       " ON b.k = a.k ORDER BY 1"));
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(rs.value(r, 0).toInt())
                    .arg(rs.value(r, 1).isNull() ? QStringLiteral("-") : rs.value(r, 1).toString())
                    .arg(rs.value(r, 2).isNull() ? QStringLiteral("-") : rs.value(r, 2).toString());
    QCOMPARE(rows, QStringList({QStringLiteral("1 10 -"), QStringLiteral("2 20 200"),
                                QStringLiteral("3 - 300")}));
}

void TstConnection::serverErrorIsThrownWithItsText() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    try {
        conn.execute(QStringLiteral("SELECT * FROM NoSuchTable WHERE x = ?"), {1});
        QFAIL("no error");
    } catch (const db::Error& e) {
        QVERIFY2(e.text().contains(QLatin1String("nosuchtable"), Qt::CaseInsensitive),
                 qPrintable(e.text()));
        QCOMPARE(conn.lastError(), e.text());
    }
    conn.execute(QStringLiteral("SELECT 1"));
    QVERIFY(conn.lastError().isEmpty());
}

void TstConnection::keyViolationIsTold() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // Codes differ only in case: the same key.
    try {
        conn.execute(QStringLiteral("INSERT INTO Areas (AreaCode) VALUES (?)"),
                     {QStringLiteral("k12")});
        QFAIL("no error");
    } catch (const db::Error& e) {
        QVERIFY2(e.isKeyViolation(), qPrintable(e.text()));
    }
    try {
        conn.execute(QStringLiteral("INSERT INTO Areas (AreaCode) VALUES (NULL)"));
        QFAIL("no error");
    } catch (const db::Error& e) {
        QVERIFY(!e.isKeyViolation());
    }
}

void TstConnection::failedSaveLeavesNothing() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    try {
        db::Transaction tx(conn);
        conn.execute(QStringLiteral("INSERT INTO GatePassHeader (GatePassID, AreaCode, BranchCode) "
                                    "VALUES (7, 'K12', 1)"));
        conn.execute(
            QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts) "
                           "VALUES (7, '101', 2)"));
        // The second line of the same product is refused by the key.
        conn.execute(
            QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts) "
                           "VALUES (7, '101', 3)"));
        tx.commit();
        QFAIL("no error");
    } catch (const db::Error&) {
    }
    QVERIFY(!conn.inTransaction());
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM GatePassHeader")).toInt(), 0);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM GatePassBody")).toInt(), 0);
    // The connection goes on working, and a fresh transaction commits.
    {
        db::Transaction tx(conn);
        conn.execute(QStringLiteral("INSERT INTO GatePassHeader (GatePassID, AreaCode, BranchCode) "
                                    "VALUES (7, 'K12', 1)"));
        tx.commit();
    }
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM GatePassHeader")).toInt(), 1);
}

void TstConnection::commitAfterFailedCommandRollsBack() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    conn.begin();
    conn.execute(QStringLiteral("INSERT INTO Parties (PartyCode) VALUES ('P77')"));
    try {
        conn.execute(QStringLiteral("INSERT INTO Parties (PartyCode) VALUES ('P01')"));
    } catch (const db::Error&) {
        // A careless handler that swallows the failure and commits anyway.
    }
    QVERIFY_THROWS_EXCEPTION(db::Error, conn.commit());
    QVERIFY(!conn.inTransaction());
    QCOMPARE(
        conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Parties WHERE PartyCode = 'P77'")).toInt(),
        0);
}

void TstConnection::nestedBeginRefused() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::Transaction outer(conn);
    QVERIFY_THROWS_EXCEPTION(db::Error, db::Transaction inner(conn));
    outer.rollback();
    QVERIFY(!conn.inTransaction());
}

void TstConnection::scalarOfNoRowIsNull() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    QVERIFY(conn.scalar(QStringLiteral("SELECT AreaName FROM Areas WHERE AreaCode = ?"),
                        {QStringLiteral("ZZ")})
                .isNull());
    // A next number on an empty table: COALESCE, the portable spelling.
    QCOMPARE(
        conn.scalar(QStringLiteral("SELECT COALESCE(MAX(GatePassID), 0) + 1 FROM GatePassHeader"))
            .toInt(),
        1);
}

void TstConnection::emptyTextIsNotNull() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // An empty box's text may be a null QString: still empty text.
    conn.execute(QStringLiteral("INSERT INTO StockInDetailHeader (StockID) VALUES (1)"));
    conn.execute(
        QStringLiteral("INSERT INTO StockInDetailBody (StockID, ProductID, EngineNo, ChasisNo) "
                       "VALUES (1, '101', ?, ?)"),
        {QString(), QString(QStringLiteral(""))});
    QCOMPARE(
        conn.scalar(QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody WHERE EngineNo = '' "
                                   "AND ChasisNo = ''"))
            .toInt(),
        1);
    conn.execute(QStringLiteral("UPDATE StockInDetailHeader SET Description = ?"), {QVariant()});
    QVERIFY(conn.scalar(QStringLiteral("SELECT Description FROM StockInDetailHeader")).isNull());
}

void TstConnection::nullReadAndWrittenBackStaysNull() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    conn.execute(QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID) VALUES ('K12 1')"));
    db::Recordset rs =
        conn.execute(QStringLiteral("SELECT AutoCard, DOB, Name, TotalAmount FROM "
                                    "InsCustomerHeader WHERE InsCustomerID = 'K12 1'"));
    conn.execute(
        QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AutoCard, DOB, Name, "
                       "TotalAmount) VALUES ('K12 2', ?, ?, ?, ?)"),
        {rs.value(QStringLiteral("AutoCard")), rs.value(QStringLiteral("DOB")),
         rs.value(QStringLiteral("Name")), rs.value(QStringLiteral("TotalAmount"))});
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader WHERE "
                                        "InsCustomerID = 'K12 2' AND AutoCard IS NULL AND DOB IS "
                                        "NULL AND Name IS NULL AND TotalAmount IS NULL"))
                 .toInt(),
             1);
}

void TstConnection::typedStatementsRunOneByOne_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last"); // the last statement's one value; empty: no rows
    QTest::addColumn<QString>("only"); // a backend's name when only it has the syntax
    QTest::newRow("one") << "SELECT 'a;b'"
                         << "a;b"
                         << "";
    QTest::newRow("several")
        << "CREATE TABLE T1 (x INTEGER);\nINSERT INTO T1 VALUES (5);\nSELECT x FROM T1;"
        << "5"
        << "";
    QTest::newRow("comments") << "-- not; this\nSELECT 1 /* nor; this */; -- done;"
                              << "1"
                              << "";
    QTest::newRow("a quoted name") << "SELECT 2 AS \"a;b\""
                                   << "2"
                                   << "";
    QTest::newRow("no rows") << "CREATE TABLE T1 (x INTEGER);"
                             << ""
                             << "";
    QTest::newRow("blanks and comments only") << "  ;\n-- nothing\n"
                                              << ""
                                              << "";
    // Not portable text: the brackets reach SQLite as written.
    QTest::newRow("as typed") << "SELECT [a b] FROM (SELECT 3 AS [a b])"
                              << "3"
                              << "sqlite";
    QTest::newRow("a trigger's body")
        << "CREATE TABLE T2 (x INTEGER); CREATE TRIGGER T2More AFTER INSERT ON T2 BEGIN "
           "UPDATE T2 SET x = x + 1; END; INSERT INTO T2 VALUES (1); SELECT x FROM T2"
        << "2"
        << "sqlite";
    QTest::newRow("a dollar-quoted body")
        << "CREATE FUNCTION F1() RETURNS int AS $f$ SELECT 4; $f$ LANGUAGE sql; SELECT F1()"
        << "4"
        << "postgres";
    QTest::newRow("an escaped quote") << "SELECT E'a\\';b'"
                                      << "a';b"
                                      << "postgres";
}

void TstConnection::typedStatementsRunOneByOne() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, text);
    QFETCH(QString, last);
    QFETCH(QString, only);
    if (!only.isEmpty() && only != TestDatabase::backendName(backend))
        QSKIP("another server's syntax");
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    const db::Recordset rs = tdb.connection().executeStatements(text);
    if (last.isEmpty()) {
        QCOMPARE(rs.columnCount(), 0);
        QCOMPARE(rs.rowsAffected(), 0);
    } else {
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.value(0, 0).toString(), last);
    }
}

// Each statement takes effect by itself: those before the failure stay.
void TstConnection::typedStatementFailureStopsThere() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    auto& conn = tdb.connection();
    conn.execute(QStringLiteral("CREATE TABLE T1 (x INTEGER)"));
    QVERIFY_THROWS_EXCEPTION(
        db::Error, conn.executeStatements(QStringLiteral("INSERT INTO T1 VALUES (1); INSERT INTO "
                                                         "Missing VALUES (2); INSERT INTO T1 "
                                                         "VALUES (3)")));
    QCOMPARE(conn.scalar(QStringLiteral("SELECT SUM(x) FROM T1")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TstConnection)
#include "tst_connection.moc"
