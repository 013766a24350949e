#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "reports/transactions/CrpDefaulter.h"
#include "reports/transactions/CrpDefaulterNotice.h"
#include "reports/transactions/RptDefaulterManualList.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"

#include <QComboBox>
#include <QtTest>

using fixtures::Documents;
using tallybook::RptDefaulterManualList;

namespace {

const QDate Sold(2026, 1, 10);

// Accounts of area K12, each sold for 20000:
//  1  nothing collected: the sale date stands for the last recovery;
//  2  500, then 700: the last recovery is the 700;
//  3  paid off: no balance;
//  4  its area manager is not on the staff list;
// and card 1 of area K13.
struct Session : fixtures::WindowDriver<RptDefaulterManualList> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        const auto add = [&c](const char* area, const char* card) {
            return Documents::addAccount(c, {.areaCode = QString::fromLatin1(area),
                                             .cardNo = QString::fromLatin1(card),
                                             .name = fixtures::glyphs("\xC7\xD3\xE1\xE3"),
                                             .saleDate = Sold,
                                             .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
        };
        for (const char* card : {"1", "2", "3", "4"})
            ids << add("K12", card);
        ids << add("K13", "1");
        Documents::addRecovery(c, 1, QDate(2026, 10, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"), {{ids[1], 11, 500}, {ids[2], 12, 20000}});
        Documents::addRecovery(c, 2, QDate(2026, 11, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"), {{ids[1], 15, 700}});
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET AMStaffID = 'GONE' WHERE "
                                 "InsCustomerID = ?"),
                  {ids[3]});
    }

    // The area chosen, then each card typed and ended by Enter.
    void pick(const QString& area, const QStringList& cards) {
        focusTo(w().TxtAreaCode);
        type(area);
        enter();
        for (const QString& card : cards) {
            QCOMPARE(focusedControl(), static_cast<QWidget*>(w().TxtCID));
            type(card);
            enter();
        }
    }

    QStringList listed() {
        QStringList cards;
        ui::LineGrid* grid = w().Grid;
        for (int row = 0; row < grid->rowCount(); ++row) {
            grid->setCurrentRow(row);
            cards << grid->cellText(QStringLiteral("ID"));
        }
        return cards;
    }

    QStringList preview() { return probe.preview(*this, w().BtnPreview, QStringLiteral("CardNo")); }

    QStringList ids;
    fixtures::ReportProbe probe;
};

QStringList cards(std::initializer_list<const char*> list) {
    return fixtures::texts(list);
}

} // namespace

class TstRptDefaulterManualList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void picksReported_data();
    void picksReported();
    void otherAreaReadsSameCards();
    void noPickNoRecord();
    void ctrlDeleteRemovesPick();
    void clearKeepsReportType();
    void emptyAreaOpensSearch();
};

void TstRptDefaulterManualList::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Defaulter Manual List"));
    QCOMPARE(w.CmbReport->count(), 2);
    QCOMPARE(w.CmbReport->itemText(1), QStringLiteral("Notice"));
    QCOMPARE(w.CmbReport->currentText(), QStringLiteral("Defaulter"));
    QCOMPARE(s.listed(), QStringList{QStringLiteral(" ")});
}

void TstRptDefaulterManualList::picksReported_data() {
    QTest::addColumn<int>("reportType");
    QTest::newRow("Defaulter") << 0;
    QTest::newRow("Notice") << 1;
}

// Duplicates stand twice in the list and once in the report; an unknown card
// empties the box and leaves the list as it was; accounts without a balance
// or with a manager off the staff list drop out.
void TstRptDefaulterManualList::picksReported() {
    FIXTURE_BACKEND(backend);
    QFETCH(int, reportType);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    w.CmbReport->setCurrentIndex(reportType);
    s.pick(QStringLiteral("K12"), cards({"2", "1", "2", "3", "4", "9"}));
    QVERIFY(w.TxtCID->Text().isEmpty());
    QCOMPARE(s.listed(), cards({"2", "1", "2", "3", "4", " "}));
    QCOMPARE(s.preview(), cards({"1", "2"}));
    QVERIFY(s.boxes.shown().isEmpty());
    // Codes are looked up trimmed, as every code is.
    w.TxtCID->SetText(QStringLiteral(" 1 "));
    QVERIFY(w.LookupCustomer());

    const report::Report& r = s.probe.report();
    if (reportType == 0)
        QVERIFY(dynamic_cast<const tallybook::CrpDefaulter*>(&r));
    else
        QVERIFY(dynamic_cast<const tallybook::CrpDefaulterNotice*>(&r));
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    const QStringList columns =
        cards({"Rec",        "voucherdate", "ReceiptNo",   "Amount",   "cast",        "Order",
               "Sale",       "balance",     "areacode",    "CardNo",   "Name",        "Fname",
               "PAddress",   "JobAddress",  "City",        "AreaName", "PromiseDate", "Product",
               "ClearDate",  "SaleDate",    "ClearMonths", "CMName",   "AMName",      "SamName",
               "GName",      "GFName",      "GCast",       "GDOB",     "GPAddress",   "GCity",
               "GJobAddress"});
    const auto data = r.dataSource();
    QCOMPARE(data->columnCount(), int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        QCOMPARE(data->columnIndex(columns[c]), c);
    QCOMPARE(r.reportTitle(), QStringLiteral("Defaulter Manual List"));
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);

    // No recovery: the sale date and no receipt; else the last one.
    const auto value = [&](int row, const char* column) {
        return data->value(row, data->columnIndex(QString::fromLatin1(column)));
    };
    QCOMPARE(value(0, "voucherdate").toDate(), Sold);
    QVERIFY(value(0, "ReceiptNo").isNull());
    QVERIFY(value(0, "Amount").isNull());
    QCOMPARE(value(0, "balance").toDouble(), 20000.0);
    QCOMPARE(value(1, "voucherdate").toDate(), QDate(2026, 11, 5));
    QCOMPARE(value(1, "ReceiptNo").toInt(), 15);
    QCOMPARE(value(1, "Amount").toDouble(), 700.0);
    QCOMPARE(value(1, "balance").toDouble(), 18800.0);
    QCOMPARE(value(1, "ClearDate").toString(), QStringLiteral("01-01-1990"));
    QCOMPARE(value(1, "ClearMonths").toInt(), 0);
    QCOMPARE(value(1, "GName").toString(), QString());
    QCOMPARE(value(1, "Product").toString(),
             s.conn().scalar(QStringLiteral("SELECT FunGetProduct(?)"), {s.ids[1]}).toString());
}

// The list holds card numbers: a changed area reads them in the new area.
void TstRptDefaulterManualList::otherAreaReadsSameCards() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    s.pick(QStringLiteral("K12"), cards({"1", "2"}));
    w.TxtAreaCode->SetText(QStringLiteral("K13"));
    QCOMPARE(s.preview(), cards({"1"}));
    QCOMPARE(s.probe.column(QStringLiteral("areacode")), cards({"K13"}));
    QCOMPARE(s.listed(), cards({"1", "2", " "}));
}

void TstRptDefaulterManualList::noPickNoRecord() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    // Left from the empty area box: the buttons run no check, so no search.
    s.focusTo(w.TxtAreaCode);
    for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(button);
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
    }
    QCOMPARE(s.modal.shownCount(), 0);
}

void TstRptDefaulterManualList::ctrlDeleteRemovesPick() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    s.pick(QStringLiteral("K12"), cards({"1", "2"}));
    // The blank row is current after a pick: nothing goes.
    s.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(s.listed(), cards({"1", "2", " "}));
    w.Grid->setCurrentRow(0);
    s.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(s.listed(), cards({"2", " "}));
    // Delete alone is the box's own key.
    w.Grid->setCurrentRow(0);
    s.key(Qt::Key_Delete);
    QCOMPARE(s.listed(), cards({"2", " "}));
    QVERIFY(s.boxes.shown().isEmpty());
}

void TstRptDefaulterManualList::clearKeepsReportType() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    w.CmbReport->setCurrentIndex(1);
    s.pick(QStringLiteral("K12"), cards({"1"}));
    w.TxtCID->SetText(QStringLiteral("2"));
    s.click(w.BtnClear);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             w.TxtAreaCode, w.TxtAreaName, w.TxtCID, w.TxtCName})
        QVERIFY(box->Text().isEmpty());
    QCOMPARE(s.listed(), QStringList{QStringLiteral(" ")});
    QCOMPARE(w.CmbReport->currentIndex(), 1);
}

// A pick needs an area: an empty area box cannot be left for the card box
// without one chosen.
void TstRptDefaulterManualList::emptyAreaOpensSearch() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDefaulterManualList& w = s.open();
    s.focusTo(w.TxtAreaCode);
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtAreaCode));
    s.modal.then(fixtures::choose(QStringLiteral("K12")));
    s.key(Qt::Key_F1);
    QCOMPARE(w.TxtAreaName->Text(), fixtures::MasterData::areaName(QStringLiteral("K12")));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtCID));
}

QTEST_MAIN(TstRptDefaulterManualList)
#include "tst_rptdefaultermanuallist.moc"
