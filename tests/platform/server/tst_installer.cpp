#include "db/Connection.h"
#include "db/Error.h"
#include "server/Installer.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

using fixtures::Documents;
using fixtures::TestDatabase;

// The installer and the views it creates.
class TstInstaller : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void everyTableIsThere();
    void failedInstallLeavesNothing();
    void currentStock();
    void accountsView();
    void masterColumnsTheWindowsRead_data();
    void masterColumnsTheWindowsRead();
    void oneDateWindowPerUser();
    void statementsSplit_data();
    void statementsSplit();
};

void TstInstaller::everyTableIsThere() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    for (const char* table : {"Areas",
                              "Staff",
                              "Branches",
                              "Products",
                              "Sectors",
                              "Parts",
                              "Parties",
                              "Accounts",
                              "PartnershipProfitHeader",
                              "PartnershipProfitBody",
                              "Users",
                              "InstallmentBalances",
                              "InsCustomerHeader",
                              "InsCustomerBody",
                              "TempProduct",
                              "ConvertArea",
                              "PreviousBalances",
                              "Tempinscustomerheader",
                              "TempinscustomerBody",
                              "RecoveryHeader",
                              "RecoveryBody",
                              "ConcessionHeader",
                              "ConcessionBody",
                              "ReturnHeader",
                              "ReturnBody",
                              "ReturnProducts",
                              "GatePassHeader",
                              "GatePassBody",
                              "StockInHeader",
                              "StockInBody",
                              "StockOutHeader",
                              "StockOutBody",
                              "StockInDetailHeader",
                              "StockInDetailBody",
                              "vuAccounts",
                              "VuCurrentStock",
                              "VuProductStock"})
        QCOMPARE(tdb.connection()
                     .execute(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                     .recordCount(),
                 1);
    // The conversion copies whole rows: the copy has the header's columns.
    QCOMPARE(
        tdb.connection()
            .execute(QStringLiteral("SELECT * FROM Tempinscustomerheader"))
            .columnNames(),
        tdb.connection().execute(QStringLiteral("SELECT * FROM InsCustomerHeader")).columnNames());
}

void TstInstaller::failedInstallLeavesNothing() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    auto& conn = tdb.connection();
    conn.execute(QStringLiteral("DROP VIEW VuCurrentStock"));
    conn.execute(QStringLiteral("DROP VIEW VuProductStock"));
    conn.execute(QStringLiteral("DROP TABLE StockInDetailBody"));
    conn.execute(QStringLiteral("DROP TABLE GatePassBody"));
    QVERIFY_THROWS_EXCEPTION(db::Error, server::Installer::install(conn));
    QVERIFY(!conn.inTransaction());
    // Installing over what is there fails at once: nothing was created.
    QVERIFY_THROWS_EXCEPTION(db::Error, conn.execute(QStringLiteral("SELECT * FROM GatePassBody")));
}

void TstInstaller::currentStock() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    Documents::addStockOut(conn, 1, QDate(2024, 2, 1), 1, {{QStringLiteral("102"), 1, 6000}});
    Documents::addGatePass(conn, 1, QDate(2024, 2, 2), 1, QStringLiteral("K12"),
                           QStringLiteral("D01"), {{QStringLiteral("101"), 3, 2, 1}});
    // Received by R02 of branch 2: two units of 101, none of 102 there before.
    Documents::addStockInDetail(
        conn, 1, QDate(2024, 2, 3), QStringLiteral("r02"),
        {{QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("C1")},
         {QStringLiteral("101"), QStringLiteral("E2"), QStringLiteral("C2")},
         {QStringLiteral("102"), QStringLiteral("E3"), QString()}});
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT ProductID, BranchCode, Stock, ProductName FROM VuCurrentStock "
                       "ORDER BY BranchCode, ProductID"));
    QStringList got;
    for (int r = 0; r < rs.rowCount(); ++r)
        got << QStringLiteral("%1/%2=%3")
                   .arg(rs.value(r, 1).toInt())
                   .arg(rs.value(r, 0).toString())
                   .arg(rs.value(r, 2).toDouble());
    // Branch 1: 101 received 10, 3 out and 1 new back; 102 received 5, 1 issued.
    QCOMPARE(got, (QStringList{QStringLiteral("1/101=8"), QStringLiteral("1/102=4"),
                               QStringLiteral("2/101=6"), QStringLiteral("2/102=1"),
                               QStringLiteral("2/103=7")}));
    QCOMPARE(rs.value(0, 3).toString(), fixtures::MasterData::productName(QStringLiteral("101")));

    // The whole stock of a product is its stock in every branch.
    const db::Recordset whole = conn.execute(QStringLiteral(
        "SELECT ProductID, Stock, ProductName FROM VuProductStock ORDER BY ProductID"));
    QStringList sums;
    for (int r = 0; r < whole.rowCount(); ++r)
        sums << QStringLiteral("%1=%2")
                    .arg(whole.value(r, 0).toString())
                    .arg(whole.value(r, 1).toDouble());
    QCOMPARE(sums, (QStringList{QStringLiteral("101=14"), QStringLiteral("102=5"),
                                QStringLiteral("103=7")}));
    QCOMPARE(whole.value(0, 2).toString(),
             fixtures::MasterData::productName(QStringLiteral("101")));
}

void TstInstaller::accountsView() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    const db::Recordset rs = tdb.connection().execute(
        QStringLiteral("SELECT AccountNo, AccountName FROM vuAccounts WHERE AccountNo = ?"),
        {QStringLiteral("1001")});
    QCOMPARE(rs.recordCount(), 1);
}

// The columns of the master tables and views that the windows of every
// library read, whether or not a window of this one does yet.
void TstInstaller::masterColumnsTheWindowsRead_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    QTest::newRow("Staff") << QStringLiteral("Staff")
                           << QStringLiteral("StaffID, Name, FName, Designation, Address, "
                                             "BranchCode, FieldWorker, Machenic, Frenchiser, "
                                             "BasicSalary, GPFund, KFFund, Advance");
    QTest::newRow("Areas") << QStringLiteral("Areas")
                           << QStringLiteral("AreaCode, AreaName, BranchCode");
    QTest::newRow("Branches") << QStringLiteral("Branches")
                              << QStringLiteral("BranchCode, BranchName");
    QTest::newRow("Products") << QStringLiteral("Products")
                              << QStringLiteral("ProductID, ProductName, PurchaseRate, GroupID");
    QTest::newRow("Sectors") << QStringLiteral("Sectors") << QStringLiteral("SectorID, SectorName");
    QTest::newRow("Parts") << QStringLiteral("Parts")
                           << QStringLiteral("PartID, PartName, PartRate");
    QTest::newRow("Accounts") << QStringLiteral("Accounts")
                              << QStringLiteral("AccountNo, AccountName");
    QTest::newRow("vuAccounts") << QStringLiteral("vuAccounts")
                                << QStringLiteral("AccountNo, AccountName");
    QTest::newRow("VuCurrentStock") << QStringLiteral("VuCurrentStock")
                                    << QStringLiteral("ProductID, ProductName, Stock, BranchCode");
    QTest::newRow("Users") << QStringLiteral("Users") << QStringLiteral("UserNo, FromDate, ToDate");
}

void TstInstaller::masterColumnsTheWindowsRead() {
    QFETCH(QString, table);
    QFETCH(QString, columns);
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend, TestDatabase::Storage::Memory, false);
    const db::Recordset rs =
        tdb.connection().execute(QStringLiteral("SELECT %1 FROM %2").arg(columns, table));
    QCOMPARE(rs.columnNames().size(), columns.count(u',') + 1);
}

void TstInstaller::oneDateWindowPerUser() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend); // user 1 has a window
    QVERIFY_THROWS_EXCEPTION(
        db::Error, tdb.connection().execute(
                       QStringLiteral("INSERT INTO Users (UserNo, FromDate) VALUES (1, ?)"),
                       {QDate(2025, 1, 1)}));
}

void TstInstaller::statementsSplit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("two") << "CREATE TABLE a (x INTEGER);\nCREATE TABLE b (y INTEGER);\n" << 2;
    QTest::newRow("semicolon in comment") << "-- one; two\nCREATE TABLE a (x INTEGER);" << 1;
    QTest::newRow("semicolon in literal") << "CREATE TABLE a (x TEXT DEFAULT ';');" << 1;
    QTest::newRow("blank") << "  \n-- nothing\n" << 0;
}

void TstInstaller::statementsSplit() {
    QFETCH_GLOBAL(db::Backend, backend);
    if (backend != db::Backend::Sqlite)
        QSKIP("plain text: one backend is enough");
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(server::Installer::statements(text).size(), count);
}

QTEST_GUILESS_MAIN(TstInstaller)
#include "tst_installer.moc"
