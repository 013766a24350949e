// The gate pass search: the list of the date range with the sums of each
// gate pass, its filters reloading as they are typed, and the quick find by
// exact number, numbers beyond 16 bits included.
#include "entry/stock/SchGatePass.h"
#include "tests/core/SearchTestKit.h"
#include "tests/fixtures/Documents.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QPushButton>

using dealdesk::SchGatePass;
using fixtures::Documents;

namespace {

// 40000 yesterday and 5 today are listed, in that order; 6 is older than
// the range, 8 has no lines.
void addGatePasses(db::Connection& conn) {
    const QDate today = QDate::currentDate();
    Documents::addGatePass(conn, 5, today, 1, QStringLiteral("K12"), QStringLiteral("D01"),
                           {{QStringLiteral("101"), 2, 0, 0}, {QStringLiteral("102"), 1, 1, 3}});
    Documents::addGatePass(conn, 40000, today.addDays(-1), 2, QStringLiteral("M03"),
                           QStringLiteral("D02"), {{QStringLiteral("103"), 4, 0, 0}});
    Documents::addGatePass(conn, 6, today.addDays(-40), 1, QStringLiteral("K12"),
                           QStringLiteral("D01"), {{QStringLiteral("101"), 1, 0, 0}});
    Documents::addGatePass(conn, 8, today, 1, QStringLiteral("K12"), QStringLiteral("D01"), {});
    conn.execute(QStringLiteral("UPDATE GatePassHeader SET ReceivingCode = 'R02' "
                                "WHERE GatePassID = 40000"));
    conn.execute(QStringLiteral("UPDATE Staff SET Name = ? WHERE StaffID = 'D01'"),
                 {urdu::type(u"akrm Kan")});
    conn.execute(QStringLiteral("UPDATE Staff SET Name = ? WHERE StaffID = 'R02'"),
                 {urdu::type(u"ali Hsn")});
}

QStringList ids(SchGatePass& w) {
    return searchtest::column(w.Grid(), QStringLiteral("ID"));
}

} // namespace

class TstSchGatePass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { delete &SchGatePass::instance(); }

    void listAndFilters() {
        FIXTURE_BACKEND(backend);
        searchtest::Env env(backend);
        addGatePasses(env.conn());
        ui::ScriptedMessageBoxes boxes;
        SchGatePass& search = SchGatePass::instance();
        searchtest::run<SchGatePass>(search, env.owner.get(), [&](SchGatePass& w) {
            QCOMPARE(ids(w), (QStringList{QStringLiteral("40000"), QStringLiteral("5")}));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("outnewstock")),
                     (QStringList{QStringLiteral("4"), QStringLiteral("3")}));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("returnoldstock")),
                     (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("returnnewstock")),
                     (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
            QCOMPARE(searchtest::column(w.Grid(), QStringLiteral("AreaName")).first(),
                     QStringLiteral("M03"));

            searchtest::type(w.TxtAreaCode(), QStringLiteral("m03"));
            QCOMPARE(ids(w), QStringList{QStringLiteral("40000")});
            w.TxtAreaCode()->SetText(QString());
            searchtest::type(w.TxtDriverName(), QStringLiteral("krm"));
            QCOMPARE(ids(w), QStringList{QStringLiteral("5")});
            w.TxtDriverName()->SetText(QString());
            searchtest::type(w.TxtReceiving(), QStringLiteral("Hsn"));
            QCOMPARE(ids(w), QStringList{QStringLiteral("40000")});
            w.TxtReceiving()->SetText(QString());
            w.DtpFrom()->setValue(QDate::currentDate().addDays(-60));
            QCOMPARE(ids(w), (QStringList{QStringLiteral("6"), QStringLiteral("40000"),
                                          QStringLiteral("5")}));
            w.Close();
        });
        QCOMPARE(search.ParaOutGatePassID, 0);
        QVERIFY(boxes.shown().isEmpty());
    }

    // The number is found by its exact value; a text that is no number
    // finds nothing, without a message; a number above 32,767 comes back
    // whole.
    void quickFind() {
        FIXTURE_BACKEND(backend);
        searchtest::Env env(backend);
        addGatePasses(env.conn());
        ui::ScriptedMessageBoxes boxes;
        SchGatePass& search = SchGatePass::instance();
        searchtest::run<SchGatePass>(search, env.owner.get(), [&](SchGatePass& w) {
            searchtest::type(w.TxtFilter(), QStringLiteral("4"));
            QCOMPARE(w.Grid()->currentRow(), 1); // no gate pass 4: the last row
            searchtest::type(w.TxtFilter(), QStringLiteral("0000"));
            QCOMPARE(w.Grid()->currentRow(), 0);
            QVERIFY(searchtest::onlyCurrentSelected(w.Grid()));
            w.TxtFilter()->SetText(QString());
            QCOMPARE(w.Grid()->currentRow(), 0);
            // A letter typed on the list goes into the number box.
            w.Grid()->setFocus();
            QTest::keyClick(w.Grid(), Qt::Key_A);
            QCOMPARE(w.TxtFilter()->Text(), QStringLiteral("a"));
            QCOMPARE(w.Grid()->currentRow(), 1);
            w.TxtFilter()->SetText(QStringLiteral("40000"));
            QCOMPARE(w.Grid()->currentRow(), 0);
            w.Select();
        });
        QCOMPARE(search.ParaOutGatePassID, 40000);
        QVERIFY(boxes.shown().isEmpty());
    }
};

QTEST_MAIN(TstSchGatePass)
#include "tst_schgatepass.moc"
