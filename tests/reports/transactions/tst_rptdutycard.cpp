#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "db/Connection.h"
#include "reports/transactions/RptDutyCard.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptDutyCard;

namespace {

// Area K12, January 2026, accounts of 20000 sold in 2025 unless told:
//  1  promise day 5: three receipts in January on two vouchers, one in
//     December 2025, one in February;
//  2  promise day 5: paid off in November 2025: closed;
//  3  promise day 10, sector 2, sold on 5 January 2026;
//  4  promise day 10: a receipt in December 2025 and the rest paid on
//     10 February 2026: still current on 20 January;
// and a January receipt of an account that has no header. An account of
// area K13 with a January receipt counts nowhere.
struct Session : fixtures::WindowDriver<RptDutyCard> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        const auto account = [&](const char* area, const char* card, const QDate& sold) {
            return Documents::addAccount(c, {.areaCode = QString::fromLatin1(area),
                                             .cardNo = QString::fromLatin1(card),
                                             .name = fixtures::glyphs("\xC7\xD3"),
                                             .saleDate = sold,
                                             .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
        };
        const QDate old(2025, 6, 1);
        const QString a1 = account("K12", "1", old), a2 = account("K12", "2", old),
                      a3 = account("K12", "3", QDate(2026, 1, 5)), a4 = account("K12", "4", old),
                      other = account("K13", "1", old);
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET SectorID = 1, PromiseDate = 5 "
                                 "WHERE CardNo IN ('1', '2')"));
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET SectorID = 1 WHERE CardNo = '4'"));
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET SectorID = 2 WHERE CardNo = '3'"));
        const QString w = QStringLiteral("W01");
        const QString k12 = QStringLiteral("K12");
        Documents::addRecovery(c, 1, QDate(2026, 1, 3), k12, w, {{a1, 1, 100}, {a1, 2, 100}});
        Documents::addRecovery(c, 2, QDate(2026, 1, 31), k12, w,
                               {{a1, 3, 100}, {QStringLiteral("K12 99"), 4, 50}});
        Documents::addRecovery(c, 3, QDate(2025, 12, 1), k12, w, {{a1, 5, 100}, {a4, 6, 100}});
        Documents::addRecovery(c, 4, QDate(2026, 2, 1), k12, w, {{a1, 7, 100}});
        Documents::addRecovery(c, 5, QDate(2025, 11, 10), k12, w, {{a2, 8, 20000}});
        Documents::addRecovery(c, 6, QDate(2026, 2, 10), k12, w, {{a4, 9, 19900}});
        Documents::addRecovery(c, 7, QDate(2026, 1, 10), QStringLiteral("K13"), w,
                               {{other, 10, 100}});
    }

    // Preview pressed; each row as "day: T R C N P remaining".
    QStringList preview() {
        probe = fixtures::ReportProbe();
        modal.then(probe.capture());
        boxes.answer(ui::MsgAnswer::Ok);
        click(w().BtnPreview);
        QStringList rows;
        if (!probe.captured())
            return rows;
        const auto data = probe.report().dataSource();
        for (int r = 0; r < data->rowCount(); ++r) {
            QStringList counts;
            for (const char* c : {"TCard", "RCard", "CCard", "NCard", "PCard", "Remaining"})
                counts << QString::number(
                    data->value(r, data->columnIndex(QLatin1String(c))).toInt());
            const QVariant day = data->value(r, data->columnIndex(QStringLiteral("PromiseDate")));
            rows << (day.isNull() ? QStringLiteral("-") : day.toString()) + QStringLiteral(": ") +
                        counts.join(u' ');
        }
        return rows;
    }

    fixtures::ReportProbe probe;
};

} // namespace

class TstRptDutyCard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void counts_data();
    void counts();
};

void TstRptDutyCard::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptDutyCard& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Duty Card"));
    const QDate today = QDate::currentDate();
    QCOMPARE(w.DtpDate->Value(), QDate(today.year(), today.month(), 1));
    QCOMPARE(RptDutyCard::monthText(QDate(2006, 1, 1)), QStringLiteral("Jan-2006"));
    // An area without cards: nothing to show.
    w.TxtAreaCode->SetText(QStringLiteral("K99"));
    QCOMPARE(s.preview(), QStringList{});
    QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
}

void TstRptDutyCard::counts_data() {
    QTest::addColumn<QString>("sector");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("January, no sector")
        << QString() << QDate(2026, 1, 20)
        << QStringList{QStringLiteral("-: 0 1 0 0 0 -1"), QStringLiteral("5: 1 1 1 0 1 0"),
                       QStringLiteral("10: 2 0 0 1 1 2")};
    QTest::newRow("January, sector 2") << QStringLiteral("2") << QDate(2026, 1, 20)
                                       << QStringList{QStringLiteral("10: 1 0 0 1 0 1")};
    // At the end of February the fourth account is paid off; February's
    // receipts count, January's are the month before.
    QTest::newRow("February, sector 1")
        << QStringLiteral("1") << QDate(2026, 2, 28)
        << QStringList{QStringLiteral("5: 1 1 1 0 1 0"), QStringLiteral("10: 0 1 1 0 0 -1")};
}

void TstRptDutyCard::counts() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, sector);
    QFETCH(QDate, date);
    QFETCH(QStringList, rows);
    Session s(backend);
    RptDutyCard& w = s.open();
    w.TxtAreaCode->SetText(QStringLiteral("K12"));
    w.TxtSectorID->SetText(sector);
    w.DtpDate->setValue(date);
    QCOMPARE(s.preview(), rows);
    const report::Report& r = s.probe.report();
    QCOMPARE(r.parameterField(1).value.toString(), RptDutyCard::monthText(date));
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    QCOMPARE(r.paperOrientation(), report::PaperOrientation::Portrait);
}

QTEST_MAIN(TstRptDutyCard)
#include "tst_rptdutycard.moc"
