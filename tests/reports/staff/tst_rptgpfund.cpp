#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "reports/staff/RptGPFundSummary.h"
#include "reports/staff/RptGpFundDetail.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/PrintFolder.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QSignalBlocker>
#include <QtTest>

#include <algorithm>

using crewbook::RptGpFundDetail;
using crewbook::RptGPFundSummary;
using fixtures::texts;

namespace {

const QString W01Name = fixtures::glyphs("\xD1\xD4\xED\xCF");

// GP fund kept back from pay and paid out by office voucher, early 2026:
//  - W01 (field pay) 500 in January and February, 600 in March, and 100 from
//    the workshop pay in March; paid out 700 on 10 February and 200 on
//    20 March; an advance of 999 on the February voucher is no GP fund;
//  - MC1 (workshop pay) 300 in February and March;
//  - D02 (field pay) 0 in February;
//  - X99, who is not on the staff list, 50 in January;
//  - AM1 has no pay but was paid 1000 on 5 April;
//  - FR1's franchiser pay keeps back 400 in March, which neither report reads.
void addFunds(db::Connection& c) {
    const struct {
        const char* table;
        const char* staff;
        QDate month;
        double gpFund;
    } pay[] = {
        {"Salaries", "W01", {2026, 1, 1}, 500},
        {"Salaries", "W01", {2026, 2, 1}, 500},
        {"Salaries", "W01", {2026, 3, 1}, 600},
        {"WorkShopSalaryHeader", "W01", {2026, 3, 1}, 100},
        {"WorkShopSalaryHeader", "MC1", {2026, 2, 1}, 300},
        {"WorkShopSalaryHeader", "MC1", {2026, 3, 1}, 300},
        {"Salaries", "D02", {2026, 2, 1}, 0},
        {"Salaries", "X99", {2026, 1, 1}, 50},
        {"FrenchiserSalaryHeader", "FR1", {2026, 3, 1}, 400},
    };
    for (const auto& p : pay)
        c.execute(QStringLiteral("INSERT INTO %1 (StaffID, SalaryMonth, BasicSalary, GPFund) "
                                 "VALUES (?, ?, 15000, ?)")
                      .arg(QLatin1String(p.table)),
                  {QString::fromLatin1(p.staff), p.month, p.gpFund});
    c.execute(QStringLiteral("INSERT INTO OfficeVouchers (voucherno, voucherdate, BranchCode) "
                             "VALUES (1, ?, 1), (2, ?, 1), (3, ?, 1)"),
              {QDate(2026, 2, 10), QDate(2026, 3, 20), QDate(2026, 4, 5)});
    c.execute(QStringLiteral("INSERT INTO OfficeVouchersBody (voucherno, accountno, GroupID, "
                             "narration, amount) VALUES "
                             "(1, 'W01', '9', 'GP fund', 700), (1, 'W01', '8', 'advance', 999), "
                             "(2, 'W01', '9', 'GP fund', 200), (3, 'AM1', '9', 'GP fund', 1000)"));
}

template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend, bool withFunds = true)
        : fixtures::WindowDriver<W>(backend) {
        if (withFunds)
            addFunds(this->conn());
    }
    // Preview, then Print: each tells the message alone, and nothing is
    // shown or printed.
    void nothingToReport(const QString& text, const QString& title) {
        for (QPushButton* button : {this->w().BtnPreview, this->w().BtnPrint}) {
            this->boxes.answer(ui::MsgAnswer::Ok);
            this->click(button);
            QCOMPARE(this->boxes.last().text, text);
            QCOMPARE(this->boxes.last().title, title);
            QCOMPARE(this->boxes.last().icon, ui::MsgIcon::Information);
        }
        QCOMPARE(this->boxes.shown().size(), 2);
        QCOMPARE(this->modal.shownCount(), 0);
        QVERIFY(!core::RptReportViewer::shared().isVisible());
        QCOMPARE(printed.count(), 0);
    }

    fixtures::ReportProbe probe;
    fixtures::PrintFolder printed;
};

QString amount(const QVariant& v) {
    return QString::number(v.toDouble());
}

} // namespace

class TstRptGpFund : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() {
        core::RptReportViewer::shared().done(0);
        core::RptReportViewer::shared().setReport(nullptr);
    }

    void summaryLoadsTheMonth();
    void summary_data();
    void summary();
    void summaryReport();
    void summaryNoRecordFound();
    void detail_data();
    void detail();
    void detailPrintsWithoutPreview();
    void detailNoRecordExists();
    void detailNeedsOneMember_data();
    void detailNeedsOneMember();
    void detailStaffOfUsersBranch();
};

void TstRptGpFund::summaryLoadsTheMonth() {
    FIXTURE_BACKEND(backend);
    Session<RptGPFundSummary> s(backend);
    RptGPFundSummary& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("GP Fund Summary"));
    const QDate today = QDate::currentDate();
    QCOMPARE(w.DtpTo->Value(), QDate(today.year(), today.month(), 1));
    QCOMPARE(w.DtpTo->CustomFormat(), QStringLiteral("MMM-yyyy"));
}

void TstRptGpFund::summary_data() {
    // The day picked, then "staff earlier month paid" per line, sorted.
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QStringList>("rows");
    const QStringList march =
        texts({"D02 0 0 0", "MC1 300 300 0", "W01 1000 700 900", "X99 50 0 0"});
    // Both pay tables' deductions on one line, the payments once.
    QTest::newRow("March") << QDate(2026, 3, 1) << march;
    // Read from the first of the month: March's pay is this month's, not
    // an earlier one.
    QTest::newRow("March, picked on the 15th") << QDate(2026, 3, 15) << march;
    QTest::newRow("February, picked on the 28th")
        << QDate(2026, 2, 28)
        << texts({"D02 0 0 0", "MC1 0 300 0", "W01 500 500 900", "X99 50 0 0"});
    QTest::newRow("after the last pay")
        << QDate(2026, 5, 1) << texts({"D02 0 0 0", "MC1 600 0 0", "W01 1700 0 900", "X99 50 0 0"});
}

void TstRptGpFund::summary() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, picked);
    QFETCH(QStringList, rows);
    Session<RptGPFundSummary> s(backend);
    RptGPFundSummary& w = s.open();
    const auto lines = [&] {
        QStringList out;
        const QStringList staff = s.probe.preview(s, w.BtnPreview, QStringLiteral("staffid"));
        const QStringList before = s.probe.column(QStringLiteral("PrevGPFund"));
        const QStringList month = s.probe.column(QStringLiteral("CurrentGPFund"));
        const QStringList paid = s.probe.column(QStringLiteral("PaidGPFund"));
        for (int r = 0; r < staff.size(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(staff[r], amount(before[r]), amount(month[r]), amount(paid[r]));
        out.sort();
        return out;
    };
    // The picker keeps the first of the month the user picks.
    w.DtpTo->setValue(picked);
    QCOMPARE(w.DtpTo->Value(), crewbook::RptGPFundSummary::firstOfMonth(picked));
    QCOMPARE(lines(), rows);
    // Whatever day the picker holds, the month is read from its first day.
    {
        const QSignalBlocker held(w.DtpTo);
        w.DtpTo->setValue(picked);
    }
    QCOMPARE(w.DtpTo->Value(), picked);
    QCOMPARE(lines(), rows);
}

void TstRptGpFund::summaryReport() {
    FIXTURE_BACKEND(backend);
    Session<RptGPFundSummary> s(backend);
    RptGPFundSummary& w = s.open();
    w.DtpTo->setValue(QDate(2026, 3, 1));
    const QStringList staff = s.probe.preview(s, w.BtnPreview, QStringLiteral("staffid"));
    QCOMPARE(s.modal.shownCount(), 1);
    const report::Report& r = s.probe.report();
    QCOMPARE(fixtures::columnNamesOf(r), texts({"staffid", "prevgpfund", "currentgpfund", "name",
                                                "fname", "designation", "paidgpfund"}));
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(r.reportTitle(), QStringLiteral("GP Fund Summary"));
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QCOMPARE(r.printerSelection().driver, core::ReportPrinter.driver);
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.printerSelection().port, core::ReportPrinter.port);
    // A staff id off the staff list is listed without a name.
    const QStringList names = s.probe.column(QStringLiteral("Name"));
    QCOMPARE(names.at(staff.indexOf(QStringLiteral("W01"))), W01Name);
    QCOMPARE(names.at(staff.indexOf(QStringLiteral("X99"))), QString());
    QVERIFY(s.probe.pages().pageCount() >= 1);

    s.click(w.BtnPrint);
    QCOMPARE(s.printed.count(), 1);
    QCOMPARE(s.modal.shownCount(), 1);
}

void TstRptGpFund::summaryNoRecordFound() {
    FIXTURE_BACKEND(backend);
    // GP fund paid out, but no pay row: nobody is listed.
    Session<RptGPFundSummary> s(backend, false);
    s.conn().execute(QStringLiteral("INSERT INTO OfficeVouchers (voucherno, voucherdate) "
                                    "VALUES (1, ?)"),
                     {QDate(2026, 3, 2)});
    s.conn().execute(QStringLiteral("INSERT INTO OfficeVouchersBody (voucherno, accountno, "
                                    "GroupID, amount) VALUES (1, 'W01', '9', 700)"));
    s.open();
    s.nothingToReport(QStringLiteral("No record found"), QStringLiteral("Information"));
}

void TstRptGpFund::detail_data() {
    // The staff code typed, then "date deducted paid" per row in date order.
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QStringList>("rows");
    // Pay months on their last day, between the payments; both pay tables.
    QTest::newRow("field and workshop pay")
        << QStringLiteral("w01")
        << texts({"2026-01-31 500 0", "2026-02-10 0 700", "2026-02-28 500 0", "2026-03-20 0 200",
                  "2026-03-31 100 0", "2026-03-31 600 0"});
    QTest::newRow("a month of nothing kept back")
        << QStringLiteral("D02") << texts({"2026-02-28 0 0"});
    QTest::newRow("paid, never kept back") << QStringLiteral("AM1") << texts({"2026-04-05 0 1000"});
}

void TstRptGpFund::detail() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, staff);
    QFETCH(QStringList, rows);
    Session<RptGpFundDetail> s(backend);
    RptGpFundDetail& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("GP Fund Detail"));
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    s.focusTo(w.TxtStaffID);
    s.type(staff);
    s.click(w.BtnPreview);
    QCOMPARE(w.TxtStaffID->Text(), staff.toUpper());

    core::RptReportViewer& viewer = core::RptReportViewer::shared();
    // Shown beside the window, not over it.
    QVERIFY(viewer.isVisible());
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("GPFund Detail Report"));
    const report::Report& r = *viewer.Report();
    QCOMPARE(fixtures::columnNamesOf(r),
             texts({"staffid", "date", "gpfundrec", "gpfundpaid", "name", "fname", "designation"}));
    const auto data = r.dataSource();
    QStringList shown;
    QList<QDate> dates;
    for (int row = 0; row < data->rowCount(); ++row) {
        const QVariant date = data->value(row, data->columnIndex(QStringLiteral("Date")));
        QCOMPARE(date.typeId(), QMetaType::QDate);
        dates << date.toDate();
        shown << QStringLiteral("%1 %2 %3")
                     .arg(
                         date.toDate().toString(Qt::ISODate),
                         amount(data->value(row, data->columnIndex(QStringLiteral("GpFundRec")))),
                         amount(data->value(row, data->columnIndex(QStringLiteral("GPFundPaid")))));
    }
    QVERIFY(std::is_sorted(dates.begin(), dates.end()));
    // Rows of one date come in no fixed order.
    shown.sort();
    QCOMPARE(shown, rows);
    QVERIFY(r.reportTitle().isEmpty());
    QVERIFY(!r.hasPrinterSelection());
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    // Shown modeless, the report is taken from the preview as it stands.
    s.probe.capture()(&viewer);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QVERIFY(s.probe.pages().pageCount() >= 1);
}

void TstRptGpFund::detailPrintsWithoutPreview() {
    FIXTURE_BACKEND(backend);
    Session<RptGpFundDetail> s(backend);
    RptGpFundDetail& w = s.open();
    s.focusTo(w.TxtStaffID);
    s.type(QStringLiteral("W01"));
    s.click(w.BtnPrint);
    QCOMPARE(s.printed.count(), 1);
    QVERIFY(!core::RptReportViewer::shared().isVisible());
    QVERIFY(s.boxes.shown().isEmpty());
    QCOMPARE(w.TxtStaffName->Text(), W01Name);
}

// Nothing of the franchiser pay is read: a franchiser has no GP fund rows.
void TstRptGpFund::detailNoRecordExists() {
    FIXTURE_BACKEND(backend);
    Session<RptGpFundDetail> s(backend);
    RptGpFundDetail& w = s.open();
    s.focusTo(w.TxtStaffID);
    s.type(QStringLiteral("FR1"));
    s.nothingToReport(QStringLiteral("No record exists."), QStringLiteral("GP Fund Detail"));
}

void TstRptGpFund::detailNeedsOneMember_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("Preview") << false;
    QTest::newRow("Print") << true;
}

// Preview and Print check the staff box first: left empty or holding an
// unknown code, it opens the staff search, and without a choice nothing runs.
void TstRptGpFund::detailNeedsOneMember() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, print);
    Session<RptGpFundDetail> s(backend);
    RptGpFundDetail& w = s.open();
    QPushButton* button = print ? w.BtnPrint : w.BtnPreview;
    s.focusTo(w.TxtStaffID);
    s.modal.then(fixtures::cancel());
    s.click(button);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));

    s.type(QStringLiteral("ZZ9"));
    s.modal.then(fixtures::cancel());
    s.click(button);
    QCOMPARE(s.modal.shownCount(), 2);
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));
    QVERIFY(s.boxes.shown().isEmpty());
    QVERIFY(!core::RptReportViewer::shared().isVisible());
    QCOMPARE(s.printed.count(), 0);

    // A choice in the search names the member and the report runs.
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    s.click(button);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("W01"));
    QCOMPARE(w.TxtStaffName->Text(), W01Name);
    QCOMPARE(s.printed.count(), print ? 1 : 0);
    QCOMPARE(core::RptReportViewer::shared().isVisible(), !print);
}

// Staff of another branch count as missing for a user of one branch; F1 and
// "..." lead to Preview once a member is chosen.
void TstRptGpFund::detailStaffOfUsersBranch() {
    FIXTURE_BACKEND(backend);
    Session<RptGpFundDetail> s(backend);
    s.rights.branchCode = QStringLiteral("1");
    RptGpFundDetail& w = s.open();
    s.focusTo(w.TxtStaffID);
    s.type(QStringLiteral("D02"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));

    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    s.key(Qt::Key_F1);
    QCOMPARE(w.TxtStaffName->Text(), W01Name);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.BtnPreview));

    s.modal.then(fixtures::choose(QStringLiteral("MC1")));
    s.click(w.BtnStaff);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("MC1"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.BtnPreview));
    QCOMPARE(s.modal.shownCount(), 3);
}

QTEST_MAIN(TstRptGpFund)
#include "tst_rptgpfund.moc"
