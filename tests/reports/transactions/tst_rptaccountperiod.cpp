#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "reports/transactions/RptClosedCustomer.h"
#include "reports/transactions/RptReturnReport.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptClosedCustomer;
using tallybook::RptReturnReport;

namespace {

const QDate PeriodFrom(2026, 9, 1);
const QDate PeriodTo(2026, 12, 14);

// Accounts sold on 10 Jan 2026, area K12 unless said:
//  1  10000, paid 6000 in March and 4000 on 5 Oct: closed in the period;
//  2  5000, paid off on 1 Apr, then 100 more on 10 Oct: closed before it;
//  3  8000, 3000 paid on 1 Oct: still open; 500 credited for a return on
//     1 May;
//  4  K13, 2000, conceded whole on 1 Nov: closed in the period;
//  5  product 102, promise day 15, 3000, credited whole for the return of
//     its two products on 20 Oct: closed in the period.
void addAccounts(db::Connection& c) {
    const auto account = [&c](const char* area, const char* card, const char* product,
                              double total) {
        return Documents::addAccount(c, {.areaCode = QLatin1String(area),
                                         .cardNo = QLatin1String(card),
                                         .name = fixtures::glyphs("\xC7\xD3"),
                                         .saleDate = QDate(2026, 1, 10),
                                         .lines = {{QLatin1String(product), total, 1, {}, {}}}});
    };
    const QString a1 = account("K12", "1", "101", 10000);
    const QString a2 = account("K12", "2", "101", 5000);
    const QString a3 = account("K12", "3", "101", 8000);
    const QString a4 = account("K13", "4", "101", 2000);
    const QString a5 = account("K12", "5", "102", 3000);
    c.execute(QStringLiteral("UPDATE InsCustomerHeader SET PAddress = ?"),
              {fixtures::glyphs("\xC8\xC7\xC8")});
    c.execute(QStringLiteral("UPDATE InsCustomerHeader SET PAddress = ? WHERE CardNo = '1'"),
              {fixtures::glyphs("\xE1\xC7\xE5\xE6\xD1")});
    c.execute(QStringLiteral("UPDATE InsCustomerHeader SET PromiseDate = 15 WHERE CardNo = '5'"));
    Documents::addRecovery(c, 1, QDate(2026, 3, 1), QStringLiteral("K12"), QStringLiteral("AM1"),
                           {{a1, 11, 6000}});
    Documents::addRecovery(c, 2, QDate(2026, 4, 1), QStringLiteral("K12"), QStringLiteral("AM1"),
                           {{a2, 12, 5000}});
    Documents::addRecovery(c, 3, QDate(2026, 10, 1), QStringLiteral("K12"), QStringLiteral("AM1"),
                           {{a3, 13, 3000}});
    Documents::addRecovery(c, 4, QDate(2026, 10, 5), QStringLiteral("K12"), QStringLiteral("AM1"),
                           {{a1, 14, 4000}});
    Documents::addRecovery(c, 5, QDate(2026, 10, 10), QStringLiteral("K12"), QStringLiteral("AM1"),
                           {{a2, 15, 100}});
    Documents::addConcession(c, 1, QDate(2026, 11, 1), QStringLiteral("K13"), {{a4, 2000, {}}});
    Documents::addReturn(c, 1, QDate(2026, 5, 1), QStringLiteral("K12"), {{a3, 500, {}}});
    Documents::addReturn(c, 2, QDate(2026, 10, 20), QStringLiteral("K12"), {{a5, 3000, {}}});
    c.execute(QStringLiteral("INSERT INTO ReturnProducts (VoucherID, InsCustomerID, ProductID, "
                             "Qty) VALUES (2, ?, '103', 1)"),
              {a5});
}

template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend)
        : fixtures::WindowDriver<W>(backend) {
        addAccounts(this->conn());
    }

    W& openFor(const QDate& from, const QDate& to) {
        W& w = this->open();
        w.DtpFrom->setValue(from);
        w.DtpTo->setValue(to);
        return w;
    }

    // Boxes written straight in, as "box=text" (the rows' own checks are
    // tested apart), then Preview: one column of the rows handed over, or
    // nothing when "No record found" showed.
    QStringList preview(const QStringList& typed, const QString& column) {
        for (const QString& entry : typed) {
            const qsizetype at = entry.indexOf(u'=');
            auto* box = this->w().template findChild<inkfield::TextBoxBase*>(entry.left(at));
            if (!box)
                qFatal("no box %s", qPrintable(entry.left(at)));
            box->SetText(entry.mid(at + 1));
        }
        probe = fixtures::ReportProbe();
        this->modal.then(probe.capture());
        this->boxes.answer(ui::MsgAnswer::Ok);
        const qsizetype messages = this->boxes.shown().size();
        this->click(this->w().BtnPreview);
        if (this->boxes.shown().size() > messages)
            return this->boxes.last().text == QStringLiteral("No record found")
                       ? QStringList()
                       : QStringList{this->boxes.last().text};
        if (!probe.captured() || !probe.report().dataSource())
            return {QStringLiteral("no report shown")};
        return probe.column(column);
    }

    fixtures::ReportProbe probe;
};

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items)
        out << QString::fromLatin1(i);
    return out;
}

} // namespace

class TstRptAccountPeriod : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void defaults();
    void closedAccounts_data();
    void closedAccounts();
    void returns_data();
    void returns();
    void closedNeedsAnArea();
    void returnAreaChecksTypedCode();
    void productButtonLeadsOn();
};

void TstRptAccountPeriod::defaults() {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<RptClosedCustomer> closed(backend);
    fixtures::WindowDriver<RptReturnReport> returns(backend);
    const QDate today = QDate::currentDate();
    for (tallybook::AccountPeriodReport* w :
         {static_cast<tallybook::AccountPeriodReport*>(&closed.open()),
          static_cast<tallybook::AccountPeriodReport*>(&returns.open())}) {
        QCOMPARE(w->DtpFrom->Value(), today.addDays(-90));
        QCOMPARE(w->DtpTo->Value(), today);
        QVERIFY(w->TxtAreaCode->Text().isEmpty());
        QCOMPARE(w->TxtAreaCode->Masked(), int(inkfield::Masked::ProperCase));
        QCOMPARE(w->TxtPromiseDate->Masked(), int(inkfield::Masked::ProperCase));
    }
    QCOMPARE(closed.w().windowTitle(), QStringLiteral("Closed Customer"));
    QCOMPARE(returns.w().windowTitle(), QStringLiteral("Return Report"));
    QCOMPARE(closed.focusedControl(), static_cast<QWidget*>(closed.w().TxtAreaCode));
}

void TstRptAccountPeriod::closedAccounts_data() {
    // The area is always chosen here: the window asks for one.
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("area") << PeriodTo << QStringList{} << list({"1", "5"});
    QTest::newRow("other area") << PeriodTo << list({"TxtAreaCode=K13"}) << list({"4"});
    QTest::newRow("product") << PeriodTo << list({"TxtProductID=102"}) << list({"5"});
    QTest::newRow("promise day") << PeriodTo << list({"TxtPromiseDate=15th"}) << list({"5"});
    QTest::newRow("promise day in letters")
        << PeriodTo << list({"TxtPromiseDate=abc"}) << QStringList{};
    QTest::newRow("address part") << PeriodTo
                                  << QStringList{QStringLiteral("TxtPAddress=") +
                                                 fixtures::glyphs("\xC7\xE5")}
                                  << list({"1"});
    // Balances as of the period's end: account 1 still owed 4000 then.
    QTest::newRow("before the last receipt")
        << QDate(2026, 10, 4) << QStringList{} << QStringList{};
    QTest::newRow("end on the closing day") << QDate(2026, 10, 5) << QStringList{} << list({"1"});
}

void TstRptAccountPeriod::closedAccounts() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, to);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, cards);
    Session<RptClosedCustomer> s(backend);
    s.openFor(PeriodFrom, to).TxtAreaCode->SetText(QStringLiteral("K12"));
    QCOMPARE(s.preview(typed, QStringLiteral("CardNo")), cards);
    if (cards.isEmpty())
        return;
    const report::Report& r = s.probe.report();
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Landscape);
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    // The day the receipt, concession or return brought each to nothing.
    const QHash<QString, QString> cleared = {{QStringLiteral("1"), QStringLiteral("2026-10-05")},
                                             {QStringLiteral("4"), QStringLiteral("2026-11-01")},
                                             {QStringLiteral("5"), QStringLiteral("2026-10-20")}};
    const QStringList dates = s.probe.column(QStringLiteral("ClearDate"));
    for (qsizetype i = 0; i < cards.size(); ++i)
        QCOMPARE(dates[i].left(10), cleared.value(cards[i]));
}

void TstRptAccountPeriod::returns_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QStringList>("amounts");
    QTest::newRow("period") << PeriodFrom << QStringList{} << list({"102", "103"})
                            << list({"3000", "0"});
    QTest::newRow("product") << PeriodFrom << list({"TxtProductID=103"}) << list({"103"})
                             << list({"3000"});
    QTest::newRow("both days counted") << QDate(2026, 5, 1) << list({"TxtAreaCode=K12"})
                                       << list({"101", "102", "103"}) << list({"500", "3000", "0"});
    QTest::newRow("other area") << PeriodFrom << list({"TxtAreaCode=K13"}) << QStringList{}
                                << QStringList{};
}

void TstRptAccountPeriod::returns() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, from);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, products);
    QFETCH(QStringList, amounts);
    Session<RptReturnReport> s(backend);
    s.openFor(from, PeriodTo);
    // No area is asked for: Preview runs at once.
    QCOMPARE(s.preview(typed, QStringLiteral("ProductID")), products);
    if (products.isEmpty())
        return;
    QStringList shown;
    for (const QString& a : s.probe.column(QStringLiteral("Amount")))
        shown << QString::number(a.toDouble());
    QCOMPARE(shown, amounts);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(s.probe.report().paperOrientation(), report::PaperOrientation::Landscape);
    QVERIFY(s.probe.pages().allTexts(QStringLiteral("TxtFirmName")).isEmpty());
}

void TstRptAccountPeriod::closedNeedsAnArea() {
    FIXTURE_BACKEND(backend);
    Session<RptClosedCustomer> s(backend);
    RptClosedCustomer& w = s.open();
    s.modal.then(fixtures::cancel());
    s.click(w.BtnPreview);
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(s.boxes.shown().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
    // F1 with a choice leads on to the promise day.
    s.modal.then(fixtures::choose(QStringLiteral("K12")));
    s.key(Qt::Key_F1);
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtPromiseDate));
}

void TstRptAccountPeriod::returnAreaChecksTypedCode() {
    FIXTURE_BACKEND(backend);
    Session<RptReturnReport> s(backend);
    RptReturnReport& w = s.open();
    s.type(QStringLiteral("K12"));
    s.enter();
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    // A code typed over a shown one drops the name, so leaving checks it.
    s.focusTo(w.TxtAreaCode);
    s.key(Qt::Key_End);
    s.type(QStringLiteral("9"));
    QVERIFY(w.TxtAreaName->Text().isEmpty());
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
}

void TstRptAccountPeriod::productButtonLeadsOn() {
    FIXTURE_BACKEND(backend);
    Session<RptReturnReport> returns(backend);
    RptReturnReport& r = returns.open();
    for (auto script : {fixtures::choose(QStringLiteral("103")), fixtures::cancel()}) {
        returns.modal.then(script);
        returns.click(r.BtnProduct);
        QCOMPARE(returns.focusedControl(), static_cast<QWidget*>(r.TxtProductID));
    }
    QCOMPARE(r.TxtProductName->Text().isEmpty(), false);
    // The closed list leaves the focus on the button after a choice.
    Session<RptClosedCustomer> closed(backend);
    RptClosedCustomer& c = closed.open();
    closed.type(QStringLiteral("K12"));
    closed.enter();
    closed.focusTo(c.DtpFrom);
    closed.modal.then(fixtures::choose(QStringLiteral("K13")));
    closed.click(c.BtnArea);
    QCOMPARE(closed.focusedControl(), static_cast<QWidget*>(c.TxtPromiseDate));
    closed.focusTo(c.DtpFrom);
    closed.modal.then(fixtures::choose(QStringLiteral("103")));
    closed.click(c.BtnProduct);
    QCOMPARE(closed.focusedControl(), static_cast<QWidget*>(c.BtnProduct));
}

QTEST_MAIN(TstRptAccountPeriod)
#include "tst_rptaccountperiod.moc"
