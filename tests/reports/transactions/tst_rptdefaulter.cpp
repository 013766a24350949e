#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "report/PrintTarget.h"
#include "reports/transactions/RptDefaulter.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/PrintFolder.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

using fixtures::Documents;
using tallybook::RptDefaulter;

namespace {

const QDate Sold(2026, 1, 10);
const QDate PeriodFrom(2026, 9, 1);
const QDate PeriodTo(2026, 12, 14);

// Four accounts of area K12, each with a monthly installment of 1000:
//  1  nothing collected in the period: a defaulter on both bases;
//  2  a whole installment collected in the period: no defaulter;
//  3  half an installment collected in the period: a defaulter on the
//     installment basis only;
//  4  paid off: no balance, no defaulter.
struct Session : fixtures::WindowDriver<RptDefaulter> {
    explicit Session(db::Backend backend, fixtures::TestDatabase::Storage storage =
                                              fixtures::TestDatabase::Storage::Memory)
        : WindowDriver(backend, storage) {
        db::Connection& c = conn();
        for (const char* card : {"1", "2", "3", "4"}) {
            ids << Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                                             .cardNo = QString::fromLatin1(card),
                                             .name = fixtures::glyphs("\xC7\xD3\xE1\xE3"),
                                             .saleDate = Sold,
                                             .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
        }
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = 1000, "
                                 "City = ?, SectorID = 1"),
                  {fixtures::glyphs("\xE1\xC7\xE5\xE6\xD1")});
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET City = ?, SectorID = 2 "
                                 "WHERE CardNo = '3'"),
                  {fixtures::glyphs("\xDF\xD1\xC7\xCC\xED")});
        Documents::addRecovery(c, 1, QDate(2026, 10, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"),
                               {{ids[1], 11, 1000}, {ids[2], 12, 500}, {ids[3], 13, 20000}});
        Documents::addRecovery(c, 2, QDate(2026, 3, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"), {{ids[0], 14, 700}});
    }

    RptDefaulter& openFor(const QDate& from, const QDate& to) {
        RptDefaulter& w = open();
        w.DtpFrom->setValue(from);
        w.DtpTo->setValue(to);
        return w;
    }

    // Preview pressed and the preview answered; the cards handed over.
    QStringList preview() { return probe.preview(*this, w().BtnPreview, QStringLiteral("CardNo")); }

    QStringList ids;
    fixtures::ReportProbe probe;
    fixtures::PrintFolder printed;
};

using fixtures::texts;

// A defaulter window whose definition cannot be made: the bind fails.
class BrokenDefinition final : public RptDefaulter {
protected:
    std::shared_ptr<report::Report> definition() override {
        throw std::runtime_error("The definition is missing");
    }
};

} // namespace

class TstRptDefaulter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void periodStart_data();
    void periodStart();
    void loadDefaults();
    void defaultersByBasis_data();
    void defaultersByBasis();
    void filtersNarrow_data();
    void filtersNarrow();
    void noRecordFound();
    void printWritesOneCopy();
    void failedBindShowsNothing();
    void noticeCarriesSender();
    void unknownProductMovesOn();
    void buttonsLeadOn_data();
    void buttonsLeadOn();
    void failedLookupMovesOn();
    void checkingManagerOfAnotherBranch();
    void ownFiguresPerConnection();
};

void TstRptDefaulter::periodStart_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::newRow("14 Dec 2026") << QDate(2026, 12, 14) << QDate(2026, 9, 1);
    QTest::newRow("31 Mar 2025") << QDate(2025, 3, 31) << QDate(2024, 12, 1);
}

void TstRptDefaulter::periodStart() {
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QCOMPARE(RptDefaulter::periodStart(today), from);
}

void TstRptDefaulter::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulter& w = s.open();
    QCOMPARE(w.DtpTo->Value(), QDate::currentDate());
    QCOMPARE(w.DtpFrom->Value(), RptDefaulter::periodStart(QDate::currentDate()));
    QVERIFY(w.OptInstallment->isChecked());
    QCOMPARE(w.CmbReport->count(), 2);
    QCOMPARE(w.CmbReport->currentText(), QStringLiteral("Defaulter"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Defaulter"));
    for (inkfield::Txt* box :
         {w.TxtAreaCode, w.TxtPromiseDate, w.TxtFrom, w.TxtTo, w.TxtBalanceLimit})
        QCOMPARE(box->Masked(), int(inkfield::Masked::ProperCase));
    // A click on an option's caption selects the option.
    QTest::mouseClick(w.Label10, Qt::LeftButton);
    QVERIFY(w.OptRecovery->isChecked());
    QTest::mouseClick(w.Label11, Qt::LeftButton);
    QVERIFY(w.OptInstallment->isChecked());
}

void TstRptDefaulter::defaultersByBasis_data() {
    QTest::addColumn<bool>("recovery");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("installment") << false << QStringList{QStringLiteral("1"), QStringLiteral("3")};
    QTest::newRow("recovery") << true << QStringList{QStringLiteral("1")};
}

void TstRptDefaulter::defaultersByBasis() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, recovery);
    QFETCH(QStringList, cards);
    Session s(backend);
    RptDefaulter& w = s.openFor(PeriodFrom, PeriodTo);
    if (recovery)
        w.OptRecovery->setChecked(true);
    QCOMPARE(s.preview(), cards);
    const report::Report& r = s.probe.report();
    QCOMPARE(r.dataSource()->columnCount(), 31);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.printerSelection().driver, core::ReportPrinter.driver);
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QVERIFY(r.reportTitle().isEmpty());
    // The last collection before the period's end and its receipt.
    QCOMPARE(s.probe.column(QStringLiteral("ReceiptNo")).first(), QStringLiteral("14"));
    QCOMPARE(s.probe.column(QStringLiteral("balance")).first().toDouble(), 19300.0);
    QVERIFY(s.probe.pages().pageCount() >= 1);
    QVERIFY(s.boxes.shown().isEmpty());
}

void TstRptDefaulter::filtersNarrow_data() {
    // Each box typed, as "box=text", and the cards that pass.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("cards");
    const QStringList both{QStringLiteral("1"), QStringLiteral("3")};
    const QStringList third{QStringLiteral("3")};
    QTest::newRow("sector 2") << texts({"TxtSectorID=2x"}) << third;
    QTest::newRow("city part") << QStringList{QStringLiteral("TxtCity=") +
                                              fixtures::glyphs("\xD1\xC7\xCC")}
                               << third;
    QTest::newRow("range 1-2") << texts({"TxtFrom=1", "TxtTo=2"})
                               << QStringList{QStringLiteral("1")};
    QTest::newRow("range 5 to nothing") << texts({"TxtFrom=5"}) << both;
    QTest::newRow("range 0 to 10") << texts({"TxtFrom=0", "TxtTo=2"}) << both;
    QTest::newRow("balance limit") << texts({"TxtBalanceLimit=19400"}) << third;
    QTest::newRow("limit in letters") << texts({"TxtBalanceLimit=abc"}) << both;
    QTest::newRow("promise day") << texts({"TxtPromiseDate=11"}) << QStringList{};
    QTest::newRow("product") << texts({"TxtProductID=102"}) << QStringList{};
    QTest::newRow("other area") << texts({"TxtAreaCode=K13"}) << QStringList{};
    QTest::newRow("staff") << texts({"TxtStaffID=SAM1"}) << both;
    QTest::newRow("other staff") << texts({"TxtStaffID=AM2"}) << QStringList{};
}

void TstRptDefaulter::filtersNarrow() {
    FIXTURE_BACKEND(backend);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, cards);
    Session s(backend);
    RptDefaulter& w = s.openFor(PeriodFrom, PeriodTo);
    for (const QString& entry : std::as_const(typed)) {
        const qsizetype at = entry.indexOf(u'=');
        auto* box = w.findChild<inkfield::TextBoxBase*>(entry.left(at));
        QVERIFY(box);
        // Written straight in: the rows' own checks are tested apart.
        box->SetText(entry.mid(at + 1));
    }
    if (cards.isEmpty()) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        QCOMPARE(s.preview(), QStringList{});
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        return;
    }
    QCOMPARE(s.preview(), cards);
}

void TstRptDefaulter::noRecordFound() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulter& w = s.openFor(QDate(2025, 1, 1), QDate(2025, 3, 1));
    for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(button);
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
    }
    QCOMPARE(s.modal.shownCount(), 0);
}

void TstRptDefaulter::printWritesOneCopy() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulter& w = s.openFor(PeriodFrom, PeriodTo);
    s.click(w.BtnPrint);
    QCOMPARE(s.printed.count(), 1);
    QCOMPARE(s.modal.shownCount(), 0);
    QVERIFY(s.boxes.shown().isEmpty());
}

void TstRptDefaulter::failedBindShowsNothing() {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<BrokenDefinition> s(backend);
    db::Connection& c = s.conn();
    Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                              .cardNo = QStringLiteral("1"),
                              .name = fixtures::glyphs("\xC7"),
                              .saleDate = Sold,
                              .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
    c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = 1000"));
    // A report from an earlier run is held: it must not be shown instead.
    core::RptReportViewer::shared().setReport(std::make_shared<report::Report>());
    BrokenDefinition& w = s.open();
    w.DtpFrom->setValue(PeriodFrom);
    w.DtpTo->setValue(PeriodTo);
    fixtures::PrintFolder printed;
    for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(button);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Error occured"));
        QCOMPARE(s.boxes.last().text, QStringLiteral("The definition is missing"));
    }
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(printed.count(), 0);
}

void TstRptDefaulter::noticeCarriesSender() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    core::Declarations::StoreLogo(QStringLiteral("/no/such/logo.png"),
                                  fixtures::glyphs("\xC7\xE1\xDD"));
    core::Declarations::StoreOwner(QStringLiteral("Owner"), QStringLiteral("0300-1234567"));
    RptDefaulter& w = s.openFor(PeriodFrom, PeriodTo);
    w.CmbReport->setCurrentIndex(1);
    QCOMPARE(s.preview().size(), 2);
    const report::RenderedDocument& pages = s.probe.pages();
    const QString sender = fixtures::glyphs("\xC7\xE1\xDD") + QStringLiteral(" Owner");
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(pages.allTexts(QStringLiteral("TxtSender")), QStringList({sender, sender}));
    QCOMPARE(pages.allTexts(QStringLiteral("TxtSenderMobile")),
             QStringList({QStringLiteral("0300-1234567"), QStringLiteral("0300-1234567")}));
    QVERIFY(pages.allTexts(QStringLiteral("TxtFirmName")).isEmpty());

    // The list: a logo that cannot be read leaves the report, and the firm
    // name, in place.
    w.CmbReport->setCurrentIndex(0);
    QCOMPARE(s.preview().size(), 2);
    QCOMPARE(s.probe.pages().allTexts(QStringLiteral("TxtFirmName")),
             QStringList{fixtures::glyphs("\xC7\xE1\xDD")});
    QVERIFY(s.probe.pages().page(0).itemsOf(QStringLiteral("PicLogo")).empty());

    // A readable logo stands in the list's header.
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(logo));
    core::Declarations::StoreLogo(logo, fixtures::glyphs("\xC7\xE1\xDD"));
    QCOMPARE(s.preview().size(), 2);
    QCOMPARE(s.probe.pages().page(0).itemsOf(QStringLiteral("PicLogo")).size(), size_t(1));
}

void TstRptDefaulter::unknownProductMovesOn() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulter& w = s.openFor(PeriodFrom, PeriodTo);
    s.focusTo(w.TxtProductID);
    s.type(QStringLiteral("999"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(s.focusedControl() != w.TxtProductID);
    QCOMPARE(w.TxtProductID->Text(), QStringLiteral("999"));

    // F1 with a shift key held counts as F1; in a box that is no code box
    // it does nothing.
    s.key(Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(s.modal.shownCount(), 1);
    s.focusTo(w.TxtAreaCode);
    s.modal.then(fixtures::choose(QStringLiteral("K12")));
    s.key(Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtSectorID));
}

void TstRptDefaulter::buttonsLeadOn_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("next");
    QTest::newRow("area") << "BtnArea"
                          << "K13"
                          << "DtpTo";
    QTest::newRow("sector") << "BtnSector"
                            << "2"
                            << "TxtPromiseDate";
    QTest::newRow("staff") << "BtnStaff"
                           << "W01"
                           << "TxtPromiseDate";
    QTest::newRow("checking manager") << "BtnCM"
                                      << "CM1"
                                      << "TxtProductID";
    QTest::newRow("product") << "BtnProduct"
                             << "103"
                             << "DtpFrom";
}

void TstRptDefaulter::buttonsLeadOn() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, button);
    QFETCH(QString, code);
    QFETCH(QString, next);
    Session s(backend);
    RptDefaulter& w = s.open();
    auto* dots = w.findChild<QPushButton*>(button);
    QVERIFY(dots);
    s.modal.then(fixtures::choose(code));
    s.click(dots);
    QCOMPARE(s.focusedControl()->objectName(), next);
    // Nothing chosen: the focus goes back to the row's code box.
    s.modal.then(fixtures::cancel());
    s.click(dots);
    QVERIFY(s.focusedControl()->objectName().startsWith(QLatin1String("Txt")));
    QCOMPARE(s.modal.shownCount(), 2);
}

// A name query that fails is reported, and the user is not held in the box.
void TstRptDefaulter::failedLookupMovesOn() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulter& w = s.open();
    s.conn().execute(QStringLiteral("DROP TABLE Sectors"));
    s.focusTo(w.TxtSectorID);
    s.type(QStringLiteral("1"));
    s.boxes.answer(ui::MsgAnswer::Ok);
    s.enter();
    QCOMPARE(s.boxes.last().title, QStringLiteral("Error occured"));
    QCOMPARE(s.modal.shownCount(), 0);
    QVERIFY(s.focusedControl() != w.TxtSectorID);
    QCOMPARE(w.TxtSectorID->Text(), QStringLiteral("1"));
}

void TstRptDefaulter::checkingManagerOfAnotherBranch() {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<RptDefaulter> s(
        backend, fixtures::TestDatabase::Storage::Memory,
        [](rights::ScriptedRights& r) { r.branchCode = QStringLiteral("2"); });
    RptDefaulter& w = s.open();
    s.focusTo(w.TxtCMCode);
    s.type(QStringLiteral("CM1"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtCMCode));
    QVERIFY(w.TxtCMStaffName->Text().isEmpty());
}

void TstRptDefaulter::ownFiguresPerConnection() {
    FIXTURE_BACKEND(backend);
    Session s(backend, fixtures::TestDatabase::Storage::File);
    std::unique_ptr<db::Connection> other = s.db.openAnother();
    // Another user refills the balances for a day before any collection.
    other->callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate(2026, 2, 1)});
    RptDefaulter& w = s.openFor(PeriodFrom, PeriodTo);
    QCOMPARE(s.preview(), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    Q_UNUSED(w);
    const db::Recordset rs = other->execute(
        QStringLiteral("SELECT Balance FROM InstallmentBalances WHERE InsCustomerID = ?"),
        {s.ids[3]});
    QCOMPARE(rs.value(QStringLiteral("Balance")).toDouble(), 20000.0);
}

QTEST_MAIN(TstRptDefaulter)
#include "tst_rptdefaulter.moc"
