#include "closing/ClosingSample.h"
#include "closing/ClosingSteps.h"
#include "db/Connection.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

#include <map>

using closing::ClosingSample;
using closing::ClosingSteps;
using fixtures::ClosingDatabases;
using fixtures::RecordingSink;

// The stock, opening document and balance steps on the sample year.
class TstClosingSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanupTestCase() { m_shared.clear(); }

    void valuation_data();
    void valuation();
    void valuedRowsCarryTheClosingDay();
    void lastPriceIsOneRowPerProduct();
    void stampOnTheClosingDay_data();
    void stampOnTheClosingDay();

    void openingDocuments_data();
    void openingDocuments();
    void rebuildWithoutStockLeavesNoDocuments();

    void openingBalances_data();
    void openingBalances();

    void failedStatementEndsItsStep_data();
    void failedStatementEndsItsStep();

private:
    // One sample database per backend and stage, made once: "valued" after
    // InsertStock, "rebuilt" after RebuildOpeningStock too, "balanced" after
    // InsertBalances.
    db::Connection& shared(db::Backend backend, const QString& stage);

    struct Shared {
        std::unique_ptr<ClosingDatabases> databases;
        std::unique_ptr<db::Connection> conn;
    };
    std::map<std::pair<db::Backend, QString>, Shared> m_shared;
};

namespace {

const QDate Closing = ClosingSample::closingDate();

// A null organisation or store matches only null.
QString matching(const char* column, const QVariant& value) {
    return value.isNull() ? QStringLiteral("%1 IS NULL").arg(QLatin1String(column))
                          : QStringLiteral("%1 = ?").arg(QLatin1String(column));
}

db::Params nonNull(std::initializer_list<QVariant> values) {
    db::Params out;
    for (const QVariant& v : values)
        if (!v.isNull())
            out << v;
    return out;
}

// Every field of every row, as numbers.
QList<double> numbers(const db::Recordset& rs) {
    QList<double> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < rs.columnCount(); ++c)
            out << rs.value(r, c).toDouble();
    return out;
}

int count(db::Connection& conn, const QString& table) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

} // namespace

db::Connection& TstClosingSteps::shared(db::Backend backend, const QString& stage) {
    Shared& s = m_shared[{backend, stage}];
    if (!s.conn) {
        s.databases = std::make_unique<ClosingDatabases>(backend);
        s.conn = s.databases->openCurrent();
        RecordingSink sink;
        ClosingSteps steps(*s.conn, Closing, sink);
        if (stage == QLatin1String("balanced")) {
            steps.InsertBalances();
        } else {
            steps.InsertStock();
            if (stage == QLatin1String("rebuilt"))
                steps.RebuildOpeningStock();
        }
        if (!sink.failures.isEmpty())
            qFatal("the %s steps failed: %s", qPrintable(stage), qPrintable(sink.failures.first()));
    }
    return *s.conn;
}

void TstClosingSteps::valuation_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("store");
    QTest::addColumn<QVariant>("organisation");
    QTest::addColumn<int>("session");
    QTest::addColumn<QVariant>("qty"); // null: no row
    QTest::addColumn<double>("price");
    const QVariant one(1);
    const auto row = [&](const char* name, const char* product, double qty, double price = 10,
                         int store = 1, const QVariant& organisation = QVariant(1),
                         int session = 1) {
        QTest::newRow(name) << QString::fromLatin1(product) << store << organisation << session
                            << QVariant(qty) << price;
    };
    row("opening stock, whatever its dates", "OPN", 12);
    row("sale with packs and bonus", "SAL", -10);
    row("sale union used", "SUU", -10);
    row("sale return with packs and bonus", "SRT", 10);
    row("sale return union used", "SRU", 10);
    row("purchase with packs and bonus", "PUR", 10, 7);
    row("purchase return without its bonus", "PRT", -10);
    row("adjustment over less under", "ADJ", 2);
    row("transfer out of its store", "TRF", -5);
    row("transfer into its store", "TRF", 5, 10, 2);
    row("manufactured", "MFP", 10);
    row("manufacture used", "MFU", -10);
    row("manufacture return", "MRT", -10);
    row("manufacture return used", "MRU", 10);
    row("production in", "PIN", -10);
    row("production out", "POU", 10);
    row("wastage", "WST", -10);
    row("lift invoice", "LFT", -10);
    row("last of the day's last purchase", "LPR", 4, 12.5);
    row("null quantities", "NUL", -6);
    row("session 1", "SES", 3);
    row("session 2", "SES", 4, 10, 1, one, 2);
    row("second organisation", "OR2", 6, 10, 2, QVariant(2));
    row("no organisation", "NOR", 4, 10, 3, QVariant());
    const auto none = [&](const char* name, const char* product) {
        QTest::newRow(name) << QString::fromLatin1(product) << 1 << one << 1 << QVariant() << 0.0;
    };
    none("net zero", "NZ0");
    none("missing from products", "X99");
}

void TstClosingSteps::valuation() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, product);
    QFETCH(int, store);
    QFETCH(QVariant, organisation);
    QFETCH(int, session);
    QFETCH(QVariant, qty);
    QFETCH(double, price);
    db::Connection& conn = shared(backend, QStringLiteral("valued"));
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT QtyLoose, PurPrice, Amount FROM TempOpeningStock "
                                    "WHERE ProductID = ? AND StoreID = ? AND SessionID = ? AND %1")
                         .arg(matching("OrganizationID", organisation)),
                     db::Params{product, store, session} + nonNull({organisation}));
    const QList<double> expected =
        qty.isNull() ? QList<double>{}
                     : QList<double>{qty.toDouble(), price, qty.toDouble() * price};
    QCOMPARE(numbers(rs), expected);
}

void TstClosingSteps::valuedRowsCarryTheClosingDay() {
    FIXTURE_BACKEND(backend);
    db::Connection& conn = shared(backend, QStringLiteral("valued"));
    QCOMPARE(count(conn, QStringLiteral("TempOpeningStock")), 24);
    const db::Recordset odd =
        conn.execute(QStringLiteral("SELECT ProductID FROM TempOpeningStock WHERE "
                                    "OpeningID <> 1 OR "
                                    "Multiplier <> 1 OR OpeningDate <> ? OR "
                                    "PackingID IS NOT NULL OR "
                                    "QtyPack IS NOT NULL OR BatchNo IS NOT NULL "
                                    "OR ExpiryDate IS NOT NULL"),
                     {Closing});
    QCOMPARE(odd.recordCount(), 0);

    // Discounts: summed, and a percentage of the amount only where
    // the product has a last price.
    const auto discounts = [&](const char* product) {
        const db::Recordset rs = conn.execute(QStringLiteral("SELECT DiscPC, DiscVal, DiscPer FROM "
                                                             "TempOpeningStock "
                                                             "WHERE ProductID = ?"),
                                              {QLatin1String(product)});
        return QList<double>{rs.value(0, 0).toDouble(), rs.value(0, 1).toDouble(),
                             rs.value(0, 2).toDouble()};
    };
    QCOMPARE(discounts("PUR"), (QList<double>{1, 7, 10}));
    QCOMPARE(discounts("SAL"), (QList<double>{0.5, 3, 0}));
}

void TstClosingSteps::lastPriceIsOneRowPerProduct() {
    FIXTURE_BACKEND(backend);
    db::Connection& conn = shared(backend, QStringLiteral("valued"));
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT productid, COUNT(*), MAX(price) FROM TempPurchase "
                                    "GROUP BY productid ORDER BY productid"));
    QStringList prices;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QCOMPARE(rs.value(r, 1).toInt(), 1);
        prices << QStringLiteral("%1 %2")
                      .arg(rs.value(r, 0).toString())
                      .arg(rs.value(r, 2).toDouble());
    }
    // Purchases after the closing day's first moment do not count.
    QCOMPARE(prices, (QStringList{QStringLiteral("H01 5"), QStringLiteral("H02 6"),
                                  QStringLiteral("LPR 12.5"), QStringLiteral("NZ0 9"),
                                  QStringLiteral("PUR 7"), QStringLiteral("X99 3")}));
}

void TstClosingSteps::stampOnTheClosingDay_data() {
    QTest::addColumn<QDateTime>("stamp");
    QTest::addColumn<double>("qty");
    QTest::newRow("midnight") << QDateTime(Closing, QTime(0, 0)) << -10.0;
    QTest::newRow("a second after midnight") << QDateTime(Closing, QTime(0, 0, 1)) << 0.0;
    QTest::newRow("the day before, late") << QDateTime(Closing.addDays(-1), QTime(23, 59)) << -10.0;
}

// The sale of the closing day, moved to a moment of its own.
void TstClosingSteps::stampOnTheClosingDay() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDateTime, stamp);
    QFETCH(double, qty);
    ClosingDatabases databases(backend);
    const auto conn = databases.openCurrent();
    conn->execute(QStringLiteral("UPDATE SaleBody SET BillDate = ? "
                                 "WHERE ProductID = 'SAL' AND "
                                 "BillDate = ?"),
                  {stamp, Closing});
    conn->execute(QStringLiteral("UPDATE SaleHeader SET BillDate = ? WHERE BillDate = ?"),
                  {stamp, Closing});
    RecordingSink sink;
    QVERIFY(ClosingSteps(*conn, Closing, sink).InsertStock());
    QCOMPARE(conn->scalar(QStringLiteral("SELECT COALESCE(SUM(QtyLoose), 0) FROM "
                                         "TempOpeningStock WHERE ProductID = 'SAL'"))
                 .toDouble(),
             qty);
}

void TstClosingSteps::openingDocuments_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("store");
    QTest::addColumn<QVariant>("organisation");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("total");
    // Store 1 holds every kind's product: (12 - 10 - 10 + 10 + 10 -
    // 10 + 2 - 5 + 10 - 10 - 10 + 10 - 10 + 10 - 10 - 10 - 6 + 3 + 4)
    // at 10, PUR's 10 at 7 and LPR's 4 at 12.5.
    QTest::newRow("store 1") << 1 << 1 << QVariant(1) << 21 << -200.0 + 70 + 50;
    QTest::newRow("store 2, organisation 1") << 2 << 2 << QVariant(1) << 1 << 50.0;
    QTest::newRow("store 2, organisation 2") << 3 << 2 << QVariant(2) << 1 << 60.0;
    QTest::newRow("store 3, no organisation") << 4 << 3 << QVariant() << 1 << 40.0;
}

void TstClosingSteps::openingDocuments() {
    FIXTURE_BACKEND(backend);
    QFETCH(int, number);
    QFETCH(int, store);
    QFETCH(QVariant, organisation);
    QFETCH(int, lines);
    QFETCH(double, total);
    db::Connection& conn = shared(backend, QStringLiteral("rebuilt"));
    QCOMPARE(count(conn, QStringLiteral("OpeningInvoiceHeader")), 4);
    QCOMPARE(count(conn, QStringLiteral("TempOpeningStock")), 0);

    const db::Recordset header =
        conn.execute(QStringLiteral("SELECT TotalAmount, Description, UserNo, "
                                    "SessionID, OpeningDate, "
                                    "ServerEntry FROM OpeningInvoiceHeader WHERE "
                                    "OpeningID = ? AND "
                                    "StoreID = ? AND %1")
                         .arg(matching("OrganizationID", organisation)),
                     db::Params{number, store} + nonNull({organisation}));
    QCOMPARE(header.recordCount(), 1);
    QCOMPARE(header.value(0, 0).toDouble(), total);
    QCOMPARE(header.value(0, 1).toString(), QStringLiteral("Closing"));
    QCOMPARE(header.value(0, 2).toInt(), 1);
    QVERIFY(header.value(0, 3).isNull());
    QCOMPARE(header.value(0, 4).toDate(), Closing);
    QVERIFY(!header.value(0, 5).isNull());

    // The document's lines are its store's and organisation's, and
    // only they.
    const db::Recordset own =
        conn.execute(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Amount), 0) "
                                    "FROM OpeningStock "
                                    "WHERE OpeningID = ? AND StoreID = ? AND %1")
                         .arg(matching("OrganizationID", organisation)),
                     db::Params{number, store} + nonNull({organisation}));
    QCOMPARE(own.value(0, 0).toInt(), lines);
    QCOMPARE(own.value(0, 1).toDouble(), total);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM OpeningStock "
                                        "WHERE OpeningID = ?"),
                         {number})
                 .toInt(),
             lines);
}

void TstClosingSteps::rebuildWithoutStockLeavesNoDocuments() {
    FIXTURE_BACKEND(backend);
    ClosingDatabases databases(backend);
    const auto conn = databases.openCurrent();
    RecordingSink sink;
    QVERIFY(ClosingSteps(*conn, Closing, sink).RebuildOpeningStock());
    QCOMPARE(count(*conn, QStringLiteral("OpeningStock")), 0);
    QCOMPARE(count(*conn, QStringLiteral("OpeningInvoiceHeader")), 0);
    QCOMPARE(sink.progressed, QStringList{QStringLiteral("Processing Delete Stock")});
}

void TstClosingSteps::openingBalances_data() {
    QTest::addColumn<int>("organisation");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QVariant>("debit"); // null: no row
    QTest::addColumn<double>("credit");
    QTest::newRow("Dr from opening and journal") << 1 << "A1" << QVariant(1500.0) << 0.0;
    QTest::newRow("Cr taken as its absolute value") << 1 << "A2" << QVariant(0.0) << 700.0;
    QTest::newRow("cash through debit, credit and advance vouchers")
        << 1 << "CASH" << QVariant(2000.0) << 0.0;
    QTest::newRow("Cr from receipts less an advance") << 1 << "A5" << QVariant(0.0) << 300.0;
    QTest::newRow("second organisation, Dr") << 2 << "A1" << QVariant(50.0) << 0.0;
    QTest::newRow("second organisation, Cr") << 2 << "CASH" << QVariant(0.0) << 50.0;
    QTest::newRow("not a detailed account") << 1 << "A3" << QVariant() << 0.0;
    QTest::newRow("no balance") << 1 << "A4" << QVariant() << 0.0;
}

void TstClosingSteps::openingBalances() {
    FIXTURE_BACKEND(backend);
    QFETCH(int, organisation);
    QFETCH(QString, account);
    QFETCH(QVariant, debit);
    QFETCH(double, credit);
    db::Connection& conn = shared(backend, QStringLiteral("balanced"));
    QCOMPARE(count(conn, QStringLiteral("OrganizationChartOfAccounts")), 6);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM OrganizationChartOfAccounts "
                                        "WHERE "
                                        "Narration = '' AND UserNo = 1 AND PLFlag = 0 AND "
                                        "BalFlag = 0"))
                 .toInt(),
             6);
    const db::Recordset rs = conn.execute(QStringLiteral("SELECT OpeningDebit, OpeningCredit FROM "
                                                         "OrganizationChartOfAccounts WHERE "
                                                         "OrganizationID = ? AND "
                                                         "AccountNo = ?"),
                                          {organisation, account});
    const QList<double> expected =
        debit.isNull() ? QList<double>{} : QList<double>{debit.toDouble(), credit};
    QCOMPARE(numbers(rs), expected);
}

void TstClosingSteps::failedStatementEndsItsStep_data() {
    QTest::addColumn<QString>("refusing"); // the table whose rows may not be deleted
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("unchanged"); // tables left as they were
    QTest::newRow("stock not emptied")
        << "TempOpeningStock"
        << "InsertStock" << QStringList{QStringLiteral("TempOpeningStock")};
    QTest::newRow("opening lines not emptied")
        << "OpeningStock"
        << "RebuildOpeningStock"
        << QStringList{QStringLiteral("OpeningStock"), QStringLiteral("OpeningInvoiceHeader"),
                       QStringLiteral("TempOpeningStock")};
    QTest::newRow("stock not emptied after the documents")
        << "TempOpeningStock"
        << "RebuildOpeningStock" << QStringList{QStringLiteral("TempOpeningStock")};
    QTest::newRow("balances not emptied")
        << "OrganizationChartOfAccounts"
        << "InsertBalances" << QStringList{QStringLiteral("OrganizationChartOfAccounts")};
}

// A step never adds rows to a table it could not empty: it ends at
// the failed statement, and says so.
void TstClosingSteps::failedStatementEndsItsStep() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, refusing);
    QFETCH(QString, step);
    QFETCH(QStringList, unchanged);
    ClosingDatabases databases(backend);
    const auto conn = databases.openCurrent();
    RecordingSink sink;
    ClosingSteps steps(*conn, Closing, sink);
    QVERIFY(steps.InsertStock());
    if (backend == db::Backend::Postgres) {
        conn->execute(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE "
                                     "plpgsql "
                                     "AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        conn->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 FOR EACH "
                                     "STATEMENT EXECUTE FUNCTION refuse()")
                          .arg(refusing));
    } else {
        conn->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE "
                                     "DELETE ON %1 BEGIN SELECT "
                                     "RAISE(ABORT, 'refused'); END")
                          .arg(refusing));
    }
    std::map<QString, int> before;
    for (const QString& table : unchanged)
        before[table] = count(*conn, table);

    const bool done = step == QLatin1String("InsertStock")           ? steps.InsertStock()
                      : step == QLatin1String("RebuildOpeningStock") ? steps.RebuildOpeningStock()
                                                                     : steps.InsertBalances();
    QVERIFY(!done);
    QCOMPARE(sink.failures.size(), 1);
    QVERIFY2(sink.failures.first().contains(QLatin1String("refused")),
             qPrintable(sink.failures.first()));
    for (const QString& table : unchanged)
        QCOMPARE(count(*conn, table), before[table]);
}

QTEST_GUILESS_MAIN(TstClosingSteps)
#include "tst_closingsteps.moc"
