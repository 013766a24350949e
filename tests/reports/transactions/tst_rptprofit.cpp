#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "db/Connection.h"
#include "reports/transactions/RptProfitAreaWise.h"
#include "reports/transactions/RptProfitPartnerWise.h"
#include "reports/transactions/SchAccount.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QtTest>

using tallybook::ProfitWindow;
using tallybook::RptProfitAreaWise;
using tallybook::RptProfitPartnerWise;

namespace {

const QDate November(2026, 11, 1);
const QDate December(2026, 12, 1);

// Partners: 1001 holds 60% of K12, 1002 holds 40% of K12 and 50% of K13;
// 1003 is an account but no partner's, M03 no partnership's area.
// Vouchers (income, less, expenses):
//  1  K12 for 15 Nov: 600, 100, 0 and 400, 0, 200 (two lines)
//  2  K12 for 1 Nov: 500, 0, 100
//  3  K12 for 3 Dec: 300, blank, blank
//  4  K13 for 20 Nov: 400, 0, 100
//  5  M03 for 10 Nov: 999, 0, 0
// So K12 made 1500, 100, 300 in November and 300 in December; K13 400, 0,
// 100 in November.
template <class W> struct Session : fixtures::WindowDriver<W> {
    explicit Session(db::Backend backend)
        : fixtures::WindowDriver<W>(backend) {
        db::Connection& c = this->conn();
        c.execute(
            QStringLiteral("INSERT INTO Accounts (AccountNo, AccountName) VALUES ('1003', ?)"),
            {fixtures::glyphs("\xE4\xC7")});
        c.execute(QStringLiteral("INSERT INTO Partnerships (AccountNo, AreaCode, Per) VALUES "
                                 "('1001', 'K12', 60), ('1002', 'K12', 40), ('1002', 'K13', 50)"));
        const auto voucher = [&c](int id, const char* area, const QDate& month) {
            c.execute(QStringLiteral("INSERT INTO PartnershipProfitHeader (VoucherID, AreaCode, "
                                     "[Month]) VALUES (?, ?, ?)"),
                      {id, QString::fromLatin1(area), month});
        };
        const auto line = [&c](int id, QVariant income, QVariant less, QVariant expense) {
            c.execute(QStringLiteral("INSERT INTO PartnershipProfitBody (VoucherID, Income, Less, "
                                     "Expense) VALUES (?, ?, ?, ?)"),
                      {id, income, less, expense});
        };
        voucher(1, "K12", QDate(2026, 11, 15));
        line(1, 600, 100, 0);
        line(1, 400, 0, 200);
        voucher(2, "K12", QDate(2026, 11, 1));
        line(2, 500, 0, 100);
        voucher(3, "K12", QDate(2026, 12, 3));
        line(3, 300, QVariant(), QVariant());
        voucher(4, "K13", QDate(2026, 11, 20));
        line(4, 400, 0, 100);
        voucher(5, "M03", QDate(2026, 11, 10));
        line(5, 999, 0, 0);
    }

    // Preview pressed and answered: the rows handed over as "month area
    // per: income less expense = profit account", sorted; whether they came
    // in order of month and account name.
    QStringList preview(bool* ordered = nullptr) {
        probe = fixtures::ReportProbe();
        this->modal.then(probe.capture());
        this->click(this->w().BtnPreview);
        if (!probe.captured())
            return {};
        const auto data = probe.report().dataSource();
        const auto value = [&](int r, const char* column) {
            return data->value(r, data->columnIndex(QLatin1String(column)));
        };
        QStringList rows, keys;
        for (int r = 0; r < data->rowCount(); ++r) {
            const QDate month = value(r, "Month").toDate();
            rows << QStringLiteral("%1 %2 %3: %4 %5 %6 = %7 %8")
                        .arg(month.toString(QStringLiteral("yyyy-MM-dd")),
                             value(r, "AreaCode").toString())
                        .arg(value(r, "Per").toDouble())
                        .arg(value(r, "Income").toDouble())
                        .arg(value(r, "Less").toDouble())
                        .arg(value(r, "Expense").toDouble())
                        .arg(value(r, "Profit").toDouble())
                        .arg(value(r, "AccountName").toString() == fixtures::glyphs("\xDF\xED\xD4")
                                 ? QStringLiteral("1001")
                                 : QStringLiteral("1002"));
            keys << month.toString(Qt::ISODate) + value(r, "AccountName").toString();
        }
        if (ordered) {
            QStringList sorted = keys;
            sorted.sort();
            *ordered = sorted == keys;
        }
        rows.sort();
        return rows;
    }

    fixtures::ReportProbe probe;
};

} // namespace

using fixtures::texts;

class TstRptProfit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().setReport(nullptr); }

    void loadDefaults();
    void rows_data();
    void rows();
    void noRecordFound();
    void onlyPartnerAccounts();
    void emptyArea_data();
    void emptyArea();
    void ownFiguresPerConnection();
};

void TstRptProfit::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session<RptProfitPartnerWise> s(backend);
    RptProfitPartnerWise& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Profit Partner Wise"));
    const QDate today = QDate::currentDate();
    QCOMPARE(w.DtpFrom->Value(), QDate(today.year(), today.month(), 1));
    QCOMPARE(w.DtpTo->Value(), QDate(today.year(), today.month(), 1));
}

void TstRptProfit::rows_data() {
    QTest::addColumn<bool>("partnerWise");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("rows");
    const QStringList all =
        texts({"2026-11-01 K12 40: 600 40 120 = 440 1002",
               "2026-11-01 K12 60: 900 60 180 = 660 1001", "2026-11-01 K13 50: 200 0 50 = 150 1002",
               "2026-12-01 K12 40: 120 0 0 = 120 1002", "2026-12-01 K12 60: 180 0 0 = 180 1001"});
    // The partner-wise window is always asked for an area.
    QTest::newRow("area-wise, all") << false << December << QString() << QString() << all;
    QTest::newRow("partner-wise, one area")
        << true << December << QStringLiteral("K12") << QString()
        << QStringList{all[0], all[1], all[3], all[4]};
    QTest::newRow("one month") << false << November << QString() << QString() << all.mid(0, 3);
    QTest::newRow("one area") << false << December << QStringLiteral("K13") << QString()
                              << all.mid(2, 1);
    QTest::newRow("one partner") << true << December << QStringLiteral("K12")
                                 << QStringLiteral("1001")
                                 << texts({"2026-11-01 K12 60: 900 60 180 = 660 1001",
                                           "2026-12-01 K12 60: 180 0 0 = 180 1001"});
}

void TstRptProfit::rows() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, partnerWise);
    QFETCH(QDate, to);
    QFETCH(QString, area);
    QFETCH(QString, account);
    QFETCH(QStringList, rows);
    const auto check = [&](auto& s, const QString& title) {
        auto& w = s.open();
        w.DtpFrom->setValue(November);
        w.DtpTo->setValue(to);
        w.TxtAreaCode->SetText(area);
        w.TxtID->SetText(account);
        bool ordered = false;
        QCOMPARE(s.preview(&ordered), rows);
        QVERIFY(ordered);
        QCOMPARE(s.probe.missingColumns(), QStringList{});
        QCOMPARE(s.probe.report().reportTitle(), title);
        QCOMPARE(s.probe.report().paperOrientation(), report::PaperOrientation::Portrait);
    };
    if (partnerWise) {
        Session<RptProfitPartnerWise> s(backend);
        check(s,
              fixtures::glyphs("\xC3\x41\x69\x41\x65\x20\xC8\x77\x48\x20\x20\xA8\xB2\x42\xC5\xC2"));
    } else {
        Session<RptProfitAreaWise> s(backend);
        check(s, fixtures::glyphs("\x42\xD0\x6A\xD0\x41\x20\x20\xA8\xB2\x42\xC5\xC2"));
    }
}

void TstRptProfit::noRecordFound() {
    FIXTURE_BACKEND(backend);
    Session<RptProfitAreaWise> s(backend);
    RptProfitAreaWise& w = s.open();
    w.DtpFrom->setValue(December);
    w.DtpTo->setValue(November);
    s.boxes.answer(ui::MsgAnswer::Ok);
    s.click(w.BtnPreview);
    QCOMPARE(s.boxes.last().text, QStringLiteral("No record found"));
    QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
    QCOMPARE(s.modal.shownCount(), 0);
}

// An account that is no partner's is not found: both boxes are emptied and
// the search opens, offering partner accounts only.
void TstRptProfit::onlyPartnerAccounts() {
    FIXTURE_BACKEND(backend);
    Session<RptProfitAreaWise> s(backend);
    RptProfitAreaWise& w = s.open();
    s.focusTo(w.TxtID);
    s.type(QStringLiteral("1003"));
    QStringList listed;
    s.modal.then([&listed](QWidget*) {
        const db::Recordset& list = tallybook::SchAccount::instance().list();
        const int c = list.columnIndex(QStringLiteral("AccountNo"));
        for (int r = 0; r < list.rowCount(); ++r)
            listed << list.value(r, c).toString();
    });
    s.enter();
    QCOMPARE(listed, texts({"1001", "1002"}));
    QVERIFY(w.TxtID->Text().isEmpty());
    QVERIFY(w.TxtName->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtID));
}

void TstRptProfit::emptyArea_data() {
    QTest::addColumn<bool>("partnerWise");
    QTest::newRow("area-wise") << false;
    QTest::newRow("partner-wise") << true;
}

// Leaving an empty area box: the partner-wise window opens the area search
// and, nothing chosen, holds the user; the area-wise window lets him go.
void TstRptProfit::emptyArea() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, partnerWise);
    const auto leave = [&](auto& s) {
        auto& w = s.open();
        s.focusTo(w.TxtAreaCode);
        s.modal.then(fixtures::cancel());
        s.enter();
        QCOMPARE(s.modal.shownCount(), partnerWise ? 1 : 0);
        QCOMPARE(s.focusedControl() == w.TxtAreaCode, partnerWise);
    };
    if (partnerWise) {
        Session<RptProfitPartnerWise> s(backend);
        leave(s);
    } else {
        Session<RptProfitAreaWise> s(backend);
        leave(s);
    }
}

// Another user's refill for other figures leaves this user's alone.
void TstRptProfit::ownFiguresPerConnection() {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<RptProfitAreaWise> s(backend, fixtures::TestDatabase::Storage::File);
    db::Connection& c = s.conn();
    c.execute(QStringLiteral("INSERT INTO Partnerships (AccountNo, AreaCode, Per) VALUES "
                             "('1001', 'K12', 100)"));
    c.execute(QStringLiteral("INSERT INTO PartnershipProfitHeader (VoucherID, AreaCode, [Month]) "
                             "VALUES (1, 'K12', ?)"),
              {November});
    c.execute(QStringLiteral("INSERT INTO PartnershipProfitBody (VoucherID, Income, Less, Expense) "
                             "VALUES (1, 100, 0, 0)"));
    std::unique_ptr<db::Connection> other = s.db.openAnother();
    other->callProcedure(QStringLiteral("ProdProfit"));
    c.callProcedure(QStringLiteral("ProdProfit"));
    c.execute(QStringLiteral("DELETE FROM PartnershipProfitBody"));
    other->callProcedure(QStringLiteral("ProdProfit"));
    QCOMPARE(c.scalar(QStringLiteral("SELECT SUM(Income) FROM PartnershipProfit")).toDouble(),
             100.0);
    QVERIFY(other->scalar(QStringLiteral("SELECT SUM(Income) FROM PartnershipProfit")).isNull());
}

QTEST_MAIN(TstRptProfit)
#include "tst_rptprofit.moc"
