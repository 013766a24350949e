#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "reports/transactions/CrpCheque.h"
#include "reports/transactions/CrpDailyOfficeVouchers.h"
#include "reports/transactions/RptDailyOfficeVouchers.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using tallybook::RptDailyOfficeVouchers;

namespace {

const QDate Day(2026, 11, 5);
const QDate ChequesOnly(2026, 11, 6);

// On Day: voucher 1 of branch 1 with a line booked to area K12 (100.5),
// one without a group (20) and one on an account the chart lacks (left
// out); voucher 2 of branch 2 with a staff advance of group 8 (30). Cheques
// of Day: W01 from branch 1 (50) and X99, whom the staff list lacks (left
// out); on ChequesOnly one to D02 from branch 2.
struct Session : fixtures::WindowDriver<RptDailyOfficeVouchers> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        c.execute(QStringLiteral("INSERT INTO OfficeVouchers (voucherno, voucherdate, BranchCode) "
                                 "VALUES (1, ?, 1), (2, ?, 2)"),
                  {Day, Day});
        c.execute(QStringLiteral("INSERT INTO OfficeVouchersBody (voucherno, accountno, GroupID, "
                                 "narration, amount) VALUES (1, '1001', 'K12', 'rent', 100.5), "
                                 "(1, '1002', NULL, 'tea', 20), (1, '9999', 'K12', 'lost', 5), "
                                 "(2, '1001', '8', 'advance', 30)"));
        c.execute(QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount, BranchCode) "
                                 "VALUES ('W01', ?, 50, 1), ('X99', ?, 7, 1), ('D02', ?, 25, 2)"),
                  {Day, Day, ChequesOnly});
    }

    bool previewFor(const QDate& day, const QString& branch) {
        if (!window)
            open();
        w().TxtBranchID->SetText(branch);
        w().DtpDate->setValue(day);
        probe = fixtures::ReportProbe();
        modal.then(probe.capture());
        click(w().BtnPreview);
        return probe.captured();
    }

    fixtures::ReportProbe probe;
};

} // namespace

class TstRptDailyOfficeVouchers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void chosenReport_data();
    void chosenReport();
    void unknownBranchEmptiesBoth();
};

void TstRptDailyOfficeVouchers::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDailyOfficeVouchers& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Daily Office Vouchers"));
    QCOMPARE(w.DtpDate->Value(), QDate::currentDate());
    QVERIFY(w.TxtBranchID->Text().isEmpty());
    QCOMPARE(w.TxtBranchID->MaxLength(), 4);
}

void TstRptDailyOfficeVouchers::chosenReport_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("branch");
    // The voucher lines' amounts, the cheques handed over and the day's
    // total; no lines with cheques: CrpCheque; neither: no report.
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<int>("cheques");
    QTest::addColumn<QString>("dayTotal");
    const QStringList all{QStringLiteral("100.5"), QStringLiteral("20"), QStringLiteral("30")};
    QTest::newRow("every branch") << Day << QString() << all << 1 << QStringLiteral("200.50");
    QTest::newRow("branch 0") << Day << QStringLiteral("0") << all << 1 << QStringLiteral("200.50");
    QTest::newRow("branch 1") << Day << QStringLiteral("1")
                              << QStringList{QStringLiteral("100.5"), QStringLiteral("20")} << 1
                              << QStringLiteral("170.50");
    QTest::newRow("lines, no cheques")
        << Day << QStringLiteral("2") << QStringList{QStringLiteral("30")} << 0
        << QStringLiteral("30.00");
    QTest::newRow("cheques only") << ChequesOnly << QString() << QStringList{} << 1 << QString();
    QTest::newRow("cheques of another branch")
        << ChequesOnly << QStringLiteral("1") << QStringList{} << 0 << QString();
}

void TstRptDailyOfficeVouchers::chosenReport() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, day);
    QFETCH(QString, branch);
    QFETCH(QStringList, amounts);
    QFETCH(int, cheques);
    QFETCH(QString, dayTotal);
    Session s(backend);
    if (amounts.isEmpty() && cheques == 0) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        QVERIFY(!s.previewFor(day, branch));
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        return;
    }
    QVERIFY(s.previewFor(day, branch));
    report::Report& r = s.probe.report();
    QVERIFY(r.reportTitle().isEmpty());
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    if (amounts.isEmpty()) {
        QVERIFY(dynamic_cast<tallybook::CrpCheque*>(&r));
        const auto data = r.dataSource();
        QCOMPARE(data->rowCount(), cheques);
        QStringList columns;
        for (int c = 0; c < data->columnCount(); ++c)
            columns << data->columnName(c).toLower();
        QCOMPARE(columns, QStringList({QStringLiteral("staffid"), QStringLiteral("chequedate"),
                                       QStringLiteral("amount"), QStringLiteral("branchcode"),
                                       QStringLiteral("staffname")}));
        return;
    }
    QVERIFY(dynamic_cast<tallybook::CrpDailyOfficeVouchers*>(&r));
    QStringList got;
    for (const QString& a : s.probe.column(QStringLiteral("amount")))
        got << QString::number(a.toDouble());
    got.sort();
    QStringList want = amounts;
    want.sort();
    QCOMPARE(got, want);
    QCOMPARE(r.openSubreport(QStringLiteral("Subreport1")).dataSource()->rowCount(), cheques);
    QCOMPARE(s.probe.pages().allTexts(QStringLiteral("TxtDayTotal")), QStringList{dayTotal});
    // A line without a group shows an empty area.
    const QStringList narration = s.probe.column(QStringLiteral("narration"));
    if (const qsizetype tea = narration.indexOf(QStringLiteral("tea")); tea >= 0) {
        QCOMPARE(s.probe.column(QStringLiteral("areacode")).at(tea), QString());
        QCOMPARE(s.probe.column(QStringLiteral("AreaName")).at(tea), QString());
    }
}

void TstRptDailyOfficeVouchers::unknownBranchEmptiesBoth() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDailyOfficeVouchers& w = s.open();
    w.TxtBranchID->SetText(QStringLiteral("7"));
    QVERIFY(!w.LookupBranch(1));
    QVERIFY(w.TxtBranchID->Text().isEmpty());
    w.TxtBranchID->SetText(QStringLiteral("2"));
    QVERIFY(w.LookupBranch(1));
    QVERIFY(!w.TxtBranchName->Text().isEmpty());
    // Leaving the box empty opens the branch search.
    w.TxtBranchID->SetText(QString());
    s.focusTo(w.TxtBranchID);
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtBranchID));
}

QTEST_MAIN(TstRptDailyOfficeVouchers)
#include "tst_rptdailyofficevouchers.moc"
