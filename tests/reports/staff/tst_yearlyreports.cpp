#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "reports/staff/RptOrderYearlyAMStaff.h"
#include "reports/staff/RptOrderYearlyDriver.h"
#include "reports/staff/RptOrderYearlySAMStaff.h"
#include "reports/staff/RptSaleYearlyAMStaff.h"
#include "reports/staff/RptSaleYearlyDriver.h"
#include "reports/staff/RptSaleYearlySAMStaff.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using namespace crewbook;

namespace {

constexpr int Year = 2023;

// The accounts of the fixture year 2023 (areas K12, K13 in branch 1, M03,
// M04 in branch 2), with an account either side of the year, one without a
// driver, one taken over (neither sale nor order), a line without a
// product and an area manager's code stored in small letters.
void loadAccounts(db::Connection& conn) {
    enum Kind { Sale, Order, Old };
    const struct {
        const char* id;
        const char* area;
        Kind kind;
        QDate day;
        const char* am;
        const char* sam;
        const char* driver;
    } accounts[] = {
        {"K12 1", "K12", Sale, {2023, 1, 15}, "AM1", "SAM1", "D01"},
        {"K13 1", "K13", Sale, {2023, 3, 10}, "am1", "SAM1", "D02"},
        {"M03 1", "M03", Sale, {2023, 3, 31}, "AM2", "SAM2", "D02"},
        {"M04 1", "M04", Sale, {2023, 12, 31}, "AM2", "SAM1", "D01"},
        {"K12 2", "K12", Sale, {2022, 12, 31}, "AM1", "SAM1", "D01"},
        {"K12 3", "K12", Sale, {2024, 1, 1}, "AM1", "SAM1", "D01"},
        {"K12 4", "K12", Sale, {2023, 6, 1}, "AM1", "SAM1", nullptr},
        {"K12 5", "K12", Order, {2023, 3, 5}, "AM1", "SAM1", "D01"},
        {"M03 2", "M03", Order, {2023, 7, 20}, "AM2", "SAM2", "D02"},
        {"K12 6", "K12", Old, {2023, 5, 5}, "AM1", "SAM1", "D01"},
    };
    for (const auto& a : accounts)
        conn.execute(QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, Sale, "
                                    "[Order], Old, SaleDate, AMStaffID, SAMStaffID, DriverID) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {QString::fromLatin1(a.id), QString::fromLatin1(a.area), a.kind == Sale,
                      a.kind == Order, a.kind == Old, a.day, QString::fromLatin1(a.am),
                      QString::fromLatin1(a.sam),
                      a.driver ? QVariant(QString::fromLatin1(a.driver)) : QVariant()});
    const struct {
        const char* account;
        const char* product;
        double qty;
    } lines[] = {
        {"K12 1", "101", 2}, {"K12 1", "102", 1}, {"K12 1", nullptr, 8}, {"K13 1", "101", 1},
        {"M03 1", "101", 4}, {"M04 1", "103", 3}, {"K12 2", "101", 9},   {"K12 3", "101", 9},
        {"K12 4", "102", 5}, {"K12 5", "101", 1}, {"M03 2", "102", 2},   {"M03 2", "103", 1},
        {"K12 6", "101", 7},
    };
    for (const auto& l : lines)
        conn.execute(QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                                    "VALUES (?, ?, ?)"),
                     {QString::fromLatin1(l.account),
                      l.product ? QVariant(QString::fromLatin1(l.product)) : QVariant(), l.qty});
}

// Each row as "staff branch product", the months with units ("mar4") and
// "=" the year's total; the staff code in capitals, since a code's case
// is the database's to keep.
template <class Rows> QStringList rowsOf(const Rows& data) {
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    const auto value = [&](int r, const char* column) {
        return data.value(r, data.columnIndex(QLatin1String(column)));
    };
    QStringList rows;
    for (int r = 0; r < data.rowCount(); ++r) {
        QString row = QStringLiteral("%1 %2 %3")
                          .arg(value(r, "StaffID").toString().toUpper(),
                               value(r, "BranchCode").toString(), value(r, "ProductID").toString());
        for (const char* month : months)
            if (const double units = value(r, month).toDouble(); units != 0)
                row += u' ' + QLatin1String(month) + QString::number(units);
        rows << row + QStringLiteral(" =") + QString::number(value(r, "Total").toDouble());
    }
    return rows;
}

template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend, const QString& userBranch = QStringLiteral("0"))
        : fixtures::WindowDriver<W>(
              backend, fixtures::TestDatabase::Storage::Memory,
              [userBranch](rights::ScriptedRights& r) { r.branchCode = userBranch; }) {
        loadAccounts(this->conn());
    }

    // Preview pressed: the rows handed to the report, none when nothing was
    // shown.
    QStringList preview() {
        probe = fixtures::ReportProbe();
        this->modal.then(probe.capture());
        this->click(this->w().BtnPreview);
        return probe.captured() ? rowsOf(*probe.report().dataSource()) : QStringList();
    }

    fixtures::ReportProbe probe;
};

// Runs f.template operator()<W>() for the window class of that name.
template <class F> void withWindow(const QString& name, F&& f) {
    if (name == QLatin1String("RptSaleYearlyAMStaff"))
        f.template operator()<RptSaleYearlyAMStaff>();
    else if (name == QLatin1String("RptSaleYearlySAMStaff"))
        f.template operator()<RptSaleYearlySAMStaff>();
    else if (name == QLatin1String("RptSaleYearlyDriver"))
        f.template operator()<RptSaleYearlyDriver>();
    else if (name == QLatin1String("RptOrderYearlyAMStaff"))
        f.template operator()<RptOrderYearlyAMStaff>();
    else if (name == QLatin1String("RptOrderYearlySAMStaff"))
        f.template operator()<RptOrderYearlySAMStaff>();
    else if (name == QLatin1String("RptOrderYearlyDriver"))
        f.template operator()<RptOrderYearlyDriver>();
    else
        QFAIL(qPrintable(QStringLiteral("no window ") + name));
}

// The report titles, glyph code by glyph code.
QString titleOf(const QString& window) {
    const char* am = "\x6A\x57\xCF\xC5\xCF\xC2\x20\x42\xD0\x6A\xD0\x41";
    const char* sam =
        "\x6A\x57\xCF\xC5\xCF\xC2\x20\x42\xD0\x6A\xD0\x41\x20\xCD\x6A\x93\x6A\xB9\xCF\x70";
    const char* driver = "\x69\xCC\xCF\xD8\x41\x69\x94";
    const QString role = QLatin1String(window.contains(QLatin1String("SAM"))      ? sam
                                       : window.contains(QLatin1String("Driver")) ? driver
                                                                                  : am);
    const QString what = QLatin1String(
        window.startsWith(QLatin1String("RptSale")) ? "\xBC\xCF\x70" : "\x69\x94\x69\x43");
    return role + u' ' + what + u' ' + QLatin1String("\xC8\xC6\xDC\x42\x70");
}

} // namespace

class TstYearlyReports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults_data();
    void loadDefaults();
    void rows_data();
    void rows();
    void typedCodes();
    void codesOfAnotherBranch();
    void searchesLeadOn();
    void procedureArguments_data();
    void procedureArguments();
};

void TstYearlyReports::loadDefaults_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("tabOrder");
    const QStringList withBranch = fixtures::texts(
        {"TxtBranchID", "TxtStaffID", "TxtProductID", "DtpTo", "CmbMonth", "BtnPreview", "BtnPrint",
         "BtnClose", "BtnStaff", "BtnBranch", "BtnProduct", "TxtBranchID"});
    // A hidden branch row takes no focus.
    QStringList hidden = withBranch;
    hidden.removeAll(QStringLiteral("TxtBranchID"));
    hidden.removeAll(QStringLiteral("BtnBranch"));
    hidden << QStringLiteral("TxtStaffID");
    QTest::newRow("sale AM") << "RptSaleYearlyAMStaff"
                             << "Sale Yearly AMStaff"
                             << "Sale Yearly AMStaff" << withBranch;
    QTest::newRow("sale SAM") << "RptSaleYearlySAMStaff"
                              << "Sale Yearly SAM Staff"
                              << "Sale Yearly SAMStaff" << withBranch;
    QTest::newRow("sale driver") << "RptSaleYearlyDriver"
                                 << "Sale Yearly Driver"
                                 << "Sale Yearly Driver" << hidden;
    QTest::newRow("order AM") << "RptOrderYearlyAMStaff"
                              << "Order Yearly AMStaff"
                              << "Order Yearly AMStaff" << withBranch;
    QTest::newRow("order SAM") << "RptOrderYearlySAMStaff"
                               << "Order Yearly SAMStaff"
                               << "Order Yearly SAMStaff" << withBranch;
    QTest::newRow("order driver") << "RptOrderYearlyDriver"
                                  << "Order Yearly Driver"
                                  << "Order Yearly Driver" << hidden;
}

void TstYearlyReports::loadDefaults() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QFETCH(QStringList, tabOrder);
    withWindow(window, [&]<class W>() {
        Session<W> s(backend);
        W& w = s.open();
        QCOMPARE(w.windowTitle(), text);
        QCOMPARE(w.Label1->text(), heading);
        QCOMPARE(w.Label1->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w.Label1->font().pointSizeF(), 18.0);
        QVERIFY(w.Label1->font().bold());
        QCOMPARE(w.DtpTo->Value().year(), QDate::currentDate().year());
        QCOMPARE(w.CmbMonth->count(), 13);
        QCOMPARE(w.CmbMonth->itemText(0), QString());
        QCOMPARE(w.CmbMonth->itemText(12), QStringLiteral("Dec"));
        QCOMPARE(w.CmbMonth->currentIndex(), -1);
        QCOMPARE(w.TxtStaffID->Text(), QString());
        QCOMPARE(w.TxtProductID->Text(), QString());
        if (window == QLatin1String("RptOrderYearlyDriver"))
            QCOMPARE(w.TxtBranchID, nullptr);

        // Moving to a control checks the box left, but for the buttons
        // and the staff search.
        const QStringList unchecked =
            fixtures::texts({"BtnPreview", "BtnPrint", "BtnClose", "BtnStaff"});
        QStringList order;
        s.focusTo(tabOrder.first() == QLatin1String("TxtBranchID") ? w.TxtBranchID : w.TxtStaffID);
        for (int i = 0; i < tabOrder.size(); ++i) {
            QWidget* control = s.focusedControl();
            order << control->objectName();
            QCOMPARE(w.focus().causesValidation(control),
                     !unchecked.contains(control->objectName()));
            s.key(Qt::Key_Tab);
        }
        QCOMPARE(order, tabOrder);

        // The fixture has nothing in the current year.
        QCOMPARE(s.preview(), QStringList{});
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
    });
}

void TstYearlyReports::rows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("month"); // CmbMonth's place; -1: none chosen
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("rows");
    using fixtures::texts;
    const QString none;
    // Equal figures rank by staff, branch and product.
    QTest::newRow("sale AM, year's total")
        << "RptSaleYearlyAMStaff" << -1 << none << none << none
        << texts({"AM1 1 102 jan1 jun5 =6", "AM2 2 101 mar4 =4", "AM1 1 101 jan2 mar1 =3",
                  "AM2 2 103 dec3 =3"});
    QTest::newRow("sale AM, the blank month")
        << "RptSaleYearlyAMStaff" << 0 << none << none << none
        << texts({"AM1 1 102 jan1 jun5 =6", "AM2 2 101 mar4 =4", "AM1 1 101 jan2 mar1 =3",
                  "AM2 2 103 dec3 =3"});
    QTest::newRow("sale AM, March") << "RptSaleYearlyAMStaff" << 3 << none << none << none
                                    << texts({"AM2 2 101 mar4 =4", "AM1 1 101 jan2 mar1 =3",
                                              "AM1 1 102 jan1 jun5 =6", "AM2 2 103 dec3 =3"});
    QTest::newRow("sale AM, branch 2, December")
        << "RptSaleYearlyAMStaff" << 12 << "2" << none << none
        << texts({"AM2 2 103 dec3 =3", "AM2 2 101 mar4 =4"});
    QTest::newRow("sale AM, staff and product") << "RptSaleYearlyAMStaff" << -1 << none << "AM1"
                                                << "101" << texts({"AM1 1 101 jan2 mar1 =3"});
    QTest::newRow("sale AM, nothing of that staff member")
        << "RptSaleYearlyAMStaff" << -1 << none << "W01" << none << QStringList{};
    // SAM1 is the secretary of an area of branch 2 too.
    QTest::newRow("sale SAM, year's total")
        << "RptSaleYearlySAMStaff" << -1 << none << none << none
        << texts({"SAM1 1 102 jan1 jun5 =6", "SAM2 2 101 mar4 =4", "SAM1 1 101 jan2 mar1 =3",
                  "SAM1 2 103 dec3 =3"});
    QTest::newRow("sale SAM, branch 2") << "RptSaleYearlySAMStaff" << -1 << "2" << none << none
                                        << texts({"SAM2 2 101 mar4 =4", "SAM1 2 103 dec3 =3"});
    QTest::newRow("sale SAM, staff, January")
        << "RptSaleYearlySAMStaff" << 1 << none << "SAM1" << none
        << texts({"SAM1 1 101 jan2 mar1 =3", "SAM1 1 102 jan1 jun5 =6", "SAM1 2 103 dec3 =3"});
    // The account without a driver counts for no driver.
    QTest::newRow("sale driver, year's total")
        << "RptSaleYearlyDriver" << -1 << none << none << none
        << texts({"D02 2 101 mar4 =4", "D01 2 103 dec3 =3", "D01 1 101 jan2 =2",
                  "D01 1 102 jan1 =1", "D02 1 101 mar1 =1"});
    // Whatever the hidden branch box holds, every branch counts.
    QTest::newRow("sale driver, product, March")
        << "RptSaleYearlyDriver" << 3 << "2" << none << "101"
        << texts({"D02 2 101 mar4 =4", "D02 1 101 mar1 =1", "D01 1 101 jan2 =2"});
    QTest::newRow("order AM, year's total")
        << "RptOrderYearlyAMStaff" << -1 << none << none << none
        << texts({"AM2 2 102 jul2 =2", "AM1 1 101 mar1 =1", "AM2 2 103 jul1 =1"});
    QTest::newRow("order AM, branch 1")
        << "RptOrderYearlyAMStaff" << 7 << "1" << none << none << texts({"AM1 1 101 mar1 =1"});
    QTest::newRow("order SAM, staff, July")
        << "RptOrderYearlySAMStaff" << 7 << none << "SAM2" << none
        << texts({"SAM2 2 102 jul2 =2", "SAM2 2 103 jul1 =1"});
    QTest::newRow("order SAM, product")
        << "RptOrderYearlySAMStaff" << -1 << none << none << "103" << texts({"SAM2 2 103 jul1 =1"});
    QTest::newRow("order driver, March")
        << "RptOrderYearlyDriver" << 3 << none << none << none
        << texts({"D01 1 101 mar1 =1", "D02 2 102 jul2 =2", "D02 2 103 jul1 =1"});
    QTest::newRow("order driver, staff and product")
        << "RptOrderYearlyDriver" << -1 << none << "D02"
        << "102" << texts({"D02 2 102 jul2 =2"});
}

void TstYearlyReports::rows() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, window);
    QFETCH(int, month);
    QFETCH(QString, branch);
    QFETCH(QString, staff);
    QFETCH(QString, product);
    QFETCH(QStringList, rows);
    withWindow(window, [&]<class W>() {
        Session<W> s(backend);
        W& w = s.open();
        // Only the year counts of the picker's date.
        w.DtpTo->setValue(QDate(Year, 8, 17));
        w.CmbMonth->setCurrentIndex(month);
        if (w.TxtBranchID)
            w.TxtBranchID->SetText(branch);
        w.TxtStaffID->SetText(staff);
        w.TxtProductID->SetText(product);
        QCOMPARE(s.preview(), rows);
        if (rows.isEmpty()) {
            QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
            return;
        }
        const report::Report& r = s.probe.report();
        QCOMPARE(r.reportTitle(), titleOf(window));
        QCOMPARE(r.parameterField(1).value.toString(), QString::number(Year));
        QCOMPARE(r.printerSelection(), core::ReportPrinter);
        QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
        QCOMPARE(s.probe.missingColumns(), QStringList{});
        QVERIFY(s.probe.pages().pageCount() > 0);
    });
}

// What the user types reaches the procedure: blanks are no code, a staff
// code is turned to capitals when its box is left, Preview runs a code that
// was typed but not checked, and a product the search did not replace.
void TstYearlyReports::typedCodes() {
    FIXTURE_BACKEND(backend);
    Session<RptSaleYearlyAMStaff> s(backend);
    RptSaleYearlyAMStaff& w = s.open();
    w.DtpTo->setValue(QDate(Year, 1, 1));

    // Branch and staff boxes of blanks are left unchecked.
    s.focusTo(w.TxtBranchID);
    s.type(QStringLiteral("  "));
    s.key(Qt::Key_Tab);
    s.type(QStringLiteral("  "));
    s.key(Qt::Key_Tab);
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtProductID));
    // A product box of blanks is checked: the search opens and, closed
    // without a choice, lets the focus go on.
    s.type(QStringLiteral(" "));
    s.modal.then(fixtures::cancel());
    s.key(Qt::Key_Tab);
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.DtpTo));
    QCOMPARE(s.preview().size(), 4);

    // A staff code in small letters, Preview pressed from its box: no check,
    // the code in capitals.
    s.focusTo(w.TxtStaffID);
    s.type(QStringLiteral("am2"));
    QCOMPARE(s.preview(), fixtures::texts({"AM2 2 101 mar4 =4", "AM2 2 103 dec3 =3"}));
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("AM2"));
    QCOMPARE(s.modal.shownCount(), 3); // the search and the two previews

    // An unknown staff code left with Tab empties the boxes and opens the
    // search; closed without a choice, the focus stays.
    s.focusTo(w.TxtStaffID);
    w.TxtStaffID->SetText(QString());
    s.type(QStringLiteral("zz9"));
    s.modal.then(fixtures::cancel());
    s.key(Qt::Key_Tab);
    QCOMPARE(s.modal.shownCount(), 4);
    QCOMPARE(w.TxtStaffID->Text(), QString());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));

    // An unknown product stays after its search and is what the procedure
    // gets.
    s.focusTo(w.TxtProductID);
    w.TxtProductID->SetText(QString());
    s.type(QStringLiteral("999"));
    s.modal.then(fixtures::cancel());
    s.key(Qt::Key_Tab);
    QCOMPARE(w.TxtProductID->Text(), QStringLiteral("999"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.DtpTo));
    QCOMPARE(s.preview(), QStringList{});
    QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
}

// The staff and branch lookups take the user's branch only; a product of
// any branch is found.
void TstYearlyReports::codesOfAnotherBranch() {
    FIXTURE_BACKEND(backend);
    Session<RptOrderYearlyAMStaff> s(backend, QStringLiteral("1"));
    RptOrderYearlyAMStaff& w = s.open();
    for (inkfield::Txt* box : {w.TxtBranchID, w.TxtStaffID}) {
        s.focusTo(box);
        s.type(box == w.TxtBranchID ? QStringLiteral("2") : QStringLiteral("AM2"));
        s.modal.then(fixtures::cancel());
        s.key(Qt::Key_Tab);
        QCOMPARE(s.focusedControl(), static_cast<QWidget*>(box));
        QCOMPARE(box->Text(), QString());
    }
    QCOMPARE(s.modal.shownCount(), 2);
    s.focusTo(w.TxtProductID);
    s.type(QStringLiteral("103"));
    s.key(Qt::Key_Tab);
    QCOMPARE(s.modal.shownCount(), 2);
    QCOMPARE(w.TxtProductName->Text(), fixtures::MasterData::productName(QStringLiteral("103")));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.DtpTo));
}

// A code found by F1 or "..." moves the focus on to the next row, the
// product to the year.
void TstYearlyReports::searchesLeadOn() {
    FIXTURE_BACKEND(backend);
    Session<RptSaleYearlySAMStaff> s(backend);
    RptSaleYearlySAMStaff& w = s.open();
    s.focusTo(w.TxtBranchID);
    s.modal.then(fixtures::choose(QStringLiteral("2")));
    s.key(Qt::Key_F1);
    QCOMPARE(w.TxtBranchID->Text(), QStringLiteral("2"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtStaffID));
    s.modal.then(fixtures::choose(QStringLiteral("SAM2")));
    s.key(Qt::Key_F1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtProductID));
    s.modal.then(fixtures::choose(QStringLiteral("101")));
    s.click(w.BtnProduct);
    QCOMPARE(w.TxtProductName->Text(), fixtures::MasterData::productName(QStringLiteral("101")));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.DtpTo));
    s.modal.then(fixtures::choose(QStringLiteral("SAM1")));
    s.click(w.BtnStaff);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("SAM1"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtProductID));
    // F1 in the year picker does nothing.
    s.focusTo(w.DtpTo);
    s.key(Qt::Key_F1);
    QCOMPARE(s.modal.shownCount(), 4);
}

// The procedures themselves, as any caller reaches them: codes trimmed and
// compared without regard to case, a branch by its number, codes only ever
// values, and an ordering taken only from the list of the twelve months
// and the year's total, in any letter case.
void TstYearlyReports::procedureArguments_data() {
    QTest::addColumn<QVariant>("staff");
    QTest::addColumn<QVariant>("branch");
    QTest::addColumn<QVariant>("ordering");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("rows"); // the refusal's words when error
    QTest::addColumn<bool>("error");
    using fixtures::texts;
    const QVariant blank(QString{});
    const QVariant total(QStringLiteral("jan+feb+mar+apr+may+jun+jul+aug+sep+oct+nov+dec desc"));
    const QStringList am1 = texts({"AM1 1 102 jan1 jun5 =6", "AM1 1 101 jan2 mar1 =3"});
    QTest::newRow("staff trimmed, small letters")
        << QVariant(QStringLiteral(" am1 ")) << blank << total << Year << am1 << false;
    QTest::newRow("branch with a leading zero")
        << blank << QVariant(QStringLiteral(" 01")) << total << Year << am1 << false;
    QTest::newRow("branch that is no number")
        << blank << QVariant(QStringLiteral("x")) << total << Year << QStringList{} << false;
    QTest::newRow("null codes are blank")
        << QVariant() << QVariant() << QVariant(QStringLiteral("DEC DESC")) << Year
        << texts({"AM2 2 103 dec3 =3", "AM1 1 101 jan2 mar1 =3", "AM1 1 102 jan1 jun5 =6",
                  "AM2 2 101 mar4 =4"})
        << false;
    QTest::newRow("a quote in a code") << QVariant(QStringLiteral("AM1' OR '1'='1")) << blank
                                       << total << Year << QStringList{} << false;
    QTest::newRow("total in capitals")
        << QVariant(QStringLiteral("AM2")) << blank
        << QVariant(QStringLiteral("JAN+FEB+MAR+APR+MAY+JUN+JUL+AUG+SEP+OCT+NOV+DEC DESC")) << Year
        << texts({"AM2 2 101 mar4 =4", "AM2 2 103 dec3 =3"}) << false;
    const QStringList refused = texts({"cannot be ordered by"});
    for (const char* ordering :
         {"jan", "jan asc", "total desc", "", "Mar desc, (SELECT 1)", "jan desc; DROP TABLE Staff"})
        QTest::newRow(qPrintable(QStringLiteral("refused: \"%1\"").arg(QLatin1String(ordering))))
            << blank << blank << QVariant(QString::fromLatin1(ordering)) << Year << refused << true;
    QTest::newRow("refused: null") << blank << blank << QVariant() << Year << refused << true;
    // Refused before any row is read.
    QTest::newRow("refused in a year without accounts")
        << blank << blank << QVariant(QStringLiteral("month")) << 1990 << refused << true;
}

void TstYearlyReports::procedureArguments() {
    FIXTURE_BACKEND(backend);
    QFETCH(QVariant, staff);
    QFETCH(QVariant, branch);
    QFETCH(QVariant, ordering);
    QFETCH(int, year);
    QFETCH(QStringList, rows);
    QFETCH(bool, error);
    fixtures::TestDatabase db(backend);
    loadAccounts(db.connection());
    const QString sql = QStringLiteral("SELECT * FROM SPSaleYearlyAMStaff(?, ?, ?, ?, ?)");
    const db::Params params{year, staff, branch, QString(), ordering};
    if (error) {
        try {
            db.connection().execute(sql, params);
            QFAIL("the ordering was taken");
        } catch (const db::Error& e) {
            QVERIFY2(e.text().contains(rows.first()), qPrintable(e.text()));
        }
        // Refused, nothing else went wrong: the connection goes on.
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM Staff")).toInt(), 11);
        return;
    }
    QCOMPARE(rowsOf(db.connection().execute(sql, params)), rows);
}

QTEST_MAIN(TstYearlyReports)
#include "tst_yearlyreports.moc"
