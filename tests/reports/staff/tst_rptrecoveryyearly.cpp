#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "db/Connection.h"
#include "reports/staff/MonthColumns.h"
#include "reports/staff/RptRecoveryYearlyAreaWise.h"
#include "reports/staff/RptRecoveryYearlyStaffWise.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using crewbook::RptRecoveryYearlyAreaWise;
using crewbook::RptRecoveryYearlyStaffWise;
using fixtures::Documents;

namespace {

const QString Title =
    fixtures::glyphs("\x4A\x70\x42\xC5\x50\x20\xCD\x69\xCC\xB9\xD0\x69\x20\xC8\xC6\xDC\x42\x70");

// One account in each area, K12 and K13 under AM1 (branch 1), M03 and M04
// under AM2 (branch 2), and their receipts of 2025 by month:
//   K12: Jan 100, Mar 300 (and 999 in December 2024, 888 in January 2026)
//   K13: Jan 200, Dec 50
//   M03: Mar 500
//   M04: Feb 40
// Area wise the year's totals are M03 500, K12 400, K13 250, M04 40; staff
// wise AM1 650 (Jan 300, Mar 300, Dec 50) and AM2 540 (Feb 40, Mar 500).
void addReceipts(db::Connection& c) {
    const struct {
        const char* area;
        const char* manager;
    } accounts[] = {{"K12", "AM1"}, {"K13", "AM1"}, {"M03", "AM2"}, {"M04", "AM2"}};
    int card = 0;
    for (const auto& a : accounts) {
        const QString id = Documents::addAccount(c, {QString::fromLatin1(a.area),
                                                     QString::number(++card),
                                                     fixtures::glyphs("\xC7\xD3"),
                                                     QDate(2024, 11, 1),
                                                     {{QStringLiteral("101"), 120000, 1, {}, {}}}});
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET AMStaffID = ? WHERE "
                                 "InsCustomerID = ?"),
                  {QString::fromLatin1(a.manager), id});
    }
    const struct {
        QDate day;
        const char* account;
        double amount;
    } receipts[] = {
        {{2024, 12, 20}, "K12 1", 999}, {{2025, 1, 10}, "K12 1", 100},
        {{2025, 3, 5}, "K12 1", 300},   {{2026, 1, 2}, "K12 1", 888},
        {{2025, 1, 15}, "K13 2", 200},  {{2025, 12, 31}, "K13 2", 50},
        {{2025, 3, 31}, "M03 3", 500},  {{2025, 2, 1}, "M04 4", 40},
    };
    int voucher = 0;
    for (const auto& r : receipts) {
        const QString account = QString::fromLatin1(r.account);
        Documents::addRecovery(c, ++voucher, r.day, account.section(u' ', 0), QStringLiteral("W01"),
                               {{account, voucher, r.amount}});
    }
}

template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend, const QString& branch = QStringLiteral("0"))
        : fixtures::WindowDriver<W>(
              backend, fixtures::TestDatabase::Storage::Memory,
              [branch](rights::ScriptedRights& r) { r.branchCode = branch; }) {
        addReceipts(this->conn());
        this->open();
    }

    // Preview pressed: each row as its area (area wise) or manager (staff
    // wise) and its total, in the order handed to the report.
    QStringList preview() {
        QStringList rows;
        if (!probe.press(*this, this->w().BtnPreview))
            return rows;
        const auto data = probe.report().dataSource();
        const bool staffWise = std::is_same_v<W, RptRecoveryYearlyStaffWise>;
        const int code =
            data->columnIndex(staffWise ? QStringLiteral("AMStaffID") : QStringLiteral("AreaCode"));
        const int total = data->columnIndex(QStringLiteral("Total"));
        for (int r = 0; r < data->rowCount(); ++r)
            rows << QStringLiteral("%1 %2")
                        .arg(data->value(r, code).toString())
                        .arg(data->value(r, total).toDouble());
        return rows;
    }

    fixtures::ReportProbe probe;
};

// The names of the controls the focus visits from the branch box on.
template <class W> QStringList tabOrder(Session<W>& s, int steps) {
    s.focusTo(s.w().TxtBranchID);
    QStringList order{s.focusedControl()->objectName()};
    for (int i = 1; i < steps; ++i) {
        s.key(Qt::Key_Tab);
        order << s.focusedControl()->objectName();
    }
    return order;
}

} // namespace

class TstRptRecoveryYearly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void areaWise_data();
    void areaWise();
    void staffWise_data();
    void staffWise();
    void sortKeys_data();
    void sortKeys();
    void yearPicked();
    void typedCodeRunsUnchecked();
    void leavingTheBoxes();
    void focusOrder();
};

void TstRptRecoveryYearly::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session<RptRecoveryYearlyAreaWise> area(backend);
    QCOMPARE(area.w().windowTitle(), QStringLiteral("Recovery Yearly Area Wise"));
    QCOMPARE(area.w().Label1->text(), QStringLiteral("Recovery Yearly Area Wise"));
    QCOMPARE(area.w().DtpTo->Value(), QDate::currentDate());
    QCOMPARE(area.w().DtpTo->CustomFormat(), QStringLiteral("yyyy"));
    QStringList items;
    for (int i = 0; i < area.w().CmbMonth->count(); ++i)
        items << area.w().CmbMonth->itemText(i);
    QCOMPARE(items, fixtures::texts({"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                     "Sep", "Oct", "Nov", "Dec"}));
    Session<RptRecoveryYearlyStaffWise> staff(backend);
    QCOMPARE(staff.w().windowTitle(), QStringLiteral("Recovery Yearly Staff Wise"));
    QCOMPARE(staff.w().Label1->text(), QStringLiteral("Recovery Yearly Staff Wise"));
}

// The year's rows narrowed by the boxes and sorted by the month list; the
// user's own branch plays no part.
void TstRptRecoveryYearly::areaWise_data() {
    QTest::addColumn<QString>("userBranch");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("rows");
    const QStringList byTotal = fixtures::texts({"M03 500", "K12 400", "K13 250", "M04 40"});
    QTest::newRow("every row by the total") << "0"
                                            << ""
                                            << "" << -1 << byTotal;
    QTest::newRow("the blank item") << "0"
                                    << ""
                                    << "" << 0 << byTotal;
    QTest::newRow("a user of branch 1") << "1"
                                        << ""
                                        << "" << -1 << byTotal;
    // Rows of the same figure come by area.
    QTest::newRow("by January") << "0"
                                << ""
                                << "" << 1
                                << fixtures::texts({"K13 250", "K12 400", "M03 500", "M04 40"});
    QTest::newRow("by December") << "0"
                                 << ""
                                 << "" << 12
                                 << fixtures::texts({"K13 250", "K12 400", "M03 500", "M04 40"});
    QTest::newRow("by February") << "0"
                                 << ""
                                 << "" << 2
                                 << fixtures::texts({"M04 40", "K12 400", "K13 250", "M03 500"});
    QTest::newRow("branch 2") << "0"
                              << " 2 "
                              << "" << -1 << fixtures::texts({"M03 500", "M04 40"});
    QTest::newRow("one area") << "0"
                              << ""
                              << "K13" << -1 << fixtures::texts({"K13 250"});
    QTest::newRow("area in another branch") << "0"
                                            << "2"
                                            << "K13" << -1 << QStringList{};
    QTest::newRow("a code of blanks") << "0"
                                      << ""
                                      << "   " << -1 << byTotal;
    // Its lookup finds a code with blanks around it; so does the report.
    QTest::newRow("a code with blanks around it") << "0"
                                                  << ""
                                                  << " K13 " << -1 << fixtures::texts({"K13 250"});
}

void TstRptRecoveryYearly::areaWise() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, userBranch);
    QFETCH(QString, branch);
    QFETCH(QString, area);
    QFETCH(int, month);
    QFETCH(QStringList, rows);
    Session<RptRecoveryYearlyAreaWise> s(backend, userBranch);
    s.w().DtpTo->setValue(QDate(2025, 6, 30));
    s.w().TxtBranchID->SetText(branch);
    s.w().TxtAreaCode->SetText(area);
    s.w().CmbMonth->setCurrentIndex(month);
    QCOMPARE(s.preview(), rows);
    if (rows.isEmpty()) {
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        return;
    }
    const report::Report& r = s.probe.report();
    QCOMPARE(r.reportTitle(), Title);
    QCOMPARE(r.parameterField(1).value.toString(), QStringLiteral("2025"));
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
    QCOMPARE(r.printerSelection().driver, QStringLiteral("Dummy Driver"));
    QCOMPARE(s.probe.missingColumns(), QStringList{});
}

void TstRptRecoveryYearly::staffWise_data() {
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("by the total") << ""
                                  << "" << -1 << fixtures::texts({"AM1 650", "AM2 540"});
    QTest::newRow("by March") << ""
                              << "" << 3 << fixtures::texts({"AM2 540", "AM1 650"});
    QTest::newRow("by December") << ""
                                 << "" << 12 << fixtures::texts({"AM1 650", "AM2 540"});
    QTest::newRow("one manager") << ""
                                 << "AM2" << -1 << fixtures::texts({"AM2 540"});
    QTest::newRow("a code of blanks") << ""
                                      << "  " << -1 << fixtures::texts({"AM1 650", "AM2 540"});
    QTest::newRow("a code with blanks around it") << ""
                                                  << " AM2 " << -1 << fixtures::texts({"AM2 540"});
    QTest::newRow("branch 1") << "1"
                              << "" << -1 << fixtures::texts({"AM1 650"});
    QTest::newRow("manager of another branch") << "1"
                                               << "AM2" << -1 << QStringList{};
}

void TstRptRecoveryYearly::staffWise() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, branch);
    QFETCH(QString, staff);
    QFETCH(int, month);
    QFETCH(QStringList, rows);
    Session<RptRecoveryYearlyStaffWise> s(backend);
    s.w().DtpTo->setValue(QDate(2025, 1, 1));
    s.w().TxtBranchID->SetText(branch);
    s.w().TxtStaffID->SetText(staff);
    s.w().CmbMonth->setCurrentIndex(month);
    QCOMPARE(s.preview(), rows);
    if (rows.isEmpty()) {
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        return;
    }
    // The same definition and title as the area-wise report.
    QCOMPARE(s.probe.report().reportTitle(), Title);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
}

// The month list's positions map onto the fixed columns; no other position
// gets into a query.
void TstRptRecoveryYearly::sortKeys_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    const QString total = QStringLiteral("jan+feb+mar+apr+may+jun+jul+aug+sep+oct+nov+dec");
    QTest::newRow("nothing chosen") << -1 << total;
    QTest::newRow("blank") << 0 << total;
    QTest::newRow("Jan") << 1 << "jan";
    QTest::newRow("Dec") << 12 << "dec";
    QTest::newRow("past Dec") << 13 << "";
    QTest::newRow("before the list") << -2 << "";
}

void TstRptRecoveryYearly::sortKeys() {
    QFETCH(int, position);
    QFETCH(QString, key);
    if (key.isEmpty())
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, crewbook::monthSortKey(position));
    else
        QCOMPARE(crewbook::monthSortKey(position), key);
}

// The picker's year alone counts: the procedure refills the table for it
// and the report shows it.
void TstRptRecoveryYearly::yearPicked() {
    FIXTURE_BACKEND(backend);
    Session<RptRecoveryYearlyAreaWise> s(backend);
    s.w().DtpTo->setValue(QDate(2024, 12, 31));
    QCOMPARE(s.preview(), fixtures::texts({"K12 999"}));
    QCOMPARE(s.probe.report().parameterField(1).value.toString(), QStringLiteral("2024"));
    s.w().DtpTo->setValue(QDate(2026, 1, 1));
    QCOMPARE(s.preview(), fixtures::texts({"K12 888"}));
    QCOMPARE(s.probe.report().parameterField(1).value.toString(), QStringLiteral("2026"));
}

// Preview checks nothing: a staff code typed in small letters is upper-cased
// as the focus leaves for Preview and read as it stands, without a search;
// an area code that does not exist reads no row.
void TstRptRecoveryYearly::typedCodeRunsUnchecked() {
    FIXTURE_BACKEND(backend);
    Session<RptRecoveryYearlyStaffWise> staff(backend);
    staff.w().DtpTo->setValue(QDate(2025, 5, 5));
    staff.focusTo(staff.w().TxtStaffID);
    staff.type(QStringLiteral("am2"));
    QCOMPARE(staff.preview(), fixtures::texts({"AM2 540"}));
    QCOMPARE(staff.w().TxtStaffID->Text(), QStringLiteral("AM2"));
    QCOMPARE(staff.modal.shownCount(), 1); // the preview alone

    Session<RptRecoveryYearlyAreaWise> area(backend);
    area.w().DtpTo->setValue(QDate(2025, 5, 5));
    area.focusTo(area.w().TxtAreaCode);
    area.type(QStringLiteral("Zz9"));
    QCOMPARE(area.preview(), QStringList{});
    QCOMPARE(area.boxes.last().text, QStringLiteral("No record found"));
    QCOMPARE(area.modal.shownCount(), 0);
}

// Blanks in the branch and staff boxes are no code and pass; in the area
// box they are a code, looked up, and the search that opens keeps the focus
// when closed without a choice.
void TstRptRecoveryYearly::leavingTheBoxes() {
    FIXTURE_BACKEND(backend);
    Session<RptRecoveryYearlyStaffWise> staff(backend);
    staff.focusTo(staff.w().TxtBranchID);
    staff.type(QStringLiteral(" "));
    staff.key(Qt::Key_Tab);
    staff.type(QStringLiteral("  "));
    staff.key(Qt::Key_Tab);
    QCOMPARE(staff.modal.shownCount(), 0);
    QCOMPARE(staff.focusedControl(), staff.w().DtpTo);
    // F1 in the staff box picks a manager and moves on to the year.
    staff.focusTo(staff.w().TxtStaffID);
    staff.modal.then(fixtures::choose(QStringLiteral("AM1")));
    staff.key(Qt::Key_F1);
    QCOMPARE(staff.w().TxtStaffID->Text(), QStringLiteral("AM1"));
    QCOMPARE(staff.focusedControl(), staff.w().DtpTo);

    Session<RptRecoveryYearlyAreaWise> area(backend);
    area.focusTo(area.w().TxtAreaCode);
    area.type(QStringLiteral("  "));
    area.modal.then(fixtures::cancel());
    area.key(Qt::Key_Tab);
    QCOMPARE(area.modal.shownCount(), 1);
    QCOMPARE(area.focusedControl(), area.w().TxtAreaCode);
    QCOMPARE(area.w().TxtAreaCode->Text(), QStringLiteral("  "));
}

void TstRptRecoveryYearly::focusOrder() {
    FIXTURE_BACKEND(backend);
    Session<RptRecoveryYearlyStaffWise> staff(backend);
    QCOMPARE(tabOrder(staff, 10),
             fixtures::texts({"TxtBranchID", "TxtStaffID", "DtpTo", "BtnPreview", "BtnPrint",
                              "BtnClose", "BtnStaff", "BtnBranch", "CmbMonth", "TxtBranchID"}));
    Session<RptRecoveryYearlyAreaWise> area(backend);
    QCOMPARE(tabOrder(area, 10),
             fixtures::texts({"TxtBranchID", "TxtAreaCode", "DtpTo", "CmbMonth", "BtnPreview",
                              "BtnPrint", "BtnClose", "BtnBranch", "BtnArea", "TxtBranchID"}));
}

QTEST_MAIN(TstRptRecoveryYearly)
#include "tst_rptrecoveryyearly.moc"
