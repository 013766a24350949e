// The advance windows: one staff member's movements by date, and the month's
// summary per staff member.
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "reports/staff/Forms.h"
#include "reports/staff/RptAdvanceDetail.h"
#include "reports/staff/RptAdvanceSummary.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/PrintFolder.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using crewbook::RptAdvanceDetail;
using crewbook::RptAdvanceSummary;
using fixtures::PrintFolder;

namespace {

const QDate March(2026, 3, 1);

// Advances (office voucher lines of group 8) and repayments through pay:
//  - W01 was advanced 1000 on 20 January, 500 on 10 March, 200 on 20 March,
//    50 late on 31 March and 300 on 2 April; he repaid 150 through the
//    workshop pay of January and 100 through the field pay of February (so
//    he stands in two pay tables); his field pay of March took nothing
//    back, and its Advance column is no repayment;
//  - D02 (branch 2) was advanced 400 on 10 March and has no pay row;
//  - X99, whom the staff list lacks, was advanced 250 on 20 January;
//  - FR1 repaid 80 through the franchiser pay of January;
//  - D01's only pay row took nothing back;
//  - lines of other groups on W01 (an area, the GP fund) are no advances.
void addAdvances(db::Connection& c) {
    c.execute(QStringLiteral("INSERT INTO OfficeVouchers (voucherno, voucherdate, BranchCode) "
                             "VALUES (1, ?, 1), (2, ?, 1), (3, ?, 2), (4, ?, 1), (5, ?, 1)"),
              {QDate(2026, 1, 20), QDate(2026, 3, 10), QDate(2026, 3, 20),
               QDateTime(QDate(2026, 3, 31), QTime(18, 30)), QDate(2026, 4, 2)});
    c.execute(QStringLiteral("INSERT INTO OfficeVouchersBody (voucherno, accountno, GroupID, "
                             "narration, amount) VALUES "
                             "(1, 'W01', '8', 'advance', 1000), (1, 'X99', '8', 'advance', 250), "
                             "(1, 'W01', 'K12', 'rent', 99), (2, 'W01', '8', 'advance', 500), "
                             "(2, 'D02', '8', 'advance', 400), (2, 'W01', '9', 'fund', 77), "
                             "(3, 'W01', '8', 'advance', 200), (4, 'W01', '8', 'advance', 50), "
                             "(5, 'W01', '8', 'advance', 300)"));
    c.execute(QStringLiteral("INSERT INTO Salaries (StaffID, SalaryMonth, RecLoan, Advance) VALUES "
                             "('W01', ?, 100, 0), ('W01', ?, 0, 999), ('D01', ?, 0, 0)"),
              {QDate(2026, 2, 1), March, QDate(2026, 2, 1)});
    c.execute(QStringLiteral("INSERT INTO WorkShopSalaryHeader (StaffID, SalaryMonth, Recloan) "
                             "VALUES ('W01', ?, 150)"),
              {QDate(2026, 1, 1)});
    c.execute(QStringLiteral("INSERT INTO FrenchiserSalaryHeader (StaffID, SalaryMonth, Recloan) "
                             "VALUES ('FR1', ?, 80)"),
              {QDate(2026, 1, 1)});
}

// A column of the rows handed to a report, as text.
QStringList column(const report::Report& r, const char* name) {
    return fixtures::columnOf(r, QLatin1String(name));
}

// An amount as the tests write it; an empty value as "-".
QString amount(const QVariant& value) {
    return value.isNull() ? QStringLiteral("-") : QString::number(value.toDouble());
}

struct DetailSession : fixtures::WindowDriver<RptAdvanceDetail> {
    explicit DetailSession(db::Backend backend, const QString& userBranch = QStringLiteral("0"))
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [userBranch](rights::ScriptedRights& r) { r.branchCode = userBranch; }) {
        addAdvances(conn());
    }

    // The staff code written in and Preview pressed: the report shown, or
    // null when none was.
    report::Report* previewOf(const QString& staff) {
        w().TxtStaffID->SetText(staff);
        boxes.answer(ui::MsgAnswer::Ok);
        click(w().BtnPreview);
        core::RptReportViewer& viewer = core::RptReportViewer::shared();
        return viewer.isVisible() ? viewer.Report().get() : nullptr;
    }
};

// The movements a detail report lists, each as "date repaid paid".
QStringList movements(const report::Report& r) {
    QStringList rows;
    const auto data = r.dataSource();
    const int date = data->columnIndex(QStringLiteral("Date"));
    const int rec = data->columnIndex(QStringLiteral("GPFundRec"));
    const int paid = data->columnIndex(QStringLiteral("GpFundPaid"));
    for (int row = 0; row < data->rowCount(); ++row) {
        const QVariant day = data->value(row, date);
        const QString text = day.typeId() == QMetaType::QDate ? day.toDate().toString(Qt::ISODate)
                                                              : day.toString().left(10);
        rows << QStringLiteral("%1 %2 %3")
                    .arg(text, amount(data->value(row, rec)), amount(data->value(row, paid)));
    }
    return rows;
}

struct SummarySession : fixtures::WindowDriver<RptAdvanceSummary> {
    explicit SummarySession(db::Backend backend)
        : WindowDriver(backend) {
        addAdvances(conn());
    }

    // Preview pressed: each line as "staff previous current repaid", sorted
    // (the query gives no order); empty when no preview was shown.
    QStringList preview() {
        boxes.answer(ui::MsgAnswer::Ok);
        probe.preview(*this, w().BtnPreview, QStringLiteral("StaffID"));
        QStringList lines;
        if (!probe.captured())
            return lines;
        const auto data = probe.report().dataSource();
        for (int r = 0; r < data->rowCount(); ++r) {
            const auto value = [&](const char* c) {
                return data->value(r, data->columnIndex(QLatin1String(c)));
            };
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(value("StaffID").toString(), amount(value("PrevGPFund")),
                              amount(value("CurrentGPFund")), amount(value("PaidGPFund")));
        }
        lines.sort();
        return lines;
    }

    fixtures::ReportProbe probe;
};

// Preview, then Print, each tells the user `text` under `title` with the
// information icon and nothing more.
template <class Session> bool bothTell(Session& s, const QString& text, const QString& title) {
    for (QPushButton* button : {s.w().BtnPreview, s.w().BtnPrint}) {
        s.boxes.clear();
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(button);
        if (s.boxes.shown().size() != 1 || s.boxes.last().text != text ||
            s.boxes.last().title != title || s.boxes.last().icon != ui::MsgIcon::Information)
            return false;
    }
    return true;
}

RptAdvanceDetail* shownDetail() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<RptAdvanceDetail*>(w); r && r->isVisible())
            return r;
    }
    return nullptr;
}

} // namespace

class TstRptAdvance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() {
        core::RptReportViewer::shared().close();
        core::RptReportViewer::shared().setReport(nullptr);
    }

    void detailLoadsEmpty();
    void detailMovementsByDate();
    void detailNoRecordExists_data();
    void detailNoRecordExists();
    void detailPrintsWithoutPreview();
    void shownReportKeepsItsRows();
    void staffBoxChecksBeforeTheReport();
    void staffFoundMovesToPreview_data();
    void staffFoundMovesToPreview();
    void staffOfOtherBranch_data();
    void staffOfOtherBranch();
    void openedBeforeInitialising();

    void summaryLoadsOnTheMonth();
    void summaryOfTheMonth_data();
    void summaryOfTheMonth();
    void summaryNoRecordFound();
};

void TstRptAdvance::detailLoadsEmpty() {
    FIXTURE_BACKEND(backend);
    DetailSession s(backend);
    RptAdvanceDetail& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Advance Detail"));
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));
}

// Advances paid on their voucher's date, repayments on the last day of their
// pay month, from every pay table; nothing else of the staff member's.
void TstRptAdvance::detailMovementsByDate() {
    FIXTURE_BACKEND(backend);
    DetailSession s(backend);
    s.open();
    report::Report* r = s.previewOf(QStringLiteral("W01"));
    QVERIFY(r);
    QCOMPARE(movements(*r),
             fixtures::texts({"2026-01-20 0 1000", "2026-01-31 150 0", "2026-02-28 100 0",
                              "2026-03-10 0 500", "2026-03-20 0 200", "2026-03-31 0 50",
                              "2026-04-02 0 300"}));
    QCOMPARE(fixtures::columnNamesOf(*r),
             fixtures::texts(
                 {"staffid", "date", "gpfundrec", "gpfundpaid", "name", "fname", "designation"}));
    QCOMPARE(column(*r, "Name").first(), fixtures::glyphs("\xD1\xD4\xED\xCF"));
    QCOMPARE(core::RptReportViewer::shared().windowTitle(),
             QStringLiteral("Advance Detail Report"));
    QVERIFY(r->reportTitle().isEmpty());
    QVERIFY(!r->hasPrinterSelection());
    QCOMPARE(r->paperOrientation(), report::PaperOrientation::Portrait);
    // Modeless: the window stays usable beside the preview.
    QCOMPARE(s.modal.shownCount(), 0);
    QVERIFY(!core::RptReportViewer::shared().isModal());
    QVERIFY(r->render().pageCount() >= 1);
}

void TstRptAdvance::detailNoRecordExists_data() {
    QTest::addColumn<QString>("staff");
    QTest::newRow("pay that took nothing back") << "D01";
    QTest::newRow("no movement at all") << "AM1";
}

void TstRptAdvance::detailNoRecordExists() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, staff);
    DetailSession s(backend);
    RptAdvanceDetail& w = s.open();
    w.TxtStaffID->SetText(staff);
    QVERIFY(bothTell(s, QStringLiteral("No record exists."), QStringLiteral("Advance Detail")));
    QVERIFY(!core::RptReportViewer::shared().isVisible());
}

void TstRptAdvance::detailPrintsWithoutPreview() {
    FIXTURE_BACKEND(backend);
    PrintFolder folder;
    DetailSession s(backend);
    RptAdvanceDetail& w = s.open();
    w.TxtStaffID->SetText(QStringLiteral("W01"));
    s.click(w.BtnPrint);
    QVERIFY(s.boxes.shown().isEmpty());
    QCOMPARE(folder.count(), 1);
    QVERIFY(!core::RptReportViewer::shared().isVisible());
    QCOMPARE(s.modal.shownCount(), 0);
}

// The preview left open keeps the rows it was shown with while the window
// reads another staff member's.
void TstRptAdvance::shownReportKeepsItsRows() {
    FIXTURE_BACKEND(backend);
    DetailSession s(backend);
    s.open();
    report::Report* first = s.previewOf(QStringLiteral("W01"));
    QVERIFY(first);
    const std::shared_ptr<report::Report> kept = core::RptReportViewer::shared().Report();
    report::Report* second = s.previewOf(QStringLiteral("D02"));
    QVERIFY(second && second != first);
    QCOMPARE(column(*second, "staffid"), QStringList{QStringLiteral("D02")});
    QCOMPARE(column(*kept, "staffid").size(), 7);
    QCOMPARE(column(*kept, "staffid").first(), QStringLiteral("W01"));
}

// The staff box must name one member before the report runs: leaving it for
// Preview or Print checks it, and what is not found opens the search.
void TstRptAdvance::staffBoxChecksBeforeTheReport() {
    FIXTURE_BACKEND(backend);
    DetailSession s(backend);
    RptAdvanceDetail& w = s.open();
    // Empty: the search opens; closed without a choice, the focus stays.
    s.modal.then(fixtures::cancel());
    s.click(w.BtnPreview);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));
    // Unknown: emptied with its name, the search opens, nothing runs.
    s.type(QStringLiteral("ZZ9"));
    s.modal.then(fixtures::cancel());
    s.click(w.BtnPrint);
    QCOMPARE(s.modal.shownCount(), 2);
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));
    QVERIFY(s.boxes.shown().isEmpty());
    // Typed in small letters: found, upper-cased, and the report runs.
    s.type(QStringLiteral("w01"));
    s.click(w.BtnPreview);
    QCOMPARE(s.modal.shownCount(), 2);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("W01"));
    QCOMPARE(w.TxtStaffName->Text(), fixtures::glyphs("\xD1\xD4\xED\xCF"));
    QVERIFY(core::RptReportViewer::shared().isVisible());
    QCOMPARE(column(*core::RptReportViewer::shared().Report(), "staffid").size(), 7);
    // Typing over a found code empties its name.
    s.focusTo(w.TxtStaffID);
    s.key(Qt::Key_Backspace);
    QVERIFY(w.TxtStaffName->Text().isEmpty());
}

void TstRptAdvance::staffFoundMovesToPreview_data() {
    QTest::addColumn<bool>("byF1");
    QTest::newRow("F1") << true;
    QTest::newRow("...") << false;
}

void TstRptAdvance::staffFoundMovesToPreview() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, byF1);
    DetailSession s(backend);
    RptAdvanceDetail& w = s.open();
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    if (byF1)
        s.key(Qt::Key_F1);
    else
        s.click(w.BtnStaff);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("W01"));
    QCOMPARE(w.TxtStaffName->Text(), fixtures::glyphs("\xD1\xD4\xED\xCF"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.BtnPreview));
}

void TstRptAdvance::staffOfOtherBranch_data() {
    QTest::addColumn<QString>("userBranch");
    QTest::addColumn<bool>("found");
    QTest::newRow("every branch") << "0" << true;
    QTest::newRow("branch 1") << "1" << false;
    QTest::newRow("branch 2") << "2" << true;
}

// D02 belongs to branch 2: a user of another branch cannot name him.
void TstRptAdvance::staffOfOtherBranch() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, userBranch);
    QFETCH(bool, found);
    DetailSession s(backend, userBranch);
    RptAdvanceDetail& w = s.open();
    s.type(QStringLiteral("D02"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), found ? 0 : 1);
    QCOMPARE(w.TxtStaffID->Text(), found ? QStringLiteral("D02") : QString());
    QCOMPARE(s.focusedControl(),
             found ? static_cast<QWidget*>(w.BtnPreview) : static_cast<QWidget*>(w.TxtStaffID));
}

// Opened before the connection was handed over: the window shows, and the
// first lookup reports the missing connection.
void TstRptAdvance::openedBeforeInitialising() {
    QFETCH_GLOBAL(db::Backend, backend);
    if (backend != db::Backend::Sqlite)
        QSKIP("no database is reached");
    core::Declarations::reset();
    ui::ScriptedMessageBoxes boxes;
    boxes.answer(ui::MsgAnswer::Ok);
    crewbook::Forms forms;
    forms.AdvanceDetailReport();
    RptAdvanceDetail* w = shownDetail();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("W01"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Error occured"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
    QVERIFY(w->isVisible());
    delete w;
}

void TstRptAdvance::summaryLoadsOnTheMonth() {
    FIXTURE_BACKEND(backend);
    SummarySession s(backend);
    RptAdvanceSummary& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Advance Summary"));
    const QDate today = QDate::currentDate();
    QCOMPARE(w.DtpTo->Value(), QDate(today.year(), today.month(), 1));
    QCOMPARE(w.DtpTo->CustomFormat(), QStringLiteral("MMM-yyyy"));
    auto* heading = w.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("Advance Summary"));
    QCOMPARE(heading->font().pointSizeF(), 18.0);
    QVERIFY(heading->font().bold());
}

void TstRptAdvance::summaryOfTheMonth_data() {
    // The day set in the picker; whether the picker sees it as a user's
    // pick (else it reaches the query as it stands); the lines.
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QStringList>("lines");
    // W01: 1000 before March; 500 + 200 + 50 in it (the last late on the
    // 31st), April's 300 in neither; 150 + 100 repaid from two pay tables.
    // D02 had no advance before and no pay: nothing, not 0, before. X99 is
    // listed though the staff list lacks him. FR1 repaid alone. D01 had
    // nothing and is left out.
    const QStringList march =
        fixtures::texts({"D02 - 400 0", "FR1 0 0 80", "W01 1000 750 250", "X99 250 0 0"});
    QTest::newRow("March") << March << true << march;
    // A day within the month still means the whole month: March's advances
    // are never counted as earlier ones as well.
    QTest::newRow("15 March picked") << QDate(2026, 3, 15) << true << march;
    QTest::newRow("31 March reaching the query") << QDate(2026, 3, 31) << false << march;
    QTest::newRow("April") << QDate(2026, 4, 1) << true
                           << fixtures::texts(
                                  {"D02 400 0 0", "FR1 0 0 80", "W01 1750 300 250", "X99 250 0 0"});
    // Repayments count over every pay month, whatever the month chosen.
    QTest::newRow("January") << QDate(2026, 1, 1) << true
                             << fixtures::texts({"FR1 0 0 80", "W01 0 1000 250", "X99 - 250 0"});
}

void TstRptAdvance::summaryOfTheMonth() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, day);
    QFETCH(bool, picked);
    QFETCH(QStringList, lines);
    SummarySession s(backend);
    RptAdvanceSummary& w = s.open();
    if (picked) {
        w.DtpTo->setValue(day);
        QCOMPARE(w.DtpTo->Value(), QDate(day.year(), day.month(), 1));
    } else {
        const QSignalBlocker quiet(w.DtpTo);
        w.DtpTo->setValue(day);
    }
    QCOMPARE(s.preview(), lines);
    report::Report& r = s.probe.report();
    QCOMPARE(fixtures::columnNamesOf(r),
             fixtures::texts({"staffid", "prevgpfund", "currentgpfund", "paidgpfund", "name",
                              "fname", "designation"}));
    QCOMPARE(r.reportTitle(), QStringLiteral("Advance Summary"));
    QVERIFY(r.hasPrinterSelection());
    QCOMPARE(r.printerSelection().driver, QStringLiteral("Dummy Driver"));
    QCOMPARE(r.printerSelection().printer, QStringLiteral("Ding Dong"));
    QCOMPARE(r.printerSelection().port, QStringLiteral("LPT1"));
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QVERIFY(s.probe.missingColumns().isEmpty());
    QVERIFY(s.probe.pages().pageCount() >= 1);
    // X99 has no name to show.
    const int x99 = column(r, "StaffID").indexOf(QStringLiteral("X99"));
    QVERIFY(column(r, "Name").value(x99).isEmpty());
}

void TstRptAdvance::summaryNoRecordFound() {
    FIXTURE_BACKEND(backend);
    PrintFolder folder;
    SummarySession s(backend);
    // Nothing before or in the month, and no repayment at all.
    s.conn().execute(QStringLiteral("DELETE FROM Salaries"));
    s.conn().execute(QStringLiteral("DELETE FROM WorkShopSalaryHeader"));
    s.conn().execute(QStringLiteral("DELETE FROM FrenchiserSalaryHeader"));
    s.conn().execute(QStringLiteral("DELETE FROM OfficeVouchersBody WHERE voucherno <> 5"));
    RptAdvanceSummary& w = s.open();
    w.DtpTo->setValue(March);
    QVERIFY(bothTell(s, QStringLiteral("No record found"), QStringLiteral("Information")));
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(folder.count(), 0);
}

QTEST_MAIN(TstRptAdvance)
#include "tst_rptadvance.moc"
