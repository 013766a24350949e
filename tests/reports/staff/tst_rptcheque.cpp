#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "report/Report.h"
#include "reports/staff/RptChequeDetail.h"
#include "reports/staff/RptChequeSummary.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/PrintFolder.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using crewbook::RptChequeDetail;
using crewbook::RptChequeSummary;

namespace {

const QDate March1(2026, 3, 1);
const QDate March31(2026, 3, 31);

// Cheques around March 2026: W01 (branch 1) was paid the day before,
// on the first, in the middle (once under the code in small letters), on
// the last day at half past two and on the day after; D02 (branch 2) and
// X99, who is not on the staff list, in the middle. D01 has no cheque.
template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend, const QString& userBranch = QStringLiteral("0"))
        : fixtures::WindowDriver<W>(
              backend, fixtures::TestDatabase::Storage::Memory,
              [userBranch](rights::ScriptedRights& r) { r.branchCode = userBranch; }) {
        this->conn().execute(
            QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount, BranchCode) VALUES "
                           "('W01', '2026-02-28', 100, 1), ('W01', '2026-03-01', 200, 1), "
                           "('W01', '2026-03-15', 300, 1), ('w01', '2026-03-20', 25, 1), "
                           "('W01', '2026-03-31 14:30:00', 400, 1), "
                           "('W01', '2026-04-01', 500, 1), ('D02', '2026-03-10', 50, 2), "
                           "('X99', '2026-03-10', 7, 1)"));
    }

    W& openFor(const QDate& from, const QDate& to) {
        W& w = this->open();
        w.DtpFrom->setValue(from);
        w.DtpTo->setValue(to);
        return w;
    }

    fixtures::PrintFolder printed;
};

// The rows handed to the report, one "date staff amount" each (the date
// as the table holds it, without a time of day).
QStringList rowsOf(const report::Report& r, const char* dateColumn) {
    QStringList rows;
    const auto data = r.dataSource();
    const auto value = [&](int row, const char* column) {
        return data->value(row, data->columnIndex(QLatin1String(column)));
    };
    for (int row = 0; row < data->rowCount(); ++row) {
        const QVariant date = dateColumn ? value(row, dateColumn) : QVariant();
        QString line = date.isValid() ? (date.typeId() == QMetaType::QDate
                                             ? date.toDate().toString(Qt::ISODate)
                                             : date.toString().left(10)) +
                                            u' '
                                      : QString();
        rows << line + value(row, "staffid").toString() + u' ' +
                    QString::number(value(row, dateColumn ? "amount" : "Amount").toDouble());
    }
    return rows;
}

void closePreview() {
    core::RptReportViewer::shared().done(0);
    core::RptReportViewer::shared().hide();
    core::RptReportViewer::shared().setReport(nullptr);
}

} // namespace

class TstRptCheque : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { closePreview(); }

    void loadDefaults();
    void detailRows_data();
    void detailRows();
    void detailNoRecordExists();
    void detailStaffBoxNamesOne_data();
    void detailStaffBoxNamesOne();
    void detailF1AndDotsLeadToPreview_data();
    void detailF1AndDotsLeadToPreview();
    void summaryRows_data();
    void summaryRows();
};

void TstRptCheque::loadDefaults() {
    FIXTURE_BACKEND(backend);
    const QDate today = QDate::currentDate();
    const QDate from = today.addDays(-90);
    const auto check = [&](auto& w, const char* text) {
        QCOMPARE(w.windowTitle(), QLatin1String(text));
        QCOMPARE(w.DtpTo->Value(), today);
        QCOMPARE(w.DtpFrom->Value(), QDate(from.year(), from.month(), 1));
        QCOMPARE(w.DtpFrom->CustomFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(w.DtpTo->CustomFormat(), QStringLiteral("dd/MM/yyyy"));
    };
    Session<RptChequeDetail> detail(backend);
    RptChequeDetail& d = detail.open();
    check(d, "Cheque Detail");
    QVERIFY(d.TxtStaffID->Text().isEmpty());
    QCOMPARE(detail.focusedControl(), static_cast<QWidget*>(d.TxtStaffID));
    Session<RptChequeSummary> summary(backend);
    check(summary.open(), "Cheque Summary");
}

void TstRptCheque::detailRows_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");
    // The cheque stamped with a time of day on the last day is the month's.
    QTest::newRow("March") << March1 << March31
                           << fixtures::texts({"2026-03-01 W01 200", "2026-03-15 W01 300",
                                               "2026-03-20 w01 25", "2026-03-31 W01 400"})
                           << "925";
    QTest::newRow("to the 30th") << QDate(2026, 2, 28) << QDate(2026, 3, 30)
                                 << fixtures::texts({"2026-02-28 W01 100", "2026-03-01 W01 200",
                                                     "2026-03-15 W01 300", "2026-03-20 w01 25"})
                                 << "625";
    QTest::newRow("one day") << QDate(2026, 4, 1) << QDate(2026, 4, 1)
                             << fixtures::texts({"2026-04-01 W01 500"}) << "500";
}

void TstRptCheque::detailRows() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    Session<RptChequeDetail> s(backend);
    RptChequeDetail& w = s.openFor(from, to);
    w.TxtStaffID->SetText(QStringLiteral("W01"));
    s.click(w.BtnPreview);
    core::RptReportViewer& viewer = core::RptReportViewer::shared();
    // Beside the window, under its own caption.
    QVERIFY(viewer.isVisible());
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Cheque Detail Report"));
    report::Report& r = *viewer.Report();
    QCOMPARE(rowsOf(r, "ChequeDate"), rows);
    // Every column of the cheque, then the staff member's.
    QCOMPARE(fixtures::columnNamesOf(r),
             fixtures::texts({"staffid", "chequedate", "amount", "branchcode", "name", "fname",
                              "designation"}));
    const auto data = r.dataSource();
    QCOMPARE(data->value(0, data->columnIndex(QStringLiteral("Name"))).toString(),
             fixtures::glyphs("\xD1\xD4\xED\xCF"));
    QCOMPARE(data->value(0, data->columnIndex(QStringLiteral("Designation"))).toString(),
             QStringLiteral("Worker"));
    QVERIFY(r.reportTitle().isEmpty());
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    const report::RenderedDocument pages = r.render();
    QCOMPARE(pages.allTexts(QStringLiteral("Fldamount")).size(), rows.size());
    QCOMPARE(pages.allTexts(QStringLiteral("Sumamount")), QStringList{total});

    closePreview();
    s.click(w.BtnPrint);
    QCOMPARE(s.printed.count(), 1);
    QVERIFY(!viewer.isVisible());
    QCOMPARE(s.boxes.shown().size(), 0);
}

void TstRptCheque::detailNoRecordExists() {
    FIXTURE_BACKEND(backend);
    Session<RptChequeDetail> s(backend);
    RptChequeDetail& w = s.openFor(March1, March31);
    // A staff member without cheques; a From date after the To date.
    const QList<std::pair<const char*, QDate>> cases = {{"D01", March1},
                                                        {"W01", March31.addDays(1)}};
    for (const auto& [staff, from] : cases) {
        w.TxtStaffID->SetText(QLatin1String(staff));
        w.DtpFrom->setValue(from);
        for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
            s.boxes.answer(ui::MsgAnswer::Ok);
            s.click(button);
            QCOMPARE(s.boxes.last().text, QStringLiteral("No record exists."));
            QCOMPARE(s.boxes.last().title, QStringLiteral("Cheque Detail"));
            QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
        }
    }
    QCOMPARE(s.boxes.shown().size(), 4);
    QVERIFY(!core::RptReportViewer::shared().isVisible());
    QCOMPARE(s.printed.count(), 0);
}

void TstRptCheque::detailStaffBoxNamesOne_data() {
    QTest::addColumn<QString>("userBranch");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("print");
    // Whether the staff search opens (and is closed without a choice), and
    // what the box holds after it.
    QTest::addColumn<bool>("searched");
    QTest::addColumn<QString>("code");
    QTest::newRow("empty box") << "0"
                               << "" << false << true << "";
    QTest::newRow("empty box, Print") << "0"
                                      << "" << true << true << "";
    QTest::newRow("unknown code") << "0"
                                  << "ZZ9" << false << true << "";
    QTest::newRow("another branch's member") << "1"
                                             << "D02" << true << true << "";
    QTest::newRow("own branch, small letters") << "1"
                                               << "w01" << false << false << "W01";
    QTest::newRow("every branch") << "0"
                                  << "D02" << true << false << "D02";
}

// Preview and Print check the staff box first: a box that names no staff
// member of the user's branch opens the search and runs no report.
void TstRptCheque::detailStaffBoxNamesOne() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, userBranch);
    QFETCH(QString, typed);
    QFETCH(bool, print);
    QFETCH(bool, searched);
    QFETCH(QString, code);
    Session<RptChequeDetail> s(backend, userBranch);
    RptChequeDetail& w = s.openFor(March1, March31);
    s.type(typed);
    if (searched)
        s.modal.then(fixtures::cancel());
    s.click(print ? w.BtnPrint : w.BtnPreview);
    QCOMPARE(s.modal.shownCount(), searched ? 1 : 0);
    QCOMPARE(w.TxtStaffID->Text(), code);
    const bool ran = !searched;
    QCOMPARE(w.TxtStaffName->Text().isEmpty(), !ran);
    QCOMPARE(core::RptReportViewer::shared().isVisible(), ran && !print);
    QCOMPARE(s.printed.count(), ran && print ? 1 : 0);
    QCOMPARE(s.boxes.shown().size(), 0);
    if (searched)
        QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));
}

void TstRptCheque::detailF1AndDotsLeadToPreview_data() {
    QTest::addColumn<bool>("dots");
    // "..." takes the focus from the box, which checks what it holds first.
    QTest::addColumn<QString>("typed");
    QTest::newRow("F1 in the empty box") << false << "";
    QTest::newRow("... over a known code") << true << "D01";
}

void TstRptCheque::detailF1AndDotsLeadToPreview() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, dots);
    QFETCH(QString, typed);
    Session<RptChequeDetail> s(backend);
    RptChequeDetail& w = s.open();
    s.type(typed);
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    if (dots)
        s.click(w.BtnStaff);
    else
        s.key(Qt::Key_F1);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("W01"));
    QCOMPARE(w.TxtStaffName->Text(), fixtures::glyphs("\xD1\xD4\xED\xCF"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.BtnPreview));
}

void TstRptCheque::summaryRows_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");
    // W01's cheque under small letters counts as W01's; X99 is not on the
    // staff list; every branch is listed.
    QTest::newRow("March") << March1 << March31 << fixtures::texts({"D02 50", "W01 925"}) << "975";
    QTest::newRow("to the 30th") << March1 << QDate(2026, 3, 30)
                                 << fixtures::texts({"D02 50", "W01 525"}) << "575";
    QTest::newRow("last day alone") << March31 << March31 << fixtures::texts({"W01 400"}) << "400";
    QTest::newRow("no cheque") << QDate(2026, 5, 1) << QDate(2026, 5, 31) << QStringList{} << "";
    QTest::newRow("From after To") << March31 << March1 << QStringList{} << "";
}

void TstRptCheque::summaryRows() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    Session<RptChequeSummary> s(backend);
    RptChequeSummary& w = s.openFor(from, to);
    fixtures::ReportProbe probe;
    for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
        if (rows.isEmpty())
            s.boxes.answer(ui::MsgAnswer::Ok);
        else if (button == w.BtnPreview)
            s.modal.then(probe.capture());
        s.click(button);
    }
    if (rows.isEmpty()) {
        QCOMPARE(s.boxes.shown().size(), 2);
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        QCOMPARE(s.modal.shownCount(), 0);
        QCOMPARE(s.printed.count(), 0);
        return;
    }
    QVERIFY(probe.captured());
    const report::Report& r = probe.report();
    QCOMPARE(rowsOf(r, nullptr), rows);
    QCOMPARE(fixtures::columnNamesOf(r),
             fixtures::texts({"staffid", "amount", "name", "fname", "designation"}));
    QCOMPARE(r.reportTitle(), QStringLiteral("Cheque Summary"));
    QCOMPARE(r.printerSelection(),
             (report::PrinterSelection{QStringLiteral("Dummy Driver"), QStringLiteral("Ding Dong"),
                                       QStringLiteral("LPT1")}));
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QCOMPARE(probe.missingColumns(), QStringList{});
    QCOMPARE(probe.pages().allTexts(QStringLiteral("SumAmount")), QStringList{total});
    QCOMPARE(s.printed.count(), 1);
    QCOMPARE(s.boxes.shown().size(), 0);
}

QTEST_MAIN(TstRptCheque)
#include "tst_rptcheque.moc"
