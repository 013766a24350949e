#include "db/Connection.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

using fixtures::Documents;
using fixtures::TestDatabase;

// The server's functions and procedure, called the same way on both
// backends, on an account that was converted and then paid, conceded and
// partly returned.
class TstRoutines : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void currentBalance_data();
    void currentBalance();
    void balanceInAListIsOneQuery();
    void productsInLineOrder();
    void customerOfUnit_data();
    void customerOfUnit();
    void installmentBalancesPerConnection();
    void accountStatesPerConnection();
    void recoveryCardsPerConnection();
    void rowsStampedWithATime_data();
    void rowsStampedWithATime();

private:
    // K12 45 paid 10,000, then converted into M03 7, which was paid 5,000,
    // conceded 2,000 and credited 1,000 for a return. K12 46 is untouched.
    static void history(db::Connection& conn);
};

void TstRoutines::history(db::Connection& conn) {
    Documents::addAccount(
        conn, {QStringLiteral("K12"),
               QStringLiteral("45"),
               fixtures::glyphs("\xC7\xD3\xE1\xE3"),
               QDate(2024, 1, 10),
               {{QStringLiteral("101"), 120000, 1, QStringLiteral("E1"), QStringLiteral("C1")},
                {QStringLiteral("102"), 8500, 2, QStringLiteral("E2"), {}}}});
    Documents::addAccount(conn, {QStringLiteral("K12"),
                                 QStringLiteral("46"),
                                 fixtures::glyphs("\xDA\xE1\xED"),
                                 QDate(2024, 1, 11),
                                 {{QStringLiteral("103"), 45000, 1, {}, {}}}});
    Documents::addRecovery(conn, 1, QDate(2024, 2, 1), QStringLiteral("K12"), QStringLiteral("W01"),
                           {{QStringLiteral("K12 45"), 1, 10000}});
    Documents::convertAccount(conn, QStringLiteral("K12 45"), QStringLiteral("M03"),
                              QStringLiteral("7"), 10000, QDate(2024, 3, 1));
    Documents::addRecovery(conn, 2, QDate(2024, 4, 1), QStringLiteral("M03"), QStringLiteral("W01"),
                           {{QStringLiteral("M03 7"), 2, 5000}});
    Documents::addConcession(conn, 1, QDate(2024, 5, 1), QStringLiteral("M03"),
                             {{QStringLiteral("M03 7"), 2000, {}}});
    Documents::addReturn(conn, 1, QDate(2024, 6, 1), QStringLiteral("M03"),
                         {{QStringLiteral("M03 7"), 1000, {}}});
}

void TstRoutines::currentBalance_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QVariant>("balance");
    QTest::newRow("converted into") << "M03 7" << QVariant(119000.0);
    QTest::newRow("code in any case") << "m03 7" << QVariant(119000.0);
    // The new account's total less the carried amount is what the old one
    // still owed.
    QTest::newRow("converted from") << "K12 45" << QVariant(127000.0);
    QTest::newRow("untouched") << "K12 46" << QVariant(45000.0);
    QTest::newRow("no header") << "K12 99" << QVariant();
}

void TstRoutines::currentBalance() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, account);
    QFETCH(QVariant, balance);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    history(conn);
    const QVariant got = conn.scalar(QStringLiteral("SELECT FunCurrentBalance(?)"), {account});
    QCOMPARE(got.isNull(), balance.isNull());
    if (!balance.isNull())
        QCOMPARE(got.toDouble(), balance.toDouble());
}

void TstRoutines::balanceInAListIsOneQuery() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    history(conn);
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT InsCustomerID, FunCurrentBalance(InsCustomerID) AS Balance, "
                       "FunGetProduct(InsCustomerID) AS Products FROM InsCustomerHeader "
                       "WHERE AreaCode = ? ORDER BY InsCustomerID"),
        {QStringLiteral("k12")});
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.number(QStringLiteral("Balance")), 127000.0);
    QCOMPARE(rs.value(1, 1).toDouble(), 45000.0);
    QCOMPARE(rs.value(1, 2).toString(), fixtures::MasterData::productName(QStringLiteral("103")));
}

void TstRoutines::productsInLineOrder() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    // Lines entered 102 before 101: line order, not code order.
    Documents::addAccount(conn, {QStringLiteral("K13"),
                                 QStringLiteral("1"),
                                 {},
                                 QDate(2024, 1, 1),
                                 {{QStringLiteral("102"), 1, 1, {}, {}},
                                  {QStringLiteral("101"), 1, 1, {}, {}},
                                  {QStringLiteral("103"), 1, 1, {}, {}}}});
    Documents::addAccount(conn,
                          {QStringLiteral("K13"), QStringLiteral("2"), {}, QDate(2024, 1, 1), {}});
    using fixtures::MasterData;
    QCOMPARE(conn.scalar(QStringLiteral("SELECT FunGetProduct(?)"), {QStringLiteral("K13 1")})
                 .toString(),
             MasterData::productName(QStringLiteral("102")) + u',' +
                 MasterData::productName(QStringLiteral("101")) + u',' +
                 MasterData::productName(QStringLiteral("103")));
    QVERIFY(
        conn.scalar(QStringLiteral("SELECT FunGetProduct(?)"), {QStringLiteral("K13 2")}).isNull());
}

void TstRoutines::customerOfUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("accounts");
    // The converted account's lines sit on both: the newest comes first.
    QTest::newRow("engine") << QStringLiteral("E2")
                            << QStringList{QStringLiteral("M03 7"), QStringLiteral("K12 45")};
    QTest::newRow("chassis") << QStringLiteral("C1")
                             << QStringList{QStringLiteral("M03 7"), QStringLiteral("K12 45")};
    // The numbers are codes: typed in other letters they find the same.
    QTest::newRow("engine in other letters")
        << QStringLiteral("e2") << QStringList{QStringLiteral("M03 7"), QStringLiteral("K12 45")};
    QTest::newRow("unknown") << "E9" << QStringList{};
    QTest::newRow("empty matches no blank engine") << "" << QStringList{};
}

void TstRoutines::customerOfUnit() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, unit);
    QFETCH(QStringList, accounts);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    history(conn);
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT InsCustomerID FROM FunGetCustomer(?)"), {unit});
    QStringList got;
    for (int r = 0; r < rs.rowCount(); ++r)
        got << rs.value(r, rs.columnIndex(QStringLiteral("InsCustomerID"))).toString();
    QCOMPARE(got, accounts);
}

void TstRoutines::installmentBalancesPerConnection() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::File);
    auto& first = tdb.connection();
    history(first);
    auto second = tdb.openAnother();

    const QString read =
        QStringLiteral("SELECT Balance FROM InstallmentBalances WHERE InsCustomerID = ?");
    // Read once before the work table exists: the shared table, empty.
    QVERIFY(first.scalar(read, {QStringLiteral("M03 7")}).isNull());

    first.callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate(2024, 4, 15)});
    second->callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate(2024, 2, 15)});

    // As of 15 April: carried 10,000 and paid 5,000; the concession and the
    // return came later.
    QCOMPARE(first.scalar(read, {QStringLiteral("M03 7")}).toDouble(), 122000.0);
    // As of 15 February the new account had nothing against it yet.
    QCOMPARE(second->scalar(read, {QStringLiteral("M03 7")}).toDouble(), 137000.0);
    QCOMPARE(second->scalar(read, {QStringLiteral("K12 45")}).toDouble(), 127000.0);
    QCOMPARE(first.scalar(QStringLiteral("SELECT COUNT(*) FROM InstallmentBalances")).toInt(), 3);
    // Refilled, not added to.
    first.callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate(2024, 12, 31)});
    QCOMPARE(first.scalar(QStringLiteral("SELECT COUNT(*) FROM InstallmentBalances")).toInt(), 3);
    QCOMPARE(first.scalar(read, {QStringLiteral("M03 7")}).toDouble(), 119000.0);
    QCOMPARE(second->scalar(read, {QStringLiteral("M03 7")}).toDouble(), 137000.0);
    // Tools that look at the shared table find it untouched.
    auto third = tdb.openAnother();
    QCOMPARE(third->scalar(QStringLiteral("SELECT COUNT(*) FROM InstallmentBalances")).toInt(), 0);
}

// Each account sold by the date is current or closed as of it, by its
// balance then; each connection reads its own tables.
void TstRoutines::accountStatesPerConnection() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::File);
    auto& first = tdb.connection();
    history(first);
    Documents::addRecovery(first, 3, QDate(2024, 3, 15), QStringLiteral("K12"),
                           QStringLiteral("W01"), {{QStringLiteral("K12 46"), 3, 45000}});
    auto second = tdb.openAnother();
    const auto accounts = [](db::Connection& conn, const char* table) {
        const db::Recordset rs = conn.execute(
            QStringLiteral("SELECT AreaCode, InsCustomerID FROM %1 ORDER BY InsCustomerID")
                .arg(QLatin1String(table)));
        QStringList got;
        for (int r = 0; r < rs.rowCount(); ++r)
            got << rs.value(r, 0).toString() + u'/' + rs.value(r, 1).toString();
        return got;
    };
    for (const char* procedure : {"SPCurrentCustomers", "SPCloseCustomers"}) {
        first.callProcedure(QLatin1String(procedure), {QDate(2024, 4, 15)});
        second->callProcedure(QLatin1String(procedure), {QDate(2024, 1, 10)});
    }
    QCOMPARE(accounts(first, "CurrentCustomers"),
             QStringList({QStringLiteral("K12/K12 45"), QStringLiteral("M03/M03 7")}));
    QCOMPARE(accounts(first, "CloseCustomers"), QStringList{QStringLiteral("K12/K12 46")});
    // On the day of the first sale only that account (and the account it
    // became, which keeps its sale day) was sold.
    QCOMPARE(accounts(*second, "CurrentCustomers"),
             QStringList({QStringLiteral("K12/K12 45"), QStringLiteral("M03/M03 7")}));
    QCOMPARE(accounts(*second, "CloseCustomers"), QStringList{});
    // Refilled, not added to.
    first.callProcedure(QStringLiteral("SPCloseCustomers"), {QDate(2024, 4, 15)});
    QCOMPARE(accounts(first, "CloseCustomers"), QStringList{QStringLiteral("K12/K12 46")});
}

// The yearly recovery work table holds, for each connection, the year and
// the kind it last asked for, and nothing of another run.
void TstRoutines::recoveryCardsPerConnection() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::File);
    auto& first = tdb.connection();
    history(first);
    Documents::addRecovery(first, 3, QDate(2025, 1, 5), QStringLiteral("K12"),
                           QStringLiteral("W01"), {{QStringLiteral("K12 46"), 3, 700}});
    auto second = tdb.openAnother();
    // Each row as area, manager, branch and the months that hold an amount.
    const auto cards = [](db::Connection& conn) {
        const db::Recordset rs = conn.execute(
            QStringLiteral("SELECT * FROM TempRecoveryCards ORDER BY AreaCode, AMStaffID"));
        QStringList got;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const auto value = [&](const char* column) {
                return rs.value(r, rs.columnIndex(QLatin1String(column)));
            };
            QString row = QStringLiteral("%1 %2 %3")
                              .arg(value("AreaCode").toString(), value("AMStaffID").toString(),
                                   value("BranchCode").toString());
            for (const char* month : {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep",
                                      "oct", "nov", "dec", "Total"})
                if (value(month).toDouble() != 0)
                    row += QStringLiteral(" %1=%2")
                               .arg(QLatin1String(month))
                               .arg(value(month).toDouble());
            got << row;
        }
        return got;
    };
    first.callProcedure(QStringLiteral("SPRecoveryYearlyAreaWise"), {2024});
    second->callProcedure(QStringLiteral("SPRecoveryYearlyStaffWise"), {2025});
    // The receipts count in the area of their account, beside the area's
    // manager and branch.
    QCOMPARE(cards(first), QStringList({QStringLiteral("K12 AM1 1 feb=10000 Total=10000"),
                                        QStringLiteral("M03 AM2 2 apr=5000 Total=5000")}));
    QCOMPARE(cards(*second), QStringList{QStringLiteral(" AM1 1 jan=700 Total=700")});
    // Refilled, not added to: the other kind of another year.
    first.callProcedure(QStringLiteral("SPRecoveryYearlyStaffWise"), {2025});
    QCOMPARE(cards(first), cards(*second));
}

void TstRoutines::rowsStampedWithATime_data() {
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<double>("balance");
    // Each row moved to a time of its own day, the balance taken as of
    // that day: the row still counts.
    QTest::newRow("carried") << "UPDATE PreviousBalances SET PreviousDate = ?" << QDate(2024, 3, 1)
                             << 127000.0;
    QTest::newRow("collected") << "UPDATE RecoveryBody SET VoucherDate = ? WHERE VoucherID = 2"
                               << QDate(2024, 4, 1) << 122000.0;
    QTest::newRow("conceded") << "UPDATE ConcessionBody SET VoucherDate = ?" << QDate(2024, 5, 1)
                              << 120000.0;
    QTest::newRow("returned") << "UPDATE ReturnBody SET VoucherDate = ?" << QDate(2024, 6, 1)
                              << 119000.0;
}

void TstRoutines::rowsStampedWithATime() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, stamp);
    QFETCH(QDate, day);
    QFETCH(double, balance);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    history(conn);
    conn.execute(stamp, {QDateTime(day, QTime(17, 45, 10))});
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {day});
    QCOMPARE(conn.scalar(QStringLiteral("SELECT Balance FROM InstallmentBalances "
                                        "WHERE InsCustomerID = 'M03 7'"))
                 .toDouble(),
             balance);

    // An account sold at a time of the pay month's first day is open then.
    conn.execute(QStringLiteral("UPDATE InsCustomerHeader SET SaleDate = ? WHERE AreaCode = 'M03'"),
                 {QDateTime(day, QTime(9, 0))});
    conn.callProcedure(QStringLiteral("spRecoveryPrize"), {day, QStringLiteral("M03")});
    QCOMPARE(conn.scalar(QStringLiteral("SELECT Balance FROM InstallmentBalances "
                                        "WHERE InsCustomerID = 'M03 7'"))
                 .toDouble(),
             balance);
}

QTEST_GUILESS_MAIN(TstRoutines)
#include "tst_routines.moc"
