#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/state/Declarations.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "tests/fixtures/WindowDriver.h"

#include "core/kit/DocumentSave.h"
#include "core/search/SchInsCustomer.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>

using dealdesk::FrmInstallmentCustomer;
using Driver = fixtures::WindowDriver<FrmInstallmentCustomer>;
using fixtures::MasterData;

namespace {

QVariant column(db::Connection& conn, const QString& id, const QString& name) {
    return conn
        .execute(
            QString(QStringLiteral("SELECT %1 AS v FROM InsCustomerHeader WHERE InsCustomerID = ?"))
                .arg(name),
            {id})
        .value(QStringLiteral("v"));
}

int count(db::Connection& conn, const QString& sql, const db::Params& params = {}) {
    return conn.scalar(sql, params).toInt();
}

// Types one product line into the line row: product, optional engine
// number, price and quantity; leaving the quantity adds it.
void typeLine(Driver& s, const QString& product, const QString& engine, const QString& price,
              const QString& qty) {
    FrmInstallmentCustomer& w = s.current();
    s.focusTo(w.TxtProductID);
    s.type(product);
    s.enter(); // found: straight to the price
    QCOMPARE(w.focus().activeControl(), w.TxtPrice);
    if (!engine.isEmpty()) {
        s.focusTo(w.TxtEngineNo);
        s.type(engine);
        s.focusTo(w.TxtPrice);
    }
    w.TxtPrice->SetText(QString());
    s.type(price);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtQty);
    w.TxtQty->SetText(QString());
    s.type(qty);
    s.enter();
}

// A new account typed as a user would: area K12, checking manager, driver,
// the card proposed, name, phones, promise day and one or two lines.
void typeAccount(Driver& s) {
    FrmInstallmentCustomer& w = s.current();
    s.type(QStringLiteral("K12"));
    s.enter(); // sector
    s.enter(); // franchiser
    s.enter(); // receiving
    s.type(QStringLiteral("R02"));
    s.enter(); // area manager, the area's default
    s.enter(); // secretary
    s.enter(); // checking manager
    s.type(QStringLiteral("CM1"));
    s.enter(); // the kind of account
    QCOMPARE(w.focus().activeControl(), w.OptSale);
    s.enter(); // driver
    s.type(QStringLiteral("D01"));
    s.enter(); // the small vehicle
    QCOMPARE(w.focus().activeControl(), w.OptSmallVehicle);
    s.enter(); // the card: proposed
    QCOMPARE(w.focus().activeControl(), w.TxtID);
    s.enter();
    s.type(QStringLiteral("ali"));
    QCOMPARE(w.focus().activeControl(), w.TxtName);
    s.focusTo(w.TxtNICNew);
    s.type(QStringLiteral("35202"));
    s.focusTo(w.TxtPAddress);
    s.type(QStringLiteral("lahwr"));
    w.ShowPage(1);
    s.settle();
    s.focusTo(w.TxtMobile);
    s.type(QStringLiteral("0300"));
    s.focusTo(w.TxtPromiseDate);
    s.type(QStringLiteral("5"));
    s.focusTo(w.TxtMonthlyInstallment);
    s.type(QStringLiteral("2500"));
    w.ShowPage(2);
    s.settle();
    typeLine(s, QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("1000"),
             QStringLiteral("2"));
    typeLine(s, QStringLiteral("103"), QStringLiteral(""), QStringLiteral("500"),
             QStringLiteral("1"));
    w.ShowPage(3);
    s.settle();
    s.type(QStringLiteral("Hsn")); // guarantor
}

QString addSaleAccount(db::Connection& conn, const QString& card, bool posted = false) {
    const QString id =
        fixtures::Documents::addAccount(conn, {.areaCode = QStringLiteral("K12"),
                                               .cardNo = card,
                                               .name = fixtures::glyphs("\xC7\xE1\xED"),
                                               .saleDate = QDate::currentDate(),
                                               .lines = {{.productId = QStringLiteral("101"),
                                                          .price = 1000,
                                                          .qty = 1,
                                                          .engineNo = QStringLiteral("E9"),
                                                          .chasisNo = QStringLiteral("C9")}},
                                               .old = false});
    if (posted)
        conn.execute(
            QStringLiteral("UPDATE InsCustomerHeader SET isPosted = 1 WHERE InsCustomerID = ?"),
            {id});
    return id;
}

// The product code in a row of the grid.
QString gridCode(const ui::LineGrid* grid, int row) {
    return grid->model()->index(row, grid->columnIndex(QStringLiteral("ID"))).data().toString();
}

// Opens an account through Open, the account search answered by hand.
void openAccount(Driver& s, const QString& id) {
    s.modal.then([id](QWidget* window) {
        auto* search = qobject_cast<core::SchInsCustomer*>(window);
        QVERIFY(search);
        search->ParaOutInsCustomerID = id;
        search->hide();
    });
    s.w().BtnOpen->click();
    s.settle();
    QCOMPARE(s.w().GetMode(), core::Mode::Opened);
}

// Changes an opened account: a new monthly installment.
void changeInstallment(Driver& s, const QString& amount) {
    FrmInstallmentCustomer& w = s.current();
    w.ShowPage(1);
    s.settle();
    s.focusTo(w.TxtMonthlyInstallment);
    w.TxtMonthlyInstallment->SetText(QString());
    s.type(amount);
    QCOMPARE(w.GetMode(), core::Mode::Changed);
}

} // namespace

// The account's lines, its save and remove, and the card numbering, on both
// backends.
class TstInstallmentCustomerSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void newAccountTypedAndSaved() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.userNumber = 3;
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("2500"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 0);
        QCOMPARE(w.GetMode(), core::Mode::New);

        db::Connection& c = s.conn();
        const QString id = QStringLiteral("K12 1");
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 1);
        const QVariantHash expected = {
            {QStringLiteral("InsCustomerID"), id},
            {QStringLiteral("isPosted"), 0},
            {QStringLiteral("[Order]"), 0},
            {QStringLiteral("Sale"), 1},
            {QStringLiteral("Old"), 0},
            {QStringLiteral("SmallVehicle"), 1},
            {QStringLiteral("LargeVehicle"), 0},
            {QStringLiteral("CardNo"), QStringLiteral("1")},
            {QStringLiteral("AutoCard"), 1},
            {QStringLiteral("Name"), urdu::type(u"ali")},
            {QStringLiteral("FName"), QStringLiteral("")},
            {QStringLiteral("AreaCode"), QStringLiteral("K12")},
            {QStringLiteral("SectorID"), QVariant()},
            {QStringLiteral("FStaffID"), QVariant()},
            {QStringLiteral("ReceivingCode"), QStringLiteral("R02")},
            {QStringLiteral("AMStaffID"), QStringLiteral("AM1")},
            {QStringLiteral("SAMStaffID"), QStringLiteral("SAM1")},
            {QStringLiteral("CMStaffID"), QStringLiteral("CM1")},
            {QStringLiteral("DriverID"), QStringLiteral("D01")},
            {QStringLiteral("NICNew"), QStringLiteral("35202")},
            {QStringLiteral("PAddress"), urdu::type(u"lahwr")},
            {QStringLiteral("TAddress"), QVariant()},
            {QStringLiteral("Mobile"), QStringLiteral("0300")},
            {QStringLiteral("PhoneHouse"), QVariant()},
            {QStringLiteral("GName"), urdu::type(u"Hsn")},
            {QStringLiteral("PromiseDate"), 5},
            {QStringLiteral("MonthlyInstallment"), 2500.0},
            {QStringLiteral("TotalAmount"), 2500.0},
            {QStringLiteral("UserNo"), 3},
            {QStringLiteral("PreviousAccount"), QVariant()},
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant got = column(c, id, it.key());
            if (it.value().isNull())
                QVERIFY2(got.isNull(), qPrintable(it.key()));
            else if (it.value().typeId() == QMetaType::Double ||
                     it.value().typeId() == QMetaType::Int)
                QVERIFY2(got.toDouble() == it.value().toDouble(), qPrintable(it.key()));
            else
                QVERIFY2(got.toString() == it.value().toString(),
                         qPrintable(it.key() + QStringLiteral(": ") + got.toString()));
        }
        QCOMPARE(column(c, id, QStringLiteral("SaleDate")).toDate(), QDate::currentDate());
        QVERIFY(column(c, id, QStringLiteral("EntryDate")).toDateTime().isValid());
        QCOMPARE(column(c, id, QStringLiteral("Product")).toString(),
                 MasterData::productName(QStringLiteral("101")) + QStringLiteral(",") +
                     MasterData::productName(QStringLiteral("103")));
        db::Recordset lines = c.execute(
            QStringLiteral(
                "SELECT ProductID, EngineNo, ChasisNo, Price, Qty, Amount FROM InsCustomerBody "
                "WHERE InsCustomerID = ? ORDER BY serialno"),
            {id});
        QCOMPARE(lines.recordCount(), 2);
        QCOMPARE(lines.text(QStringLiteral("ProductID")), QStringLiteral("101"));
        QCOMPARE(lines.text(QStringLiteral("EngineNo")), QStringLiteral("E1"));
        QVERIFY(lines.isNull(QStringLiteral("ChasisNo")));
        QCOMPARE(lines.number(QStringLiteral("Amount")), 2000.0);
        lines.moveNext();
        QCOMPARE(lines.text(QStringLiteral("EngineNo")), QStringLiteral(""));
        QCOMPARE(lines.number(QStringLiteral("Qty")), 1.0);

        // The window is ready for the next account of the same area.
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
        QCOMPARE(w.TxtCMCode->Text(), QStringLiteral("CM1"));
        QCOMPARE(w.TxtName->Text(), QString());
        QCOMPARE(w.Grid->rowCount(), 1);
        QCOMPARE(w.LineBatch().recordCount(), 0);
        QCOMPARE(w.NextCardNo(), QStringLiteral("2"));
    }

    void linesOfTheProductsPage() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.conn().execute(QStringLiteral(
            "INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, CardNo, Old, "
            "AMStaffID, SAMStaffID) VALUES ('K13 5', 'K13', '5', 0, 'AM1', 'SAM1')"));
        s.conn().execute(
            QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, EngineNo, "
                           "ChasisNo, Price, Qty, Amount) VALUES ('K13 5', '102', 'E5', 'CH-77', "
                           "10, 1, 10)"));
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        w.ShowPage(2);
        s.settle();
        typeLine(s, QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("1000"),
                 QStringLiteral("2"));
        // Amount follows price and quantity at once.
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("2000"));
        // The same product and engine again, in other letters too, is
        // refused; another engine is not.
        s.boxes.answer(ui::MsgAnswer::Ok);
        typeLine(s, QStringLiteral("101"), QStringLiteral("e1"), QStringLiteral("5"),
                 QStringLiteral("1"));
        QCOMPARE(s.boxes.last().text, QStringLiteral("The record already exist"));
        QCOMPARE(w.TxtProductID->Text(), QString());
        typeLine(s, QStringLiteral("101"), QStringLiteral("E2"), QStringLiteral("1000"),
                 QStringLiteral("0")); // a quantity of 0 is a line too
        QCOMPARE(w.Grid->rowCount(), 3);

        // Changing a line: pick it in the grid, leave the grid, new quantity.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.settle();
        QCOMPARE(w.TxtProductID->Text(), QStringLiteral("101"));
        QVERIFY(!w.TxtProductID->Enabled());
        s.focusTo(w.TxtPrice);
        QVERIFY(!w.LineIsNew());
        s.enter();
        w.TxtQty->SetText(QString());
        s.type(QStringLiteral("3"));
        s.enter();
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("3000"));
        QCOMPARE(w.Grid->rowCount(), 3);
        QVERIFY(w.TxtProductID->Enabled());

        // Removing a line lowers the total and fills the line row.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        w.mniRemoveRow->trigger();
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("0"));
        QCOMPARE(w.LineBatch().recordCount(), 1);
        QCOMPARE(w.Grid->rowCount(), 2);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QVERIFY(s.boxes.unexpected().isEmpty());

        // F1 in the chassis box tells which account holds the unit.
        s.focusTo(w.TxtPrice);
        s.focusTo(w.TxtChasisNo);
        QCOMPARE(w.focus().activeControl(), w.TxtChasisNo);
        w.TxtChasisNo->SetText(QStringLiteral("CH-77"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_F1);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Customer ID"));
        QCOMPARE(s.boxes.last().text, QStringLiteral("K13 5"));
    }

    void linesWithoutAProductAreShownAndCounted() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.allRights = true;
        const QString id = addSaleAccount(s.conn(), QStringLiteral("8"));
        s.conn().execute(
            QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, EngineNo, "
                           "Price, Qty, Amount) VALUES (?, '999', '', 300, 1, 300)"),
            {id});
        FrmInstallmentCustomer& w = s.open();
        openAccount(s, id);
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("1300"));
        changeInstallment(s, QStringLiteral("100"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(column(s.conn(), id, QStringLiteral("TotalAmount")).toDouble(), 1300.0);
        QCOMPARE(
            count(s.conn(),
                  QStringLiteral("SELECT COUNT(*) FROM InsCustomerBody WHERE InsCustomerID = ?"),
                  {id}),
            2);
    }

    // Saving an existing account: the modify right, or the posted guard.
    void changingAnAccount_data() {
        QTest::addColumn<bool>("posted");
        QTest::addColumn<bool>("modifyRight");
        QTest::addColumn<bool>("postedAllowed");
        QTest::addColumn<bool>("allRights");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("with the modify right") << false << true << false << false << true << "";
        QTest::newRow("without it") << false << false << false << false << false
                                    << "You are not authorized to modify a record";
        QTest::newRow("posted, change not allowed") << true << true << false << true << false << "";
        QTest::newRow("posted, allowed, all rights") << true << false << true << true << true << "";
        QTest::newRow("posted, allowed, not all rights")
            << true << true << true << false << false
            << "You are not authorized to modify a posted record";
    }
    void changingAnAccount() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, posted);
        QFETCH(bool, modifyRight);
        QFETCH(bool, postedAllowed);
        QFETCH(bool, allRights);
        QFETCH(bool, saved);
        QFETCH(QString, message);
        Driver s(backend);
        const QString id = addSaleAccount(s.conn(), QStringLiteral("12"), posted);
        const QDateTime entered = column(s.conn(), id, QStringLiteral("EntryDate")).toDateTime();
        FrmInstallmentCustomer& w = s.open();
        openAccount(s, id);
        changeInstallment(s, QStringLiteral("777"));
        if (modifyRight)
            s.rights.modifyKeys << QStringLiteral("MniInstallmentCustomer");
        s.rights.postedChangeAllowed = postedAllowed;
        s.rights.allRights = allRights;
        w.BtnSave->click();
        s.settle();
        QCOMPARE(column(s.conn(), id, QStringLiteral("MonthlyInstallment")).toDouble() == 777.0,
                 saved);
        QCOMPARE(w.GetMode(), saved ? core::Mode::New : core::Mode::Changed);
        if (message.isEmpty()) {
            QVERIFY(s.boxes.shown().isEmpty());
        } else {
            QCOMPARE(s.boxes.shown().size(), 1);
            QCOMPARE(s.boxes.last().text, message);
            QCOMPARE(s.boxes.last().title, QStringLiteral("Error"));
        }
        if (posted)
            QVERIFY(s.rights.calls.contains(QStringLiteral("AskPostedChange")));
        if (saved) {
            // Changed in place: same entry stamp and posted flag, same lines.
            QCOMPARE(column(s.conn(), id, QStringLiteral("EntryDate")).toDateTime(), entered);
            QCOMPARE(column(s.conn(), id, QStringLiteral("isPosted")).toInt(), posted ? 1 : 0);
            QCOMPARE(count(s.conn(),
                           QStringLiteral(
                               "SELECT COUNT(*) FROM InsCustomerBody WHERE InsCustomerID = ?"),
                           {id}),
                     1);
        }
    }

    void theUsersDateWindow() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.userNumber = 1; // may save 2024-01-01 to 2024-12-31
        core::Declarations::StoreSecurity(&s.rights);
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        w.DtpSaleDate->setValue(QDate(2025, 1, 1));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("You are not authorized to add a record in this Date."));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Information"));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 0);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        w.DtpSaleDate->setValue(QDate(2024, 12, 31));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 1);
    }

    void theChecksBeforeTheTransaction_data() {
        QTest::addColumn<QString>("blank"); // the box emptied before saving
        QTest::addColumn<QString>("message");
        QTest::newRow("lines") << "lines"
                               << "Enter atleast one product to save";
        QTest::newRow("card") << "TxtID"
                              << "Please specify a Customer ID";
        QTest::newRow("name") << "TxtName"
                              << "Please specify a Customer Name";
        QTest::newRow("promise day 32") << "32"
                                        << "Promise Date must be between 0 to 31";
        QTest::newRow("promise day blank") << "TxtPromiseDate"
                                           << "Promise Date must be between 0 to 31";
    }
    void theChecksBeforeTheTransaction() {
        FIXTURE_BACKEND(backend);
        QFETCH(QString, blank);
        QFETCH(QString, message);
        Driver s(backend);
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        if (blank == QStringLiteral("lines")) {
            w.ShowPage(2);
            s.focusTo(w.Grid); // the popup is the grid's
            while (w.LineBatch().recordCount() > 0) {
                w.Grid->setCurrentRow(0);
                w.mniRemoveRow->trigger();
            }
        } else if (blank == QStringLiteral("32")) {
            w.TxtPromiseDate->SetText(QStringLiteral("32"));
        } else {
            w.findChild<inkfield::TextBoxBase*>(blank)->SetText(QString());
        }
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, message);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 0);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
    }

    void reservedOldCards() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        fixtures::Documents::addAccount(s.conn(), {.areaCode = QStringLiteral("M03"),
                                                   .cardNo = QStringLiteral("A7"),
                                                   .name = QStringLiteral("x"),
                                                   .saleDate = QDate::currentDate(),
                                                   .lines = {},
                                                   .old = true});
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        w.ShowPage(0);
        s.settle();
        // Leaving the box with a reserved card is refused ...
        s.focusTo(w.TxtID);
        w.TxtID->SetText(QStringLiteral("a7"));
        s.enter();
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This ID Already Exists. Please try another."));
        QCOMPARE(w.focus().activeControl(), w.TxtID);
        // ... and so is a save straight from the box.
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 2);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This ID Already Exists. Please try another."));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 1);
        // An old account's card box starts empty and its AutoCard is null.
        w.OptOld->setChecked(true);
        w.TxtID->SetText(QStringLiteral("99"));
        s.focusTo(w.TxtName);
        s.focusTo(w.TxtID);
        QCOMPARE(w.TxtID->Text(), QString());
        s.type(QStringLiteral("b1"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QVERIFY(column(s.conn(), QStringLiteral("K12 B1"), QStringLiteral("AutoCard")).isNull());
        QCOMPARE(column(s.conn(), QStringLiteral("K12 B1"), QStringLiteral("Old")).toInt(), 1);
    }

    void aFailureAfterTheHeaderLeavesNothing() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        s.conn().execute(
            QStringLiteral("ALTER TABLE InsCustomerBody RENAME TO InsCustomerBodyAway"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Error occured"));
        QVERIFY(!s.conn().inTransaction());
        s.conn().execute(
            QStringLiteral("ALTER TABLE InsCustomerBodyAway RENAME TO InsCustomerBody"));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 0);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.LineBatch().recordCount(), 2);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerBody")), 2);
    }

    void twoUsersTakeTheSameNumber() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::File);
        std::unique_ptr<db::Connection> other = s.db.openAnother();
        // Saving onto a number that exists asks the modify right first.
        s.rights.modifyKeys << QStringLiteral("MniInstallmentCustomer");
        FrmInstallmentCustomer& first = s.open();
        typeAccount(s);
        // The second user's window works on a connection of its own.
        core::Declarations::StoreConnection(other.get());
        auto second = std::make_unique<FrmInstallmentCustomer>();
        s.drive(second.get());
        typeAccount(s);
        QCOMPARE(second->TxtID->Text(), QStringLiteral("1"));
        // The first saves on its connection ...
        core::Declarations::StoreConnection(&s.conn());
        s.drive(&first);
        first.BtnSave->click();
        QCOMPARE(first.GetMode(), core::Mode::New);
        // ... the second is told and offered the next number.
        core::Declarations::StoreConnection(other.get());
        s.drive(second.get());
        second->BtnSave->click();
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This Account No already exists. Please try Different"));
        QCOMPARE(second->TxtID->Text(), QStringLiteral("2"));
        QCOMPARE(second->GetMode(), core::Mode::Changed);
        QCOMPARE(column(s.conn(), QStringLiteral("K12 1"), QStringLiteral("Name")).toString(),
                 urdu::type(u"ali"));
        second->BtnSave->click();
        QCOMPARE(second->GetMode(), core::Mode::New);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 2);
        QCOMPARE(count(s.conn(),
                       QStringLiteral(
                           "SELECT COUNT(*) FROM InsCustomerBody WHERE InsCustomerID = 'K12 1'")),
                 2);
        QCOMPARE(count(s.conn(),
                       QStringLiteral(
                           "SELECT COUNT(*) FROM InsCustomerBody WHERE InsCustomerID = 'K12 2'")),
                 2);
        second.reset();
        core::Declarations::StoreConnection(&s.conn());
    }

    void removingAnAccount_data() {
        QTest::addColumn<bool>("deleteRight");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("fails"); // a statement of the removal fails
        QTest::newRow("refused without the right") << false << true << false;
        QTest::newRow("answered no") << true << false << false;
        QTest::newRow("removed") << true << true << false;
        QTest::newRow("failed") << true << true << true;
    }
    void removingAnAccount() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, deleteRight);
        QFETCH(bool, confirm);
        QFETCH(bool, fails);
        Driver s(backend);
        const QString id =
            addSaleAccount(s.conn(), QStringLiteral("20"), true); // posted: no matter
        s.conn().execute(
            QStringLiteral("INSERT INTO TempProduct (InsCustomerID, ProductID) VALUES (?, '101')"),
            {id});
        FrmInstallmentCustomer& w = s.open();
        openAccount(s, id);
        if (deleteRight)
            s.rights.deleteKeys << QStringLiteral("MniInstallmentCustomer");
        if (deleteRight)
            s.boxes.answer(confirm ? ui::MsgAnswer::Yes : ui::MsgAnswer::No);
        if (fails) {
            s.conn().execute(QStringLiteral("ALTER TABLE TempProduct RENAME TO TempProductAway"));
            s.boxes.answer(ui::MsgAnswer::Ok);
        }
        s.key(Qt::Key_R, Qt::ControlModifier);
        if (fails)
            s.conn().execute(QStringLiteral("ALTER TABLE TempProductAway RENAME TO TempProduct"));
        const bool removed = deleteRight && confirm && !fails;
        if (fails)
            QCOMPARE(s.boxes.last().title, QStringLiteral("Error occured"));
        else
            QCOMPARE(s.boxes.last().text,
                     deleteRight ? QStringLiteral("Do you want to remove this record?")
                                 : QStringLiteral("You are not authorized to Delete a record"));
        for (const char* table : {"InsCustomerHeader", "InsCustomerBody", "TempProduct"})
            QCOMPARE(
                count(s.conn(),
                      QString(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE InsCustomerID = ?"))
                          .arg(QLatin1StringView(table)),
                      {id}),
                removed ? 0 : 1);
        QCOMPARE(w.GetMode(), removed ? core::Mode::New : core::Mode::Opened);
        // A removal that did not happen leaves the account shown whole.
        QCOMPARE(w.TxtInsCustomerID->Text(), removed ? QString() : id);
        QCOMPARE(gridCode(w.Grid, 0), removed ? QStringLiteral(" ") : QStringLiteral("101"));
    }

    void savingAfterAConversionChangedTheAccount() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys << QStringLiteral("MniInstallmentCustomer");
        const QString id = addSaleAccount(s.conn(), QStringLiteral("20"));
        s.open();
        openAccount(s, id);
        changeInstallment(s, QStringLiteral("900"));
        // Meanwhile the account is moved to another area.
        fixtures::Documents::convertAccount(s.conn(), id, QStringLiteral("M03"),
                                            QStringLiteral("7"), 0, QDate::currentDate());
        const QVariant linked = column(s.conn(), id, QStringLiteral("PreviousAccount"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, QString::fromLatin1(core::ChangedMeanwhile));
        QCOMPARE(s.w().GetMode(), core::Mode::Changed);
        QVERIFY(!s.conn().inTransaction());
        QCOMPARE(column(s.conn(), id, QStringLiteral("PreviousAccount")), linked);
        QVERIFY(column(s.conn(), id, QStringLiteral("MonthlyInstallment")).toDouble() != 900);
    }

    void aTakenNumberIsAClashBeforeTheModifyRight() {
        FIXTURE_BACKEND(backend);
        Driver s(backend); // no modify right
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        QCOMPARE(w.TxtID->Text(), QStringLiteral("1"));
        // Another user saves K12 1 first.
        addSaleAccount(s.conn(), QStringLiteral("1"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This Account No already exists. Please try Different"));
        QCOMPARE(w.TxtID->Text(), QStringLiteral("2"));
        QCOMPARE(w.CurrentPage(), 0);
        QCOMPARE(s.focusedControl(), w.TxtID);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(column(s.conn(), QStringLiteral("K12 2"), QStringLiteral("Name")).toString(),
                 urdu::type(u"ali"));
    }

    void aKeyViolationOnInsertKeepsTheLines() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        // The number is free when the save looks, and the insert is refused
        // by a key all the same (as when another user's row arrives between
        // the two).
        addSaleAccount(s.conn(), QStringLiteral("30"));
        s.conn().execute(QStringLiteral("UPDATE InsCustomerHeader SET NICNew = '35202'"));
        s.conn().execute(
            QStringLiteral("CREATE UNIQUE INDEX OneCustomerCard ON InsCustomerHeader (NICNew)"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This Account No already exists. Please try Different"));
        QVERIFY(!s.conn().inTransaction());
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.LineBatch().recordCount(), 2);
        QCOMPARE(gridCode(w.Grid, 0), QStringLiteral("101"));
        QCOMPARE(gridCode(w.Grid, 1), QStringLiteral("103"));
        const QString retried = QStringLiteral("K12 ") + w.TxtID->Text();
        s.conn().execute(QStringLiteral("DROP INDEX OneCustomerCard"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(
            count(s.conn(),
                  QStringLiteral("SELECT COUNT(*) FROM InsCustomerBody WHERE InsCustomerID = ?"),
                  {retried}),
            2);
    }

    void viewOnlyRefusesSaveAndRemove() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        core::Declarations::StoreServerFlag(true);
        s.rights.allRights = true;
        const QString id = addSaleAccount(s.conn(), QStringLiteral("20"));
        FrmInstallmentCustomer& w = s.open();
        QVERIFY(!w.BtnSave->isVisibleTo(&w) && !w.BtnDelete->isVisibleTo(&w));
        openAccount(s, id);
        w.BtnDelete_Click();
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), 1);
        changeInstallment(s, QStringLiteral("900"));
        w.BtnSave_Click();
        QVERIFY(column(s.conn(), id, QStringLiteral("MonthlyInstallment")).toDouble() != 900);
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void ctrlSChecksTheCodeBeingTyped_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("saved");
        QTest::newRow("known") << "CM1" << true;
        QTest::newRow("unknown") << "ZZ9" << false;
    }
    void ctrlSChecksTheCodeBeingTyped() {
        QFETCH(QString, code);
        QFETCH(bool, saved);
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        typeAccount(s);
        w.ShowPage(0);
        s.focusTo(w.TxtCMCode);
        w.TxtCMCode->SetText(QString());
        s.type(code); // typed over the shown code; the box not left
        QCOMPARE(w.TxtCMStaffName->Text(), QString());
        if (!saved)
            s.modal.then(fixtures::cancel()); // the unknown code opens its search
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")),
                 saved ? 1 : 0);
        if (saved) {
            QCOMPARE(column(s.conn(), QStringLiteral("K12 1"), QStringLiteral("CMStaffID")),
                     QVariant(code));
        } else {
            QCOMPARE(w.GetMode(), core::Mode::Changed);
            QCOMPARE(s.focusedControl(), w.TxtCMCode);
        }
    }
};

QTEST_MAIN(TstInstallmentCustomerSave)
#include "tst_installmentcustomersave.moc"
