#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ParameterRows.h"
#include "reports/staff/StaffListReport.h"
#include "reports/staff/StaffReportWindow.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QtTest>

using crewbook::StaffReportWindow;

namespace {

class Names final : public crewbook::StaffListReport {
public:
    Names()
        : StaffListReport(QStringLiteral("Names"), crewbook::staffColumns()) {}
};

// A window with every kind of code box, one below the other, and a month:
// a staff member that must be named, then area, branch and product, each
// leading to the next box.
class AllBoxes final : public StaffReportWindow {
public:
    AllBoxes()
        : StaffReportWindow({.windowText = QStringLiteral("All Boxes"), .dateFormat = "MMM-yyyy"},
                            nullptr) {
        QList<core::ControlDef> rows;
        rows << staffControls(1200, 0, true) << areaControls(1680, 1) << branchControls(2160, 2)
             << productControls(2640, 3)
             << dateRow(&DtpTo, "DtpTo", {core::ParameterCodeLeft, 3120, 1800}, 4);
        layOutControls(rows);
        wireStaff(core::StaffBoxRule::OneMember, TxtAreaCode);
        wireArea(TxtBranchID);
        wireBranch(TxtProductID);
        wireProduct(DtpTo);
    }

protected:
    void Form_Load() override { setMonthDefault(); }
    core::ReportQuery query() override {
        return {QStringLiteral("SELECT StaffID, Name, FName, Designation FROM Staff "
                               "WHERE StaffID = ?"),
                {TxtStaffID->Text()}};
    }
    std::shared_ptr<report::Report> definition() override { return std::make_shared<Names>(); }
};

struct Session : fixtures::WindowDriver<AllBoxes> {
    explicit Session(db::Backend backend, const QString& branch = QStringLiteral("0"))
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [branch](rights::ScriptedRights& r) { r.branchCode = branch; }) {
        open();
    }
    // The row of each kind: its code box and name box.
    std::pair<inkfield::Txt*, inkfield::UTxt*> box(const QString& kind) {
        if (kind == u"staff")
            return {w().TxtStaffID, w().TxtStaffName};
        if (kind == u"area")
            return {w().TxtAreaCode, w().TxtAreaName};
        if (kind == u"branch")
            return {w().TxtBranchID, w().TxtBranchName};
        return {w().TxtProductID, w().TxtProductName};
    }
};

} // namespace

class TstStaffReportFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void branchLimit_data();
    void branchLimit();
    void missedCode_data();
    void missedCode();
    void emptyBoxes();
    void staffCodeUpperCased();
    void typingDropsTheName();
    void f1OpensTheSearch();
    void dotsOpensOneSearch();
    void monthKeepsDayOne();
    void closesWithAnUnknownCode();
};

// A code of the second branch is found only by a user who sees every
// branch; products belong to no branch.
void TstStaffReportFrame::branchLimit_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("userBranch");
    QTest::addColumn<bool>("found");
    for (const auto& [kind, code] : {std::pair{"staff", "D02"}, std::pair{"area", "M03"},
                                     std::pair{"branch", "2"}, std::pair{"product", "103"}}) {
        QTest::addRow("%s, every branch", kind)
            << QString::fromLatin1(kind) << QString::fromLatin1(code) << QStringLiteral("0")
            << true;
        QTest::addRow("%s, branch 1", kind)
            << QString::fromLatin1(kind) << QString::fromLatin1(code) << QStringLiteral("1")
            << (QByteArray(kind) == "product");
    }
}

void TstStaffReportFrame::branchLimit() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, userBranch);
    QFETCH(bool, found);
    Session s(backend, userBranch);
    const auto [codeBox, nameBox] = s.box(kind);
    codeBox->SetText(code);
    const bool looked = kind == u"staff"    ? s.w().LookupStaff(1)
                        : kind == u"area"   ? s.w().LookupArea(1)
                        : kind == u"branch" ? s.w().LookupBranch(1)
                                            : s.w().LookupProduct(1);
    QCOMPARE(looked, found);
    QCOMPARE(nameBox->Text().isEmpty(), !found);
}

// Leaving a box with a code its table does not hold: staff and branch codes
// are emptied, area and product codes stay; the search opens; closed
// without a choice, the focus stays, except in the product box.
void TstStaffReportFrame::missedCode_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("stays");
    QTest::newRow("staff") << QStringLiteral("staff") << QStringLiteral("ZZ9") << QString() << true;
    QTest::newRow("area") << QStringLiteral("area") << QStringLiteral("Zz9")
                          << QStringLiteral("Zz9") << true;
    QTest::newRow("branch") << QStringLiteral("branch") << QStringLiteral("9") << QString() << true;
    QTest::newRow("product") << QStringLiteral("product") << QStringLiteral("999")
                             << QStringLiteral("999") << false;
}

void TstStaffReportFrame::missedCode() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, left);
    QFETCH(bool, stays);
    Session s(backend);
    const auto [codeBox, nameBox] = s.box(kind);
    if (kind != u"staff") {
        // The staff box must be filled before the focus gets further.
        s.focusTo(s.w().TxtStaffID);
        s.type(QStringLiteral("W01"));
        s.key(Qt::Key_Tab);
    }
    s.focusTo(codeBox);
    s.type(code);
    const int shown = s.modal.shownCount();
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), shown + 1);
    QCOMPARE(codeBox->Text(), left);
    QVERIFY(nameBox->Text().isEmpty());
    QCOMPARE(s.focusedControl() == codeBox, stays);
}

// Optional boxes left empty are neither checked nor searched; the staff box
// that must name one member opens its search.
void TstStaffReportFrame::emptyBoxes() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    s.key(Qt::Key_Tab);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.w().TxtStaffID->Text(), QStringLiteral("W01"));
    QVERIFY(!s.w().TxtStaffName->Text().isEmpty());
    for (int i = 0; i < 3; ++i)
        s.key(Qt::Key_Tab);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), s.w().DtpTo);
}

void TstStaffReportFrame::staffCodeUpperCased() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.type(QStringLiteral("w01"));
    s.key(Qt::Key_Tab);
    QCOMPARE(s.w().TxtStaffID->Text(), QStringLiteral("W01"));
    QCOMPARE(s.focusedControl(), s.w().TxtAreaCode);
}

void TstStaffReportFrame::typingDropsTheName() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.type(QStringLiteral("W01"));
    s.key(Qt::Key_Tab);
    QVERIFY(!s.w().TxtStaffName->Text().isEmpty());
    s.focusTo(s.w().TxtStaffID);
    s.key(Qt::Key_End);
    s.type(QStringLiteral("X"));
    QVERIFY(s.w().TxtStaffName->Text().isEmpty());
}

// F1 opens the box's search and moves on to the box the window names; F1
// in a date picker opens nothing.
void TstStaffReportFrame::f1OpensTheSearch() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    s.key(Qt::Key_F1);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), s.w().TxtAreaCode);
    s.modal.then(fixtures::choose(QStringLiteral("K12")));
    s.key(Qt::Key_F1);
    QCOMPARE(s.w().TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    QCOMPARE(s.focusedControl(), s.w().TxtBranchID);
    s.focusTo(s.w().DtpTo);
    s.key(Qt::Key_F1);
    QCOMPARE(s.modal.shownCount(), 2);
}

// "..." beside an empty staff box opens its search once; nothing chosen,
// the focus goes back to the box.
void TstStaffReportFrame::dotsOpensOneSearch() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.modal.then(fixtures::cancel());
    s.click(s.w().BtnStaff);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), s.w().TxtStaffID);
}

// Whatever day the user picks, the month stands on its first day.
void TstStaffReportFrame::monthKeepsDayOne() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate today = QDate::currentDate();
    QCOMPARE(s.w().DtpTo->Value(), QDate(today.year(), today.month(), 1));
    s.w().DtpTo->setValue(QDate(2026, 3, 17));
    QCOMPARE(s.w().DtpTo->Value(), QDate(2026, 3, 1));
}

void TstStaffReportFrame::closesWithAnUnknownCode() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.type(QStringLiteral("ZZ9"));
    s.click(s.w().BtnClose);
    QCOMPARE(s.modal.shownCount(), 0);
    QTRY_VERIFY(!s.w().isVisible());
}

QTEST_MAIN(TstStaffReportFrame)
#include "tst_staffreportframe.moc"
