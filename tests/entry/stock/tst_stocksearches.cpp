// The stock searches: each lists the documents of the date range that have
// lines or units, with the detail grid following the current row; the
// branch box reloads at once while the other filters wait for Filter; the
// quick find takes the exact number, and text that is no number finds
// nothing, without a message.
#include "entry/stock/SchStockIn.h"
#include "entry/stock/SchStockInDetail.h"
#include "entry/stock/SchStockOut.h"
#include "tests/core/SearchTestKit.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"

#include <QPushButton>

using dealdesk::SchStockIn;
using dealdesk::SchStockInDetail;
using dealdesk::SchStockOut;
using fixtures::Documents;
using fixtures::MasterData;

namespace {

const QDate today = QDate::currentDate();

// 12 (today, branch 1, an account), 120 (yesterday, branch 2) and 40000
// (today, branch 1) are listed; 15 has no lines; the fixture's 1 and 2 are
// older than the range.
void addStockIns(db::Connection& conn) {
    Documents::addStockIn(conn, 12, today, 1,
                          {{QStringLiteral("101"), 2, 95000}, {QStringLiteral("102"), 3, 6000}});
    Documents::addStockIn(conn, 120, today.addDays(-1), 2, {{QStringLiteral("103"), 4, 38000}});
    Documents::addStockIn(conn, 40000, today, 1, {{QStringLiteral("102"), 1, 6000}});
    Documents::addStockIn(conn, 15, today, 1, {});
    conn.execute(QStringLiteral("UPDATE StockInHeader SET AccountNo = '1001' WHERE StockID = 12"));
}

QStringList ids(core::SearchWindow& w) {
    return searchtest::column(w.Grid(), QStringLiteral("ID"));
}

} // namespace

class TstStockSearches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() {
        delete &SchStockIn::instance();
        delete &SchStockOut::instance();
        delete &SchStockInDetail::instance();
    }

    void stockInListDetailAndFilters() {
        FIXTURE_BACKEND(backend);
        searchtest::Env env(backend);
        addStockIns(env.conn());
        ui::ScriptedMessageBoxes boxes;
        SchStockIn& search = SchStockIn::instance();
        searchtest::run<SchStockIn>(search, env.owner.get(), [&](SchStockIn& w) {
            QCOMPARE(ids(w), (QStringList{QStringLiteral("12"), QStringLiteral("120"),
                                          QStringLiteral("40000")}));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")),
                     (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("1")}));
            QVERIFY(!searchtest::column(w.Grid(), QStringLiteral("AccountName")).first().isEmpty());
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("AccountName")).at(1), QString());
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("BranchName")).at(1),
                     MasterData::branchName(2));
            QCOMPARE(w.GridDetail()->rowCount(), 2);

            // The detail follows the current row.
            w.Grid()->setCurrentRow(1);
            QCOMPARE(searchtest::column(w.GridDetail(), QStringLiteral("ProductName")),
                     QStringList{MasterData::productName(QStringLiteral("103"))});
            QCOMPARE(searchtest::column(w.GridDetail(), QStringLiteral("Qty")),
                     QStringList{QStringLiteral("4")});

            // The branch reloads at every change; a code that is no number
            // lists nothing.
            searchtest::type(w.TxtBranchCode(), QStringLiteral("2"));
            QCOMPARE(ids(w), QStringList{QStringLiteral("120")});
            searchtest::type(w.TxtBranchCode(), QStringLiteral("x"));
            QCOMPARE(ids(w), QStringList());
            QCOMPARE(w.GridDetail()->rowCount(), 0);
            w.TxtBranchCode()->SetText(QStringLiteral("1"));
            QCOMPARE(ids(w), (QStringList{QStringLiteral("12"), QStringLiteral("40000")}));

            // The product name waits for Filter, then totals only its lines.
            w.TxtProductName()->SetText(MasterData::productName(QStringLiteral("102")));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")).first(),
                     QStringLiteral("5"));
            w.BtnFilter()->click();
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")),
                     (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
            w.Close();
        });
        QCOMPARE(search.ParaOutStockID, 0);
        QVERIFY(boxes.shown().isEmpty());
    }

    // Exact numbers only; a text that is no number, or a number not
    // listed, goes to the last row; numbers above 16 bits come back whole.
    void quickFind_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("exact") << QStringLiteral("120") << 1;
        QTest::newRow("not a prefix") << QStringLiteral("1") << 2;
        QTest::newRow("no number") << QStringLiteral("1a") << 2;
        QTest::newRow("blank") << QStringLiteral("  ") << 0;
        QTest::newRow("above 16 bits") << QStringLiteral("40000") << 2;
    }
    void quickFind() {
        FIXTURE_BACKEND(backend);
        QFETCH(QString, text);
        QFETCH(int, row);
        searchtest::Env env(backend);
        addStockIns(env.conn());
        ui::ScriptedMessageBoxes boxes;
        SchStockIn& search = SchStockIn::instance();
        QString chosen;
        searchtest::run<SchStockIn>(search, env.owner.get(), [&](SchStockIn& w) {
            w.Grid()->setCurrentRow(1);
            searchtest::type(w.TxtFilter(), text);
            QCOMPARE(w.Grid()->currentRow(), row);
            QVERIFY(searchtest::onlyCurrentSelected(w.Grid()));
            chosen = ids(w).at(row);
            w.Select();
        });
        QCOMPARE(QString::number(search.ParaOutStockID), chosen);
        QVERIFY(boxes.shown().isEmpty());
    }

    void stockOutReadsItsOwnTables() {
        FIXTURE_BACKEND(backend);
        searchtest::Env env(backend);
        addStockIns(env.conn());
        Documents::addStockOut(env.conn(), 7, today, 2, {{QStringLiteral("101"), 3, 95000}});
        ui::ScriptedMessageBoxes boxes;
        SchStockOut& search = SchStockOut::instance();
        searchtest::run<SchStockOut>(search, env.owner.get(), [&](SchStockOut& w) {
            QCOMPARE(ids(w), QStringList{QStringLiteral("7")});
            QCOMPARE(searchtest::column(w.GridDetail(), QStringLiteral("Qty")),
                     QStringList{QStringLiteral("3")});
            w.Select();
        });
        QCOMPARE(search.ParaOutStockID, 7);
    }

    void byUnitListDetailAndFilters() {
        FIXTURE_BACKEND(backend);
        searchtest::Env env(backend);
        Documents::addStockInDetail(
            env.conn(), 3, today, QStringLiteral("R02"),
            {{QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("C1")},
             {QStringLiteral("101"), QStringLiteral("E2"), QStringLiteral("C2")},
             {QStringLiteral("102"), QStringLiteral("E3"), QString()}});
        Documents::addStockInDetail(
            env.conn(), 4, today.addDays(-1), QString(),
            {{QStringLiteral("103"), QStringLiteral("E9"), QStringLiteral("C9")}});
        Documents::addStockInDetail(env.conn(), 5, today, QStringLiteral("R02"), {});
        ui::ScriptedMessageBoxes boxes;
        SchStockInDetail& search = SchStockInDetail::instance();
        searchtest::run<SchStockInDetail>(search, env.owner.get(), [&](SchStockInDetail& w) {
            QCOMPARE(ids(w), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")),
                     (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
            QVERIFY(
                !searchtest::column(w.Grid(), QStringLiteral("ReceivingName")).first().isEmpty());
            // The detail asks for no order.
            QStringList engines = searchtest::column(w.GridDetail(), QStringLiteral("EngineNo"));
            engines.sort();
            QCOMPARE(engines, (QStringList{QStringLiteral("E1"), QStringLiteral("E2"),
                                           QStringLiteral("E3")}));
            w.Grid()->setCurrentRow(1);
            QCOMPARE(searchtest::column(w.GridDetail(), QStringLiteral("ChasisNo")),
                     QStringList{QStringLiteral("C9")});

            // The numbers match whole, and only once Filter is clicked.
            searchtest::type(w.TxtEngineNo(), QStringLiteral("E"));
            QCOMPARE(ids(w).size(), 2);
            w.BtnFilter()->click();
            QCOMPARE(ids(w), QStringList());
            w.TxtEngineNo()->SetText(QStringLiteral("E2"));
            w.BtnFilter()->click();
            QCOMPARE(ids(w), QStringList{QStringLiteral("3")});
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")),
                     QStringList{QStringLiteral("1")});
            w.TxtEngineNo()->SetText(QString());
            searchtest::type(w.TxtChasisNo(), QStringLiteral("C9"));
            w.BtnFilter()->click();
            QCOMPARE(ids(w), QStringList{QStringLiteral("4")});
            searchtest::type(w.TxtFilter(), QStringLiteral("4"));
            w.Select();
        });
        QCOMPARE(search.ParaOutStockID, 4);
        QVERIFY(boxes.shown().isEmpty());
    }

    // A line whose product has left the master table counts for nothing in
    // either list: not in a total, and a document of such lines alone is
    // not listed.
    void linesOfMissingProductsCountForNothing() {
        FIXTURE_BACKEND(backend);
        searchtest::Env env(backend);
        const QString gone = QStringLiteral("999");
        Documents::addStockIn(env.conn(), 12, today, 1,
                              {{QStringLiteral("101"), 2, 95000}, {gone, 7, 100}});
        Documents::addStockIn(env.conn(), 13, today, 1, {{gone, 1, 100}});
        Documents::addStockInDetail(
            env.conn(), 3, today, QStringLiteral("R02"),
            {{QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("C1")},
             {gone, QStringLiteral("E2"), QStringLiteral("C2")}});
        Documents::addStockInDetail(env.conn(), 4, today, QStringLiteral("R02"),
                                    {{gone, QStringLiteral("E3"), QStringLiteral("C3")}});
        ui::ScriptedMessageBoxes boxes;
        searchtest::run<SchStockIn>(SchStockIn::instance(), env.owner.get(), [&](SchStockIn& w) {
            QCOMPARE(ids(w), QStringList{QStringLiteral("12")});
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")),
                     QStringList{QStringLiteral("2")});
            w.Close();
        });
        searchtest::run<SchStockInDetail>(
            SchStockInDetail::instance(), env.owner.get(), [&](SchStockInDetail& w) {
                QCOMPARE(ids(w), QStringList{QStringLiteral("3")});
                QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("TotalItems")),
                         QStringList{QStringLiteral("1")});
                w.Close();
            });
        QVERIFY(boxes.shown().isEmpty());
    }
};

QTEST_MAIN(TstStockSearches)
#include "tst_stocksearches.moc"
