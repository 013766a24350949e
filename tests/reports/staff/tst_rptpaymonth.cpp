#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "reports/staff/Forms.h"
#include "reports/staff/RptKFFund.h"
#include "reports/staff/RptSalaryFieldWorker.h"
#include "reports/staff/RptSalaryWorkShop.h"
#include "tests/fixtures/PrintFolder.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using crewbook::RptKFFund;
using crewbook::RptSalaryFieldWorker;
using crewbook::RptSalaryWorkShop;

namespace {

const QDate February(2024, 2, 1);
const QDate March(2024, 3, 1);

enum class Which { FieldWorker, WorkShop, KFFund };

// The pay of two months, on a user of branch 1:
//  - March, field pay: W01 with every column filled (Less too), D02 of
//    branch 2 with only a basic pay and a GP fund (the other amounts
//    blank), X99 who is not on the staff;
//  - March, workshop pay: MC1 with two parts lines, W01 with none;
//  - February: AM1's field pay, MC1's workshop pay with one parts line.
void addPay(db::Connection& c) {
    const QString field = QStringLiteral(
        "INSERT INTO Salaries (StaffID, SalaryMonth, BasicSalary, SaleComm, SalePrize, "
        "OrderComm, OrderPrize, RecComm, RecPrize, SupplyComm, Advance, Other, GPFund, KFFund, "
        "RecLoan, Less) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    c.execute(field, {QStringLiteral("W01"), March, 10000, 100, 200, 300, 400, 500, 600, 700, 1000,
                      50, 500, 250, 300, 9999});
    c.execute(field, {QStringLiteral("X99"), March, 5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0});
    c.execute(field,
              {QStringLiteral("AM1"), February, 9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0});
    c.execute(QStringLiteral("INSERT INTO Salaries (StaffID, SalaryMonth, BasicSalary, GPFund, "
                             "KFFund) VALUES ('D02', ?, 8000, 200, 0)"),
              {March});
    const QString workshop =
        QStringLiteral("INSERT INTO WorkShopSalaryHeader (StaffID, SalaryMonth, BasicSalary, "
                       "Advance, Other, GPFund, KFFund, Recloan, Less) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    c.execute(workshop, {QStringLiteral("MC1"), March, 6000, 100, 50, 300, 150, 200, 777});
    c.execute(workshop, {QStringLiteral("W01"), March, 2000, 0, 0, 0, 80, 0, 0});
    c.execute(workshop, {QStringLiteral("MC1"), February, 6000, 0, 0, 0, 0, 0, 0});
    const QString line = QStringLiteral("INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, "
                                        "PartID, Amount) VALUES (?, ?, ?, ?)");
    c.execute(line, {QStringLiteral("MC1"), March, 1, 350});
    c.execute(line, {QStringLiteral("MC1"), March, 2, 1200});
    c.execute(line, {QStringLiteral("MC1"), February, 2, 999});
}

// What a window showed or printed for one month.
struct Outcome {
    QString windowTitle;
    QDate pickerDate;
    // Each row as "staff amount", the rows sorted.
    QStringList rows;
    QStringList columns;
    QString reportTitle;
    int parameterFields = 0;
    report::PaperOrientation orientation = report::PaperOrientation::Portrait;
    report::PrinterSelection printer;
    QStringList missingColumns;
    QStringList total;
    // Rows whose name is not their staff member's.
    QStringList misnamed;
    QStringList messages;
    int previews = 0;
    int prints = 0;
};

// How the month gets into the picker.
enum class Pick { ByUser, Held };

template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend)
        : fixtures::WindowDriver<W>(
              backend, fixtures::TestDatabase::Storage::Memory,
              [](rights::ScriptedRights& r) { r.branchCode = QStringLiteral("1"); }) {
        addPay(this->conn());
    }

    Outcome run(const QDate& day, Pick pick, bool print) {
        W& w = this->open();
        Outcome out;
        out.windowTitle = w.windowTitle();
        if (day.isValid()) {
            // Held: the picker's own rule does not run, so it keeps the day
            // within the month that only its display hides.
            const std::optional<QSignalBlocker> held =
                pick == Pick::Held ? std::optional<QSignalBlocker>(std::in_place, w.DtpTo)
                                   : std::nullopt;
            w.DtpTo->setValue(day);
        }
        out.pickerDate = w.DtpTo->Value();
        fixtures::PrintFolder folder;
        fixtures::ReportProbe probe;
        this->modal.then(probe.capture());
        this->boxes.answer(ui::MsgAnswer::Ok);
        this->click(print ? w.BtnPrint : w.BtnPreview);
        out.prints = folder.count();
        out.previews = this->modal.shownCount();
        for (const auto& box : this->boxes.shown())
            out.messages << QStringLiteral("%1|%2|%3")
                                .arg(box.text, box.title)
                                .arg(box.icon == ui::MsgIcon::Information);
        if (probe.captured()) {
            report(probe.report(), out);
            out.missingColumns = probe.missingColumns();
            out.total = probe.pages().allTexts(QStringLiteral("Sum") + amountColumn());
        } else if (out.prints > 0) {
            // A print leaves its report with the preview window, unshown.
            report(*core::RptReportViewer::shared().Report(), out);
        }
        return out;
    }

    static QString amountColumn() {
        return std::is_same_v<W, RptKFFund> ? QStringLiteral("KfFund") : QStringLiteral("Salary");
    }

    void report(const report::Report& r, Outcome& out) {
        out.reportTitle = r.reportTitle();
        out.parameterFields = r.parameterFieldCount();
        out.orientation = r.paperOrientation();
        out.printer = r.printerSelection();
        out.columns = fixtures::columnNamesOf(r);
        const auto data = r.dataSource();
        const int staff = data->columnIndex(QStringLiteral("staffid"));
        const int amount = data->columnIndex(amountColumn());
        const int name = data->columnIndex(QStringLiteral("Name"));
        const QString nameSql = QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ?");
        for (int row = 0; row < data->rowCount(); ++row) {
            const QString id = data->value(row, staff).toString();
            out.rows << QStringLiteral("%1 %2").arg(id).arg(data->value(row, amount).toDouble());
            if (data->value(row, name).toString() != this->conn().scalar(nameSql, {id}).toString())
                out.misnamed << id;
        }
        out.rows.sort();
    }
};

Outcome runOn(Which which, db::Backend backend, const QDate& day = {}, Pick pick = Pick::ByUser,
              bool print = false) {
    switch (which) {
    case Which::FieldWorker:
        return Session<RptSalaryFieldWorker>(backend).run(day, pick, print);
    case Which::WorkShop:
        return Session<RptSalaryWorkShop>(backend).run(day, pick, print);
    case Which::KFFund:
        return Session<RptKFFund>(backend).run(day, pick, print);
    }
    return {};
}

const QStringList SheetColumns =
    fixtures::texts({"staffid", "salarymonth", "name", "fname", "designation", "salary"});
const QStringList KFColumns =
    fixtures::texts({"staffid", "name", "address", "designation", "kffund"});

} // namespace

Q_DECLARE_METATYPE(Which)
Q_DECLARE_METATYPE(Pick)

class TstRptPayMonth : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void opensOnThisMonth_data();
    void opensOnThisMonth();
    void lists_data();
    void lists();
    void printsWithoutPreview_data();
    void printsWithoutPreview();
    void openersShowTheirWindows();
};

void TstRptPayMonth::opensOnThisMonth_data() {
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<bool>("print");
    for (bool print : {false, true}) {
        const char* how = print ? ", Print" : ", Preview";
        QTest::addRow("field worker%s", how)
            << Which::FieldWorker << QStringLiteral("Salary Field Worker") << print;
        QTest::addRow("workshop%s", how)
            << Which::WorkShop << QStringLiteral("Salary Workshop") << print;
        QTest::addRow("KF fund%s", how) << Which::KFFund << QStringLiteral("KF Fund") << print;
    }
}

// The current month holds no pay: nothing is shown or printed.
void TstRptPayMonth::opensOnThisMonth() {
    FIXTURE_BACKEND(backend);
    QFETCH(Which, which);
    QFETCH(QString, windowTitle);
    QFETCH(bool, print);
    const Outcome out = runOn(which, backend, {}, Pick::ByUser, print);
    QCOMPARE(out.windowTitle, windowTitle);
    const QDate today = QDate::currentDate();
    QCOMPARE(out.pickerDate, QDate(today.year(), today.month(), 1));
    QCOMPARE(out.messages, QStringList{QStringLiteral("No record found|Information|1")});
    QCOMPARE(out.previews, 0);
    QCOMPARE(out.prints, 0);
}

void TstRptPayMonth::lists_data() {
    QTest::addColumn<Which>("which");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");
    // W01: 10000 + 100 + 200 + 300 + 400 + 500 + 600 + 700 + 1000 (advance)
    // + 50 - 500 - 250 - 300, Less left out; D02 (branch 2): 8000 - 200;
    // X99 has no staff row.
    const QStringList fieldMarch = fixtures::texts({"D02 7800", "W01 12800"});
    // MC1: 6000 + 350 + 1200 + 100 + 50 - 300 - 150 - 200, Less left out and
    // February's line not counted; W01 has no parts lines: 2000 - 80.
    const QStringList workshopMarch = fixtures::texts({"MC1 7050", "W01 1920"});
    // W01 from both tables; D02's nil deduction and X99 left out.
    const QStringList kfMarch = fixtures::texts({"MC1 150", "W01 250", "W01 80"});

    QTest::newRow("field worker, March")
        << Which::FieldWorker << March << Pick::ByUser << fieldMarch << QStringLiteral("20,600");
    QTest::newRow("field worker, February")
        << Which::FieldWorker << February << Pick::ByUser << fixtures::texts({"AM1 8900"})
        << QStringLiteral("8,900");
    QTest::newRow("workshop, March")
        << Which::WorkShop << March << Pick::ByUser << workshopMarch << QStringLiteral("8,970");
    QTest::newRow("workshop, February") << Which::WorkShop << February << Pick::ByUser
                                        << fixtures::texts({"MC1 6999"}) << QStringLiteral("6,999");
    QTest::newRow("KF fund, March")
        << Which::KFFund << March << Pick::ByUser << kfMarch << QStringLiteral("480");
    // A day picked within the month moves the picker back to its first day;
    // one the picker holds all the same reads the month it lies in.
    const QDate mid(2024, 3, 15), last(2024, 3, 31);
    QTest::newRow("field worker, picked on the 15th")
        << Which::FieldWorker << mid << Pick::ByUser << fieldMarch << QStringLiteral("20,600");
    QTest::newRow("field worker, held on the 31st")
        << Which::FieldWorker << last << Pick::Held << fieldMarch << QStringLiteral("20,600");
    QTest::newRow("workshop, picked on the 15th")
        << Which::WorkShop << mid << Pick::ByUser << workshopMarch << QStringLiteral("8,970");
    QTest::newRow("workshop, held on the 31st")
        << Which::WorkShop << last << Pick::Held << workshopMarch << QStringLiteral("8,970");
    QTest::newRow("KF fund, picked on the 15th")
        << Which::KFFund << mid << Pick::ByUser << kfMarch << QStringLiteral("480");
    QTest::newRow("KF fund, held on the 31st")
        << Which::KFFund << last << Pick::Held << kfMarch << QStringLiteral("480");
}

void TstRptPayMonth::lists() {
    FIXTURE_BACKEND(backend);
    QFETCH(Which, which);
    QFETCH(QDate, day);
    QFETCH(Pick, pick);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    const Outcome out = runOn(which, backend, day, pick);
    if (pick == Pick::ByUser)
        QCOMPARE(out.pickerDate, QDate(day.year(), day.month(), 1));
    QCOMPARE(out.messages, QStringList{});
    QCOMPARE(out.previews, 1);
    QCOMPARE(out.rows, rows);
    QCOMPARE(out.misnamed, QStringList{});
    QCOMPARE(out.total, QStringList{total});
    QCOMPARE(out.columns, which == Which::KFFund ? KFColumns : SheetColumns);
    QCOMPARE(out.missingColumns, QStringList{});
    const QString title = which == Which::FieldWorker ? QStringLiteral("Salary Field Worker")
                          : which == Which::WorkShop  ? QStringLiteral("Salary Work Shop")
                                                      : QStringLiteral("KFFund");
    QCOMPARE(out.reportTitle, title);
    QCOMPARE(out.parameterFields, 0);
    QCOMPARE(out.orientation, which == Which::KFFund ? report::PaperOrientation::Landscape
                                                     : report::PaperOrientation::Portrait);
    QCOMPARE(out.printer, core::ReportPrinter);
}

void TstRptPayMonth::printsWithoutPreview_data() {
    QTest::addColumn<Which>("which");
    QTest::addColumn<report::PaperOrientation>("orientation");
    QTest::newRow("field worker") << Which::FieldWorker << report::PaperOrientation::Portrait;
    QTest::newRow("workshop") << Which::WorkShop << report::PaperOrientation::Portrait;
    QTest::newRow("KF fund") << Which::KFFund << report::PaperOrientation::Landscape;
}

void TstRptPayMonth::printsWithoutPreview() {
    FIXTURE_BACKEND(backend);
    QFETCH(Which, which);
    QFETCH(report::PaperOrientation, orientation);
    const Outcome out = runOn(which, backend, March, Pick::ByUser, true);
    QCOMPARE(out.messages, QStringList{});
    QCOMPARE(out.previews, 0);
    QCOMPARE(out.prints, 1);
    QCOMPARE(out.orientation, orientation);
    QCOMPARE(out.printer, core::ReportPrinter);
}

// Each opener shows its window, on the month picker's format; the focus
// starts on Close and runs through Preview, Print and the month, none of
// which checks the control left.
void TstRptPayMonth::openersShowTheirWindows() {
    FIXTURE_BACKEND(backend);
    fixtures::TestDatabase db(backend);
    crewbook::Forms forms;
    forms.InitializeClass(&db.connection());
    const struct {
        void (crewbook::Forms::*opener)();
        const char* window;
        const char* text;
    } openers[] = {
        {&crewbook::Forms::SalaryFieldWorkerReport, "RptSalaryFieldWorker", "Salary Field Worker"},
        {&crewbook::Forms::SalaryWorkShopReport, "RptSalaryWorkShop", "Salary Workshop"},
        {&crewbook::Forms::KFFundReport, "RptKFFund", "KF Fund"},
    };
    for (const auto& o : openers) {
        (forms.*o.opener)();
        crewbook::StaffReportWindow* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String(o.window))
                w = qobject_cast<crewbook::StaffReportWindow*>(top);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), QLatin1String(o.text));
        QCOMPARE(w->DtpTo->CustomFormat(), QStringLiteral("MMM-yyyy"));
        ui::FocusCoordinator& focus = w->focus();
        QCOMPARE(focus.activeControl(), w->BtnClose);
        const QList<QWidget*> order = {w->BtnClose, w->BtnPreview, w->BtnPrint, w->DtpTo};
        for (qsizetype i = 0; i < order.size(); ++i) {
            QCOMPARE(focus.nextControl(order[i]), order[(i + 1) % order.size()]);
            QVERIFY(!focus.causesValidation(order[i]));
        }
        w->close();
    }
}

QTEST_MAIN(TstRptPayMonth)
#include "tst_rptpaymonth.moc"
