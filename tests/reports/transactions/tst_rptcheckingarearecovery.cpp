#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/PrinterSelections.h"
#include "db/Connection.h"
#include "reports/transactions/RptCheckingAreaRecovery.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptCheckingAreaRecovery;

namespace {

const QDate Sold(2026, 1, 10);
const QDate PeriodFrom(2026, 9, 1);
const QDate PeriodTo(2026, 12, 14);
// Two cities that differ only in a glyph whose code is a letter's of the
// other case: a case-blind comparison would take one for the other.
const QString CityOne = fixtures::glyphs("\xC7\x61");
const QString CityTwo = fixtures::glyphs("\xC7\x41");

// Three accounts of area K12, each with a monthly installment of 500 but the
// third, which has none:
//  1  200 on its first receipt date (receipt 11), then 300, 500 and 300
//     (12, 13, 14): the two receipts of 300 are short;
//  2  a first receipt before the period (21), then 400 and 100 on one day
//     (22, 23), and 450 on a voucher of another area (24), which counts,
//     though only the area's vouchers set the first date; promise day 5,
//     product 102;
//  3  no installment: its receipt of 100 (31) is never short.
struct Session : fixtures::WindowDriver<RptCheckingAreaRecovery> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        const QString name = fixtures::glyphs("\xC7\xD3\xE1\xE3");
        for (const char* card : {"1", "2", "3"}) {
            const bool second = QLatin1String(card) == QLatin1String("2");
            ids << Documents::addAccount(
                c,
                {.areaCode = QStringLiteral("K12"),
                 .cardNo = QString::fromLatin1(card),
                 .name = name,
                 .saleDate = Sold,
                 .lines = {
                     {second ? QStringLiteral("102") : QStringLiteral("101"), 20000, 1, {}, {}}}});
        }
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = 500, "
                                 "City = ?, PromiseDate = 10 WHERE CardNo = '1'"),
                  {CityOne});
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = 500, "
                                 "City = ?, PromiseDate = 5 WHERE CardNo = '2'"),
                  {CityTwo});
        const auto receipt = [&](int voucher, const QDate& date, const char* area, int account,
                                 int number, double amount) {
            Documents::addRecovery(c, voucher, date, QString::fromLatin1(area),
                                   QStringLiteral("W01"), {{ids[account], number, amount}});
        };
        receipt(1, QDate(2026, 9, 3), "K12", 0, 11, 200);
        receipt(2, QDate(2026, 9, 20), "K12", 0, 12, 300);
        receipt(3, QDate(2026, 10, 20), "K12", 0, 13, 500);
        receipt(4, QDate(2026, 11, 20), "K12", 0, 14, 300);
        receipt(5, QDate(2026, 3, 5), "K12", 1, 21, 500);
        Documents::addRecovery(c, 6, QDate(2026, 10, 2), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{ids[1], 22, 400}, {ids[1], 23, 100}});
        receipt(7, QDate(2026, 11, 2), "K13", 1, 24, 450);
        receipt(8, QDate(2026, 10, 5), "K12", 2, 31, 100);
    }

    RptCheckingAreaRecovery& openOn(const QString& area) {
        RptCheckingAreaRecovery& w = open();
        w.DtpFrom->setValue(PeriodFrom);
        w.DtpTo->setValue(PeriodTo);
        w.TxtAreaCode->SetText(area);
        return w;
    }

    // Preview pressed; the receipt numbers handed over, or none.
    QStringList preview() {
        probe = fixtures::ReportProbe();
        modal.then(probe.capture());
        boxes.answer(ui::MsgAnswer::Ok);
        click(w().BtnPreview);
        if (!probe.captured())
            return {};
        QStringList receipts = probe.column(QStringLiteral("ReceiptNo"));
        receipts.sort();
        return receipts;
    }

    // A card typed and ended by Enter, as the user picks it.
    void pick(const QString& card) {
        focusTo(w().TxtCID);
        type(card);
        enter();
    }

    QStringList ids;
    fixtures::ReportProbe probe;
};

QStringList numbers(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* e : list)
        out << QString::fromLatin1(e);
    return out;
}

} // namespace

class TstRptCheckingAreaRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadAndClear();
    void shortReceipts_data();
    void shortReceipts();
    void columnsHandedOver();
    void picksNarrow();
};

void TstRptCheckingAreaRecovery::loadAndClear() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCheckingAreaRecovery& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Checking Area Recovery"));
    QCOMPARE(w.DtpFrom->Value(), QDate::currentDate().addDays(-90));
    QCOMPARE(w.DtpTo->Value(), QDate::currentDate());
    QCOMPARE(w.Grid->rowCount(), 1);

    w.TxtAreaCode->SetText(QStringLiteral("K12"));
    s.pick(QStringLiteral("1"));
    QCOMPARE(w.Grid->rowCount(), 2);
    w.TxtPromiseDate->SetText(QStringLiteral("5"));
    w.TxtProductID->SetText(QStringLiteral("101"));
    w.TxtCity->SetText(CityOne);
    w.TxtPAddress->SetText(CityTwo);
    w.DtpFrom->setValue(PeriodFrom);
    s.click(w.BtnClear);
    for (inkfield::Txt* box : {w.TxtAreaCode, w.TxtPromiseDate, w.TxtProductID, w.TxtCID})
        QVERIFY(box->Text().isEmpty());
    QVERIFY(w.TxtAreaName->Text().isEmpty());
    QCOMPARE(w.TxtCity->Text(), CityOne);
    QCOMPARE(w.TxtPAddress->Text(), CityTwo);
    QCOMPARE(w.DtpFrom->Value(), PeriodFrom);
    QCOMPARE(w.Grid->rowCount(), 1);
    QVERIFY(w.pickedAccounts().isEmpty());
}

void TstRptCheckingAreaRecovery::shortReceipts_data() {
    // Each box written, as "box=text", and the receipts reported.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("receipts");
    QTest::newRow("whole area") << QStringList{} << PeriodFrom
                                << numbers({"12", "14", "22", "23", "24"});
    // The first receipt date lies before the period's start.
    QTest::newRow("first date before the period")
        << QStringList{} << QDate(2026, 9, 10) << numbers({"12", "14", "22", "23", "24"});
    QTest::newRow("city glyph for glyph")
        << QStringList{QStringLiteral("TxtCity=") + CityOne} << PeriodFrom << numbers({"12", "14"});
    QTest::newRow("city part") << QStringList{QStringLiteral("TxtCity=") + CityTwo.right(1)}
                               << PeriodFrom << numbers({"22", "23", "24"});
    QTest::newRow("promise 5") << numbers({"TxtPromiseDate=5"}) << PeriodFrom
                               << numbers({"22", "23", "24"});
    QTest::newRow("promise 0") << numbers({"TxtPromiseDate=0"}) << PeriodFrom
                               << numbers({"12", "14", "22", "23", "24"});
    QTest::newRow("product 102") << numbers({"TxtProductID=102"}) << PeriodFrom
                                 << numbers({"22", "23", "24"});
    QTest::newRow("product pattern")
        << numbers({"TxtProductID=10_"}) << PeriodFrom << numbers({"12", "14", "22", "23", "24"});
    QTest::newRow("other area") << numbers({"TxtAreaCode=K13"}) << PeriodFrom << QStringList{};
    QTest::newRow("no area") << numbers({"TxtAreaCode="}) << PeriodFrom << QStringList{};
    QTest::newRow("from after to") << QStringList{} << QDate(2026, 12, 20) << QStringList{};
}

void TstRptCheckingAreaRecovery::shortReceipts() {
    FIXTURE_BACKEND(backend);
    QFETCH(QStringList, typed);
    QFETCH(QDate, from);
    QFETCH(QStringList, receipts);
    Session s(backend);
    RptCheckingAreaRecovery& w = s.openOn(QStringLiteral("K12"));
    w.DtpFrom->setValue(from);
    for (const QString& entry : std::as_const(typed)) {
        const qsizetype at = entry.indexOf(u'=');
        auto* box = w.findChild<inkfield::TextBoxBase*>(entry.left(at));
        QVERIFY(box);
        box->SetText(entry.mid(at + 1));
    }
    QCOMPARE(s.preview(), receipts);
    if (receipts.isEmpty()) {
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
    }
}

void TstRptCheckingAreaRecovery::columnsHandedOver() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.conn().execute(QStringLiteral("UPDATE InsCustomerHeader SET SmallVehicle = 1, "
                                    "NICOld = NULL, Mobile = '0300' WHERE CardNo = '1'"));
    RptCheckingAreaRecovery& w = s.openOn(QStringLiteral("K12"));
    w.TxtCity->SetText(CityOne);
    QCOMPARE(s.preview(), numbers({"12", "14"}));
    const report::Report& r = s.probe.report();
    const auto data = r.dataSource();
    QCOMPARE(data->columnCount(), 46);
    const QStringList names{QStringLiteral("InsCustomerID"), QStringLiteral("NameOrder"),
                            QStringLiteral("VehicleType"), QStringLiteral("InsCustomerID"),
                            QStringLiteral("REC")};
    const QList<int> at{0, 4, 27, 38, 45};
    for (int i = 0; i < at.size(); ++i)
        QCOMPARE(data->columnName(at[i]).toLower(), names[i].toLower());
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(data->value(0, 4).toString(), fixtures::glyphs("\xBC\xCF\x70"));
    QCOMPARE(data->value(0, 27).toString(),
             fixtures::glyphs("\xCD\x98\x42\x8F\x20\xCE\x93\xCC\xEA\x89"));
    QCOMPARE(data->value(0, 38).toString(), s.ids[0]);
    QCOMPARE(s.probe.column(QStringLiteral("NICOld")).first(), QStringLiteral("NIL"));
    QCOMPARE(s.probe.column(QStringLiteral("Mobile")).first(), QStringLiteral("0300"));
    QCOMPARE(s.probe.column(QStringLiteral("credit")).first().toDouble(), 300.0);
    QCOMPARE(s.probe.column(QStringLiteral("REC")).first().toInt(), 1);
    QCOMPARE(s.probe.column(QStringLiteral("StaffName")).first(),
             fixtures::glyphs("\xD1\xD4\xED\xCF"));
    QVERIFY(s.probe.column(QStringLiteral("Product"))
                .first()
                .startsWith(fixtures::MasterData::productName(QStringLiteral("101"))));
    QVERIFY(r.reportTitle().isEmpty());
    QCOMPARE(r.printerSelection().printer, core::ReportPrinter.printer);
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
}

// Cards picked by hand narrow the report to their accounts; a card picked
// twice counts once, a card not found is not picked, and a removed pick
// no longer counts.
void TstRptCheckingAreaRecovery::picksNarrow() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCheckingAreaRecovery& w = s.openOn(QStringLiteral("K12"));
    s.pick(QStringLiteral("2"));
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtCID));
    s.pick(QStringLiteral("2"));
    s.pick(QStringLiteral("9"));
    QVERIFY(w.TxtCID->Text().isEmpty());
    QCOMPARE(w.Grid->rowCount(), 3);
    QCOMPARE(w.pickedAccounts(), QStringList({s.ids[1], s.ids[1]}));
    QCOMPARE(s.preview(), numbers({"22", "23", "24"}));

    // Ctrl+Delete on the blank row does nothing; on a pick it removes it.
    s.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(w.Grid->rowCount(), 3);
    w.Grid->setCurrentRow(0);
    s.key(Qt::Key_Delete, Qt::ControlModifier);
    s.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(w.Grid->rowCount(), 1);
    s.pick(QStringLiteral("1"));
    QCOMPARE(s.preview(), numbers({"12", "14"}));
}

QTEST_MAIN(TstRptCheckingAreaRecovery)
#include "tst_rptcheckingarearecovery.moc"
