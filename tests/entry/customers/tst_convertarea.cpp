// The area conversion window and its search, on both backends: what the
// user sees and what the tables hold after a conversion and its removal.

#include "controls/InnerTextBox.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/search/CodeNameSearch.h"
#include "core/search/SchCustomer.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "entry/Forms.h"
#include "entry/customers/FrmConvertArea.h"
#include "entry/customers/SchConvertArea.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using dealdesk::FrmConvertArea;
using dealdesk::SchConvertArea;
using fixtures::Documents;

namespace {

const QDate SaleDate(2024, 3, 1);
const QDate VoucherDate(2024, 5, 10);
const QString Key = QStringLiteral("MniConvertArea");

Documents::ProductLine line(const char* productId, double price, const char* engineNo = "") {
    Documents::ProductLine l;
    l.productId = QString::fromLatin1(productId);
    l.price = price;
    l.engineNo = QString::fromLatin1(engineNo);
    return l;
}

Documents::Account account(const char* area, const char* card, const QString& name = {},
                           const QList<Documents::ProductLine>& lines = {}) {
    Documents::Account a;
    a.areaCode = QString::fromLatin1(area);
    a.cardNo = QString::fromLatin1(card);
    a.name = name;
    a.saleDate = SaleDate;
    a.lines = lines;
    return a;
}

Documents::Receipt receipt(const char* account, int receiptNo, double amount) {
    Documents::Receipt r;
    r.insCustomerId = QString::fromLatin1(account);
    r.receiptNo = receiptNo;
    r.amount = amount;
    return r;
}

QString customerName() {
    return fixtures::glyphs("\xc1\xd2\xe3 abc");
}

struct Session : fixtures::WindowDriver<FrmConvertArea> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [](rights::ScriptedRights& r) {
                           r.modifyKeys = {Key};
                           r.deleteKeys = {Key};
                       }) {}

    // K12 45: 500 in two lines, 180 of it collected.
    void addPaidAccount() {
        Documents::addAccount(conn(), account("K12", "45", customerName(),
                                              {line("101", 300, "E1"), line("102", 200, "E2")}));
        Documents::addRecovery(conn(), 1, VoucherDate, QStringLiteral("K12"), QStringLiteral("W01"),
                               {receipt("K12 45", 1, 180)});
    }

    FrmConvertArea& open() {
        WindowDriver::open();
        // New mode puts the focus into the old card box once the window is up.
        if (!QTest::qWaitFor([this] { return focusedControl() == window->TxtOldCardNo; }))
            qWarning("the old card box did not get the focus");
        return *window;
    }

    // Types the old account as a user does and leaves the card box.
    void typeOldAccount(const QString& area, const QString& card) {
        focusTo(window->TxtOldAreaCode);
        type(area);
        enter();
        type(card);
        enter();
    }
    void typeNewAccount(const QString& area, const QString& card) {
        focusTo(window->TxtNewAreaCode);
        type(area);
        enter();
        type(card);
    }

    qint64 count(const QString& sql, const db::Params& params = {}) {
        return conn().scalar(sql, params).toLongLong();
    }
};

QStringList shownAccounts(const SchConvertArea& search) {
    QStringList out;
    ui::LineGrid* grid = search.Grid();
    const int area = grid->columnIndex(QStringLiteral("PrevAreaCode"));
    const int card = grid->columnIndex(QStringLiteral("PrevCardNo"));
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->model()->index(r, area).data().toString() + u' ' +
                   grid->model()->index(r, card).data().toString();
    out.sort();
    return out;
}

} // namespace

class TstConvertArea : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void convertsAccount_data();
    void convertsAccount();
    void saveRefusals_data();
    void saveRefusals();
    void saveReadsAccountAgain();
    void changingOldBoxClearsShownAccount_data();
    void changingOldBoxClearsShownAccount();
    void unknownCardOpensCustomerSearch_data();
    void unknownCardOpensCustomerSearch();
    void removeConversion_data();
    void removeConversion();
    void captionsSpelledRight();
    void searchFilters_data();
    void searchFilters();
    void searchSelectAndClose();
    void openerShowsOneWindow();
};

void TstConvertArea::convertsAccount_data() {
    QTest::addColumn<QString>("oldArea");
    QTest::addColumn<QString>("oldCard");
    QTest::addColumn<QString>("newArea");
    QTest::addColumn<QString>("newCard");
    QTest::newRow("upper case") << "K12"
                                << "45"
                                << "M03"
                                << "7";
    QTest::newRow("lower case, blanks") << " k12"
                                        << "45 "
                                        << "m03"
                                        << " 7";
}

void TstConvertArea::convertsAccount() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, oldArea);
    QFETCH(QString, oldCard);
    QFETCH(QString, newArea);
    QFETCH(QString, newCard);
    Session s(backend);
    s.addPaidAccount();
    FrmConvertArea& w = s.open();
    QCOMPARE(w.GetMode(), core::Mode::New);

    s.typeOldAccount(oldArea, oldCard);
    QCOMPARE(w.TxtName->Text(), customerName());
    QCOMPARE(w.TxtTotal->Text(), QStringLiteral("500"));
    QCOMPARE(w.TxtPrevious->Text(), QStringLiteral("180"));
    QCOMPARE(w.TxtRemain->Text(), QStringLiteral("320"));
    QCOMPARE(w.DtpDate->Value(), VoucherDate); // the latest collection
    QCOMPARE(w.GetMode(), core::Mode::Changed);

    s.typeNewAccount(newArea, newCard);
    s.click(w.BtnSave);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Area Converted Successfully"));
    QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QVERIFY(w.TxtOldCardNo->Text().isEmpty());
    QCOMPARE(s.focusedControl(), w.TxtOldAreaCode);

    const QString oA = oldArea.trimmed(), oC = oldCard.trimmed(), nA = newArea.trimmed(),
                  nC = newCard.trimmed();
    db::Connection& c = s.conn();
    // The old account is changed only by its link.
    QCOMPARE(c.scalar(QStringLiteral("SELECT PreviousAccount FROM InsCustomerHeader "
                                     "WHERE InsCustomerID = 'K12 45'"))
                 .toString(),
             nC + u' ' + nA);
    QCOMPARE(c.scalar(QStringLiteral("SELECT Sale FROM InsCustomerHeader WHERE InsCustomerID = "
                                     "'K12 45'"))
                 .toInt(),
             1);

    db::Recordset n = c.execute(QStringLiteral("SELECT * FROM InsCustomerHeader WHERE "
                                               "InsCustomerID = 'M03 7'"));
    QCOMPARE(n.recordCount(), 1);
    QCOMPARE(n.text(QStringLiteral("InsCustomerID")), nA + u' ' + nC);
    QCOMPARE(n.text(QStringLiteral("AreaCode")), nA);
    QCOMPARE(n.text(QStringLiteral("CardNo")), nC);
    QCOMPARE(n.text(QStringLiteral("PreviousAccount")), oC + u' ' + oA);
    QCOMPARE(n.integer(QStringLiteral("Sale")), 0);
    QCOMPARE(n.integer(QStringLiteral("Old")), 1);
    QCOMPARE(n.integer(QStringLiteral("Order")), 0);
    QCOMPARE(n.date(QStringLiteral("ChangeDate")), QDate::currentDate());
    QCOMPARE(n.text(QStringLiteral("Name")), customerName());
    QCOMPARE(n.number(QStringLiteral("TotalAmount")), 500.0);
    QCOMPARE(n.date(QStringLiteral("SaleDate")), SaleDate);
    QCOMPARE(n.text(QStringLiteral("AMStaffID")), QStringLiteral("AM1"));

    // The same lines, numbered afresh.
    db::Recordset lines = c.execute(
        QStringLiteral("SELECT n.ProductID, n.EngineNo, n.Price FROM InsCustomerBody n "
                       "JOIN InsCustomerBody o ON o.ProductID = n.ProductID AND "
                       "o.EngineNo = n.EngineNo AND o.Price = n.Price AND o.serialno <> n.serialno "
                       "WHERE n.InsCustomerID = 'M03 7' AND o.InsCustomerID = 'K12 45'"));
    QCOMPARE(lines.recordCount(), 2);

    db::Recordset conv = c.execute(QStringLiteral("SELECT * FROM ConvertArea"));
    QCOMPARE(conv.recordCount(), 1);
    QCOMPARE(conv.text(QStringLiteral("FromInsCustomerID")), QStringLiteral("K12 45"));
    QCOMPARE(conv.text(QStringLiteral("ToInsCustomerID")), QStringLiteral("M03 7"));
    QCOMPARE(conv.number(QStringLiteral("FromAmount")), 180.0);
    QCOMPARE(conv.number(QStringLiteral("TotalAmount")), 500.0);
    QCOMPARE(conv.number(QStringLiteral("ToAmount")), 320.0);
    QCOMPARE(conv.date(QStringLiteral("ToDate")), QDate::currentDate());

    db::Recordset bal = c.execute(QStringLiteral("SELECT * FROM PreviousBalances"));
    QCOMPARE(bal.recordCount(), 1);
    QCOMPARE(bal.text(QStringLiteral("InsCustomerID")), QStringLiteral("M03 7"));
    QCOMPARE(bal.date(QStringLiteral("PreviousDate")), VoucherDate);
    QCOMPARE(bal.number(QStringLiteral("Amount")), 180.0);
    QCOMPARE(bal.number(QStringLiteral("Previous")), 0.0);
    QCOMPARE(bal.integer(QStringLiteral("ConvertAccount")), 1);

    // The new account owes what the old one still owed.
    QCOMPARE(c.scalar(QStringLiteral("SELECT FunCurrentBalance(?)"), {nA + u' ' + nC}).toDouble(),
             320.0);

    // Once converted, the account cannot be converted again.
    s.boxes.clear();
    s.typeOldAccount(QString(), oldCard); // the area stays from before
    s.typeNewAccount(QString(), QStringLiteral("8"));
    s.click(w.BtnSave);
    QCOMPARE(
        s.boxes.last().text,
        QStringLiteral("This Card No. is Already Converted. Please Enter Different Old Card No"));
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader WHERE "
                                    "InsCustomerID = 'M03 8'")),
             0);
    QCOMPARE(s.focusedControl(), w.TxtOldCardNo);
}

enum class Setup { Looked, Typed, PaidUp, Converted, NewTaken, NoRight };
Q_DECLARE_METATYPE(Setup)

void TstConvertArea::saveRefusals_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("boxes"); // old area, old card, new area, new card
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusTo");
    const QStringList ok{QStringLiteral("K12"), QStringLiteral("45"), QStringLiteral("M03"),
                         QStringLiteral("7")};
    QTest::newRow("old area blank")
        << Setup::Typed
        << QStringList{QStringLiteral(" "), QStringLiteral("45"), QStringLiteral("M03"),
                       QStringLiteral("7")}
        << QStringLiteral("Please Enter The Old Area Code") << "TxtOldAreaCode";
    QTest::newRow("old card blank")
        << Setup::Typed
        << QStringList{QStringLiteral("K12"), QStringLiteral("  "), QStringLiteral("M03"),
                       QStringLiteral("7")}
        << QStringLiteral("Please Enter The Old Card No.") << "TxtOldCardNo";
    QTest::newRow("new area blank")
        << Setup::Looked
        << QStringList{QStringLiteral("K12"), QStringLiteral("45"), QStringLiteral(""),
                       QStringLiteral("7")}
        << QStringLiteral("Please Enter The New Area Code") << "TxtNewAreaCode";
    QTest::newRow("new card blank")
        << Setup::Looked
        << QStringList{QStringLiteral("K12"), QStringLiteral("45"), QStringLiteral("M03"),
                       QStringLiteral(" ")}
        << QStringLiteral("Please Enter The New Card No.") << "TxtNewCardNo";
    QTest::newRow("paid up") << Setup::PaidUp << ok
                             << "This Old Card No. Has Not Sufficient Amount to Convert."
                             << "TxtNewCardNo";
    QTest::newRow("no such old account") << Setup::Typed
                                         << QStringList{QStringLiteral("K12"), QStringLiteral("99"),
                                                        QStringLiteral("M03"), QStringLiteral("7")}
                                         << "Please Enter The Valid Old Card No."
                                         << "TxtOldCardNo";
    QTest::newRow("converted before")
        << Setup::Converted << ok
        << "This Card No. is Already Converted. Please Enter Different Old Card No"
        << "TxtOldCardNo";
    QTest::newRow("new number taken") << Setup::NewTaken
                                      << QStringList{QStringLiteral("K12"), QStringLiteral("45"),
                                                     QStringLiteral("k13"), QStringLiteral("5")}
                                      << "Please Enter The Valid New Card No."
                                      << "TxtNewCardNo";
    QTest::newRow("new area unknown") << Setup::Looked
                                      << QStringList{QStringLiteral("K12"), QStringLiteral("45"),
                                                     QStringLiteral("Z99"), QStringLiteral("7")}
                                      << "Please Enter The Valid New Area Code"
                                      << "TxtNewAreaCode";
    QTest::newRow("no modify right")
        << Setup::NoRight << ok << "You are not authorized to modify a record"
        << "";
}

void TstConvertArea::saveRefusals() {
    FIXTURE_BACKEND(backend);
    QFETCH(Setup, setup);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focusTo);
    Session s(backend);
    s.addPaidAccount();
    switch (setup) {
    case Setup::PaidUp:
        Documents::addRecovery(s.conn(), 2, VoucherDate, QStringLiteral("K12"),
                               QStringLiteral("W01"), {receipt("K12 45", 2, 320)});
        break;
    case Setup::Converted:
        Documents::convertAccount(s.conn(), QStringLiteral("K12 45"), QStringLiteral("M04"),
                                  QStringLiteral("1"), 180, QDate::currentDate());
        break;
    case Setup::NewTaken:
        Documents::addAccount(s.conn(), account("K13", "5"));
        break;
    case Setup::NoRight:
        s.rights.modifyKeys.clear();
        break;
    default:
        break;
    }
    FrmConvertArea& w = s.open();
    // The focus waits on Save, so that filling the boxes runs no lookup.
    w.SetMode(2);
    s.focusTo(w.BtnSave);
    QCOMPARE(s.focusedControl(), w.BtnSave);
    w.TxtOldAreaCode->SetText(boxes[0]);
    w.TxtOldCardNo->SetText(boxes[1]);
    w.TxtNewAreaCode->SetText(boxes[2]);
    w.TxtNewCardNo->SetText(boxes[3]);
    if (setup == Setup::Typed)
        w.TxtRemain->SetText(QStringLiteral("100"));
    else
        QVERIFY(w.LookupOldCard(1));
    const qint64 headers = s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader"));
    const qint64 conversions = s.count(QStringLiteral("SELECT COUNT(*) FROM ConvertArea"));

    w.BtnSave_Click();
    QCOMPARE(s.boxes.shown().size(), 1);
    QCOMPARE(s.boxes.last().text, message);
    if (setup == Setup::NoRight) {
        QCOMPARE(s.boxes.last().title, QStringLiteral("Error"));
        QCOMPARE(s.rights.calls.filter(QStringLiteral("HasMenuRight")),
                 QStringList{QStringLiteral("HasMenuRight MniConvertArea 1 0")});
    } else {
        QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
        QCOMPARE(s.focusedControl()->objectName(), focusTo);
    }
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")), headers);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM ConvertArea")), conversions);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader WHERE "
                                    "PreviousAccount = '7 M03'")),
             0);
}

void TstConvertArea::saveReadsAccountAgain() {
    // A collection entered by another user after the lookup: the conversion
    // carries the balance as it stands when it is saved.
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.addPaidAccount();
    FrmConvertArea& w = s.open();
    s.typeOldAccount(QStringLiteral("K12"), QStringLiteral("45"));
    QCOMPARE(w.TxtRemain->Text(), QStringLiteral("320"));
    Documents::addRecovery(s.conn(), 2, VoucherDate.addDays(5), QStringLiteral("K12"),
                           QStringLiteral("W01"), {receipt("K12 45", 2, 20)});
    s.typeNewAccount(QStringLiteral("M03"), QStringLiteral("7"));
    s.click(w.BtnSave);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Area Converted Successfully"));
    db::Recordset conv = s.conn().execute(QStringLiteral("SELECT * FROM ConvertArea"));
    QCOMPARE(conv.number(QStringLiteral("FromAmount")), 200.0);
    QCOMPARE(conv.number(QStringLiteral("ToAmount")), 300.0);
    QCOMPARE(s.conn()
                 .scalar(QStringLiteral("SELECT Amount FROM PreviousBalances WHERE "
                                        "InsCustomerID = 'M03 7'"))
                 .toDouble(),
             200.0);
    QCOMPARE(s.conn().scalar(QStringLiteral("SELECT FunCurrentBalance('M03 7')")).toDouble(),
             300.0);
}

void TstConvertArea::changingOldBoxClearsShownAccount_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("card") << "TxtOldCardNo";
    QTest::newRow("area") << "TxtOldAreaCode";
}

void TstConvertArea::changingOldBoxClearsShownAccount() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, box);
    Session s(backend);
    s.addPaidAccount();
    Documents::addAccount(s.conn(), account("K13", "45", {}, {line("103", 900)}));
    FrmConvertArea& w = s.open();
    s.typeOldAccount(QStringLiteral("K12"), QStringLiteral("45"));
    QCOMPARE(w.TxtTotal->Text(), QStringLiteral("500"));

    auto* target = w.findChild<inkfield::Txt*>(box);
    s.focusTo(target);
    QTest::keyClick(target->T(), Qt::Key_End);
    s.type(box == QLatin1String("TxtOldAreaCode") ? QStringLiteral("3") : QStringLiteral("6"));
    for (inkfield::TextBoxBase* shown : std::initializer_list<inkfield::TextBoxBase*>{
             w.TxtName, w.TxtTotal, w.TxtPrevious, w.TxtRemain, w.TxtOldCardNo})
        QVERIFY2(shown->Text().isEmpty(), qPrintable(shown->objectName()));

    // Nothing shown, nothing saved: the K13 account is not converted with
    // the K12 account's figures.
    s.focusTo(w.BtnSave);
    w.TxtOldAreaCode->SetText(QStringLiteral("K13"));
    w.TxtOldCardNo->SetText(QStringLiteral("45"));
    w.TxtNewAreaCode->SetText(QStringLiteral("M03"));
    w.TxtNewCardNo->SetText(QStringLiteral("7"));
    s.boxes.clear();
    w.BtnSave_Click();
    QCOMPARE(s.boxes.last().text,
             QStringLiteral("This Old Card No. Has Not Sufficient Amount to Convert."));
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM ConvertArea")), 0);
}

void TstConvertArea::unknownCardOpensCustomerSearch_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing chosen") << "" << false;
    QTest::newRow("card chosen") << "45" << true;
}

void TstConvertArea::unknownCardOpensCustomerSearch() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, chosen);
    QFETCH(bool, found);
    Session s(backend);
    s.addPaidAccount();
    FrmConvertArea& w = s.open();
    QString askedArea;
    s.modal.then([&](QWidget* window) {
        auto* search = qobject_cast<core::SchCustomer*>(window);
        QVERIFY2(search, "the customer search was expected");
        askedArea = search->ParaInAreaCode;
        if (chosen.isEmpty()) {
            search->Close();
        } else {
            search->TxtID()->SetText(chosen);
            search->Select();
        }
    });
    s.typeOldAccount(QStringLiteral("K12"), QStringLiteral("99"));
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(askedArea, QStringLiteral("K12"));
    if (found) {
        QCOMPARE(w.TxtOldCardNo->Text(), QStringLiteral("45"));
        QCOMPARE(w.TxtRemain->Text(), QStringLiteral("320"));
        QCOMPARE(s.focusedControl(), w.TxtNewAreaCode);
    } else {
        QVERIFY(w.TxtOldCardNo->Text().isEmpty());
        QVERIFY(w.TxtName->Text().isEmpty());
        QCOMPARE(s.focusedControl(), w.TxtOldCardNo);
    }
}

enum class Answer { No, YesWithoutRight, YesButInUse, Yes };
Q_DECLARE_METATYPE(Answer)

void TstConvertArea::removeConversion_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("not confirmed") << Answer::No;
    QTest::newRow("no delete right") << Answer::YesWithoutRight;
    QTest::newRow("new account has a voucher") << Answer::YesButInUse;
    QTest::newRow("removed") << Answer::Yes;
}

void TstConvertArea::removeConversion() {
    FIXTURE_BACKEND(backend);
    QFETCH(Answer, answer);
    Session s(backend);
    s.addPaidAccount();
    FrmConvertArea& w = s.open();
    s.typeOldAccount(QStringLiteral("K12"), QStringLiteral("45"));
    s.typeNewAccount(QStringLiteral("M03"), QStringLiteral("7"));
    s.click(w.BtnSave);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Area Converted Successfully"));
    s.boxes.clear();

    s.modal.then([](QWidget* window) {
        auto* search = qobject_cast<SchConvertArea*>(window);
        QVERIFY2(search, "the conversion search was expected");
        QCOMPARE(shownAccounts(*search), QStringList{QStringLiteral("K12 45")});
        search->Select();
    });
    s.click(w.BtnOpen);
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    QCOMPARE(w.TxtOldAreaCode->Text(), QStringLiteral("K12"));
    QCOMPARE(w.TxtOldCardNo->Text(), QStringLiteral("45"));
    QCOMPARE(w.TxtName->Text(), customerName());
    QCOMPARE(w.TxtTotal->Text(), QStringLiteral("500"));
    QCOMPARE(w.TxtPrevious->Text(), QStringLiteral("180"));
    QCOMPARE(w.TxtNewAreaCode->Text(), QStringLiteral("M03"));
    QCOMPARE(w.TxtNewCardNo->Text(), QStringLiteral("7"));
    QCOMPARE(w.TxtRemain->Text(), QStringLiteral("320"));
    QCOMPARE(w.DtpDate->Value(), QDate::currentDate());
    QVERIFY(w.BtnDelete->isEnabled());
    QVERIFY(!w.TxtOldCardNo->Enabled());
    QCOMPARE(s.focusedControl(), w.BtnDelete);

    if (answer == Answer::YesWithoutRight)
        s.rights.deleteKeys.clear();
    if (answer == Answer::YesButInUse)
        Documents::addRecovery(s.conn(), 2, QDate::currentDate(), QStringLiteral("M03"),
                               QStringLiteral("W01"), {{QStringLiteral("M03 7"), 9, 20.0}});
    s.boxes.answer(answer == Answer::No ? ui::MsgAnswer::No : ui::MsgAnswer::Yes);
    s.click(w.BtnDelete);
    QCOMPARE(s.boxes.shown().first().text, QStringLiteral("Do you want to remove this record?"));
    QCOMPARE(s.boxes.shown().first().title, QStringLiteral("Confirmation"));

    const qint64 left = s.count(QStringLiteral("SELECT COUNT(*) FROM ConvertArea")) +
                        s.count(QStringLiteral("SELECT COUNT(*) FROM PreviousBalances")) +
                        s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader WHERE "
                                               "InsCustomerID = 'M03 7'")) +
                        s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerBody WHERE "
                                               "InsCustomerID = 'M03 7'"));
    const QVariant link = s.conn().scalar(
        QStringLiteral("SELECT PreviousAccount FROM InsCustomerHeader WHERE InsCustomerID = "
                       "'K12 45'"));
    if (answer == Answer::Yes) {
        QCOMPARE(s.boxes.shown().size(), 1); // removed without a message
        QCOMPARE(left, 0);
        QVERIFY(!link.isNull());
        QCOMPARE(link.toString(), QString());
        QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM InsCustomerBody WHERE "
                                        "InsCustomerID = 'K12 45'")),
                 2);
        QCOMPARE(w.GetMode(), core::Mode::New);
    } else {
        if (answer == Answer::YesWithoutRight) {
            QCOMPARE(s.boxes.last().text,
                     QStringLiteral("You are not authorized to delete a posted record"));
            QCOMPARE(s.boxes.last().title, QStringLiteral("Error"));
        } else if (answer == Answer::YesButInUse) {
            QVERIFY(
                s.boxes.last().text.startsWith(QLatin1String("Vouchers or a later conversion")));
            QVERIFY(!s.conn().inTransaction());
        } else {
            QCOMPARE(s.boxes.shown().size(), 1);
        }
        QCOMPARE(left, 5); // the conversion, the balance, the header and its two lines
        QCOMPARE(link.toString(), QStringLiteral("7 M03"));
        QCOMPARE(w.GetMode(), core::Mode::Opened);
    }
}

void TstConvertArea::searchFilters_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fromDaysBack"); // -1: as the search opens
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("as opened") << ""
                               << "" << QStringLiteral("") << -1
                               << QStringList{QStringLiteral("K12 112"), QStringLiteral("K12 45"),
                                              QStringLiteral("K13 12")};
    QTest::newRow("card part") << ""
                               << "12" << QStringLiteral("") << -1
                               << QStringList{QStringLiteral("K12 112"), QStringLiteral("K13 12")};
    QTest::newRow("whole area") << "k12"
                                << "" << QStringLiteral("") << -1
                                << QStringList{QStringLiteral("K12 112"), QStringLiteral("K12 45")};
    QTest::newRow("area prefix") << "K1"
                                 << ""
                                 << "" << -1 << QStringList{};
    QTest::newRow("area and card")
        << "K12"
        << "1" << QStringLiteral("") << -1 << QStringList{QStringLiteral("K12 112")};
    QTest::newRow("name part") << "" << QStringLiteral("") << fixtures::glyphs("\xe3x") << -1
                               << QStringList{QStringLiteral("K13 12")};
    QTest::newRow("longer range") << ""
                                  << "12" << QStringLiteral("") << 400
                                  << QStringList{QStringLiteral("K12 112"),
                                                 QStringLiteral("K12 120"),
                                                 QStringLiteral("K13 12")};
    QTest::newRow("start after end") << ""
                                     << ""
                                     << "" << -5 << QStringList{};
}

void TstConvertArea::searchFilters() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, area);
    QFETCH(QString, card);
    QFETCH(QString, name);
    QFETCH(int, fromDaysBack);
    QFETCH(QStringList, listed);
    Session s(backend);
    const QDate today = QDate::currentDate();
    struct Conversion {
        const char* area;
        const char* card;
        const char* name;
        const char* toArea;
        const char* toCard;
        int daysBack;
    };
    const Conversion conversions[] = {
        {"K12", "45", "\xc1\xd2", "M03", "7", 0},   {"K12", "112", "\xd2\xd3", "M03", "8", 10},
        {"K13", "12", "\xd4\xe3x", "M04", "1", 10}, {"K12", "120", "\xd5", "M04", "2", 200},
        {"K13", "9", "\xd6", "M04", "3", 1},
    };
    for (const Conversion& c : conversions) {
        const QString id = Documents::addAccount(
            s.conn(), account(c.area, c.card, fixtures::glyphs(c.name), {line("101", 100)}));
        Documents::convertAccount(s.conn(), id, QString::fromLatin1(c.toArea),
                                  QString::fromLatin1(c.toCard), 40, today.addDays(-c.daysBack));
    }
    // A conversion whose old account has gone is not listed.
    s.conn().execute(QStringLiteral("DELETE FROM InsCustomerHeader WHERE InsCustomerID = 'K13 9'"));
    FrmConvertArea& w = s.open();

    s.modal.then([&](QWidget* window) {
        auto* search = qobject_cast<SchConvertArea*>(window);
        QVERIFY2(search, "the conversion search was expected");
        QCOMPARE(search->DtpFrom()->Value(), today.addDays(-180));
        QCOMPARE(search->DtpTo()->Value(), today);
        if (fromDaysBack != -1)
            search->DtpFrom()->setValue(today.addDays(-fromDaysBack));
        search->TxtPrevAreaCode()->SetText(area);
        search->TxtPrevCardNo()->SetText(card);
        search->TxtName()->SetText(name);
        QCOMPARE(shownAccounts(*search), listed);
        if (!listed.isEmpty()) {
            const QStringList row{search->Grid()->cellText(QStringLiteral("Remain")),
                                  search->Grid()->cellText(QStringLiteral("Previous")),
                                  search->Grid()->cellText(QStringLiteral("Total"))};
            QCOMPARE(row, (QStringList{QStringLiteral("60"), QStringLiteral("40"),
                                       QStringLiteral("100")}));
        }
        search->Close();
    });
    w.BtnOpen_Click();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(w.GetMode(), core::Mode::New);
}

void TstConvertArea::searchSelectAndClose() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    s.addPaidAccount();
    Documents::convertAccount(s.conn(), QStringLiteral("K12 45"), QStringLiteral("M03"),
                              QStringLiteral("7"), 180, QDate::currentDate().addDays(-3));
    FrmConvertArea& w = s.open();
    auto& search = SchConvertArea::instance();

    // Enter on an empty list chooses nothing; Esc then returns nothing.
    s.modal.then([](QWidget* window) {
        auto* sch = static_cast<SchConvertArea*>(window);
        sch->TxtPrevCardNo()->SetText(QStringLiteral("99"));
        QCOMPARE(sch->Grid()->rowCount(), 0);
        QTest::keyClick(sch->TxtPrevCardNo()->T(), Qt::Key_Return);
        QVERIFY(sch->isVisible());
        QTest::keyClick(sch->TxtPrevCardNo()->T(), Qt::Key_Escape);
        QVERIFY(!sch->isVisible());
    });
    search.ParaOutPrevAreaCode = QStringLiteral("stale");
    search.showModal(&w);
    QVERIFY(search.ParaOutPrevAreaCode.isEmpty());
    QVERIFY(search.ParaOutPrevCardNo.isEmpty());

    // A letter typed in the list becomes the card filter; Enter selects.
    s.modal.then([](QWidget* window) {
        auto* sch = static_cast<SchConvertArea*>(window);
        QCOMPARE(sch->Grid()->rowCount(), 1);
        QCOMPARE(sch->Grid()->cellText(QStringLiteral("ToDate")),
                 QDate::currentDate().addDays(-3).toString(QStringLiteral("dd-MM-yyyy")));
        QTest::keyClick(sch->TxtPrevAreaCode()->T(), Qt::Key_Down);
        QVERIFY(sch->Grid()->hasFocus());
        QTest::keyClicks(sch->Grid(), QStringLiteral("4"));
        QCOMPARE(sch->TxtPrevCardNo()->Text(), QStringLiteral("4"));
        QCOMPARE(sch->Grid()->rowCount(), 1);
        QTest::keyClick(sch->Grid(), Qt::Key_Return);
    });
    search.showModal(&w);
    QCOMPARE(search.ParaOutPrevAreaCode, QStringLiteral("K12"));
    QCOMPARE(search.ParaOutPrevCardNo, QStringLiteral("45"));
}

void TstConvertArea::openerShowsOneWindow() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    QVERIFY(dealdesk::Forms::availableOpeners().contains(QStringLiteral("ConvertAreaForm")));
    auto windows = [] {
        QList<FrmConvertArea*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<FrmConvertArea*>(w); f && f->isVisible())
                out << f;
        }
        return out;
    };
    dealdesk::Forms forms;
    forms.ConvertAreaForm();
    forms.ConvertAreaForm();
    QCOMPARE(windows().size(), 1);
    QPointer<FrmConvertArea> first = windows().first();
    QCOMPARE(first->GetMode(), core::Mode::New);
    QVERIFY(first->isActiveWindow() || QTest::qWaitForWindowActive(first));
    first->BtnClose_Click();
    QTRY_VERIFY(first.isNull());
    forms.ConvertAreaForm();
    QCOMPARE(windows().size(), 1);
    windows().first()->BtnClose_Click();
}

QTEST_MAIN(TstConvertArea)
void TstConvertArea::captionsSpelledRight() {
    FIXTURE_BACKEND(backend);
    if (backend != db::Backend::Sqlite)
        QSKIP("the captions do not depend on the database");
    Session s(backend);
    FrmConvertArea& w = s.open();
    QStringList shown;
    for (const QLabel* l : w.findChildren<QLabel*>())
        shown << urdu::toUnicode(l->text());
    const QStringList expected = {
        QStringLiteral("پرانا علاقہ"), QStringLiteral("پرانا کارڈ"), QStringLiteral("نام"),
        QStringLiteral("کل رقم"),      QStringLiteral("وصول شدہ"),   QStringLiteral("نیا علاقہ"),
        QStringLiteral("نیا کارڈ"),    QStringLiteral("باقی رقم"),   QStringLiteral("تاریخ"),
    };
    for (const QString& caption : expected)
        QVERIFY2(shown.contains(caption), qPrintable(caption));
}

#include "tst_convertarea.moc"
