#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "reports/transactions/CrpAMReport.h"
#include "reports/transactions/CrpCustomerInformationRegister.h"
#include "reports/transactions/RptAMRegister.h"
#include "reports/transactions/RptCustomerInformationRegister.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"

#include <QtTest>

using fixtures::Documents;
using fixtures::texts;
using tallybook::RptAMRegister;
using tallybook::RptCustomerInformationRegister;

namespace {

// Accounts sold for 20000 with an installment no collection meets:
//  K12 1  city and address of its own, promise day 5, sector 2;
//  K12 2  promise day 10, sector 1;
//  K12 3  paid off: no balance;
//  K13 1  promise day 10, sector 1.
template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend)
        : fixtures::WindowDriver<W>(backend) {
        db::Connection& c = this->conn();
        QStringList ids;
        for (const auto& [area, card] : {std::pair{"K12", "1"}, std::pair{"K12", "2"},
                                         std::pair{"K12", "3"}, std::pair{"K13", "1"}})
            ids << Documents::addAccount(c, {.areaCode = QString::fromLatin1(area),
                                             .cardNo = QString::fromLatin1(card),
                                             .name = fixtures::glyphs("\xC7\xD3\xE1\xE3"),
                                             .saleDate = QDate(2026, 1, 10),
                                             .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = 100000, "
                                 "SectorID = 1, City = ?, PAddress = ?"),
                  {fixtures::glyphs("\xE1\xC7\xE5\xE6\xD1"), fixtures::glyphs("\xC8\xC7\xD2")});
        c.execute(
            QStringLiteral("UPDATE InsCustomerHeader SET PromiseDate = 5, SectorID = 2, "
                           "City = ?, PAddress = ? WHERE InsCustomerID = ?"),
            {fixtures::glyphs("\xDF\xD1\xC7\xCC\xED"), fixtures::glyphs("\xE3\xE1\xED"), ids[0]});
        Documents::addRecovery(c, 1, QDate(2026, 3, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"), {{ids[2], 11, 20000}});
    }

    // The boxes written straight in ("box=text"), then Preview from the
    // promise day box (an empty area box is not left without a search): the
    // accounts handed over.
    QStringList preview(const QStringList& typed) {
        W& w = this->open([](W& window) { window.focusWhenShown(window.TxtPromiseDate); });
        for (const QString& entry : typed) {
            const qsizetype at = entry.indexOf(u'=');
            auto* box = w.template findChild<inkfield::TextBoxBase*>(entry.left(at));
            if (!box)
                qFatal("no box %s", qPrintable(entry));
            box->SetText(entry.mid(at + 1));
        }
        this->boxes.answer(ui::MsgAnswer::Ok);
        const QStringList areas = probe.preview(*this, w.BtnPreview, QStringLiteral("areacode"));
        const QStringList cards =
            probe.captured() ? probe.column(QStringLiteral("CardNo")) : QStringList();
        QStringList accounts;
        for (qsizetype i = 0; i < areas.size(); ++i)
            accounts << areas[i] + u' ' + cards[i];
        return accounts;
    }

    fixtures::ReportProbe probe;
};

const QStringList All = texts({"K12 1", "K12 2", "K13 1"});

// Checks a run that found nothing, or the definition a run handed its rows.
template <class S> void checkRun(S& s, const QStringList& found, const QStringList& expected) {
    QCOMPARE(found, expected);
    if (expected.isEmpty()) {
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        return;
    }
    QVERIFY(s.boxes.shown().isEmpty());
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QVERIFY(s.probe.report().reportTitle().isEmpty());
    QCOMPARE(s.probe.report().printerSelection().printer, core::ReportPrinter.printer);
}

} // namespace

class TstDefaulterRegisters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void registerRows_data();
    void registerRows();
    void amRows_data();
    void amRows();
    void emptyAreaOpensSearch();
    void unknownSectorEmptied();
    void unknownProductMovesOn();
};

void TstDefaulterRegisters::registerRows_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("accounts");
    QTest::newRow("nothing typed") << QStringList{} << All;
    QTest::newRow("area") << texts({"TxtAreaCode=K12"}) << texts({"K12 1", "K12 2"});
    QTest::newRow("range 2-5") << texts({"TxtFrom=2", "TxtTo=5"}) << texts({"K12 2"});
    QTest::newRow("range to nothing") << texts({"TxtFrom=2"}) << All;
    QTest::newRow("range from 0") << texts({"TxtFrom=0", "TxtTo=1"}) << All;
    QTest::newRow("promise day") << texts({"TxtPromiseDate=5"}) << texts({"K12 1"});
    QTest::newRow("promise in letters") << texts({"TxtPromiseDate=x5"}) << QStringList{};
    QTest::newRow("city part") << QStringList{QStringLiteral("TxtCity=") +
                                              fixtures::glyphs("\xD1\xC7\xCC")}
                               << texts({"K12 1"});
    QTest::newRow("address part") << QStringList{QStringLiteral("TxtPAddress=") +
                                                 fixtures::glyphs("\xE1\xED")}
                                  << texts({"K12 1"});
    QTest::newRow("product") << texts({"TxtProductID=102"}) << QStringList{};
}

void TstDefaulterRegisters::registerRows() {
    FIXTURE_BACKEND(backend);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, accounts);
    Session<RptCustomerInformationRegister> s(backend);
    checkRun(s, s.preview(typed), accounts);
    if (QTest::currentTestFailed())
        return;
    RptCustomerInformationRegister& w = s.w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Customer Information Register"));
    for (inkfield::Txt* box : {w.TxtAreaCode, w.TxtFrom, w.TxtTo, w.TxtPromiseDate})
        QCOMPARE(box->Masked(), int(inkfield::Masked::ProperCase));
    if (accounts.isEmpty())
        return;
    QVERIFY(dynamic_cast<tallybook::CrpCustomerInformationRegister*>(&s.probe.report()));
    QCOMPARE(s.probe.report().paperOrientation(), report::PaperOrientation::Portrait);
}

void TstDefaulterRegisters::amRows_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("accounts");
    QTest::newRow("nothing typed") << QStringList{} << All;
    QTest::newRow("area") << texts({"TxtAreaCode=K13"}) << texts({"K13 1"});
    QTest::newRow("sector") << texts({"TxtSectorID=2"}) << texts({"K12 1"});
    QTest::newRow("sector of blanks") << texts({"TxtSectorID=  "}) << QStringList{};
    QTest::newRow("promise day") << texts({"TxtPromiseDate=10"}) << texts({"K12 2", "K13 1"});
    // The address narrows nothing.
    QTest::newRow("address") << texts({"TxtPAddress=zzz"}) << All;
    QTest::newRow("product") << texts({"TxtProductID=101"}) << All;
}

void TstDefaulterRegisters::amRows() {
    FIXTURE_BACKEND(backend);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, accounts);
    Session<RptAMRegister> s(backend);
    checkRun(s, s.preview(typed), accounts);
    QCOMPARE(s.w().windowTitle(), QStringLiteral("Area Manager Register"));
    if (QTest::currentTestFailed() || accounts.isEmpty())
        return;
    QVERIFY(dynamic_cast<tallybook::CrpAMReport*>(&s.probe.report()));
    QCOMPARE(s.probe.report().paperOrientation(), report::PaperOrientation::Landscape);
}

void TstDefaulterRegisters::emptyAreaOpensSearch() {
    FIXTURE_BACKEND(backend);
    Session<RptCustomerInformationRegister> s(backend);
    RptCustomerInformationRegister& w = s.open();
    s.focusTo(w.TxtAreaCode);
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
    s.modal.then(fixtures::choose(QStringLiteral("K12")));
    s.key(Qt::Key_F1);
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtFrom));
}

void TstDefaulterRegisters::unknownSectorEmptied() {
    FIXTURE_BACKEND(backend);
    Session<RptAMRegister> s(backend);
    RptAMRegister& w =
        s.open([](RptAMRegister& window) { window.focusWhenShown(window.TxtSectorID); });
    s.type(QStringLiteral("99"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtSectorID));
    QVERIFY(w.TxtSectorID->Text().isEmpty());
    // Now empty, it may be left.
    s.enter();
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtPromiseDate));
    QCOMPARE(s.modal.shownCount(), 1);
}

void TstDefaulterRegisters::unknownProductMovesOn() {
    FIXTURE_BACKEND(backend);
    Session<RptAMRegister> s(backend);
    RptAMRegister& w =
        s.open([](RptAMRegister& window) { window.focusWhenShown(window.TxtProductID); });
    s.type(QStringLiteral("999"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(s.focusedControl() != w.TxtProductID);
    QCOMPARE(w.TxtProductID->Text(), QStringLiteral("999"));
    // A product chosen by F1 keeps the focus in its box.
    s.focusTo(w.TxtProductID);
    s.modal.then(fixtures::choose(QStringLiteral("101")));
    s.key(Qt::Key_F1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtProductID));
    QVERIFY(!w.TxtProductName->Text().isEmpty());
}

QTEST_MAIN(TstDefaulterRegisters)
#include "tst_defaulterregisters.moc"
