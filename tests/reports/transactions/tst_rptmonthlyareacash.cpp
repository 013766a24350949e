#include "controls/Txt.h"
#include "db/Connection.h"
#include "reports/transactions/RptMonthlyAreaCash.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using tallybook::RptMonthlyAreaCash;

namespace {

// Cash of area K12 handed in by W01 unless told, on days chosen around the
// ends of months of 28 (February 2026), 30 (April) and 31 days; AM1 handed
// in area K12's cash on 10 February, and area K13 has cash on 10 March.
struct Session : fixtures::WindowDriver<RptMonthlyAreaCash> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        const struct {
            QDate day;
            const char* area;
            const char* staff;
            double amount;
        } cash[] = {
            {{2025, 12, 31}, "K12", "W01", 100}, {{2026, 1, 10}, "K12", "W01", 20},
            {{2026, 1, 31}, "K12", "W01", 150},  {{2026, 1, 31}, "K12", "W01", 50},
            {{2026, 2, 10}, "K12", "AM1", 500},  {{2026, 2, 28}, "K12", "W01", 300},
            {{2026, 3, 10}, "K12", "W01", 600},  {{2026, 3, 10}, "K13", "W01", 700},
            {{2026, 3, 28}, "K12", "W01", 400},  {{2026, 3, 29}, "K12", "W01", 50},
            {{2026, 3, 31}, "K12", "W01", 60},   {{2026, 4, 30}, "K12", "W01", 70},
            {{2026, 5, 30}, "K12", "W01", 80},   {{2026, 5, 31}, "K12", "W01", 90},
        };
        for (const auto& c : cash)
            conn().execute(
                QStringLiteral("INSERT INTO AreaCash (CashDate, AreaCode, StaffID, "
                               "Amount) VALUES (?, ?, ?, ?)"),
                {c.day, QString::fromLatin1(c.area), QString::fromLatin1(c.staff), c.amount});
    }

    // Preview pressed; each row as "date area staff amount previous", the
    // staff member by code, the rows sorted.
    QStringList preview() {
        probe = fixtures::ReportProbe();
        modal.then(probe.capture());
        boxes.answer(ui::MsgAnswer::Ok);
        click(w().BtnPreview);
        QStringList rows;
        if (!probe.captured())
            return rows;
        const QHash<QString, QString> codes{
            {fixtures::glyphs("\xD1\xD4\xED\xCF"), QStringLiteral("W01")},
            {fixtures::glyphs("\xC7\xCD\xE3\xCF"), QStringLiteral("AM1")}};
        const auto data = probe.report().dataSource();
        for (int r = 0; r < data->rowCount(); ++r) {
            const auto value = [&](const char* c) {
                return data->value(r, data->columnIndex(QLatin1String(c)));
            };
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(value("CashDate").toDate().toString(Qt::ISODate),
                             value("AreaCode").toString(),
                             codes.value(value("StaffName").toString(), QStringLiteral("?")))
                        .arg(value("Amount").toDouble())
                        .arg(value("Previous").toDouble());
        }
        rows.sort();
        return rows;
    }

    fixtures::ReportProbe probe;
};

QStringList lines(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* e : list)
        out << QString::fromLatin1(e);
    return out;
}

} // namespace

class TstRptMonthlyAreaCash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void monthEarlier_data();
    void monthEarlier();
    void pairs_data();
    void pairs();
};

void TstRptMonthlyAreaCash::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptMonthlyAreaCash& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Monthly Area Cash"));
    const QDate today = QDate::currentDate();
    QCOMPARE(w.DtpTo->Value(), today);
    QCOMPARE(w.DtpFrom->Value(), QDate(today.year(), today.month(), 1));
    QCOMPARE(s.preview(), QStringList{});
    QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
}

void TstRptMonthlyAreaCash::monthEarlier_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("earlier");
    QTest::newRow("31 March") << QDate(2026, 3, 31) << QDate(2026, 2, 28);
    QTest::newRow("31 March, leap year") << QDate(2024, 3, 31) << QDate(2024, 2, 29);
    QTest::newRow("31 May") << QDate(2026, 5, 31) << QDate(2026, 4, 30);
    QTest::newRow("15 January") << QDate(2026, 1, 15) << QDate(2025, 12, 15);
}

void TstRptMonthlyAreaCash::monthEarlier() {
    QFETCH(QDate, day);
    QFETCH(QDate, earlier);
    QCOMPARE(RptMonthlyAreaCash::monthEarlier(day), earlier);
}

void TstRptMonthlyAreaCash::pairs_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QStringList>("rows");
    // February has no 29th to 31st; the 10th pairs with AM1's cash under W01.
    QTest::newRow("March after February")
        << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QString() << QString()
        << lines({"2026-03-10 K12 W01 600 500", "2026-03-10 K13 W01 700 0",
                  "2026-03-28 K12 W01 400 300", "2026-03-29 K12 W01 50 0",
                  "2026-03-31 K12 W01 60 0"});
    QTest::newRow("May after April")
        << QDate(2026, 5, 1) << QDate(2026, 5, 31) << QString() << QString()
        << lines({"2026-05-30 K12 W01 80 70", "2026-05-31 K12 W01 90 0"});
    QTest::newRow("January after December")
        << QDate(2026, 1, 1) << QDate(2026, 1, 31) << QString() << QString()
        << lines({"2026-01-10 K12 W01 20 0", "2026-01-31 K12 W01 200 100"});
    QTest::newRow("one area") << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QStringLiteral("K13")
                              << QString() << lines({"2026-03-10 K13 W01 700 0"});
    // AM1's only cash lies a month before the period.
    QTest::newRow("earlier cash only") << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QString()
                                       << QStringLiteral("AM1") << QStringList{};
    // The 10th stands twice in the earlier window: each pairs with both.
    QTest::newRow("longer than a month")
        << QDate(2026, 2, 10) << QDate(2026, 3, 10) << QStringLiteral("K12") << QString()
        << lines({"2026-02-10 K12 AM1 500 20", "2026-02-10 K12 AM1 500 500",
                  "2026-02-28 K12 W01 300 0", "2026-03-10 K12 W01 600 20",
                  "2026-03-10 K12 W01 600 500"});
}

void TstRptMonthlyAreaCash::pairs() {
    FIXTURE_BACKEND(backend);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, area);
    QFETCH(QString, staff);
    QFETCH(QStringList, rows);
    Session s(backend);
    RptMonthlyAreaCash& w = s.open();
    w.DtpFrom->setValue(from);
    w.DtpTo->setValue(to);
    w.TxtAreaCode->SetText(area);
    w.TxtStaffID->SetText(staff);
    QCOMPARE(s.preview(), rows);
    if (rows.isEmpty())
        return;
    const report::Report& r = s.probe.report();
    QCOMPARE(r.reportTitle(),
             fixtures::glyphs("\x72\xCF\xBA\x20\x42\xD0\x6A\xD0\x41\x20\xC8\xC6\x42\xEB\x42\xC2"));
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
}

QTEST_MAIN(TstRptMonthlyAreaCash)
#include "tst_rptmonthlyareacash.moc"
