// The document search base, through a small voucher search declared on it:
// the date range, the kinds of filter box, the quick find by number, the
// detail grid following the current row, and the 32-bit result.

#include "core/search/DocumentSearch.h"
#include "db/Connection.h"
#include "tests/core/SearchTestKit.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace searchtest;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

const QDate today = QDate::currentDate();

constexpr char VoucherListSelect[] =
    "SELECT h.VoucherID AS VoucherID, h.VoucherDate AS VoucherDate, h.AreaCode AS AreaCode, "
    "s.Name AS Staff, SUM(b.Amount) AS TotalAmount "
    "FROM RecoveryHeader h INNER JOIN RecoveryBody b ON b.VoucherID = h.VoucherID "
    "LEFT OUTER JOIN Staff s ON s.StaffID = h.StaffID";
constexpr char VoucherListTail[] =
    "GROUP BY h.VoucherID, h.VoucherDate, h.AreaCode, s.Name ORDER BY h.VoucherDate, h.VoucherID";

// Recovery vouchers of the last 30 days: the area (whole code) and the
// worker's name (any part) reload at each change; the voucher number box
// narrows the list at the next load only; TxtFilter finds a number.
class VoucherSearch final : public core::DocumentSearch {
public:
    VoucherSearch()
        : DocumentSearch({.column = QStringLiteral("h.VoucherDate"),
                          .from = [](const QDate& d) { return d.addDays(-30); }},
                         12000, 9000)
        , TxtAreaCode(new core::CodeBox(this))
        , TxtStaffName(new core::NameBox(this))
        , TxtNumber(new core::CodeBox(this))
        , TxtFilter(new core::CodeBox(this)) {
        addFilter({TxtAreaCode, QStringLiteral("h.AreaCode"), core::FilterMatch::Code});
        addFilter({TxtStaffName, QStringLiteral("s.Name"), core::FilterMatch::UrduContains});
        addFilter({TxtNumber, QStringLiteral("h.VoucherID"), core::FilterMatch::Number,
                   core::FilterRefresh::AtNextLoad});
        setQuickFind(TxtFilter, {QStringLiteral("VoucherID"), db::Match::Equals,
                                 db::Compare::IgnoreCase, true});
        setGridTypingBox(TxtFilter, [this](const QString& t) { TxtFilter->SetText(t); });
        Grid()->setColumns(
            {{.key = QStringLiteral("ID"), .dataField = QStringLiteral("VoucherID")},
             {.key = QStringLiteral("Total"), .dataField = QStringLiteral("TotalAmount")}});
        setDetail({{.key = QStringLiteral("CardNo")}, {.key = QStringLiteral("Amount")}},
                  QStringLiteral("SELECT CardNo, Amount FROM RecoveryBody WHERE VoucherID = ? "
                                 "ORDER BY serialno"),
                  QStringLiteral("VoucherID"));
    }

    std::int32_t ParaOutVoucherID = 0;
    core::CodeBox* TxtAreaCode;
    core::NameBox* TxtStaffName;
    core::CodeBox* TxtNumber;
    core::CodeBox* TxtFilter;

protected:
    QString listSelect() const override { return QString::fromLatin1(VoucherListSelect); }
    QString listTail() const override { return QString::fromLatin1(VoucherListTail); }
    void takeRow() override { ParaOutVoucherID = documentNumber(QStringLiteral("VoucherID")); }
    void clearOutputs() override { ParaOutVoucherID = 0; }

public:
    // The count as the window last took it, once a list was read in full.
    int counted = -1;

protected:
    void listLoaded() override { counted = rowCount(); }
};

Documents::Receipt receipt(const char* card, double amount) {
    return {QStringLiteral("K12 ") + QString::fromLatin1(card), 1, amount};
}

// In date order: 7 (K12, W01), 12 (M03, D01), 40000 (K12, no worker), 120
// (K12, W01, today); 3 lies before the range, 5 has no lines.
void addVouchers(db::Connection& conn) {
    Documents::addRecovery(conn, 3, today.addDays(-31), QStringLiteral("K12"),
                           QStringLiteral("W01"), {receipt("1", 10)});
    Documents::addRecovery(conn, 7, today.addDays(-30), QStringLiteral("K12"),
                           QStringLiteral("W01"), {receipt("1", 10), receipt("2", 5)});
    Documents::addRecovery(conn, 12, today.addDays(-20), QStringLiteral("M03"),
                           QStringLiteral("D01"), {receipt("3", 30)});
    Documents::addRecovery(conn, 40000, today.addDays(-10), QStringLiteral("K12"), QString(),
                           {receipt("4", 40)});
    Documents::addRecovery(conn, 5, today.addDays(-5), QStringLiteral("K12"), QStringLiteral("W01"),
                           {});
    Documents::addRecovery(conn, 120, today, QStringLiteral("K12"), QStringLiteral("W01"),
                           {receipt("5", 50), receipt("6", 60)});
}

// Vouchers 1001 ... 1000 + count of yesterday (K12, W01), each with one line
// of card i.
void addManyVouchers(db::Connection& conn, int count) {
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < %1) ")
                          .arg(count);
    const QDate day = today.addDays(-1);
    conn.execute(n + QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, EntryDate, isPosted, "
                                    "VoucherDate, AreaCode, AMStaffID, SAMStaffID, StaffID, "
                                    "UserNo) SELECT 1000 + i, ?, 0, ?, 'K12', 'AM1', 'SAM1', "
                                    "'W01', 1 FROM n"),
                 {QDateTime(day, QTime(17, 0)), day});
    conn.execute(n + QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, "
                                    "InsCustomerID, CardNo, ReceiptNo, Amount) SELECT 1000 + i, ?, "
                                    "'K12 1', CAST(i AS VARCHAR(10)), 1, i FROM n"),
                 {day});
}

QStringList idList(const char* ids) {
    return QString::fromLatin1(ids).split(u' ', Qt::SkipEmptyParts);
}

VoucherSearch& search() {
    return core::SearchWindow::instance<VoucherSearch>();
}

QStringList ids(VoucherSearch& w) {
    return column(w.Grid(), QStringLiteral("ID"));
}
QStringList detailCards(VoucherSearch& w) {
    return column(w.GridDetail(), QStringLiteral("CardNo"));
}

} // namespace

class TestDocumentSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { delete &search(); }

    void opening() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addVouchers(env.conn());
        search().ParaOutVoucherID = 99;
        run<VoucherSearch>(search(), env.owner.get(), [&](VoucherSearch& w) {
            QCOMPARE(w.ParaOutVoucherID, 0);
            QCOMPARE(w.DtpFrom()->Value(), today.addDays(-30));
            QCOMPARE(w.DtpTo()->Value(), today);
            QCOMPARE(ids(w), (QStringList{QStringLiteral("7"), QStringLiteral("12"),
                                          QStringLiteral("40000"), QStringLiteral("120")}));
            QVERIFY(onlyCurrentSelected(w.Grid()));
            QCOMPARE(detailCards(w), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
            // The detail follows the user's moves through the list.
            w.Grid()->setFocus();
            key(w.Grid(), Qt::Key_Down);
            QCOMPARE(detailCards(w), QStringList{QStringLiteral("3")});
            // A start after the end: nothing listed, no lines, Select does nothing.
            w.DtpFrom()->setValue(today.addDays(1));
            QCOMPARE(w.Grid()->rowCount(), 0);
            QCOMPARE(w.GridDetail()->rowCount(), 0);
            key(w.TxtAreaCode, Qt::Key_Return);
            QVERIFY(w.isVisible());
            w.DtpFrom()->setValue(today.addDays(-10));
            QCOMPARE(ids(w), (QStringList{QStringLiteral("40000"), QStringLiteral("120")}));
            key(w.TxtAreaCode, Qt::Key_Return);
        });
        // A number beyond 16 bits comes back whole.
        QCOMPARE(search().ParaOutVoucherID, 40000);
    }

    // Vouchers stamped with a time of day count by their day: the range's
    // first and last days are whole, the day before it stays out.
    void daysAreWhole() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addVouchers(env.conn());
        QList<std::pair<qint64, QDate>> days;
        db::Recordset rs =
            env.conn().execute(QStringLiteral("SELECT VoucherID, VoucherDate FROM RecoveryHeader"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            days.append(
                {rs.integer(QStringLiteral("VoucherID")), rs.date(QStringLiteral("VoucherDate"))});
        for (const auto& [id, day] : std::as_const(days))
            env.conn().execute(
                QStringLiteral("UPDATE RecoveryHeader SET VoucherDate = ? WHERE VoucherID = ?"),
                {QDateTime(day, QTime(23, 59, 59)), id});
        run<VoucherSearch>(search(), env.owner.get(), [&](VoucherSearch& w) {
            QCOMPARE(ids(w), idList("7 12 40000 120"));
            w.DtpTo()->setValue(today.addDays(-10));
            QCOMPARE(ids(w), idList("7 12 40000"));
            key(w.TxtAreaCode, Qt::Key_Escape);
        });
    }

    // A list longer than the first screen shows its first rows at once and
    // reads on between events; what needs the whole list reads it first.
    void aLongListReadsOn_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("events") << "events";
        QTest::newRow("select") << "select";
        QTest::newRow("quick find") << "quick find";
        QTest::newRow("another list") << "another list";
        QTest::newRow("close") << "close";
    }
    void aLongListReadsOn() {
        QFETCH(QString, then);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addManyVouchers(env.conn(), 400);
        VoucherSearch& w = search();
        auto* reading = w.findChild<QLabel*>(QStringLiteral("LblReading"));
        QVERIFY(reading);
        w.show(); // loads, and no event is seen to before the checks
        QVERIFY(w.listReading());
        QVERIFY(w.Grid()->rowCount() >= 100 && w.Grid()->rowCount() < 400);
        QVERIFY(reading->isVisibleTo(&w));
        QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("1001"));
        QCOMPARE(w.counted, -1);
        QCOMPARE(w.GridDetail()->rowCount(), 0);
        if (then == u"events") {
            QTRY_VERIFY(!w.listReading());
            QCOMPARE(w.Grid()->rowCount(), 400);
            QCOMPARE(w.Grid()->currentRow(), 0);
            QVERIFY(!reading->isVisibleTo(&w));
            QCOMPARE(w.counted, 400);
            QCOMPARE(detailCards(w), QStringList{QStringLiteral("1")});
        } else if (then == u"select") {
            w.Grid()->setCurrentRow(50);
            w.Select();
            QVERIFY(!w.isVisible());
            QCOMPARE(w.ParaOutVoucherID, 1051);
        } else if (then == u"quick find") {
            w.TxtFilter->SetText(QStringLiteral("1350"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("1350"));
            QVERIFY(!w.listReading());
            QCOMPARE(w.counted, 400);
            QCOMPARE(detailCards(w), QStringList{QStringLiteral("350")});
        } else if (then == u"another list") {
            w.TxtAreaCode->SetText(QStringLiteral("M03"));
            QVERIFY(!w.listReading());
            QCOMPARE(w.Grid()->rowCount(), 0);
            QCOMPARE(w.counted, 0);
        } else {
            w.Close();
            QVERIFY(!w.isVisible());
            QCOMPARE(w.Grid()->rowCount(), 0);
        }
        // The connection is free for the next command either way.
        QCOMPARE(env.conn().scalar(QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader")).toInt(),
                 400);
        w.close();
    }

    // The quick find moves within the list as loaded; no text it can hold
    // brings up a message.
    void quickFind_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("firstCard");
        QTest::newRow("listed number") << "12"
                                       << "12"
                                       << "3";
        QTest::newRow("whole number only") << "1"
                                           << "120"
                                           << "5";
        QTest::newRow("blanks: the first row") << "  "
                                               << "7"
                                               << "1";
        QTest::newRow("letters: the last row") << "abc"
                                               << "120"
                                               << "5";
        QTest::newRow("number and letters") << "12a"
                                            << "120"
                                            << "5";
        QTest::newRow("beyond every number") << "99999999999"
                                             << "120"
                                             << "5";
    }
    void quickFind() {
        QFETCH(QString, typed);
        QFETCH(QString, current);
        QFETCH(QString, firstCard);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addVouchers(env.conn());
        ui::ScriptedMessageBoxes boxes;
        run<VoucherSearch>(search(), env.owner.get(), [&](VoucherSearch& w) {
            type(w.TxtFilter, QStringLiteral("40000"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("40000"));
            w.TxtFilter->SetText(typed);
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), current);
            QVERIFY(onlyCurrentSelected(w.Grid()));
            QCOMPARE(detailCards(w).value(0), firstCard);
            QCOMPARE(w.Grid()->rowCount(), 4); // searched in memory, not filtered
            key(w.TxtFilter, Qt::Key_Escape);
        });
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(search().ParaOutVoucherID, 0);
    }

    void filters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("area, any case") << "area"
                                        << " k12" << idList("7 40000 120");
        QTest::newRow("area, whole code") << "area"
                                          << "K1" << QStringList();
        QTest::newRow("area, blanks no filter") << "area"
                                                << "   " << idList("7 12 40000 120");
        QTest::newRow("worker, any part") << "staff" << glyphs("\xD4\xED") << idList("7 120");
        QTest::newRow("worker, glyph case kept") << "staff"
                                                 << "ab" << QStringList();
        QTest::newRow("worker, percent is plain") << "staff"
                                                  << "%" << QStringList();
    }
    void filters() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addVouchers(env.conn());
        run<VoucherSearch>(search(), env.owner.get(), [&](VoucherSearch& w) {
            inkfield::TextBoxBase* target = box == QLatin1String("area")
                                                ? static_cast<inkfield::TextBoxBase*>(w.TxtAreaCode)
                                                : w.TxtStaffName;
            target->SetText(text); // reloads at once
            QCOMPARE(ids(w), listed);
            QCOMPARE(w.GridDetail()->rowCount() > 0, !listed.isEmpty());
            target->SetText(QString());
            QCOMPARE(ids(w).size(), 4);
            key(w.TxtAreaCode, Qt::Key_Escape);
        });
    }

    // A box that waits for the next load, and one whose text cannot be the
    // number it compares: the failure is reported, the list stays.
    void numberFilterWaitsAndFails() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addVouchers(env.conn());
        ui::ScriptedMessageBoxes boxes;
        run<VoucherSearch>(search(), env.owner.get(), [&](VoucherSearch& w) {
            w.TxtNumber->SetText(QStringLiteral("12"));
            QCOMPARE(ids(w).size(), 4);
            w.DtpTo()->setValue(today.addDays(1));
            QCOMPARE(ids(w), QStringList{QStringLiteral("12")});
            w.TxtNumber->SetText(QStringLiteral("x"));
            QVERIFY(boxes.shown().isEmpty());
            w.DtpTo()->setValue(today);
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.last().title, QStringLiteral("Error occured"));
            QCOMPARE(ids(w), QStringList{QStringLiteral("12")});
            QTest::mouseClick(w.ImgExit(), Qt::LeftButton);
        });
        QCOMPARE(search().ParaOutVoucherID, 0);
        // The next showing starts afresh.
        run<VoucherSearch>(search(), env.owner.get(), [&](VoucherSearch& w) {
            QCOMPARE(w.TxtNumber->Text(), QString());
            QCOMPARE(ids(w).size(), 4);
            QTest::keyClicks(w.Grid(), QStringLiteral("b")); // into the find box
            QCOMPARE(w.TxtFilter->Text(), QStringLiteral("b"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("120"));
            QTest::mouseClick(w.BtnSelect(), Qt::LeftButton);
        });
        QCOMPARE(search().ParaOutVoucherID, 120);
    }
};

QTEST_MAIN(TestDocumentSearch)
#include "tst_documentsearch.moc"
