#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "reports/transactions/CrpDailyRecoveryActivties.h"
#include "reports/transactions/CrpDebit.h"
#include "reports/transactions/RptDailyFieldActivities.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptDailyFieldActivities;

namespace {

const QDate Day(2026, 11, 5);
const QDate DebitsOnly(2026, 11, 6);
const QDate UnknownStaffOnly(2026, 11, 7);
const QString Worker = fixtures::glyphs("\xD1\xD4\xED\xCF"); // W01

// Area K12 on Day: voucher 1 of worker W01 (receipts 21 and 22), voucher 2
// without a worker (23), voucher 5 whose area manager is not on the staff
// list (24, left out); a receipt of the day before and of another area.
// Debit vouchers of K12: on Day one of W01 (40.25) and one of X99, whom the
// staff list lacks (10); on DebitsOnly one of W01; on UnknownStaffOnly one of
// X99.
struct Session : fixtures::WindowDriver<RptDailyFieldActivities> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        QStringList ids;
        for (const char* card : {"1", "2"}) {
            ids << Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                                             .cardNo = QString::fromLatin1(card),
                                             .name = fixtures::glyphs("\xC7\xD3\xE1\xE3"),
                                             .saleDate = QDate(2026, 1, 10),
                                             .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
        }
        const QString k12 = QStringLiteral("K12");
        Documents::addRecovery(c, 1, Day, k12, QStringLiteral("W01"),
                               {{ids[0], 21, 500.5}, {ids[1], 22, 300}});
        Documents::addRecovery(c, 2, Day, k12, QString(), {{ids[0], 23, 100}});
        Documents::addRecovery(c, 3, Day.addDays(-1), k12, QStringLiteral("W01"),
                               {{ids[0], 20, 999}});
        Documents::addRecovery(c, 4, Day, QStringLiteral("K13"), QStringLiteral("W01"),
                               {{ids[1], 25, 50}});
        Documents::addRecovery(c, 5, Day, k12, QStringLiteral("W01"), {{ids[1], 24, 70}});
        c.execute(
            QStringLiteral("UPDATE RecoveryHeader SET AMStaffID = 'AMX' WHERE VoucherID = 5"));
        // Collected after the day: not in the day's balance.
        Documents::addRecovery(c, 6, Day.addDays(10), k12, QStringLiteral("W01"),
                               {{ids[0], 30, 1000}});
        addDebit(1, Day, QStringLiteral("W01"), QStringLiteral("1001"), 40.25);
        addDebit(2, Day, QStringLiteral("X99"), QStringLiteral("1002"), 10);
        addDebit(3, DebitsOnly, QStringLiteral("W01"), QStringLiteral("1001"), 15);
        addDebit(4, UnknownStaffOnly, QStringLiteral("X99"), QStringLiteral("1001"), 5);
    }

    void addDebit(int no, const QDate& date, const QString& staff, const QString& account,
                  double amount) {
        conn().execute(QStringLiteral("INSERT INTO DebitVouchers (voucherno, voucherdate, "
                                      "groupid, staffid) VALUES (?, ?, 'K12', ?)"),
                       {no, date, staff});
        conn().execute(QStringLiteral("INSERT INTO DebitVouchersBody (voucherno, accountno, "
                                      "narration, amount) VALUES (?, ?, 'fuel', ?)"),
                       {no, account, amount});
    }

    RptDailyFieldActivities& openFor(const QDate& day, const QString& staff) {
        RptDailyFieldActivities& w = open();
        w.TxtAreaCode->SetText(QStringLiteral("K12"));
        w.TxtStaffID->SetText(staff);
        w.DtpDate->setValue(day);
        return w;
    }

    bool preview() {
        probe = fixtures::ReportProbe();
        modal.then(probe.capture());
        click(w().BtnPreview);
        return probe.captured();
    }

    int debitRows() const {
        return probe.report().openSubreport(QStringLiteral("Subreport1")).dataSource()->rowCount();
    }

    fixtures::ReportProbe probe;
};

} // namespace

class TstRptDailyFieldActivities : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void chosenReport_data();
    void chosenReport();
    void dayColumnsAndNet();
    void lookupRules();
};

void TstRptDailyFieldActivities::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDailyFieldActivities& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Daily Field Activities"));
    QCOMPARE(w.DtpDate->Value(), QDate::currentDate());
    QCOMPARE(w.TxtAreaCode->Masked(), int(inkfield::Masked::ProperCase));
    QVERIFY(!w.TxtAreaName->isEnabled());
    QVERIFY(!w.TxtStaffName->isEnabled());
}

void TstRptDailyFieldActivities::chosenReport_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("staff");
    // Receipt numbers of the receipt set (empty for a debit-only row), and
    // the staff names beside them; empty lists with debit rows: CrpDebit.
    QTest::addColumn<QStringList>("receipts");
    QTest::addColumn<QStringList>("staffNames");
    QTest::addColumn<int>("debitRows");
    const QString none;
    QTest::newRow("every staff member")
        << Day << none
        << QStringList{none, QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23")}
        << QStringList{none, Worker, Worker, none} << 2;
    QTest::newRow("one worker") << Day << QStringLiteral("W01")
                                << QStringList{QStringLiteral("21"), QStringLiteral("22")}
                                << QStringList{Worker, Worker} << 1;
    QTest::newRow("debit vouchers, no receipts")
        << DebitsOnly << none << QStringList{none} << QStringList{Worker} << 1;
    QTest::newRow("vouchers of a staff member not on the list")
        << UnknownStaffOnly << QStringLiteral("X99") << QStringList{} << QStringList{} << 1;
    QTest::newRow("neither") << Day.addDays(20) << none << QStringList{} << QStringList{} << 0;
}

void TstRptDailyFieldActivities::chosenReport() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, day);
    QFETCH(QString, staff);
    QFETCH(QStringList, receipts);
    QFETCH(QStringList, staffNames);
    QFETCH(int, debitRows);
    Session s(backend);
    s.openFor(day, staff);
    if (debitRows == 0) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        QVERIFY(!s.preview());
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        return;
    }
    QVERIFY(s.preview());
    report::Report& r = s.probe.report();
    QVERIFY(r.reportTitle().isEmpty());
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    if (receipts.isEmpty()) {
        QVERIFY(dynamic_cast<tallybook::CrpDebit*>(&r));
        QCOMPARE(r.dataSource()->rowCount(), debitRows);
        QCOMPARE(s.probe.column(QStringLiteral("StaffName")), QStringList{QString()});
        return;
    }
    QVERIFY(dynamic_cast<tallybook::CrpDailyRecoveryActivties*>(&r));
    QCOMPARE(s.probe.column(QStringLiteral("ReceiptNo")), receipts);
    QCOMPARE(s.probe.column(QStringLiteral("StaffName")), staffNames);
    QCOMPARE(s.debitRows(), debitRows);
    for (const QString& area : s.probe.column(QStringLiteral("AreaCode")))
        QCOMPARE(area.toUpper(), QStringLiteral("K12"));
    QCOMPARE(s.probe.column(QStringLiteral("AreaName")).first(),
             fixtures::MasterData::areaName(QStringLiteral("K12")));
}

void TstRptDailyFieldActivities::dayColumnsAndNet() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.openFor(Day, QString());
    QVERIFY(s.preview());
    const auto data = s.probe.report().dataSource();
    QStringList columns;
    for (int c = 0; c < data->columnCount(); ++c)
        columns << data->columnName(c).toLower();
    QCOMPARE(columns, QStringList({QStringLiteral("voucherid"), QStringLiteral("amstaffid"),
                                   QStringLiteral("samstaffid"), QStringLiteral("voucherdate"),
                                   QStringLiteral("areacode"), QStringLiteral("areaname"),
                                   QStringLiteral("amname"), QStringLiteral("samname"),
                                   QStringLiteral("staffname"), QStringLiteral("cardno"),
                                   QStringLiteral("name"), QStringLiteral("fname"),
                                   QStringLiteral("city"), QStringLiteral("receiptno"),
                                   QStringLiteral("amount"), QStringLiteral("balance")}));
    // 20000 less what was collected up to the day: 999, 500.5 and 100.
    QCOMPARE(s.probe.column(QStringLiteral("Balance")).at(1).toDouble(), 18400.5);
    // 900.5 received less 50.25 of debit vouchers.
    QCOMPARE(s.probe.pages().allTexts(QStringLiteral("TxtNet")),
             QStringList{QStringLiteral("850.25")});
}

void TstRptDailyFieldActivities::lookupRules() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDailyFieldActivities& w = s.open();
    // Leaving the area box empty opens the area search.
    s.focusTo(w.TxtAreaCode);
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
    // An unknown area keeps its code; a known one shows its name.
    w.TxtAreaCode->SetText(QStringLiteral("Z99"));
    QVERIFY(!w.LookupArea(1));
    QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("Z99"));
    w.TxtAreaCode->SetText(QStringLiteral("K12"));
    QVERIFY(w.LookupArea(1));
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    // A mechanic is no field staff: both staff boxes are emptied.
    w.TxtStaffID->SetText(QStringLiteral("MC1"));
    QVERIFY(!w.LookupStaff(1));
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    w.TxtStaffID->SetText(QStringLiteral("W01"));
    QVERIFY(w.LookupStaff(1));
    QCOMPARE(w.TxtStaffName->Text(), Worker);
}

QTEST_MAIN(TstRptDailyFieldActivities)
#include "tst_rptdailyfieldactivities.moc"
