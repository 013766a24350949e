// The workshop parts voucher window and its search, on both backends: the
// lines as the user enters, changes and removes them, what the tables hold
// after each save, and the refusals.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/FrmWorkerParts.h"
#include "entry/pay/SchWorkerParts.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"

#include <QPushButton>
#include <QtTest>

using dealdesk::FrmWorkerParts;
using dealdesk::SchWorkerParts;

namespace {

const QString Key = QStringLiteral("MniWorkerParts");

struct Session : fixtures::WindowDriver<FrmWorkerParts> {
    explicit Session(db::Backend backend, bool modify = true)
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [modify](rights::ScriptedRights& r) {
                           if (modify) {
                               r.modifyKeys = {Key};
                               r.deleteKeys = {Key};
                           }
                       }) {
        // Three parts at 12.5 a piece.
        conn().execute(
            QStringLiteral("INSERT INTO Parts (PartID, PartName, PartRate) VALUES "
                           "(11, ?, 12.5), (12, ?, 12.5), (13, ?, 12.5)"),
            {fixtures::glyphs("\xC1"), fixtures::glyphs("\xC2"), fixtures::glyphs("\xC3")});
    }

    FrmWorkerParts& open() {
        WindowDriver::open();
        if (!QTest::qWaitFor([this] { return focusedControl() == window->DtpDate; }))
            qWarning("the date did not get the focus");
        return *window;
    }

    void typeStaff(const QString& code) {
        focusTo(window->TxtStaffID);
        type(code);
        enter();
    }
    // A new line as the user types it: the part, leaving it for the rate,
    // the quantity, and Enter out of the quantity.
    void addLine(const QString& part, const QString& qty) {
        focusTo(window->TxtPartID);
        type(part);
        focusTo(window->TxtQty);
        type(qty);
        enter();
    }
    // Chooses a list row as a click into the list and Enter do.
    void chooseRow(int row) {
        focusTo(window->Grid);
        window->Grid->setCurrentRow(row);
        settle();
        enter();
    }
    // Ctrl+S with the focus in the empty part code.
    void save() {
        focusTo(window->TxtPartID);
        key(Qt::Key_S, Qt::ControlModifier);
    }
    // Opens a voucher through the search, found by its number.
    void openVoucher(int number) {
        modal.then([number](QWidget* shown) {
            auto* search = qobject_cast<SchWorkerParts*>(shown);
            QVERIFY2(search, "the parts voucher search was expected");
            search->TxtFilter()->SetText(QString::number(number));
            search->Select();
        });
        click(window->BtnOpen);
    }

    // The stored lines as "part:qty:amount", by part.
    QStringList storedLines(int voucher) {
        db::Recordset rs = conn().execute(QStringLiteral("SELECT PartID, Qty, Amount FROM "
                                                         "WorkShopPartsBody WHERE VoucherID = ? "
                                                         "ORDER BY PartID"),
                                          {voucher});
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1:%2:%3")
                       .arg(rs.text(QStringLiteral("PartID")))
                       .arg(rs.number(QStringLiteral("Qty")))
                       .arg(rs.number(QStringLiteral("Amount")));
        return out;
    }
    qint64 count(const QString& sql) { return conn().scalar(sql).toLongLong(); }
};

// A voucher written straight into the tables.
void addVoucher(db::Connection& conn, int id, const QDate& date, const QString& staff,
                const QList<std::pair<int, double>>& lines, double headerTotal = 0) {
    conn.execute(QStringLiteral("INSERT INTO WorkShopPartsHeader (VoucherID, VoucherDate, StaffID, "
                                "TotalAmount) VALUES (?, ?, ?, ?)"),
                 {id, date, staff, headerTotal});
    for (const auto& [part, amount] : lines)
        conn.execute(QStringLiteral("INSERT INTO WorkShopPartsBody (VoucherID, PartID, Rate, Qty, "
                                    "Amount) VALUES (?, ?, ?, 1, ?)"),
                     {id, part, amount, amount});
}

} // namespace

class TstWorkerParts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void voucherRoundTrip();
    void duplicatePartRefused();
    void escapeDuringChange();
    void saveRefusals_data();
    void saveRefusals();
    void removeVoucher_data();
    void removeVoucher();
    void searchTotals();
};

void TstWorkerParts::voucherRoundTrip() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    FrmWorkerParts& w = s.open();
    QCOMPARE(w.TxtVoucherID->Text(), QStringLiteral("1"));
    QVERIFY(!w.BtnSave->isEnabled());
    QVERIFY(!w.BtnDelete->isEnabled());

    s.typeStaff(QStringLiteral("MC1"));
    QVERIFY(!w.TxtStaffName->Text().isEmpty());
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    for (const char* part : {"11", "12", "13"}) {
        s.addLine(QString::fromLatin1(part), QStringLiteral("3"));
        QCOMPARE(s.focusedControl(), w.TxtPartID);
    }
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("112.5"));
    QCOMPARE(w.Grid->rowCount(), 4); // and the blank row
    s.save();
    QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(w.TxtVoucherID->Text(), QStringLiteral("2"));
    QCOMPARE(s.storedLines(1),
             (QStringList{QStringLiteral("11:3:37.5"), QStringLiteral("12:3:37.5"),
                          QStringLiteral("13:3:37.5")}));
    db::Recordset h =
        s.conn().execute(QStringLiteral("SELECT * FROM WorkShopPartsHeader WHERE VoucherID = 1"));
    QCOMPARE(h.text(QStringLiteral("StaffID")), QStringLiteral("MC1"));
    QCOMPARE(h.number(QStringLiteral("TotalAmount")), 112.5);
    QCOMPARE(h.date(QStringLiteral("VoucherDate")), QDate::currentDate());

    // Reopened, the middle line removed and the first changed to 4 pieces.
    s.openVoucher(1);
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("MC1"));
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("112.5"));
    QCOMPARE(w.Grid->rowCount(), 4);
    s.focusTo(w.Grid);
    w.Grid->setCurrentRow(1);
    s.settle();
    QCOMPARE(w.TxtPartID->Text(), QStringLiteral("12"));
    w.mniRemoveRow->trigger();
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("75"));
    QCOMPARE(w.Grid->rowCount(), 3);

    s.chooseRow(0);
    QVERIFY(!w.isNewLine());
    QCOMPARE(s.focusedControl(), w.TxtPartRate);
    s.focusTo(w.TxtQty);
    w.TxtQty->SetText(QStringLiteral("4"));
    s.enter();
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("87.5"));
    s.save();
    QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));
    QCOMPARE(s.storedLines(1),
             (QStringList{QStringLiteral("11:4:50"), QStringLiteral("13:3:37.5")}));
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopPartsHeader")), 1);
    QCOMPARE(
        s.conn().scalar(QStringLiteral("SELECT TotalAmount FROM WorkShopPartsHeader")).toDouble(),
        87.5);
}

void TstWorkerParts::duplicatePartRefused() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    FrmWorkerParts& w = s.open();
    s.typeStaff(QStringLiteral("MC1"));
    s.addLine(QStringLiteral("11"), QStringLiteral("3"));
    s.addLine(QStringLiteral("11"), QStringLiteral("2"));
    QCOMPARE(s.boxes.last().text, QStringLiteral("This Part ID Already Exists."));
    QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
    QCOMPARE(s.focusedControl(), w.TxtPartID);
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("37.5"));
    QCOMPARE(w.Grid->rowCount(), 2);
    QCOMPARE(w.lineBatch().recordCount(), 1);
}

// Esc while a chosen line is being changed goes back to a new line: the
// next completion adds a line and leaves the chosen one as it was.
void TstWorkerParts::escapeDuringChange() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    FrmWorkerParts& w = s.open();
    s.typeStaff(QStringLiteral("MC1"));
    s.addLine(QStringLiteral("11"), QStringLiteral("3"));
    s.chooseRow(0);
    QVERIFY(!w.isNewLine());
    s.key(Qt::Key_Escape);
    QVERIFY(w.isNewLine());
    QCOMPARE(s.focusedControl(), w.TxtPartID);
    s.addLine(QStringLiteral("12"), QStringLiteral("2"));
    QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("62.5"));
    QCOMPARE(w.Grid->rowCount(), 3);
    QCOMPARE(w.lineBatch().recordCount(), 2);
    s.save();
    QCOMPARE(s.storedLines(1),
             (QStringList{QStringLiteral("11:3:37.5"), QStringLiteral("12:2:25")}));
}

void TstWorkerParts::saveRefusals_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("no mechanic") << 0 << "Enter Staff."
                                 << "Workshop Parts";
    QTest::newRow("no lines") << 1 << "Please enter atleast one WorkerParts"
                              << "Aletr";
    QTest::newRow("number taken meanwhile")
        << 2
        << "This Voucher ID already exists. A new Voucher ID. has been generated. Please try again"
        << "Alert";
    QTest::newRow("opened, no modify right") << 3 << "You are not authorized to modify a record"
                                             << "Error";
}

void TstWorkerParts::saveRefusals() {
    FIXTURE_BACKEND(backend);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Session s(backend, kind != 3);
    if (kind == 3)
        addVoucher(s.conn(), 1, QDate::currentDate(), QStringLiteral("MC1"), {{11, 10}}, 10);
    FrmWorkerParts& w = s.open();
    if (kind == 3) {
        s.openVoucher(1);
        s.addLine(QStringLiteral("12"), QStringLiteral("1"));
    } else {
        if (kind != 0)
            s.typeStaff(QStringLiteral("MC1"));
        if (kind != 1)
            s.addLine(QStringLiteral("11"), QStringLiteral("1"));
        if (kind == 2) // another window saved number 1 in between
            addVoucher(s.conn(), 1, QDate::currentDate(), QStringLiteral("MC1"), {{13, 5}}, 5);
    }
    QVERIFY(w.BtnSave->isEnabled());
    s.boxes.clear();
    s.click(w.BtnSave);
    QCOMPARE(s.boxes.last().text, text);
    QCOMPARE(s.boxes.last().title, title);
    // Nothing of the refused voucher was written; the window keeps it.
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopPartsHeader")),
             kind >= 2 ? 1 : 0);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopPartsBody")), kind >= 2 ? 1 : 0);
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    if (kind == 2) {
        QCOMPARE(w.TxtVoucherID->Text(), QStringLiteral("2"));
        s.boxes.clear();
        s.click(w.BtnSave);
        QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));
        QCOMPARE(s.storedLines(2), QStringList{QStringLiteral("11:1:12.5")});
        QCOMPARE(s.storedLines(1), QStringList{QStringLiteral("13:1:5")});
    }
}

void TstWorkerParts::removeVoucher_data() {
    QTest::addColumn<bool>("allowed");
    QTest::newRow("delete right") << true;
    QTest::newRow("no delete right") << false;
}

void TstWorkerParts::removeVoucher() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, allowed);
    Session s(backend, allowed);
    addVoucher(s.conn(), 1, QDate::currentDate(), QStringLiteral("MC1"), {{11, 10}, {12, 20}}, 30);
    FrmWorkerParts& w = s.open();
    s.openVoucher(1);
    QVERIFY(w.BtnDelete->isEnabled());
    s.boxes.answer(ui::MsgAnswer::Yes);
    s.click(w.BtnDelete);
    QCOMPARE(s.boxes.shown().first().text, QStringLiteral("Do you want to remove this record?"));
    if (!allowed) {
        QCOMPARE(s.boxes.last().text, QStringLiteral("You are not authorized to Delete a record"));
        QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopPartsBody")), 2);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        return;
    }
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopPartsHeader")), 0);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopPartsBody")), 0);
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(w.TxtVoucherID->Text(), QStringLiteral("1"));
}

// The list shows each voucher's line sum, never the header's total, leaves
// out vouchers without lines and keeps those whose mechanic left; the
// number find moves within it and a number it cannot read goes to the
// last row without a message.
void TstWorkerParts::searchTotals() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate today = QDate::currentDate();
    addVoucher(s.conn(), 5, today, QStringLiteral("MC1"), {{11, 10}, {12, 20.5}}, 999);
    addVoucher(s.conn(), 6, today, QStringLiteral("MC1"), {});
    addVoucher(s.conn(), 7, today, QStringLiteral("GONE"), {{13, 7}});
    addVoucher(s.conn(), 8, QDate(today.year(), today.month(), 1).addDays(-1),
               QStringLiteral("MC1"), {{13, 1}});
    FrmWorkerParts& w = s.open();
    s.modal.then([&](QWidget* shown) {
        auto* search = qobject_cast<SchWorkerParts*>(shown);
        QVERIFY2(search, "the parts voucher search was expected");
        QCOMPARE(search->DtpFrom()->Value(), QDate(today.year(), today.month(), 1));
        QCOMPARE(search->rowCount(), 2);
        search->TxtFilter()->SetText(QStringLiteral("5"));
        QCOMPARE(search->Grid()->cellText(QStringLiteral("TotalAmount")), QStringLiteral("30.5"));
        search->TxtFilter()->SetText(QStringLiteral("7"));
        QVERIFY(search->Grid()->cellText(QStringLiteral("StaffName")).isEmpty());
        search->TxtFilter()->SetText(QStringLiteral("5"));
        search->TxtFilter()->SetText(QStringLiteral("x"));
        QCOMPARE(search->Grid()->currentRow(), 1);
        search->TxtID()->SetText(QStringLiteral("mc"));
        QCOMPARE(search->rowCount(), 1);
        search->Select();
    });
    w.BtnOpen_Click();
    QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));
    QCOMPARE(w.TxtVoucherID->Text(), QStringLiteral("5"));
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("30.5"));

    // A voucher whose mechanic left opens from its own row, the name empty.
    s.openVoucher(7);
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("GONE"));
    QVERIFY(w.TxtStaffName->Text().isEmpty());
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("7"));
}

QTEST_MAIN(TstWorkerParts)
#include "tst_workerparts.moc"
