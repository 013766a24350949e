#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "db/Connection.h"
#include "reports/staff/RptSaleStaffDetail.h"
#include "reports/staff/RptSaleStaffSummary.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QLabel>
#include <QtTest>

using crewbook::RptSaleStaffDetail;
using crewbook::RptSaleStaffSummary;
using crewbook::SaleStaffWindow;
using fixtures::Documents;

namespace {

const QString AllAreas = fixtures::glyphs("\x9A\x6A\xD0\x41\x20\xBF\x42\xC1\x50");

// Accounts around a period from 20 January to 29 February 2024, sold by
// AM1 and SAM1 unless told:
//   K12 1, 20 Jan: 101 x 1 at 120,000, 102 x 2 at 8,500
//   K13 2, 10 Feb: 103 x 1 at 45,000
//   M03 3, 15 Feb: 101 x 1, sold by AM2 and SAM2
//   K13 6, 29 Feb: 103 x 1, sold by AM2 with SAM1
//   K12 4, 1 Mar: 102 x 1 (after the period)
//   K12 5, 25 Jan: 102 x 1, an old account (no sale)
void addSales(db::Connection& c) {
    const auto line = [](const char* product, double price, double qty) {
        return Documents::ProductLine{QString::fromLatin1(product), price, qty, {}, {}};
    };
    const struct {
        const char* area;
        const char* card;
        QDate day;
        QList<Documents::ProductLine> lines;
        const char* manager;
        const char* secretary;
        bool old;
    } accounts[] = {
        {"K12",
         "1",
         {2024, 1, 20},
         {line("101", 120000, 1), line("102", 8500, 2)},
         "AM1",
         "SAM1",
         false},
        {"K13", "2", {2024, 2, 10}, {line("103", 45000, 1)}, "AM1", "SAM1", false},
        {"M03", "3", {2024, 2, 15}, {line("101", 120000, 1)}, "AM2", "SAM2", false},
        {"K13", "6", {2024, 2, 29}, {line("103", 45000, 1)}, "AM2", "SAM1", false},
        {"K12", "4", {2024, 3, 1}, {line("102", 8500, 1)}, "AM1", "SAM1", false},
        {"K12", "5", {2024, 1, 25}, {line("102", 8500, 1)}, "AM1", "SAM1", true},
    };
    for (const auto& a : accounts) {
        const QString id =
            Documents::addAccount(c, {QString::fromLatin1(a.area), QString::fromLatin1(a.card),
                                      fixtures::glyphs("\xC7\xD3"), a.day, a.lines, a.old});
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET AMStaffID = ?, SAMStaffID = ? "
                                 "WHERE InsCustomerID = ?"),
                  {QString::fromLatin1(a.manager), QString::fromLatin1(a.secretary), id});
    }
}

template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend)
        : fixtures::WindowDriver<W>(backend) {
        addSales(this->conn());
        this->open();
    }

    // Preview pressed: the rows handed to the report, each as the columns
    // named, joined by blanks.
    QStringList preview(const QStringList& columns) {
        QStringList rows;
        if (!probe.press(*this, this->w().BtnPreview))
            return rows;
        const auto data = probe.report().dataSource();
        for (int r = 0; r < data->rowCount(); ++r) {
            QStringList cells;
            for (const QString& column : columns) {
                const QVariant v = data->value(r, data->columnIndex(column));
                cells << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                          : v.canConvert<double>() && v.typeId() != QMetaType::QString
                              ? QString::number(v.toDouble())
                              : v.toString());
            }
            rows << cells.join(u' ');
        }
        return rows;
    }

    fixtures::ReportProbe probe;
};

template <class W> void checkDefaults(db::Backend backend, const QString& text) {
    Session<W> s(backend);
    QCOMPARE(s.w().windowTitle(), text);
    QCOMPARE(s.w().Label1->text(), text);
    const QDate today = QDate::currentDate();
    QCOMPARE(s.w().DtpTo->Value(), today);
    QCOMPARE(s.w().DtpFrom->Value(), SaleStaffWindow::firstOfMonth(today.addDays(-90)));
    QCOMPARE(s.w().DtpFrom->CustomFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(s.focusedControl(), s.w().TxtAreaCode);
    // Never in the staff box: the empty code is nobody's.
    QCOMPARE(s.preview({}), QStringList{});
    QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
    QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
}

// What one run showed.
struct Outcome {
    QStringList rows;
    QString title;
    QString windowTitle;
    QString period;
    QStringList missingColumns;
    report::PrinterSelection printer;
};

template <class W>
Outcome run(db::Backend backend, const QString& staff, const QString& area, const QDate& from,
            const QDate& to, const QStringList& columns) {
    Session<W> s(backend);
    s.w().TxtStaffID->SetText(staff);
    s.w().TxtAreaCode->SetText(area);
    s.w().DtpFrom->setValue(from);
    s.w().DtpTo->setValue(to);
    Outcome out;
    out.rows = s.preview(columns);
    out.windowTitle = s.w().windowTitle();
    if (s.probe.captured()) {
        const report::Report& r = s.probe.report();
        out.title = r.reportTitle();
        out.period = r.parameterField(1).value.toString();
        out.missingColumns = s.probe.missingColumns();
        out.printer = r.printerSelection();
    }
    return out;
}

// Moving from a staff box holding an unknown code to its "..." button: the
// detail window checks the box first (a search from the check, then the
// button's own), the summary window opens the button's search alone.
template <class W>
void staffButton(db::Backend backend, int searches, const QString& staff, QWidget* (*next)(W&)) {
    Session<W> s(backend);
    s.focusTo(s.w().TxtStaffID);
    s.type(QStringLiteral("ZZ9"));
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    s.modal.then(fixtures::choose(QStringLiteral("AM1")));
    s.click(s.w().BtnStaff);
    QCOMPARE(s.modal.shownCount(), searches);
    QCOMPARE(s.w().TxtStaffID->Text(), staff);
    QCOMPARE(s.focusedControl(), next(s.w()));
}

} // namespace

class TstRptSaleStaff : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void periodText_data();
    void periodText();
    void sales_data();
    void sales();
    void areaPlaceholder();
    void staffButton();
    void focusOrder_data();
    void focusOrder();
};

void TstRptSaleStaff::loadDefaults() {
    FIXTURE_BACKEND(backend);
    checkDefaults<RptSaleStaffDetail>(backend, QStringLiteral("Sale Staff Detail"));
    checkDefaults<RptSaleStaffSummary>(backend, QStringLiteral("Sale Staff Summary"));
}

void TstRptSaleStaff::periodText_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("text");
    // The defaults on 15 March 2024.
    QTest::newRow("defaults") << QDate(2023, 12, 1) << QDate(2024, 3, 15) << "Dec-2023 to Mar-2024";
    QTest::newRow("days left out")
        << QDate(2024, 1, 20) << QDate(2024, 2, 10) << "Jan-2024 to Feb-2024";
}

void TstRptSaleStaff::periodText() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, text);
    QCOMPARE(SaleStaffWindow::periodText(from, to), text);
    QCOMPARE(SaleStaffWindow::firstOfMonth(QDate(2024, 3, 15).addDays(-90)), QDate(2023, 12, 1));
}

// The staff member's sales within the period, both days counted, as the
// area manager or the secretary area manager; an area narrows them.
void TstRptSaleStaff::sales_data() {
    QTest::addColumn<bool>("summary");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("rows");
    const QDate start(2024, 1, 20);
    QTest::newRow("detail, area manager")
        << false << "AM1"
        << "" << start
        << fixtures::texts({"AM1 2024-01-20 K12 1 101 1 120000", "AM1 2024-01-20 K12 1 102 2 17000",
                            "AM1 2024-02-10 K13 2 103 1 45000"});
    QTest::newRow("detail, secretary, one area")
        << false << "SAM1"
        << "K13" << start
        << fixtures::texts(
               {"SAM1 2024-02-10 K13 2 103 1 45000", "SAM1 2024-02-29 K13 6 103 1 45000"});
    QTest::newRow("detail, code in small letters")
        << false << "am2"
        << "" << start
        << fixtures::texts(
               {"AM2 2024-02-15 M03 3 101 1 120000", "AM2 2024-02-29 K13 6 103 1 45000"});
    QTest::newRow("detail, first day after the sale") << false << "AM1"
                                                      << "K12" << start.addDays(1) << QStringList{};
    QTest::newRow("summary, area manager")
        << true << "AM1"
        << "" << start
        << fixtures::texts(
               {"AM1 K12 101 1 1 120000", "AM1 K12 102 1 2 17000", "AM1 K13 103 1 1 45000"});
    QTest::newRow("summary, two accounts of a product")
        << true << "SAM1"
        << "K13" << start << fixtures::texts({"SAM1 K13 103 2 2 90000"});
}

void TstRptSaleStaff::sales() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, summary);
    QFETCH(QString, staff);
    QFETCH(QString, area);
    QFETCH(QDate, from);
    QFETCH(QStringList, rows);
    const QDate to(2024, 2, 29);
    const Outcome got =
        summary
            ? run<RptSaleStaffSummary>(backend, staff, area, from, to,
                                       fixtures::texts({"StaffID", "AreaCode", "ProductID",
                                                        "Accounts", "Qty", "Amount"}))
            : run<RptSaleStaffDetail>(backend, staff, area, from, to,
                                      fixtures::texts({"StaffID", "SaleDate", "AreaCode", "CardNo",
                                                       "ProductID", "Qty", "Amount"}));
    QCOMPARE(got.rows, rows);
    if (rows.isEmpty())
        return;
    QCOMPARE(got.title, got.windowTitle);
    QCOMPARE(got.period, QStringLiteral("Jan-2024 to Feb-2024"));
    QCOMPARE(got.missingColumns, QStringList{});
    QCOMPARE(got.printer.port, QStringLiteral("LPT1"));
}

// Typing over a shown area puts "all areas" in the name box; an emptied
// area box then reports every area.
void TstRptSaleStaff::areaPlaceholder() {
    FIXTURE_BACKEND(backend);
    Session<RptSaleStaffDetail> s(backend);
    s.w().DtpFrom->setValue(QDate(2024, 1, 1));
    s.w().DtpTo->setValue(QDate(2024, 2, 29));
    s.w().TxtStaffID->SetText(QStringLiteral("AM1"));
    s.focusTo(s.w().TxtAreaCode);
    s.type(QStringLiteral("k13"));
    s.key(Qt::Key_Tab);
    QCOMPARE(s.w().TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K13")));
    s.focusTo(s.w().TxtAreaCode);
    s.key(Qt::Key_End);
    s.key(Qt::Key_Backspace);
    QCOMPARE(s.w().TxtAreaName->Text(), AllAreas);
    for (int i = 0; i < 2; ++i)
        s.key(Qt::Key_Backspace);
    QCOMPARE(s.w().TxtAreaCode->Text(), QString());
    QCOMPARE(s.w().TxtAreaName->Text(), AllAreas);
    QCOMPARE(s.preview(fixtures::texts({"AreaCode"})), fixtures::texts({"K12", "K12", "K13"}));
}

void TstRptSaleStaff::staffButton() {
    FIXTURE_BACKEND(backend);
    ::staffButton<RptSaleStaffDetail>(
        backend, 2, QStringLiteral("AM1"),
        [](RptSaleStaffDetail& w) -> QWidget* { return w.BtnPreview; });
    ::staffButton<RptSaleStaffSummary>(
        backend, 1, QStringLiteral("W01"),
        [](RptSaleStaffSummary& w) -> QWidget* { return w.DtpFrom; });
}

void TstRptSaleStaff::focusOrder_data() {
    QTest::addColumn<bool>("summary");
    // The controls that leave a box unchecked when the focus moves to them.
    QTest::addColumn<QStringList>("unchecked");
    QTest::newRow("detail") << false << fixtures::texts({"BtnClose"});
    QTest::newRow("summary") << true << fixtures::texts({"BtnClose", "BtnStaff"});
}

// The focus runs from the area box through the staff box, the period and
// the buttons to the two "..." buttons; moving to any of them but Close
// (and, in the summary, the staff "...") checks the box left.
void TstRptSaleStaff::focusOrder() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, summary);
    QFETCH(QStringList, unchecked);
    const auto check = [&](SaleStaffWindow& w) {
        const QList<QWidget*> order = {w.TxtAreaCode, w.TxtStaffID, w.DtpFrom,
                                       w.DtpTo,       w.BtnPreview, w.BtnPrint,
                                       w.BtnClose,    w.BtnStaff,   w.BtnArea};
        ui::FocusCoordinator& focus = w.focus();
        for (qsizetype i = 0; i < order.size(); ++i) {
            QCOMPARE(focus.nextControl(order[i]), order[(i + 1) % order.size()]);
            QCOMPARE(focus.causesValidation(order[i]), !unchecked.contains(order[i]->objectName()));
        }
    };
    if (summary)
        check(Session<RptSaleStaffSummary>(backend).w());
    else
        check(Session<RptSaleStaffDetail>(backend).w());
}

QTEST_MAIN(TstRptSaleStaff)
#include "tst_rptsalestaff.moc"
