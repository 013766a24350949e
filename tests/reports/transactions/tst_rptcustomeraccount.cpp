#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "report/Report.h"
#include "reports/transactions/RptCustomerAccount.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptCustomerAccount;

namespace {

// Account K12 1 bought unit TE1001/CH1001 (vehicle LEA-1); account K13 7
// bought unit TE2002/CH2002 (vehicle LEB-2). K12 1 paid 1000, was conceded
// 500 and credited 1500 for a return.
struct Session : fixtures::WindowDriver<RptCustomerAccount> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        first = Documents::addAccount(
            c, {.areaCode = QStringLiteral("K12"),
                .cardNo = QStringLiteral("1"),
                .name = fixtures::glyphs("\xC7\xD3"),
                .saleDate = QDate(2026, 1, 10),
                .lines = {{QStringLiteral("101"), 20000, 1, QStringLiteral("TE1001"),
                           QStringLiteral("CH1001")}}});
        second = Documents::addAccount(
            c, {.areaCode = QStringLiteral("K13"),
                .cardNo = QStringLiteral("7"),
                .name = fixtures::glyphs("\xE3\xD1"),
                .saleDate = QDate(2026, 2, 1),
                .lines = {{QStringLiteral("102"), 9000, 1, QStringLiteral("TE2002"),
                           QStringLiteral("CH2002")}}});
        c.execute(QStringLiteral("UPDATE InsCustomerBody SET VehicleNo = 'LEA-1' WHERE "
                                 "EngineNo = 'TE1001'"));
        c.execute(QStringLiteral("UPDATE InsCustomerBody SET VehicleNo = 'LEB-2' WHERE "
                                 "EngineNo = 'TE2002'"));
        Documents::addRecovery(c, 1, QDate(2026, 3, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"), {{first, 41, 1000}});
        Documents::addConcession(c, 1, QDate(2026, 3, 5), QStringLiteral("K12"),
                                 {{first, 500, {}}});
        Documents::addReturn(c, 1, QDate(2026, 2, 20), QStringLiteral("K12"), {{first, 1500, {}}});
    }

    // Preview pressed: the account numbers of the ledger shown.
    QStringList preview() {
        click(w().BtnPreview);
        auto report = core::RptReportViewer::shared().Report();
        if (!report || !core::RptReportViewer::shared().isVisible())
            return {};
        QStringList ids;
        const auto data = report->dataSource();
        const int c = data->columnIndex(QStringLiteral("InsCustomerID"));
        for (int r = 0; r < data->rowCount(); ++r)
            ids << data->value(r, c).toString();
        ids.removeDuplicates();
        return ids;
    }

    QString first, second;
};

QStringList column(const report::Report& r, const char* name) {
    return fixtures::columnOf(r, QLatin1String(name));
}

} // namespace

class TstRptCustomerAccount : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() {
        core::RptReportViewer::shared().done(0);
        core::RptReportViewer::shared().setReport(nullptr);
    }

    void loadsEmpty();
    void accountNamed_data();
    void accountNamed();
    void ledgerInDateOrder();
    void noRecordExists();
    void cardUpperCasedAfterLeaving();
    void unknownCardEmptiesAndSearches();
    void searchOfEveryArea();
};

void TstRptCustomerAccount::loadsEmpty() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerAccount& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Customer Account"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
    for (inkfield::Txt* box :
         {w.TxtAreaCode, w.TxtCID, w.TxtEngineNo, w.TxtChasisNo, w.TxtVehicleNo})
        QVERIFY(box->Text().isEmpty());
    QVERIFY(w.BtnPrint);
    QCOMPARE(w.TxtEngineNo->MaxLength(), 15);
    QCOMPARE(w.TxtVehicleNo->MaxLength(), 11);
}

void TstRptCustomerAccount::accountNamed_data() {
    // The area and card boxes, then "engine|chassis|vehicle", and the
    // account whose ledger shows.
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("account");
    const QString k12 = QStringLiteral("K12 1"), k13 = QStringLiteral("K13 7");
    const auto units = [](const char* e, const char* c, const char* v) {
        return QStringList{QLatin1String(e), QLatin1String(c), QLatin1String(v)};
    };
    QTest::newRow("area and card") << "K12"
                                   << "1" << units("", "", "") << k12;
    QTest::newRow("engine wins over the card") << "K12"
                                               << "1" << units("TE2002", "", "") << k13;
    QTest::newRow("engine in lower case") << ""
                                          << "" << units("te2002", "", "") << k13;
    QTest::newRow("chassis") << ""
                             << "" << units("", "CH2002", "") << k13;
    QTest::newRow("vehicle") << ""
                             << "" << units("", "", "LEB-2") << k13;
    QTest::newRow("engine before chassis") << ""
                                           << "" << units("TE1001", "CH2002", "") << k12;
    QTest::newRow("unknown engine, then chassis") << ""
                                                  << "" << units("XX9", "CH2002", "") << k13;
    QTest::newRow("no unit matches") << "K12"
                                     << "1" << units("XX9", "YY9", "ZZ9") << k12;
    QTest::newRow("blanks are no number") << "K12"
                                          << "1" << units("   ", " ", "  ") << k12;
}

void TstRptCustomerAccount::accountNamed() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, area);
    QFETCH(QString, card);
    QFETCH(QStringList, units);
    QFETCH(QString, account);
    Session s(backend);
    RptCustomerAccount& w = s.open();
    // Written straight in: the rows' own checks are tested apart.
    w.TxtAreaCode->SetText(area);
    w.TxtCID->SetText(card);
    w.TxtEngineNo->SetText(units[0]);
    w.TxtChasisNo->SetText(units[1]);
    w.TxtVehicleNo->SetText(units[2]);
    QCOMPARE(s.preview(), QStringList{account});
    QCOMPARE(core::RptReportViewer::shared().windowTitle(), QStringLiteral("Customer Report"));
    QCOMPARE(s.modal.shownCount(), 0);
}

void TstRptCustomerAccount::ledgerInDateOrder() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    // A converted account's lines stand on both accounts: the number gives
    // the new one, whose ledger opens with what the old one had paid.
    const QString moved = Documents::convertAccount(s.conn(), s.second, QStringLiteral("K12"),
                                                    QStringLiteral("9"), 3000, QDate(2026, 4, 1));
    RptCustomerAccount& w = s.open();
    w.TxtEngineNo->SetText(QStringLiteral("TE2002"));
    QCOMPARE(s.preview(), QStringList{moved});
    w.TxtEngineNo->SetText(QString());
    w.TxtAreaCode->SetText(QStringLiteral("K12"));
    w.TxtCID->SetText(QStringLiteral("1"));
    QCOMPARE(s.preview(), QStringList{s.first});
    report::Report& r = *core::RptReportViewer::shared().Report();
    QCOMPARE(column(r, "Particular"),
             QStringList({QStringLiteral("Sale"), QStringLiteral("Return"),
                          QStringLiteral("Receipt"), QStringLiteral("Concession")}));
    QCOMPARE(column(r, "ReceiptNo"),
             QStringList({QString(), QString(), QStringLiteral("41"), QString()}));
    QStringList balances;
    for (const QString& b : column(r, "Balance"))
        balances << QString::number(b.toDouble());
    QCOMPARE(balances, QStringList({QStringLiteral("20000"), QStringLiteral("18500"),
                                    QStringLiteral("17500"), QStringLiteral("17000")}));
    QCOMPARE(column(r, "EntryDate").first().left(10), QStringLiteral("2026-01-10"));
    QVERIFY(r.reportTitle().isEmpty());
    QVERIFY(r.render().pageCount() >= 1);
}

void TstRptCustomerAccount::noRecordExists() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerAccount& w = s.open();
    // Every box empty: the account is a single blank and has no ledger.
    for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(button);
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record exists."));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Customer Account"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
    }
    QVERIFY(!core::RptReportViewer::shared().isVisible());
    QCOMPARE(s.boxes.shown().size(), 2);
}

void TstRptCustomerAccount::cardUpperCasedAfterLeaving() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    db::Connection& c = s.conn();
    Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                              .cardNo = QStringLiteral("B5"),
                              .name = fixtures::glyphs("\xC8"),
                              .saleDate = QDate(2026, 1, 10),
                              .lines = {{QStringLiteral("101"), 100, 1, {}, {}}}});
    RptCustomerAccount& w = s.open();
    s.type(QStringLiteral("K12"));
    s.enter();
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    s.type(QStringLiteral("b5"));
    s.enter();
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(w.TxtCID->Text(), QStringLiteral("B5"));
    QCOMPARE(w.TxtCName->Text(), fixtures::glyphs("\xC8"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtEngineNo));
}

void TstRptCustomerAccount::unknownCardEmptiesAndSearches() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerAccount& w = s.open();
    s.type(QStringLiteral("K12"));
    s.enter();
    s.type(QStringLiteral("99"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    // The box was emptied, and an empty box may be left.
    QVERIFY(w.TxtCID->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtCID));
    s.enter();
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtEngineNo));
}

// With no area given the search lists every area's accounts; the choice
// names the area as well as the card.
void TstRptCustomerAccount::searchOfEveryArea() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerAccount& w = s.open();
    s.modal.then(fixtures::choose(QStringLiteral("7")));
    s.click(w.BtnCustomer);
    QCOMPARE(w.TxtCID->Text(), QStringLiteral("7"));
    QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K13"));
    QCOMPARE(w.TxtCName->Text(), fixtures::glyphs("\xE3\xD1"));
    QCOMPARE(s.preview(), QStringList{s.second});
}

QTEST_MAIN(TstRptCustomerAccount)
#include "tst_rptcustomeraccount.moc"
