#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "reports/transactions/RptMonthlyFieldActivities.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptMonthlyFieldActivities;

namespace {

// November 2026: an account of K12 sold on the 3rd (20000, area manager
// AM1); on the 5th receipts of 500 and 300 by W01 in K12 with a debit
// voucher of W01 (40.25), and one of 50 by W01 in K13. Receipts on 31
// October and 1 December fall outside the month.
struct Session : fixtures::WindowDriver<RptMonthlyFieldActivities> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        const QString id =
            Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                                      .cardNo = QStringLiteral("1"),
                                      .name = fixtures::glyphs("\xC7"),
                                      .saleDate = QDate(2026, 11, 3),
                                      .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
        const QString w01 = QStringLiteral("W01");
        Documents::addRecovery(c, 1, QDate(2026, 11, 5), QStringLiteral("K12"), w01,
                               {{id, 21, 500}, {id, 22, 300}});
        Documents::addRecovery(c, 2, QDate(2026, 11, 5), QStringLiteral("K13"), w01,
                               {{id, 23, 50}});
        Documents::addRecovery(c, 3, QDate(2026, 10, 31), QStringLiteral("K12"), w01,
                               {{id, 20, 70}});
        Documents::addRecovery(c, 4, QDate(2026, 12, 1), QStringLiteral("K12"), w01,
                               {{id, 24, 90}});
        c.execute(QStringLiteral("INSERT INTO DebitVouchers (voucherno, voucherdate, groupid, "
                                 "staffid) VALUES (1, ?, 'K12', 'W01')"),
                  {QDate(2026, 11, 5)});
        c.execute(QStringLiteral("INSERT INTO DebitVouchersBody (voucherno, accountno, narration, "
                                 "amount) VALUES (1, '1001', 'fuel', 40.25)"));
    }

    bool previewFor(const QDate& day, const QString& area, const QString& staff) {
        RptMonthlyFieldActivities& w = open();
        w.TxtAreaCode->SetText(area);
        w.TxtStaffID->SetText(staff);
        w.DtpDate->setValue(day);
        probe = fixtures::ReportProbe();
        modal.then(probe.capture());
        click(w.BtnPreview);
        return probe.captured();
    }

    // One text per row: day, area, staff, receipts, received, sales, sold,
    // debit.
    QStringList rows() const {
        QStringList out;
        const auto data = probe.report().dataSource();
        const auto at = [&](int r, const char* column) {
            return data->value(r, data->columnIndex(QLatin1String(column)));
        };
        for (int r = 0; r < data->rowCount(); ++r) {
            QStringList cells{at(r, "voucherdate").toDate().toString(Qt::ISODate),
                              at(r, "AreaCode").toString().toUpper(),
                              at(r, "StaffID").toString().toUpper()};
            for (const char* figure : {"Receipts", "Amount", "Sales", "SaleAmount", "Debit"})
                cells << QString::number(at(r, figure).toDouble());
            out << cells.join(u' ');
        }
        return out;
    }

    fixtures::ReportProbe probe;
};

} // namespace

class TstRptMonthlyFieldActivities : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void month_data();
    void month();
    void unknownAreaOpensSearch();
};

void TstRptMonthlyFieldActivities::month_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QStringList>("rows");
    const QString sale = QStringLiteral("2026-11-03 K12 AM1 0 0 1 20000 0");
    const QString k12 = QStringLiteral("2026-11-05 K12 W01 2 800 0 0 40.25");
    const QString k13 = QStringLiteral("2026-11-05 K13 W01 1 50 0 0 0");
    QTest::newRow("area, every staff member")
        << QDate(2026, 11, 20) << QStringLiteral("K12") << QString() << QStringList{sale, k12};
    QTest::newRow("first of the month")
        << QDate(2026, 11, 1) << QStringLiteral("K12") << QString() << QStringList{sale, k12};
    QTest::newRow("area and staff member") << QDate(2026, 11, 30) << QStringLiteral("K12")
                                           << QStringLiteral("W01") << QStringList{k12};
    QTest::newRow("every area") << QDate(2026, 11, 5) << QString() << QString()
                                << QStringList{sale, k12, k13};
    QTest::newRow("nothing in the month")
        << QDate(2027, 1, 5) << QStringLiteral("K12") << QString() << QStringList{};
}

void TstRptMonthlyFieldActivities::month() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, day);
    QFETCH(QString, area);
    QFETCH(QString, staff);
    QFETCH(QStringList, rows);
    Session s(backend);
    if (rows.isEmpty()) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        QVERIFY(!s.previewFor(day, area, staff));
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        return;
    }
    QVERIFY(s.previewFor(day, area, staff));
    QCOMPARE(s.rows(), rows);
    const report::Report& r = s.probe.report();
    QCOMPARE(r.reportTitle(), RptMonthlyFieldActivities::reportTitle());
    QCOMPARE(r.reportTitle().size(), 14);
    QCOMPARE(r.reportTitle().at(1).unicode(), char16_t(205));
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
}

void TstRptMonthlyFieldActivities::unknownAreaOpensSearch() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptMonthlyFieldActivities& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Monthly Field Activities"));
    QCOMPARE(w.DtpDate->Value(), QDate::currentDate());
    s.focusTo(w.TxtAreaCode);
    s.type(QStringLiteral("Z99"));
    s.modal.then(fixtures::cancel());
    s.click(w.BtnPreview);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
    QVERIFY(s.boxes.shown().isEmpty());
    // An empty area box is left freely.
    w.TxtAreaCode->SetText(QString());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(s.focusedControl() != w.TxtAreaCode);
}

QTEST_MAIN(TstRptMonthlyFieldActivities)
#include "tst_rptmonthlyfieldactivities.moc"
