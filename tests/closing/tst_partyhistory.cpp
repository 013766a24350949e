#include "closing/ClosingSample.h"
#include "closing/ClosingSteps.h"
#include "db/Connection.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/ClosingRows.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QTest>

#include <map>

using closing::ClosingSample;
using closing::ClosingSteps;
using fixtures::ClosingDatabases;
using fixtures::historyRows;
using fixtures::RecordingSink;

// The customer and vendor history built on the sample year: which documents
// and lines each party and product keeps, and a build that fails.
class TstPartyHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanupTestCase() { m_shared.clear(); }

    void latestThreeKept_data();
    void latestThreeKept();
    void documentsAndLinesAgree();
    void progressCountsTheGroups();
    void failedBuildKeepsTheHistory_data();
    void failedBuildKeepsTheHistory();

private:
    // One database per backend with both histories built once.
    struct Shared {
        std::unique_ptr<ClosingDatabases> databases;
        std::unique_ptr<db::Connection> conn;
        RecordingSink vendors;
        RecordingSink customers;
    };
    Shared& shared(db::Backend backend);
    std::map<db::Backend, Shared> m_shared;
};

namespace {

const QDate Closing = ClosingSample::closingDate();

// Sales beside the sample's: customer C04 buys H03 on five bills, three of
// them on 2 March, so that bills of one day compete for the last places;
// C03, whose April bill has no organisation, buys NOR in organisation 1.
void moreSales(db::Connection& conn) {
    const auto bill = [&](int id, const QDate& day, const char* customer, const char* product,
                          const QVariant& organisation) {
        conn.execute(QStringLiteral("INSERT INTO SaleHeader (SID, BillID, BillDate, CustomerID, "
                                    "StoreID, OrganizationID, TotalAmount) "
                                    "VALUES (?, ?, ?, ?, 1, ?, ?)"),
                     {id, id, day, QLatin1String(customer), organisation, 10.0 * id});
        conn.execute(QStringLiteral("INSERT INTO SaleBody (SID, BillID, BillDate, ProductID, Qty) "
                                    "VALUES (?, ?, ?, ?, 1)"),
                     {id, id, day, QLatin1String(product)});
    };
    for (const auto& [id, day] : {std::pair{101, 1}, {102, 2}, {103, 2}, {104, 2}, {105, 3}})
        bill(id, QDate(2025, 3, day), "C04", "H03", 1);
    bill(106, QDate(2025, 5, 1), "C03", "NOR", 1);
}

QList<int> numbers(db::Connection& conn, const QString& sql, const db::Params& params) {
    const db::Recordset rs = conn.execute(sql, params);
    QList<int> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.value(r, 0).toInt();
    return out;
}

bool isVendor(const QString& party) {
    return party.startsWith(u'V');
}

} // namespace

TstPartyHistory::Shared& TstPartyHistory::shared(db::Backend backend) {
    Shared& s = m_shared[backend];
    if (!s.conn) {
        s.databases = std::make_unique<ClosingDatabases>(backend);
        s.conn = s.databases->openCurrent();
        moreSales(*s.conn);
        const bool built = ClosingSteps(*s.conn, Closing, s.vendors).BuildVendorHistory() &&
                           ClosingSteps(*s.conn, Closing, s.customers).BuildCustomerHistory();
        if (!built)
            qFatal("the history was not built: %s",
                   qPrintable((s.vendors.messages + s.customers.messages).join(u' ')));
    }
    return s;
}

void TstPartyHistory::latestThreeKept_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QList<int>>("documents"); // the party's, once each
    QTest::addColumn<QList<int>>("lines");     // the party's of the product, latest first
    using L = QList<int>;
    // C01: bills 1, 4, 5 and 6 of other products; H01 bought on bills 8 to
    // 11 (1 to 4 March) and at 10:00 on the closing date (15).
    const L c01{1, 4, 5, 6, 9, 10, 11};
    QTest::newRow("the three latest of four") << "C01"
                                              << "H01" << c01 << L{11, 10, 9};
    QTest::newRow("a product bought once") << "C01"
                                           << "NZ0" << c01 << L{5};
    QTest::newRow("ties on the date go by the bill number")
        << "C04"
        << "H03" << L{103, 104, 105} << L{105, 104, 103};
    QTest::newRow("a bill's two lines count twice, its header once") << "C02"
                                                                     << "H01" << L{13} << L{13, 13};
    QTest::newRow("the same bill for another product") << "C02"
                                                       << "H02" << L{13} << L{13};
    // The group without organisation takes the lines of every one; the
    // organisation's own group takes its line again.
    QTest::newRow("no organisation") << "C03"
                                     << "NOR" << L{7, 106} << L{106, 106, 7};
    QTest::newRow("customer 621 gets none") << "621"
                                            << "H01" << L{} << L{};
    QTest::newRow("vendor: the three latest") << "V01"
                                              << "H01" << L{1, 10, 11, 32, 33, 34} << L{34, 33, 32};
    QTest::newRow("vendor: a purchase's two lines count twice")
        << "V02"
        << "LPR" << L{20, 21, 35} << L{21, 21, 20};
}

void TstPartyHistory::latestThreeKept() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, party);
    QFETCH(QString, product);
    QFETCH(QList<int>, documents);
    QFETCH(QList<int>, lines);
    db::Connection& conn = *shared(backend).conn;
    const bool vendor = isVendor(party);
    QCOMPARE(numbers(conn,
                     vendor ? QStringLiteral("SELECT PurID FROM PurchaseHeaderHistory WHERE "
                                             "VendorID = ? ORDER BY PurID")
                            : QStringLiteral("SELECT BillID FROM SaleHeaderHistory WHERE "
                                             "CustomerID = ? ORDER BY BillID"),
                     {party}),
             documents);
    QCOMPARE(numbers(conn,
                     vendor ? QStringLiteral("SELECT l.PurID FROM purchasebodyHistory l JOIN "
                                             "PurchaseHeader h ON h.PurID = l.PurID WHERE "
                                             "h.VendorID = ? AND l.ProductID = ? "
                                             "ORDER BY l.PurID DESC")
                            : QStringLiteral("SELECT l.BillID FROM SalebodyHistory l JOIN "
                                             "SaleHeader h ON h.SID = l.SID WHERE "
                                             "h.CustomerID = ? AND l.ProductID = ? "
                                             "ORDER BY l.BillID DESC"),
                     {party, product}),
             lines);
}

// Each kept line has its document kept, and each kept document a line; the
// copies are their sources' rows; nothing after the closing date is kept.
void TstPartyHistory::documentsAndLinesAgree() {
    FIXTURE_BACKEND(backend);
    db::Connection& conn = *shared(backend).conn;
    for (const char* sql :
         {"SELECT COUNT(*) FROM SalebodyHistory l WHERE NOT EXISTS (SELECT 1 FROM "
          "SaleHeaderHistory h WHERE h.BillID = l.BillID AND h.BillDate = l.BillDate)",
          "SELECT COUNT(*) FROM SaleHeaderHistory h WHERE NOT EXISTS (SELECT 1 FROM "
          "SalebodyHistory l WHERE h.BillID = l.BillID AND h.BillDate = l.BillDate)",
          "SELECT COUNT(*) FROM purchasebodyHistory l WHERE NOT EXISTS (SELECT 1 FROM "
          "PurchaseHeaderHistory h WHERE h.PurID = l.PurID AND h.PurchaseDate = l.PurchaseDate)",
          "SELECT COUNT(*) FROM PurchaseHeaderHistory h WHERE NOT EXISTS (SELECT 1 FROM "
          "purchasebodyHistory l WHERE h.PurID = l.PurID AND h.PurchaseDate = l.PurchaseDate)",
          "SELECT COUNT(*) FROM SaleHeaderHistory x LEFT JOIN SaleHeader h ON h.SID = x.SID AND "
          "h.BillID = x.BillID AND h.BillDate = x.BillDate AND h.CustomerID = x.CustomerID AND "
          "h.TotalAmount = x.TotalAmount WHERE h.SID IS NULL",
          "SELECT COUNT(*) FROM SalebodyHistory x LEFT JOIN SaleBody l ON l.SerialNo = "
          "x.SerialNo AND l.BillID = x.BillID AND l.ProductID = x.ProductID AND COALESCE(l.Qty, "
          "-1) = COALESCE(x.Qty, -1) "
          "WHERE l.SerialNo IS NULL",
          "SELECT COUNT(*) FROM SaleHeaderHistory WHERE BillDate > ?",
          "SELECT COUNT(*) FROM PurchaseHeaderHistory WHERE PurchaseDate > ?"})
        QVERIFY2(conn.scalar(QLatin1String(sql),
                             QLatin1String(sql).contains(u'?') ? db::Params{Closing} : db::Params{})
                         .toInt() == 0,
                 sql);
}

// The counter shows each group done of all groups: the sale side's ten
// (organisation, customer, product) and the purchase side's eight.
void TstPartyHistory::progressCountsTheGroups() {
    FIXTURE_BACKEND(backend);
    const Shared& s = shared(backend);
    const auto counts = [](int groups) {
        QStringList out;
        for (int n = 1; n <= groups; ++n)
            out << QStringLiteral("%1 / %2").arg(n).arg(groups);
        return out;
    };
    QCOMPARE(s.customers.counted, counts(10));
    QCOMPARE(s.vendors.counted, counts(8));
    QCOMPARE(s.customers.progressed, (QStringList{QStringLiteral("Processing Customer History"),
                                                  QStringLiteral("Customer History Completed")}));
    QCOMPARE(s.vendors.progressed, (QStringList{QStringLiteral("Processing Vendor History"),
                                                QStringLiteral("Vendor History Completed")}));
    QCOMPARE(s.customers.messages + s.vendors.messages + s.customers.failures, QStringList{});
}

void TstPartyHistory::failedBuildKeepsTheHistory_data() {
    QTest::addColumn<bool>("vendor");
    QTest::addColumn<QString>("lines"); // the table that goes in the middle of the build
    QTest::newRow("customers") << false << "SaleBody";
    QTest::newRow("vendors") << true << "PurchaseBody";
}

// The lines table goes away after the second group: the build fails at the
// third, tells the user, and the history kept before stays as it was.
void TstPartyHistory::failedBuildKeepsTheHistory() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, vendor);
    QFETCH(QString, lines);
    ClosingDatabases databases(backend);
    const auto conn = databases.openCurrent();
    const auto build = [&](RecordingSink& sink) {
        ClosingSteps steps(*conn, Closing, sink);
        return vendor ? steps.BuildVendorHistory() : steps.BuildCustomerHistory();
    };
    RecordingSink first;
    QVERIFY(build(first));
    const QStringList kept = historyRows(*conn);
    // A later bill of the same day, which a whole build would keep.
    moreSales(*conn);

    RecordingSink sink;
    sink.whenCounted = [&](const QString& counted) {
        if (counted.startsWith(QLatin1String("2 /")))
            databases.openCurrent()->execute(
                QStringLiteral("ALTER TABLE %1 RENAME TO GoneLines").arg(lines));
    };
    QVERIFY(!build(sink));
    QCOMPARE(sink.counted.size(), 2);
    QCOMPARE(sink.messages.size(), 1);
    if (vendor) {
        QCOMPARE(sink.messages.first(), QStringLiteral("Error SubVendorHistroy"));
    } else {
        const QString prefix = QStringLiteral("Error SubCustomerHistory(");
        QVERIFY2(sink.messages.first().startsWith(prefix) &&
                     sink.messages.first().size() > prefix.size(),
                 qPrintable(sink.messages.first()));
    }
    QCOMPARE(sink.progressed.size(), 1);
    QCOMPARE(sink.failures, QStringList{});
    QCOMPARE(historyRows(*conn), kept);
}

QTEST_GUILESS_MAIN(TstPartyHistory)
#include "tst_partyhistory.moc"
