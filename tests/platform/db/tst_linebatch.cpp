#include "db/Connection.h"
#include "db/Error.h"
#include "db/LineBatch.h"
#include "db/Transaction.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"

#include <QSet>
#include <QTest>

using fixtures::Documents;
using fixtures::TestDatabase;

// A document's lines held on the client and written in one call, as every
// entry window saves them.
class TstLineBatch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void writesAddsChangesAndDeletesInOneCall();
    void serverKeysAreReadBack();
    void linesOfDifferentShapesInOneCall();
    void manyLinesEachKnowTheirOwnNumber();
    void rolledBackSaveCanBeRetried();
    void linesMoveToRenumberedDocument();
    void lineChangedByAnotherUserFailsTheBatch();
    void filterIsLocalAndWriteIgnoresIt();
};

namespace {

const QString kGateLines = QStringLiteral(
    "SELECT b.GatePassID, b.ProductID, b.OutNewProducts, p.ProductName FROM GatePassBody b "
    "JOIN Products p ON p.ProductID = b.ProductID WHERE b.GatePassID = ? ORDER BY b.ProductID");

db::LineBatch gateLines(db::Connection& conn, int id) {
    return db::LineBatch(conn, kGateLines, {id}, QStringLiteral("GatePassBody"),
                         {QStringLiteral("GatePassID"), QStringLiteral("ProductID")});
}

db::LineBatch receipts(db::Connection& conn, int voucher) {
    return db::LineBatch(
        conn, QStringLiteral("SELECT * FROM RecoveryBody WHERE VoucherID = ? ORDER BY serialno"),
        {voucher}, QStringLiteral("RecoveryBody"), {QStringLiteral("serialno")},
        QStringLiteral("serialno"));
}

void addReceipt(db::LineBatch& lines, int voucher, const QString& account, int receipt,
                double amount) {
    lines.addNew();
    lines.setValue(QStringLiteral("VoucherID"), voucher);
    lines.setValue(QStringLiteral("VoucherDate"), QDate(2024, 4, 1));
    lines.setValue(QStringLiteral("InsCustomerID"), account);
    lines.setValue(QStringLiteral("ReceiptNo"), receipt);
    lines.setValue(QStringLiteral("Amount"), amount);
}

} // namespace

void TstLineBatch::writesAddsChangesAndDeletesInOneCall() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    Documents::addGatePass(conn, 1, QDate(2024, 2, 1), 1, QStringLiteral("K12"),
                           QStringLiteral("D01"),
                           {{QStringLiteral("101"), 2}, {QStringLiteral("102"), 3}});
    db::LineBatch lines = gateLines(conn, 1);
    QCOMPARE(lines.recordCount(), 2);
    QCOMPARE(lines.text(QStringLiteral("ProductName")),
             fixtures::MasterData::productName(QStringLiteral("101")));
    lines.setValue(QStringLiteral("OutNewProducts"), 5); // 101
    lines.moveNext();
    lines.deleteCurrent(); // 102
    QCOMPARE(lines.recordCount(), 1);
    lines.addNew();
    lines.setValue(QStringLiteral("GatePassID"), 1);
    lines.setValue(QStringLiteral("ProductID"), QStringLiteral("103"));
    lines.setValue(QStringLiteral("OutNewProducts"), 1.5);
    QVERIFY(lines.hasChanges());
    // Nothing reaches the table before the batch is written.
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM GatePassBody")).toInt(), 2);
    {
        db::Transaction tx(conn);
        lines.updateBatch();
        tx.commit();
    }
    QVERIFY(!lines.hasChanges());
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT ProductID, OutNewProducts, ReturnNewProducts FROM "
                                    "GatePassBody ORDER BY ProductID"));
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.number(QStringLiteral("OutNewProducts")), 5.0);
    db::Recordset second = rs;
    second.moveNext();
    QCOMPARE(second.text(QStringLiteral("ProductID")), QStringLiteral("103"));
    QCOMPARE(second.number(QStringLiteral("OutNewProducts")), 1.5);
    // A field never set takes the column's default (here none: null).
    QVERIFY(second.isNull(QStringLiteral("ReturnNewProducts")));
}

void TstLineBatch::serverKeysAreReadBack() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::LineBatch lines = receipts(conn, 1);
    addReceipt(lines, 1, QStringLiteral("K12 1"), 11, 500);
    addReceipt(lines, 1, QStringLiteral("K12 1"), 12, 700);
    lines.updateBatch(); // outside a transaction: one of its own
    lines.moveFirst();
    const qint64 a = lines.integer(QStringLiteral("serialno"));
    lines.moveNext();
    const qint64 b = lines.integer(QStringLiteral("serialno"));
    QVERIFY(a > 0);
    QVERIFY(b > a);
    // The read-back key lets the line be changed by it.
    lines.setValue(QStringLiteral("Amount"), 750);
    lines.updateBatch();
    QCOMPARE(conn.scalar(QStringLiteral("SELECT Amount FROM RecoveryBody WHERE serialno = ?"), {b})
                 .toDouble(),
             750.0);
}

// Lines setting different fields, or read with a null where others hold a
// value, each write their own command in the same call.
void TstLineBatch::linesOfDifferentShapesInOneCall() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::LineBatch lines = receipts(conn, 1);
    addReceipt(lines, 1, QStringLiteral("K12 1"), 11, 500);
    lines.addNew(); // no amount: null
    lines.setValue(QStringLiteral("VoucherID"), 1);
    lines.setValue(QStringLiteral("ReceiptNo"), 12);
    addReceipt(lines, 1, QStringLiteral("K12 1"), 13, 700);
    lines.setValue(QStringLiteral("CardNo"), QStringLiteral("9"));
    addReceipt(lines, 1, QStringLiteral("K12 1"), 14, 800);
    lines.updateBatch();
    // The amount read as null and as a value, in turn.
    lines.setValueAll(QStringLiteral("Amount"), 900);
    lines.updateBatch();
    const db::Recordset rs =
        conn.execute(QStringLiteral("SELECT ReceiptNo, Amount, CardNo, InsCustomerID FROM "
                                    "RecoveryBody WHERE VoucherID = 1 ORDER BY ReceiptNo"));
    QCOMPARE(rs.recordCount(), 4);
    const QList<QVariant> cards = {{}, {}, QStringLiteral("9"), {}};
    const QList<bool> accounts = {true, false, true, true};
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(rs.value(r, 0).toInt(), 11 + r);
        QCOMPARE(rs.value(r, 1).toDouble(), 900.0);
        QCOMPARE(rs.value(r, 2).isNull(), cards.at(r).isNull());
        if (!cards.at(r).isNull())
            QCOMPARE(rs.value(r, 2).toString(), cards.at(r).toString());
        QCOMPARE(rs.value(r, 3).isNull(), !accounts.at(r));
    }
}

// More lines than one command writes, with a line of another shape among
// them: each line's number read back is its own row's.
void TstLineBatch::manyLinesEachKnowTheirOwnNumber() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::LineBatch lines = receipts(conn, 1);
    constexpr int kLines = 250;
    for (int r = 1; r <= kLines; ++r) {
        addReceipt(lines, 1, QStringLiteral("K12 1"), r, r * 10);
        if (r == 120)
            lines.setValue(QStringLiteral("CardNo"), QStringLiteral("9"));
    }
    {
        db::Transaction tx(conn);
        lines.updateBatch();
        tx.commit();
    }
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM RecoveryBody WHERE VoucherID = 1"))
                 .toInt(),
             kLines);
    QSet<qint64> seen;
    lines.moveFirst();
    for (int r = 1; r <= kLines; ++r, lines.moveNext()) {
        const qint64 serial = lines.integer(QStringLiteral("serialno"));
        QVERIFY(!seen.contains(serial));
        seen.insert(serial);
        QCOMPARE(
            conn.scalar(QStringLiteral("SELECT ReceiptNo FROM RecoveryBody WHERE serialno = ?"),
                        {serial})
                .toInt(),
            r);
    }
    // The server goes on numbering after them.
    addReceipt(lines, 1, QStringLiteral("K12 1"), kLines + 1, 1);
    lines.updateBatch();
    lines.moveLast();
    QVERIFY(!seen.contains(lines.integer(QStringLiteral("serialno"))));
}

void TstLineBatch::rolledBackSaveCanBeRetried() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    Documents::addRecovery(conn, 1, QDate(2024, 4, 1), QStringLiteral("K12"), QStringLiteral("W01"),
                           {{QStringLiteral("K12 1"), 1, 100}, {QStringLiteral("K12 2"), 2, 200}});
    db::LineBatch lines = receipts(conn, 1);
    lines.setValue(QStringLiteral("Amount"), 150);
    lines.moveNext();
    lines.deleteCurrent();
    addReceipt(lines, 1, QStringLiteral("K12 3"), 3, 300);

    try {
        db::Transaction tx(conn);
        conn.execute(
            QStringLiteral("UPDATE RecoveryHeader SET StaffID = 'D01' WHERE VoucherID = 1"));
        lines.updateBatch();
        // The commit never comes: the save fails after the batch went.
        throw db::Error(QStringLiteral("lost connection"));
    } catch (const db::Error&) {
    }
    QVERIFY(!conn.inTransaction());
    QCOMPARE(conn.scalar(QStringLiteral("SELECT SUM(Amount) FROM RecoveryBody")).toDouble(), 300.0);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT StaffID FROM RecoveryHeader")).toString(),
             QStringLiteral("W01"));
    // The batch is as it was before the save: every change still pending.
    QVERIFY(lines.hasChanges());
    QCOMPARE(lines.recordCount(), 2);
    lines.moveLast();
    QVERIFY(lines.isNull(QStringLiteral("serialno")));

    {
        db::Transaction tx(conn);
        lines.updateBatch();
        tx.commit();
    }
    QVERIFY(!lines.hasChanges());
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT InsCustomerID, Amount FROM RecoveryBody ORDER BY serialno"));
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.number(QStringLiteral("Amount")), 150.0);
    QCOMPARE(rs.value(1, rs.columnIndex(QStringLiteral("InsCustomerID"))).toString(),
             QStringLiteral("K12 3"));
}

void TstLineBatch::linesMoveToRenumberedDocument() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    Documents::addGatePass(conn, 1, QDate(2024, 2, 1), 1, QStringLiteral("K12"), {},
                           {{QStringLiteral("101"), 2}, {QStringLiteral("102"), 3}});
    db::LineBatch lines = gateLines(conn, 1);
    lines.setValueAll(QStringLiteral("GatePassID"), 8);
    lines.updateBatch();
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM GatePassBody WHERE GatePassID = 8"))
                 .toInt(),
             2);
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM GatePassBody WHERE GatePassID = 1"))
                 .toInt(),
             0);
}

void TstLineBatch::lineChangedByAnotherUserFailsTheBatch() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    Documents::addGatePass(conn, 1, QDate(2024, 2, 1), 1, QStringLiteral("K12"), {},
                           {{QStringLiteral("101"), 2}, {QStringLiteral("102"), 3}});
    db::LineBatch lines = gateLines(conn, 1);
    conn.execute(
        QStringLiteral("UPDATE GatePassBody SET OutNewProducts = 9 WHERE ProductID = '101'"));
    lines.setValue(QStringLiteral("OutNewProducts"), 4);
    lines.moveNext();
    lines.setValue(QStringLiteral("OutNewProducts"), 6);
    QVERIFY_THROWS_EXCEPTION(db::Error, lines.updateBatch());
    // All or nothing: the other line was not written either.
    QCOMPARE(conn.scalar(QStringLiteral(
                             "SELECT OutNewProducts FROM GatePassBody WHERE ProductID = '102'"))
                 .toDouble(),
             3.0);
    QVERIFY(lines.hasChanges());
}

void TstLineBatch::filterIsLocalAndWriteIgnoresIt() {
    FIXTURE_BACKEND(backend);
    TestDatabase tdb(backend);
    auto& conn = tdb.connection();
    db::LineBatch products(conn, QStringLiteral("SELECT * FROM ReturnProducts WHERE VoucherID = ?"),
                           {1}, QStringLiteral("ReturnProducts"),
                           {QStringLiteral("VoucherID"), QStringLiteral("InsCustomerID"),
                            QStringLiteral("ProductID")});
    for (const auto& [account, product] :
         {std::pair{"K12 1", "101"}, std::pair{"K12 1", "102"}, std::pair{"K12 2", "101"}}) {
        products.addNew();
        products.setValue(QStringLiteral("VoucherID"), 1);
        products.setValue(QStringLiteral("InsCustomerID"), QString::fromLatin1(account));
        products.setValue(QStringLiteral("ProductID"), QString::fromLatin1(product));
        products.setValue(QStringLiteral("Qty"), 1);
    }
    products.setFilter({QStringLiteral("InsCustomerID"), db::Match::Equals, QStringLiteral("k12 1"),
                        db::Compare::IgnoreCase});
    QCOMPARE(products.recordCount(), 2);
    QVERIFY(products.find(QStringLiteral("ProductID"), db::Match::Equals, QStringLiteral("102")));
    products.deleteCurrent();
    QCOMPARE(products.recordCount(), 1);
    products.updateBatch();
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM ReturnProducts")).toInt(), 2);
    products.clearFilter();
    QCOMPARE(products.recordCount(), 2);
}

QTEST_GUILESS_MAIN(TstLineBatch)
#include "tst_linebatch.moc"
