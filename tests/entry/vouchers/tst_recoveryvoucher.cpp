#include "controls/InnerTextBox.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/DocumentSave.h"
#include "core/report/RptReportViewer.h"
#include "core/state/Declarations.h"
#include "entry/vouchers/FrmRecoveryVoucher.h"
#include "entry/vouchers/SchConcessionVoucher.h"
#include "entry/vouchers/SchRecoveryVoucher.h"
#include "entry/vouchers/SchRecoveryVoucherDetail.h"
#include "entry/vouchers/SchReturnVoucher.h"
#include "report/DataSource.h"
#include "report/PrintTarget.h"
#include "report/RenderedDocument.h"
#include "report/Report.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

using dealdesk::FrmRecoveryVoucher;
using Driver = fixtures::WindowDriver<FrmRecoveryVoucher>;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

const QString Saved = QStringLiteral("Record has been saved");
const QString Clash = QStringLiteral(
    "This Voucher ID already exists. A new Voucher ID. has been generated. Please try again");

int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
    return c.scalar(sql, params).toInt();
}

// Where the letters of a printed text run across the page, in points, as
// the page painter sets them in the item's box.
std::pair<qreal, qreal> printedSpan(const report::RenderedItem& item) {
    QImage points(1, 1, QImage::Format_RGB32);
    points.setDotsPerMeterX(2835); // 72 dots an inch: a dot is a point
    points.setDotsPerMeterY(2835);
    QFont font = item.font;
    if (item.urdu) {
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setKerning(false);
    }
    const qreal width =
        std::min(QFontMetricsF(font, &points).horizontalAdvance(item.text), item.rect.width());
    if (item.alignment & Qt::AlignRight)
        return {item.rect.right() - width, item.rect.right()};
    if (item.alignment & Qt::AlignHCenter)
        return {item.rect.center().x() - width / 2, item.rect.center().x() + width / 2};
    return {item.rect.left(), item.rect.left() + width};
}

// An account of area K12 with its monthly installment; returns its number.
QString addCustomer(db::Connection& c, const QString& card, double monthly,
                    const QString& area = QStringLiteral("K12")) {
    const QString id = Documents::addAccount(c, {.areaCode = area,
                                                 .cardNo = card,
                                                 .name = glyphs("\xC7\xE1\xED") + card,
                                                 .saleDate = QDate(2024, 1, 10),
                                                 .lines = {{.productId = QStringLiteral("101"),
                                                            .price = 10000,
                                                            .qty = 1,
                                                            .engineNo = QString(),
                                                            .chasisNo = QString()}},
                                                 .old = false});
    c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = ?, FName = ?, "
                             "City = ? WHERE InsCustomerID = ?"),
              {monthly, glyphs("\xC8\xC7\xC8"), glyphs("\xE1\xC7\xE5"), id});
    return id;
}

// Area K12 with its default managers, worker W01, then to the card box.
void typeHeader(Driver& s) {
    FrmRecoveryVoucher& w = s.current();
    QCOMPARE(s.focusedControl(), w.TxtAreaCode);
    s.type(QStringLiteral("k12"));
    s.enter();
    QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
    QCOMPARE(w.TxtAMCode->Text(), QStringLiteral("AM1"));
    QCOMPARE(w.TxtSAMCode->Text(), QStringLiteral("SAM1"));
    s.enter(); // the area manager
    s.enter(); // the secretary
    s.type(QStringLiteral("W01"));
    s.enter();
    QCOMPARE(s.focusedControl(), w.DtpDate);
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtCID);
}

// One receipt typed into the line row: the card, the receipt number (empty:
// the one proposed) and the amount (empty: the installment proposed).
void typeLine(Driver& s, const QString& card, const QString& receipt, const QString& amount) {
    FrmRecoveryVoucher& w = s.current();
    s.focusTo(w.TxtCID);
    s.type(card);
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtReceiptNo);
    if (!receipt.isEmpty()) {
        w.TxtReceiptNo->SetText(QString());
        s.type(receipt);
    }
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtAmount);
    if (!amount.isEmpty()) {
        w.TxtAmount->SetText(QString());
        s.type(amount);
    }
    s.enter(); // leaving the amount adds the line
}

// `meanwhile` runs while the search shows its list, as another user would.
void openThroughSearch(Driver& s, int number, const std::function<void()>& meanwhile = {}) {
    s.modal.then([number, meanwhile](QWidget* window) {
        auto* search = qobject_cast<dealdesk::SchRecoveryVoucher*>(window);
        QVERIFY(search);
        QTRY_VERIFY(search->isLoaded());
        if (meanwhile)
            meanwhile();
        search->TxtFilter()->SetText(QString::number(number));
        search->Select();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.current().GetMode(), core::Mode::Opened);
}

QList<QVariantList> bodyRows(db::Connection& c, int voucher) {
    db::Recordset rs = c.execute(
        QStringLiteral("SELECT VoucherID, VoucherDate, InsCustomerID, CardNo, ReceiptNo, Amount "
                       "FROM RecoveryBody WHERE VoucherID = ? ORDER BY ReceiptNo"),
        {voucher});
    QList<QVariantList> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.append({rs.integer(QStringLiteral("VoucherID")),
                     rs.date(QStringLiteral("VoucherDate")),
                     rs.text(QStringLiteral("InsCustomerID")), rs.text(QStringLiteral("CardNo")),
                     rs.integer(QStringLiteral("ReceiptNo")), rs.number(QStringLiteral("Amount"))});
    return rows;
}

QList<QVariantList> expectedRows(int voucher, const QDate& date,
                                 const QList<std::tuple<QString, int, double>>& lines) {
    QList<QVariantList> rows;
    for (const auto& [id, receipt, amount] : lines)
        rows.append(
            {qlonglong(voucher), date, id, id.section(u' ', 1), qlonglong(receipt), amount});
    return rows;
}

// Makes the voucher's inserts of lines fail inside the save.
void failLineInserts(db::Connection& c, bool on) {
    if (c.backend() == db::Backend::Postgres) {
        if (on) {
            c.execute(QStringLiteral("CREATE FUNCTION fail_line() RETURNS trigger LANGUAGE plpgsql "
                                     "AS 'BEGIN RAISE EXCEPTION ''injected failure''; END'"));
            c.execute(QStringLiteral("CREATE TRIGGER fail_line BEFORE INSERT ON RecoveryBody "
                                     "FOR EACH ROW EXECUTE FUNCTION fail_line()"));
        } else {
            c.execute(QStringLiteral("DROP TRIGGER fail_line ON RecoveryBody"));
        }
    } else if (on) {
        c.execute(QStringLiteral("CREATE TRIGGER fail_line BEFORE INSERT ON RecoveryBody "
                                 "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    } else {
        c.execute(QStringLiteral("DROP TRIGGER fail_line"));
    }
}

} // namespace

// The recovery voucher window, its save, remove, searches and print, on
// both backends through keys.
class TstRecoveryVoucher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void threeReceiptsSavedOpenedChangedSavedAgain() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniRecoveryVoucher")};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        const QString b = addCustomer(s.conn(), QStringLiteral("2"), 700);
        const QString c = addCustomer(s.conn(), QStringLiteral("3"), 900);
        FrmRecoveryVoucher& w = s.open();
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("1"));
        QVERIFY(!w.BtnSave->isEnabled());
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QStringLiteral("101"), QString());
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.TxtReceiptNo->Text(), QStringLiteral("102")); // runs on by one
        typeLine(s, QStringLiteral("2"), QString(), QStringLiteral("750"));
        typeLine(s, QStringLiteral("3"), QString(), QString());
        QCOMPARE(s.focusedControl(), w.TxtCID);
        QCOMPARE(w.Grid->rowCount(), 4); // and the blank row
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("2150"));
        QCOMPARE(s.boxes.shown().size(), 0);
        s.key(Qt::Key_F12); // from the card box straight to Save
        QCOMPARE(s.focusedControl(), w.BtnSave);

        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QVERIFY(w.BtnPrint->isEnabled());
        QVERIFY(!w.NewVoucher());
        QVERIFY(!w.TxtAreaCode->Enabled());

        db::Recordset h =
            s.conn().execute(QStringLiteral("SELECT * FROM RecoveryHeader WHERE VoucherID = 1"));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.integer(QStringLiteral("isPosted")), 0);
        QCOMPARE(h.date(QStringLiteral("VoucherDate")), QDate::currentDate());
        QCOMPARE(h.text(QStringLiteral("AreaCode")), QStringLiteral("K12"));
        QCOMPARE(h.text(QStringLiteral("AMStaffID")), QStringLiteral("AM1"));
        QCOMPARE(h.text(QStringLiteral("SAMStaffID")), QStringLiteral("SAM1"));
        QCOMPARE(h.text(QStringLiteral("StaffID")), QStringLiteral("W01"));
        QCOMPARE(h.integer(QStringLiteral("UserNo")), 3);
        QVERIFY(!h.value(QStringLiteral("EntryDate")).isNull());
        const QDate today = QDate::currentDate();
        QCOMPARE(bodyRows(s.conn(), 1),
                 expectedRows(1, today, {{a, 101, 500.0}, {b, 102, 750.0}, {c, 103, 900.0}}));

        // A new voucher starts with the area, staff and receipt number kept.
        s.key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("2"));
        QCOMPARE(w.TxtAMCode->Text(), QStringLiteral("AM1"));
        QCOMPARE(w.TxtReceiptNo->Text(), QStringLiteral("104"));
        QCOMPARE(w.Grid->rowCount(), 1);

        openThroughSearch(s, 1);
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("1"));
        QCOMPARE(w.Grid->rowCount(), 4);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("2150"));
        QCOMPARE(w.TxtStaffName->Text().isEmpty(), false);
        QVERIFY(!w.TxtAreaCode->Enabled());
        QVERIFY(w.BtnDelete->isEnabled());

        // Only the amount of a line in the grid can change; the total
        // follows the difference.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(1);
        s.settle();
        QCOMPARE(w.TxtCID->Text(), QStringLiteral("2"));
        s.enter();
        QCOMPARE(s.focusedControl(), w.TxtAmount);
        QVERIFY(!w.LineIsNew());
        QVERIFY(!w.TxtCID->Enabled());
        w.TxtAmount->SetText(QString());
        s.type(QStringLiteral("800"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.enter();
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("2200"));
        QCOMPARE(w.Grid->rowCount(), 4);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(bodyRows(s.conn(), 1),
                 expectedRows(1, today, {{a, 101, 500.0}, {b, 102, 800.0}, {c, 103, 900.0}}));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader")), 1);
    }

    // The account's line saved before in this month: on its first day, or
    // on its last stamped with a time of day.
    void monthWarningAndDuplicateReceipt_data() {
        QTest::addColumn<QVariant>("savedOn");
        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        QTest::newRow("first day") << QVariant(first);
        QTest::newRow("last day, with a time")
            << QVariant(QDateTime(first.addMonths(1).addDays(-1), QTime(18, 30)));
    }
    void monthWarningAndDuplicateReceipt() {
        FIXTURE_BACKEND(backend);
        QFETCH(QVariant, savedOn);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        addCustomer(s.conn(), QStringLiteral("2"), 700);
        const QDate today = QDate::currentDate();
        Documents::addRecovery(s.conn(), 7, QDate(today.year(), today.month(), 1),
                               QStringLiteral("K12"), QStringLiteral("W01"), {{a, 50, 500}});
        s.conn().execute(QStringLiteral("UPDATE RecoveryBody SET VoucherDate = ?"), {savedOn});
        FrmRecoveryVoucher& w = s.open();
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("8"));
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QStringLiteral("60"), QString());
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, QStringLiteral("This account already exist in this month"));
        QCOMPARE(w.Grid->rowCount(), 2); // added all the same

        // Lines not yet saved are not counted.
        typeLine(s, QStringLiteral("2"), QString(), QString());
        typeLine(s, QStringLiteral("2"), QString(), QString());
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(w.LineBatch().recordCount(), 3);

        // The same account and receipt again is refused, the first line kept.
        typeLine(s, QStringLiteral("2"), QStringLiteral("61"), QStringLiteral("999"));
        QCOMPARE(s.boxes.shown().size(), 2);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This receipt is already entered in this voucher."));
        QCOMPARE(w.LineBatch().recordCount(), 3);
        QCOMPARE(w.Grid->rowCount(), 4);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("1900"));
        QCOMPARE(w.TxtAmount->Text(), QStringLiteral("999")); // kept to correct

        // Esc on a line chosen from the grid lets it go: the next line typed
        // is a new one and the chosen one stays as it was.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.settle();
        s.enter();
        QVERIFY(!w.LineIsNew());
        s.key(Qt::Key_Escape);
        QVERIFY(w.LineIsNew());
        QCOMPARE(s.focusedControl(), w.TxtCID);
        typeLine(s, QStringLiteral("2"), QStringLiteral("70"), QStringLiteral("10"));
        QCOMPARE(w.LineBatch().recordCount(), 4);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("1910"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(count(s.conn(),
                       QStringLiteral("SELECT COUNT(*) FROM RecoveryBody WHERE "
                                      "VoucherID = 8 AND InsCustomerID = ?"),
                       {a}),
                 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT SUM(Amount) FROM RecoveryBody WHERE "
                                                "VoucherID = 8")),
                 1910);
    }

    void openDetailShowsOneAccount() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniRecoveryVoucher")};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        const QString b = addCustomer(s.conn(), QStringLiteral("2"), 700);
        const QDate day = QDate::currentDate().addDays(-3);
        Documents::addRecovery(s.conn(), 5, day, QStringLiteral("K12"), QStringLiteral("W01"),
                               {{a, 1, 100}, {b, 2, 200}, {a, 3, 300}});
        FrmRecoveryVoucher& w = s.open();
        s.modal.then([a, &s](QWidget* window) {
            auto* search = qobject_cast<dealdesk::SchRecoveryVoucherDetail*>(window);
            QVERIFY(search);
            QTRY_VERIFY(search->isLoaded());
            QCOMPARE(search->LblTotalCards()->text(), QStringLiteral("3"));
            // The account travels with the row, unseen.
            QVERIFY(search->Grid()->isColumnHidden(
                search->Grid()->columnIndex(QStringLiteral("CusID"))));
            // The voucher number box takes digits only.
            QTest::keyClicks(search->TxtFilter()->T(), QStringLiteral("x5y"));
            QCOMPARE(search->TxtFilter()->Text(), QStringLiteral("5"));
            QCOMPARE(search->rowCount(), 3);
            QVERIFY(s.boxes.shown().isEmpty());
            search->TxtFilter()->SetText(QStringLiteral("6"));
            QCOMPARE(search->rowCount(), 0);
            search->TxtFilter()->SetText(QString());
            search->TxtName()->SetText(glyphs("\xC7\xE1\xED") + QStringLiteral("2"));
            QCOMPARE(search->rowCount(), 1);
            search->TxtName()->SetText(QString());
            search->TxtID()->SetText(QStringLiteral("1"));
            QCOMPARE(search->list().text(QStringLiteral("InsCustomerID")), a);
            search->Select();
        });
        s.key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("400"));
        QCOMPARE(w.LineBatch().recordCount(), 3);
        QCOMPARE(w.DtpDate->Value(), day);

        // Down in the grid moves the focus on, not to the next row.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.settle();
        s.key(Qt::Key_Down);
        QCOMPARE(w.Grid->currentRow(), 0);
        QCOMPARE(s.focusedControl(), w.TxtAmount);
        s.key(Qt::Key_Escape);

        // A changed date and a new line: every line of the voucher is saved
        // and moves to the new date.
        w.DtpDate->setValue(day.addDays(1));
        typeLine(s, QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("50"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(bodyRows(s.conn(), 5),
                 expectedRows(5, day.addDays(1),
                              {{a, 1, 100.0}, {b, 2, 200.0}, {a, 3, 300.0}, {a, 4, 50.0}}));
    }

    void openedWithMissingMasterRowsThenRowRemoved() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniRecoveryVoucher")};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        const QString b = addCustomer(s.conn(), QStringLiteral("2"), 700);
        Documents::addRecovery(s.conn(), 9, QDate::currentDate(), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{a, 1, 100}, {b, 2, 200}});
        FrmRecoveryVoucher& w = s.open();
        typeHeader(s); // the boxes hold another voucher's header
        w.TxtStaffID->SetText(QStringLiteral("D01"));
        // The voucher's area and one account leave the master tables after
        // the search listed it.
        openThroughSearch(s, 9, [&] {
            s.conn().execute(QStringLiteral("UPDATE RecoveryHeader SET AreaCode = 'X99'"));
            s.conn().execute(
                QStringLiteral("DELETE FROM InsCustomerHeader WHERE InsCustomerID = ?"), {b});
        });
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("X99"));
        QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("W01"));
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("300"));

        // Remove This Row on the second line: the total and the batch follow,
        // and the save deletes it.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(1);
        s.settle();
        QCOMPARE(w.TxtInsCustomerID->Text(), b);
        w.mniRemoveRow->trigger();
        s.settle();
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("100"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.LineBatch().recordCount(), 1);
        QCOMPARE(w.Grid->rowCount(), 2);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(bodyRows(s.conn(), 9), expectedRows(9, QDate::currentDate(), {{a, 1, 100.0}}));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader WHERE "
                                                "AreaCode = 'X99' AND StaffID = 'W01'")),
                 1);
    }

    void cardLeftAfterClearIsLookedUpAgain() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        FrmRecoveryVoucher& w = s.open();
        typeHeader(s);
        s.type(QStringLiteral("1"));
        s.enter();
        QCOMPARE(w.TxtInsCustomerID->Text(), a);
        w.BtnClear_Click(); // the card stays, the account it named goes
        s.settle();
        QCOMPARE(w.TxtCID->Text(), QStringLiteral("1"));
        QVERIFY(w.TxtInsCustomerID->Text().isEmpty());
        s.focusTo(w.TxtReceiptNo);
        s.type(QStringLiteral("7"));
        s.focusTo(w.TxtAmount);
        s.focusTo(w.BtnSave);
        QCOMPARE(w.LineBatch().recordCount(), 1);
        s.click(w.BtnSave);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(bodyRows(s.conn(), 1), expectedRows(1, QDate::currentDate(), {{a, 7, 500.0}}));
    }

    void saveChecks_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString window = QStringLiteral("Recovery Voucher");
        QTest::newRow("area") << 3 << "TxtAreaCode"
                              << "Enter Area Code." << window << "TxtAreaCode";
        QTest::newRow("manager") << 3 << "TxtAMCode"
                                 << "Enter Area Manager Code." << window << "TxtAMCode";
        QTest::newRow("secretary")
            << 3 << "TxtSAMCode"
            << "Enter Secratery Area Manager Code." << window << "TxtSAMCode";
        QTest::newRow("worker") << 3 << "TxtStaffID"
                                << "Enter Worker Code." << window << "TxtStaffID";
        QTest::newRow("blanks only") << 3 << "TxtAMCode=   "
                                     << "Enter Area Manager Code." << window << "TxtAMCode";
        QTest::newRow("no lines") << 3 << "lines"
                                  << "Please enter atleast one recovery"
                                  << "Aletr"
                                  << "TxtCID";
        // The date window is checked first: user 1 may save in 2024 only.
        QTest::newRow("date window") << 1 << "TxtAreaCode"
                                     << "You are not authorized to add a record in this Date."
                                     << "Information"
                                     << "";
    }
    void saveChecks() {
        FIXTURE_BACKEND(backend);
        QFETCH(int, user);
        QFETCH(QString, blank);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        Driver s(backend, fixtures::TestDatabase::Storage::Memory,
                 [user](rights::ScriptedRights& r) { r.userNumber = user; });
        addCustomer(s.conn(), QStringLiteral("1"), 500);
        FrmRecoveryVoucher& w = s.open();
        typeHeader(s);
        if (blank != QLatin1String("lines"))
            typeLine(s, QStringLiteral("1"), QString(), QString());
        else
            w.TxtAmount->SetText(QStringLiteral("5")); // typed, marking the change
        s.type(QStringLiteral(" "));
        w.BtnSave->setEnabled(true);
        if (blank != QLatin1String("lines")) {
            const QString name = blank.section(u'=', 0, 0);
            w.findChild<inkfield::Txt*>(name)->SetText(blank.section(u'=', 1));
        }
        s.boxes.clear();
        s.click(w.BtnSave);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, text);
        QCOMPARE(s.boxes.last().title, title);
        if (!focus.isEmpty())
            QCOMPARE(s.focusedControl()->objectName(), focus);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader")), 0);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryBody")), 0);
    }

    void existingVoucherRights_data() {
        QTest::addColumn<bool>("posted");
        QTest::addColumn<bool>("postedAllowed");
        QTest::addColumn<bool>("allRights");
        QTest::addColumn<bool>("modifyRight");
        QTest::addColumn<QString>("text"); // empty: ended without a word
        QTest::addColumn<bool>("written");
        QTest::newRow("posted, change refused") << true << false << true << true << "" << false;
        QTest::newRow("posted, not all rights")
            << true << true << false << true << "You are not authorized to modify a posted record"
            << false;
        QTest::newRow("posted, allowed") << true << true << true << false << Saved << true;
        QTest::newRow("no modify right") << false << false << false << false
                                         << "You are not authorized to modify a record" << false;
        QTest::newRow("modify right") << false << false << false << true << Saved << true;
    }
    void existingVoucherRights() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, posted);
        QFETCH(bool, postedAllowed);
        QFETCH(bool, allRights);
        QFETCH(bool, modifyRight);
        QFETCH(QString, text);
        QFETCH(bool, written);
        Driver s(backend);
        s.rights.postedChangeAllowed = postedAllowed;
        s.rights.allRights = allRights;
        if (modifyRight)
            s.rights.modifyKeys = {QStringLiteral("MniRecoveryVoucher")};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        Documents::addRecovery(s.conn(), 4, QDate::currentDate(), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{a, 1, 100}});
        if (posted)
            s.conn().execute(QStringLiteral("UPDATE RecoveryHeader SET isPosted = 1"));
        FrmRecoveryVoucher& w = s.open();
        openThroughSearch(s, 4);
        typeLine(s, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("40"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.boxes.clear();
        s.rights.calls.clear();
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(s.boxes.last().text, text);
        QCOMPARE(s.rights.calls.contains(QStringLiteral("AskPostedChange")), posted);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryBody")),
                 written ? 2 : 1);
    }

    void failureAfterHeaderLeavesNothing() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addCustomer(s.conn(), QStringLiteral("1"), 500);
        FrmRecoveryVoucher& w = s.open();
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QStringLiteral("101"), QString());
        failLineInserts(s.conn(), true);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QVERIFY2(s.boxes.last().text.contains(QLatin1String("injected failure")),
                 qPrintable(s.boxes.last().text));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader")), 0);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryBody")), 0);
        QVERIFY(w.NewVoucher());
        QVERIFY(w.Grid->redraw());

        failLineInserts(s.conn(), false);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader")), 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryBody")), 1);
    }

    void numberSavedMeanwhileByAnotherUser() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::File);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        FrmRecoveryVoucher& w = s.open();
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("1"));
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QStringLiteral("101"), QString());

        // Another user's window took the same number and saved first.
        std::unique_ptr<db::Connection> other = s.db.openAnother();
        Documents::addRecovery(*other, 1, QDate::currentDate().addDays(-1), QStringLiteral("K13"),
                               QStringLiteral("W01"), {{a, 9, 9}});

        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, Clash);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("2"));
        QCOMPARE(bodyRows(s.conn(), 1),
                 expectedRows(1, QDate::currentDate().addDays(-1), {{a, 9, 9.0}}));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader WHERE "
                                                "VoucherID = 1 AND AreaCode = 'K13'")),
                 1);

        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(bodyRows(s.conn(), 2), expectedRows(2, QDate::currentDate(), {{a, 101, 500.0}}));
    }

    // Two windows on one voucher each add a receipt: the first save wins and
    // the second, though it touched only lines, is refused whole. The first
    // window, still showing what it saved, saves again.
    void linesAddedByTwoWindows() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniRecoveryVoucher")};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        Documents::addRecovery(s.conn(), 4, QDate::currentDate(), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{a, 1, 100}});
        FrmRecoveryVoucher& first = s.open();
        openThroughSearch(s, 4);
        FrmRecoveryVoucher second;
        s.drive(&second);
        openThroughSearch(s, 4);

        s.drive(&first);
        typeLine(s, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("40"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);

        s.drive(&second);
        typeLine(s, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("60"));
        s.boxes.clear();
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, QString::fromLatin1(core::ChangedMeanwhile));
        QCOMPARE(second.GetMode(), core::Mode::Changed);
        QVERIFY(!s.conn().inTransaction());
        const QList<QVariantList> firstSaved =
            expectedRows(4, QDate::currentDate(), {{a, 1, 100.0}, {a, 2, 40.0}});
        QCOMPARE(bodyRows(s.conn(), 4), firstSaved);

        s.drive(&first);
        typeLine(s, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, Saved);
        QCOMPARE(bodyRows(s.conn(), 4).size(), 3);
    }

    void remove_data() {
        QTest::addColumn<bool>("deleteRight");
        QTest::newRow("with the delete right") << true;
        QTest::newRow("without") << false;
    }
    void remove() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, deleteRight);
        Driver s(backend);
        if (deleteRight)
            s.rights.deleteKeys = {QStringLiteral("MniRecoveryVoucher")};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        Documents::addRecovery(s.conn(), 3, QDate::currentDate(), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{a, 1, 100}, {a, 2, 100}});
        // Posted or not, the delete right alone decides.
        s.conn().execute(QStringLiteral("UPDATE RecoveryHeader SET isPosted = 1"));
        FrmRecoveryVoucher& w = s.open();
        openThroughSearch(s, 3);
        if (deleteRight)
            s.boxes.answer(ui::MsgAnswer::Yes);
        s.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        if (deleteRight) {
            QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to remove this record?"));
            QCOMPARE(w.GetMode(), core::Mode::New);
            QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("1"));
            QCOMPARE(w.Grid->rowCount(), 1);
        } else {
            QCOMPARE(s.boxes.last().text,
                     QStringLiteral("You are not authorized to Delete a record"));
            QCOMPARE(w.GetMode(), core::Mode::Opened);
        }
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryHeader")),
                 deleteRight ? 0 : 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM RecoveryBody")),
                 deleteRight ? 0 : 2);
    }

    void voucherSearchLists() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        const QString b = addCustomer(s.conn(), QStringLiteral("2"), 500, QStringLiteral("K13"));
        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        Documents::addRecovery(s.conn(), 1, today, QStringLiteral("K12"), QStringLiteral("W01"),
                               {{a, 1, 100}, {a, 2, 150}});
        Documents::addRecovery(s.conn(), 2, first, QStringLiteral("K13"), QStringLiteral("D01"),
                               {{b, 3, 70}});
        Documents::addRecovery(s.conn(), 3, today, QStringLiteral("K12"), QStringLiteral("W01"),
                               {}); // no lines: not listed
        Documents::addRecovery(s.conn(), 4, first.addDays(-1), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{a, 4, 10}});
        // An area that left the master table: not listed.
        Documents::addRecovery(s.conn(), 5, today, QStringLiteral("K12"), QStringLiteral("W01"),
                               {{a, 5, 20}});
        s.conn().execute(
            QStringLiteral("UPDATE RecoveryHeader SET AreaCode = 'X99' WHERE VoucherID = 5"));
        // Stamped with a time of day: still a voucher of the range's last day.
        s.conn().execute(QStringLiteral("UPDATE RecoveryHeader SET VoucherDate = ? WHERE "
                                        "VoucherID = 1"),
                         {QDateTime(today, QTime(23, 59, 59))});
        const QString worker =
            s.conn()
                .scalar(QStringLiteral("SELECT Name FROM Staff WHERE StaffID = 'W01'"))
                .toString();
        s.open();
        s.modal.then([&](QWidget* window) {
            auto* search = qobject_cast<dealdesk::SchRecoveryVoucher*>(window);
            QVERIFY(search);
            QTRY_VERIFY(search->isLoaded());
            QCOMPARE(search->DtpFrom()->Value(), first);
            QStringList keys;
            for (const ui::LineGridColumn& c : search->Grid()->columns())
                keys << c.key;
            QCOMPARE(keys, (QStringList{QStringLiteral("TotalAmount"), QStringLiteral("Date"),
                                        QStringLiteral("Staff"), QStringLiteral("ID"),
                                        QStringLiteral("AreaName")}));
            auto numbers = [search] {
                QList<qint64> out;
                for (int r = 0; r < search->rowCount(); ++r)
                    out << search->Grid()
                               ->model()
                               ->index(r, search->Grid()->columnIndex(QStringLiteral("ID")))
                               .data()
                               .toLongLong();
                return out;
            };
            QCOMPARE(numbers(), (QList<qint64>{2, 1}));
            QCOMPARE(search->list().number(QStringLiteral("TotalAmount")), 70.0);
            QCOMPARE(search->Grid()
                         ->model()
                         ->index(1, search->Grid()->columnIndex(QStringLiteral("Staff")))
                         .data()
                         .toString(),
                     worker);
            search->TxtStaffName()->SetText(worker.mid(1, 2));
            QCOMPARE(numbers(), (QList<qint64>{1}));
            QCOMPARE(search->list().number(QStringLiteral("TotalAmount")), 250.0);
            search->TxtStaffName()->SetText(QStringLiteral("   ")); // names no worker
            QCOMPARE(numbers(), (QList<qint64>{2, 1}));
            search->TxtStaffName()->SetText(QString());
            search->TxtAreaCode()->SetText(QStringLiteral("k13"));
            QCOMPARE(numbers(), (QList<qint64>{2}));
            search->TxtAreaCode()->SetText(QString());
            search->DtpFrom()->setValue(first.addDays(-1));
            QCOMPARE(numbers(), (QList<qint64>{4, 2, 1}));
            search->TxtFilter()->SetText(QStringLiteral("2"));
            search->Select();
        });
        s.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s.w().TxtVoucher->Text(), QStringLiteral("2"));
        QCOMPARE(s.w().TxtAreaCode->Text(), QStringLiteral("K13"));
        QCOMPARE(s.w().TxtTotalAmount->Text(), QStringLiteral("70"));
    }

    // Down from any box or date of a voucher search goes into its list.
    void downFromEveryBoxToTheList_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("boxes");
        QTest::newRow("recovery") << "SchRecoveryVoucher" << 5;
        QTest::newRow("receipts") << "SchRecoveryVoucherDetail" << 6;
        QTest::newRow("concession") << "SchConcessionVoucher" << 4;
        QTest::newRow("return") << "SchReturnVoucher" << 4;
    }
    void downFromEveryBoxToTheList() {
        FIXTURE_BACKEND(backend);
        QFETCH(QString, search);
        QFETCH(int, boxes);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        const QDate today = QDate::currentDate();
        Documents::addRecovery(s.conn(), 1, today, QStringLiteral("K12"), QStringLiteral("W01"),
                               {{a, 1, 100}});
        Documents::addConcession(s.conn(), 1, today, QStringLiteral("K12"), {{a, 50, {}}});
        Documents::addReturn(s.conn(), 1, today, QStringLiteral("K12"), {{a, 50, {}}});
        s.open();
        core::DocumentSearch* w =
            search == QLatin1String("SchRecoveryVoucher")
                ? static_cast<core::DocumentSearch*>(&dealdesk::SchRecoveryVoucher::instance())
            : search == QLatin1String("SchRecoveryVoucherDetail")
                ? static_cast<core::DocumentSearch*>(
                      &dealdesk::SchRecoveryVoucherDetail::instance())
            : search == QLatin1String("SchConcessionVoucher")
                ? static_cast<core::DocumentSearch*>(&dealdesk::SchConcessionVoucher::instance())
                : static_cast<core::DocumentSearch*>(&dealdesk::SchReturnVoucher::instance());
        s.modal.then([&](QWidget* window) {
            QCOMPARE(window, w);
            QTRY_VERIFY(w->isLoaded());
            QCOMPARE(w->rowCount(), 1);
            QList<QWidget*> controls;
            for (inkfield::TextBoxBase* box : w->findChildren<inkfield::TextBoxBase*>())
                controls << box->T();
            controls << w->DtpFrom() << w->DtpTo();
            QCOMPARE(controls.size(), boxes);
            for (QWidget* control : std::as_const(controls)) {
                control->setFocus(Qt::OtherFocusReason);
                QTRY_VERIFY(control->hasFocus() || control->isAncestorOf(qApp->focusWidget()));
                QTest::keyClick(qApp->focusWidget(), Qt::Key_Down);
                QVERIFY2(w->Grid()->hasFocus(), qPrintable(control->parent()->objectName() + u' ' +
                                                           control->objectName()));
            }
            w->Close();
        });
        w->showModal(&s.w());
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void printHandsEveryLine() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"), 500);
        const QString b = addCustomer(s.conn(), QStringLiteral("2"), 500);
        const QDate day = QDate::currentDate().addDays(-2);
        Documents::addRecovery(s.conn(), 6, day, QStringLiteral("K12"), QStringLiteral("W01"),
                               {{b, 12, 300}, {a, 11, 200}});
        // A collection after the voucher date is not in the balance printed.
        Documents::addRecovery(s.conn(), 7, day.addDays(1), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{a, 13, 1000}});
        s.conn().execute(
            QStringLiteral("UPDATE RecoveryHeader SET SAMStaffID = 'ZZ9' WHERE VoucherID = 6"));
        // A line whose account has gone: no name and no balance row.
        s.conn().execute(QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, "
                                        "InsCustomerID, CardNo, ReceiptNo, Amount) "
                                        "VALUES (6, ?, 'K12 77', '77', 13, 40)"),
                         {day});
        QTemporaryDir pdfs;
        QSettings().setValue(QLatin1String(report::PrintTarget::PdfFolderKey), pdfs.path());

        FrmRecoveryVoucher& w = s.open();
        openThroughSearch(s, 6);
        s.key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 0);

        const db::Recordset& rows = w.PrintRows();
        QCOMPARE(rows.recordCount(), 3);
        // By receipt number.
        const QList<QVariantList> expected = {
            {QStringLiteral("1"), 11, 200.0, 10000 - 200.0},
            {QStringLiteral("2"), 12, 300.0, 10000 - 300.0},
        };
        auto& viewer = core::RptReportViewer::shared();
        std::shared_ptr<report::Report> r = viewer.Report();
        const report::DataSource& data = *r->dataSource();
        QCOMPARE(data.rowCount(), 3);
        auto cell = [&](int row, const char* column) {
            return data.value(row, data.columnIndex(QString::fromLatin1(column)));
        };
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(cell(row, "CardNo").toString(), expected[row][0].toString());
            QCOMPARE(cell(row, "ReceiptNo").toInt(), expected[row][1].toInt());
            QCOMPARE(cell(row, "Amount").toDouble(), expected[row][2].toDouble());
            QCOMPARE(cell(row, "Balance").toDouble(), expected[row][3].toDouble());
            QCOMPARE(cell(row, "SAMName").isNull(), true);
            QCOMPARE(cell(row, "SAMStaffID").toString(), QStringLiteral("ZZ9"));
            QVERIFY(!cell(row, "AMName").toString().isEmpty());
            QVERIFY(!cell(row, "StaffName").toString().isEmpty());
            QCOMPARE(cell(row, "VoucherID").toInt(), 6);
        }
        QCOMPARE(cell(1, "Name").toString(), glyphs("\xC7\xE1\xED") + QStringLiteral("2"));
        QCOMPARE(cell(2, "CardNo").toString(), QStringLiteral("77"));
        QCOMPARE(cell(2, "Amount").toDouble(), 40.0);
        QVERIFY(cell(2, "Name").isNull());
        QVERIFY(cell(2, "Balance").isNull());

        // Each value stands under its own column's caption, the Urdu names
        // as the Latin codes and figures: its letters run under that caption
        // and under no other, and all of it inside the margins.
        const report::RenderedPage page = r->render().page(0);
        const QStringList columns = {QStringLiteral("CardNo"),    QStringLiteral("Name"),
                                     QStringLiteral("FName"),     QStringLiteral("City"),
                                     QStringLiteral("ReceiptNo"), QStringLiteral("Amount"),
                                     QStringLiteral("Balance")};
        QList<std::pair<qreal, qreal>> captions;
        for (const QString& column : columns) {
            captions << printedSpan(*page.itemsOf(QStringLiteral("Cap") + column).at(0));
            QVERIFY2(captions.last().second <= page.size().width() - report::Report::Margin,
                     qPrintable(column));
        }
        for (int c = 0; c < columns.size(); ++c) {
            const auto values =
                page.itemsOf(QStringLiteral("Fld") + columns.at(c) + QStringLiteral("Line"));
            QCOMPARE(values.size(), std::size_t(3));
            for (const report::RenderedItem* value : values) {
                if (value->text.isEmpty())
                    continue;
                const auto [from, to] = printedSpan(*value);
                QVERIFY(from >= report::Report::Margin &&
                        to <= page.size().width() - report::Report::Margin);
                for (int other = 0; other < columns.size(); ++other) {
                    const bool under =
                        from < captions.at(other).second && captions.at(other).first < to;
                    QVERIFY2(under == (other == c),
                             qPrintable(columns.at(c) + u' ' + value->text +
                                        (under ? QStringLiteral(" under ")
                                               : QStringLiteral(" not under ")) +
                                        columns.at(other)));
                }
            }
        }

        QCOMPARE(r->printerSelection(), (report::PrinterSelection{QStringLiteral("Printer Driver"),
                                                                  QStringLiteral("Printer Name"),
                                                                  QStringLiteral("LPT1")}));
        QCOMPARE(r->paperOrientation(), report::PaperOrientation::Portrait);
        QVERIFY(r->paperSize().height() > r->paperSize().width());
        const report::PrintOutcome out = r->printOut(false);
        QVERIFY2(out.destination.startsWith(pdfs.path()), qPrintable(out.destination));
        QCOMPARE(out.pages, 1);
        viewer.close();
        QSettings().remove(QLatin1String(report::PrintTarget::PdfFolderKey));
    }
};

QTEST_MAIN(TstRecoveryVoucher)
#include "tst_recoveryvoucher.moc"
