// The field staff salary window, its search and its pay statement, on both
// backends, driven through keys and clicks.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/report/RptReportViewer.h"
#include "core/search/SchPrint.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "entry/pay/FrmSalary.h"
#include "entry/pay/SchSalary.h"
#include "report/PrintTarget.h"
#include "report/Report.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using dealdesk::FrmSalary;
using dealdesk::SchSalary;

namespace {

const QString Key = QStringLiteral("MniSalary");

QDate thisMonth() {
    const QDate t = QDate::currentDate();
    return QDate(t.year(), t.month(), 1);
}

// The fourteen amounts of a saved pay, in the order Save writes them.
const QStringList AmountColumns = {
    QStringLiteral("BasicSalary"), QStringLiteral("SaleComm"),   QStringLiteral("SalePrize"),
    QStringLiteral("OrderComm"),   QStringLiteral("OrderPrize"), QStringLiteral("RecComm"),
    QStringLiteral("RecPrize"),    QStringLiteral("SupplyComm"), QStringLiteral("GPFund"),
    QStringLiteral("KFFund"),      QStringLiteral("RecLoan"),    QStringLiteral("Other"),
    QStringLiteral("Advance"),     QStringLiteral("Less")};

void insertSalary(db::Connection& c, const QString& staff, const QDate& month,
                  const QList<double>& amounts) {
    QStringList marks;
    db::Params params{staff, month};
    for (double a : amounts) {
        marks << QStringLiteral("?");
        params << a;
    }
    c.execute(QStringLiteral("INSERT INTO Salaries (StaffID, SalaryMonth, %1) VALUES (?, ?, %2)")
                  .arg(AmountColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              params);
}

QList<double> savedAmounts(db::Connection& c, const QString& staff, const QDate& month) {
    db::Recordset rs =
        c.execute(QStringLiteral("SELECT * FROM Salaries WHERE StaffID = ? AND SalaryMonth = ?"),
                  {staff, month});
    QList<double> out;
    if (rs.eof())
        return out;
    for (const QString& col : AmountColumns) {
        if (rs.isNull(col))
            out << -1; // never stored: an empty box is 0
        else
            out << rs.number(col);
    }
    return out;
}

// The boxes of the window that hold any text, by name.
QStringList filledBoxes(const QWidget& w) {
    QStringList out;
    for (const inkfield::TextBoxBase* box : w.findChildren<inkfield::TextBoxBase*>())
        if (!box->Text().isEmpty())
            out << box->objectName();
    return out;
}

struct Session : fixtures::WindowDriver<FrmSalary> {
    explicit Session(db::Backend backend, bool modify = true, bool viewOnly = false)
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [modify](rights::ScriptedRights& r) {
                           if (modify)
                               r.modifyKeys = {Key};
                           r.deleteKeys = {Key};
                       }) {
        core::Declarations::StoreServerFlag(viewOnly);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir.filePath(QStringLiteral("settings")));
        QSettings().setValue(QLatin1String(report::PrintTarget::PdfFolderKey), prints());
    }

    FrmSalary& open() {
        WindowDriver::open();
        if (!QTest::qWaitFor([this] { return focusedControl() == window->TxtStaffID; }))
            qWarning("the staff code did not get the focus");
        return *window;
    }

    // Types a staff code and leaves the box, as a user does.
    void typeStaff(const QString& code) {
        focusTo(window->TxtStaffID);
        type(code);
        enter();
    }
    void typeInto(inkfield::Txt* box, const QString& text) {
        focusTo(box);
        type(text);
    }

    QString prints() const { return dir.filePath(QStringLiteral("prints")); }
    int printCount() const {
        return int(QDir(prints()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }

    QTemporaryDir dir;
};

// A search script picking the pay of a staff code in the listed months.
ui::ScriptedModal::Script pickPay(const QString& staff) {
    return [staff](QWidget* window) {
        auto* search = qobject_cast<SchSalary*>(window);
        QVERIFY2(search, "the salary search was expected");
        search->TxtID()->SetText(staff);
        search->Select();
    };
}

// The copies window answered with one option (0: closed without a choice).
ui::ScriptedModal::Script copies(int option) {
    return [option](QWidget* window) {
        auto* print = qobject_cast<core::SchPrint*>(window);
        QVERIFY2(print, "the copies window was expected");
        QVERIFY(!print->Option2()->isVisibleTo(print));
        QVERIFY(!print->Option3()->isVisibleTo(print));
        QCOMPARE(print->ParaOutPrint, QStringLiteral("1")); // the preset
        if (option == 4)
            print->Option4_Click();
        if (option == 0)
            print->Close();
        else
            print->Select();
    };
}

} // namespace

class TstFrmSalary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().done(0); }

    void typeSaveOpenChangeRemove();
    void changeWithoutModifyRight();
    void changedMeanwhile();
    void alreadySavedMonth();
    void loanRecovery_data();
    void loanRecovery();
    void totalsFollowEveryChange_data();
    void totalsFollowEveryChange();
    void unknownCodeOpensStaffSearch();
    void calculateWritesAllOrNothing();
    void secondUserSavingSameMonth();
    void openOfRemovedPay();
    void printCopies_data();
    void printCopies();
    void saveAnsweredYesPrints();
    void viewOnlyWritesNothing();
    void searchTotal();
    void searchFilters_data();
    void searchFilters();
};

void TstFrmSalary::typeSaveOpenChangeRemove() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    FrmSalary& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Salary"));
    QCOMPARE(w.DtpMonth->Value(), thisMonth());
    QCOMPARE(w.GetMode(), core::Mode::New);

    s.typeStaff(QStringLiteral("d01"));
    QCOMPARE(w.TxtStaffName->Text(), fixtures::glyphs("\xC7\xD3\xE1\xE3 aB"));
    QCOMPARE(w.TxtDesignation->Text(), QStringLiteral("Driver"));
    QCOMPARE(w.TxtPay->Text(), QStringLiteral("15000"));
    QCOMPARE(w.TxtGPFound->Text(), QStringLiteral("500"));
    QCOMPARE(w.TxtKFFound->Text(), QStringLiteral("250"));
    QCOMPARE(w.LblAdvance->text(), QStringLiteral("0"));
    QVERIFY(w.TxtRecoveryLoan->Text().isEmpty());
    QCOMPARE(w.TxtRemaining->Text(), QStringLiteral("14250"));
    QCOMPARE(w.GetMode(), core::Mode::Changed); // the code was typed

    s.typeInto(w.TxtOthers, QStringLiteral("120"));
    s.typeInto(w.TxtLess, QStringLiteral("20"));
    s.boxes.answer(ui::MsgAnswer::No); // no print
    s.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to print this Salary"));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(filledBoxes(w), QStringList());
    // Every amount stored, an empty box as 0.
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()),
             (QList<double>{15000, 0, 0, 0, 0, 0, 0, 0, 500, 250, 0, 120, 0, 20}));

    s.modal.then(pickPay(QStringLiteral("D01")));
    s.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    QCOMPARE(w.TxtStaffID->Text().toUpper(), QStringLiteral("D01"));
    QCOMPARE(w.DtpMonth->Value(), thisMonth());
    QCOMPARE(w.TxtOthers->Text(), QStringLiteral("120"));
    QCOMPARE(w.TxtSaleCommission->Text(), QStringLiteral("0"));
    QCOMPARE(w.TxtRemaining->Text(), QStringLiteral("14350"));
    QVERIFY(!core::controlEnabled(w.TxtStaffID));
    QVERIFY(w.BtnDelete->isEnabled());

    // A change of the opened pay, with the modify right.
    s.typeInto(w.TxtLess, QStringLiteral("5"));
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    QCOMPARE(w.TxtLess->Text(), QStringLiteral("5")); // the box's text was selected
    s.boxes.answer(ui::MsgAnswer::No);
    s.click(w.BtnSave);
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).at(13), 5.0);
    QCOMPARE(filledBoxes(w), QStringList()); // the loan box held "0" too

    s.modal.then(pickPay(QStringLiteral("D01")));
    s.click(w.BtnOpen);
    s.boxes.answer(ui::MsgAnswer::No);
    s.click(w.BtnDelete);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to remove this record?"));
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).size(), 14);
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    s.boxes.answer(ui::MsgAnswer::Yes);
    s.click(w.BtnDelete);
    QVERIFY(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).isEmpty());
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(filledBoxes(w), QStringList());

    s.typeStaff(QStringLiteral("d01"));
    s.typeInto(w.TxtRecoveryLoan, QStringLiteral("120"));
    s.key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(filledBoxes(w), QStringList());
    QVERIFY(s.boxes.unexpected().isEmpty());
}

void TstFrmSalary::changeWithoutModifyRight() {
    FIXTURE_BACKEND(backend);
    Session s(backend, false);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {15000, 0, 0, 0, 0, 0, 0, 0, 500, 250, 0, 100, 0, 0});
    FrmSalary& w = s.open();
    s.modal.then(pickPay(QStringLiteral("D01")));
    s.click(w.BtnOpen);
    s.typeInto(w.TxtOthers, QStringLiteral("9"));
    s.click(w.BtnSave);
    QCOMPARE(s.boxes.last().text, QStringLiteral("You are not authorized to modify a record"));
    QCOMPARE(s.boxes.last().title, QStringLiteral("Error"));
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    QCOMPARE(w.TxtOthers->Text(), QStringLiteral("9"));
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).at(11), 100.0);
    QVERIFY(!s.conn().inTransaction());
    // Closing with the change not saved asks, No being the default.
    s.boxes.answer(ui::MsgAnswer::No);
    s.key(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to close without save?"));
    QCOMPARE(s.boxes.last().defaultButton, 2);
    QVERIFY(w.isVisible());
}

void TstFrmSalary::changedMeanwhile() {
    // Another window saved the opened pay after it was opened: this one's
    // figures do not overwrite it.
    FIXTURE_BACKEND(backend);
    Session s(backend);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {15000, 0, 0, 0, 0, 0, 0, 0, 500, 250, 0, 100, 0, 0});
    FrmSalary& w = s.open();
    s.modal.then(pickPay(QStringLiteral("D01")));
    s.click(w.BtnOpen);
    s.conn().execute(QStringLiteral("UPDATE Salaries SET Less = 75"));
    s.typeInto(w.TxtOthers, QStringLiteral("9"));
    s.click(w.BtnSave);
    QVERIFY(s.boxes.last().text.startsWith(QStringLiteral("This record has been changed")));
    const QList<double> saved = savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth());
    QCOMPARE(saved.at(11), 100.0);
    QCOMPARE(saved.at(13), 75.0);
    QCOMPARE(w.GetMode(), core::Mode::Changed);
}

void TstFrmSalary::alreadySavedMonth() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    FrmSalary& w = s.open();
    s.typeStaff(QStringLiteral("D01"));
    QCOMPARE(s.boxes.shown().size(), 1);
    QCOMPARE(s.boxes.last().text, QStringLiteral("Sarlary Already Exists"));
    QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
    QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
    QCOMPARE(w.TxtPay->Text(), QStringLiteral("15000")); // the staff record's figures
    // Passing through the looked-up code asks nothing again.
    s.focusTo(w.TxtStaffID);
    s.enter();
    QCOMPARE(s.boxes.shown().size(), 1);
}

void TstFrmSalary::loanRecovery_data() {
    QTest::addColumn<QVariant>("staffAdvance"); // Staff.Advance, null for none
    QTest::addColumn<double>("cheques");
    QTest::addColumn<double>("recovered"); // loan recovered by earlier pays
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("advance above what is owed") << QVariant(500.0) << 300.0 << 0.0 << "300"
                                                << "300";
    QTest::newRow("advance below") << QVariant(200.0) << 300.0 << 0.0 << "300"
                                   << "200";
    QTest::newRow("no advance set") << QVariant() << 300.0 << 0.0 << "300"
                                    << "0";
    QTest::newRow("nothing owed") << QVariant(200.0) << 300.0 << 300.0 << "0"
                                  << "";
    QTest::newRow("no cheque") << QVariant(200.0) << 0.0 << 0.0 << "0"
                               << "";
}

void TstFrmSalary::loanRecovery() {
    FIXTURE_BACKEND(backend);
    QFETCH(QVariant, staffAdvance);
    QFETCH(double, cheques);
    QFETCH(double, recovered);
    QFETCH(QString, label);
    QFETCH(QString, box);
    Session s(backend);
    s.conn().execute(
        QStringLiteral("UPDATE Staff SET Advance = ? WHERE StaffID = 'W01'"),
        {staffAdvance.isNull() ? QVariant(QMetaType(QMetaType::Double)) : staffAdvance});
    if (cheques > 0)
        s.conn().execute(QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount, "
                                        "BranchCode) VALUES ('W01', ?, ?, 1)"),
                         {QDate(2024, 1, 5), cheques});
    if (recovered > 0)
        insertSalary(s.conn(), QStringLiteral("W01"), QDate(2024, 2, 1),
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, recovered, 0, 0, 0});
    FrmSalary& w = s.open();
    s.typeStaff(QStringLiteral("W01"));
    QCOMPARE(w.LblAdvance->text(), label);
    QCOMPARE(w.TxtRecoveryLoan->Text(), box);
}

void TstFrmSalary::totalsFollowEveryChange_data() {
    QTest::addColumn<QString>("advance");
    QTest::addColumn<QString>("less");
    QTest::addColumn<QString>("others");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("net");
    // Basic 15000, funds 500 and 250 from the staff record; sale commission
    // 750.5 shown as Calculate left it.
    QTest::newRow("pay alone") << ""
                               << ""
                               << ""
                               << ""
                               << "15750.5"
                               << "15000.5";
    QTest::newRow("every box") << "1500"
                               << "200"
                               << "100"
                               << "300"
                               << "14150.5"
                               << "13100.5";
    QTest::newRow("text after the number") << "12ab"
                                           << ""
                                           << ""
                                           << ""
                                           << "15738.5"
                                           << "14988.5";
}

void TstFrmSalary::totalsFollowEveryChange() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, advance);
    QFETCH(QString, less);
    QFETCH(QString, others);
    QFETCH(QString, loan);
    QFETCH(QString, total);
    QFETCH(QString, net);
    Session s(backend);
    FrmSalary& w = s.open();
    w.TxtSaleCommission->SetText(QStringLiteral("750.5")); // as Calculate left it
    s.typeStaff(QStringLiteral("D01"));
    // Each is typed or written into its box: either brings the totals up to date.
    w.TxtAdvance->SetText(advance);
    s.typeInto(w.TxtLess, less);
    s.typeInto(w.TxtOthers, others);
    w.TxtRecoveryLoan->SetText(loan);
    QCOMPARE(w.TxtTotal->Text(), total);
    QCOMPARE(w.TxtRemaining->Text(), net);
}

void TstFrmSalary::unknownCodeOpensStaffSearch() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    FrmSalary& w = s.open();
    // A mechanic is paid elsewhere: not found, the search opens.
    s.modal.then(fixtures::cancel());
    s.typeStaff(QStringLiteral("MC1"));
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    QVERIFY(w.TxtStaffName->Text().isEmpty());
    QCOMPARE(s.focusedControl(), w.TxtStaffID);
    // Chosen in the search on a fresh entry: nothing typed, Save stays off.
    s.click(w.BtnClear);
    s.modal.then(fixtures::choose(QStringLiteral("W01")));
    s.key(Qt::Key_F1);
    QCOMPARE(w.TxtStaffID->Text(), QStringLiteral("W01"));
    QCOMPARE(s.focusedControl(), w.DtpMonth);
    QCOMPARE(w.GetMode(), core::Mode::New);
    QVERIFY(!w.BtnSave->isEnabled());
}

void TstFrmSalary::calculateWritesAllOrNothing() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    db::Connection& c = s.conn();
    const QDate day = thisMonth().addDays(2);
    c.execute(QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, Sale, "
                             "SaleDate, DriverID, TotalAmount) VALUES ('K12 1', 'K12', 1, ?, "
                             "'D01', 1000)"),
              {day});
    c.execute(QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                             "VALUES ('K12 1', '101', 3)"));
    c.execute(
        QStringLiteral("INSERT INTO SaleCommission (ProductID, Driver) VALUES ('101', 12.5)"));
    c.execute(QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount) VALUES ('D01', ?, "
                             "400)"),
              {day});
    FrmSalary& w = s.open();
    s.modal.then(fixtures::choose(QStringLiteral("D01")));
    s.click(w.BtnArea);
    QCOMPARE(w.GetMode(), core::Mode::New);
    s.key(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(w.TxtSaleCommission->Text(), QStringLiteral("37.5"));
    QVERIFY(w.TxtSalePrize->Text().isEmpty());
    QCOMPARE(w.TxtAdvance->Text(), QStringLiteral("400"));
    QCOMPARE(w.LblTotalCards->text(), QStringLiteral("0"));
    QCOMPARE(w.TxtTotal->Text(), QStringLiteral("14637.5"));
    QCOMPARE(w.GetMode(), core::Mode::Changed);

    // A rate left empty: the user is told and the boxes keep what they showed.
    c.execute(QStringLiteral("UPDATE SaleCommission SET Driver = NULL"));
    c.execute(QStringLiteral("UPDATE cheque SET amount = 900"));
    s.click(w.BtnGenerate);
    QCOMPARE(s.boxes.last().title, QStringLiteral("Error occured"));
    QVERIFY(s.boxes.last().text.contains(QStringLiteral("SaleCommission")));
    QVERIFY(s.boxes.last().text.contains(QStringLiteral("101")));
    QCOMPARE(w.TxtSaleCommission->Text(), QStringLiteral("37.5"));
    QCOMPARE(w.TxtAdvance->Text(), QStringLiteral("400"));
}

void TstFrmSalary::secondUserSavingSameMonth() {
    // The key takes one pay per staff member and month: a second insert is
    // refused whole, and a second window saving the same month finds the
    // first one's row, which only the modify right may change.
    FIXTURE_BACKEND(backend);
    Session s(backend, false);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    try {
        insertSalary(s.conn(), QStringLiteral("d01"), thisMonth(),
                     {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        QFAIL("a second pay for the month was stored");
    } catch (const db::Error& e) {
        QVERIFY(e.isKeyViolation());
    }
    s.conn().execute(QStringLiteral("DELETE FROM Salaries"));

    FrmSalary& first = s.open();
    s.typeStaff(QStringLiteral("D01"));
    s.typeInto(first.TxtOthers, QStringLiteral("1"));
    FrmSalary second;
    s.drive(&second);
    s.typeStaff(QStringLiteral("D01"));
    s.typeInto(second.TxtOthers, QStringLiteral("2"));
    s.boxes.answer(ui::MsgAnswer::No);
    s.click(second.BtnSave);
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).at(11), 2.0);

    s.drive(&first);
    s.click(first.BtnSave);
    QCOMPARE(s.boxes.last().text, QStringLiteral("You are not authorized to modify a record"));
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).at(11), 2.0);
    QCOMPARE(s.conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Salaries")).toInt(), 1);
}

void TstFrmSalary::openOfRemovedPay() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {15000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    insertSalary(s.conn(), QStringLiteral("W01"), thisMonth(),
                 {9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    FrmSalary& w = s.open();
    s.modal.then(pickPay(QStringLiteral("D01")));
    s.click(w.BtnOpen);
    QCOMPARE(w.TxtPay->Text(), QStringLiteral("15000"));
    // Another window removes W01's pay while it is listed.
    s.modal.then([&s](QWidget* window) {
        auto* search = qobject_cast<SchSalary*>(window);
        QVERIFY(search);
        search->TxtID()->SetText(QStringLiteral("W01"));
        QCOMPARE(search->Grid()->rowCount(), 1);
        s.conn().execute(QStringLiteral("DELETE FROM Salaries WHERE StaffID = 'W01'"));
        search->Select();
    });
    s.click(w.BtnOpen);
    QCOMPARE(s.boxes.shown().size(), 1);
    QCOMPARE(w.GetMode(), core::Mode::New);
    QVERIFY(w.TxtPay->Text().isEmpty()); // nothing of D01's pay under W01
    QVERIFY(w.TxtStaffName->Text().isEmpty());
}

void TstFrmSalary::printCopies_data() {
    QTest::addColumn<int>("option"); // 1 one copy, 4 all copies, 0 closed
    QTest::addColumn<int>("prints");
    QTest::addColumn<QString>("lastCopy");
    QTest::newRow("one copy") << 1 << 1 << "1";
    QTest::newRow("all copies") << 4 << 2 << "2";
    QTest::newRow("closed") << 0 << 0 << "";
}

void TstFrmSalary::printCopies() {
    FIXTURE_BACKEND(backend);
    QFETCH(int, option);
    QFETCH(int, prints);
    QFETCH(QString, lastCopy);
    Session s(backend);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {15000, 0, 0, 0, 0, 0, 0, 0, 500, 250, 0, 120, 0, 20});
    FrmSalary& w = s.open();
    s.modal.then(pickPay(QStringLiteral("D01")));
    s.click(w.BtnOpen);
    s.modal.then(copies(option));
    s.key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(s.printCount(), prints);
    auto report = core::RptReportViewer::shared().Report();
    QCOMPARE(report->parameterField(1).value.toString(), lastCopy);
    QCOMPARE(report->printerSelection().port, QStringLiteral("LPT1"));
    if (prints > 0) {
        const report::RenderedDocument doc = report->render();
        QCOMPARE(doc.allTexts(QStringLiteral("FldStaffID")), QStringList{QStringLiteral("D01")});
        QCOMPARE(doc.allTexts(QStringLiteral("FldOther")), QStringList{QStringLiteral("120.00")});
    }
    QVERIFY(!core::RptReportViewer::shared().isVisible()); // straight to the printer
}

void TstFrmSalary::saveAnsweredYesPrints() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    FrmSalary& w = s.open();
    s.typeStaff(QStringLiteral("D01"));
    s.typeInto(w.TxtOthers, QStringLiteral("120"));
    s.boxes.answer(ui::MsgAnswer::Yes);
    s.modal.then(copies(1));
    s.click(w.BtnSave);
    QCOMPARE(s.printCount(), 1);
    const report::RenderedDocument doc = core::RptReportViewer::shared().Report()->render();
    QCOMPARE(doc.allTexts(QStringLiteral("FldOther")), QStringList{QStringLiteral("120.00")});
    QCOMPARE(w.GetMode(), core::Mode::New);
}

void TstFrmSalary::viewOnlyWritesNothing() {
    FIXTURE_BACKEND(backend);
    Session s(backend, true, true);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {15000, 0, 0, 0, 0, 0, 0, 0, 500, 250, 0, 120, 0, 20});
    FrmSalary& w = s.open();
    QVERIFY(!w.BtnSave->isVisible());
    QVERIFY(!w.BtnDelete->isVisible());
    s.modal.then(pickPay(QStringLiteral("D01")));
    s.click(w.BtnOpen);
    s.typeInto(w.TxtOthers, QStringLiteral("1"));
    w.BtnSave_Click();
    s.key(Qt::Key_R, Qt::ControlModifier);
    w.BtnDelete_Click();
    QCOMPARE(savedAmounts(s.conn(), QStringLiteral("D01"), thisMonth()).at(11), 120.0);
    QVERIFY(s.boxes.shown().isEmpty());
}

void TstFrmSalary::searchTotal() {
    // 10000 basic, 2000 commission, 500 added, less 200 and 100 of funds,
    // 300 of loan and 50 deducted: 11850, whatever the advance.
    FIXTURE_BACKEND(backend);
    Session s(backend);
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(),
                 {10000, 2000, 0, 0, 0, 0, 0, 0, 200, 100, 300, 500, 1000, 50});
    // Outside the listed months, and a pay of someone not in Staff.
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth().addMonths(-3),
                 {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    insertSalary(s.conn(), QStringLiteral("X99"), thisMonth(),
                 {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    FrmSalary& w = s.open();
    QStringList totals;
    s.modal.then([&totals](QWidget* window) {
        auto* search = qobject_cast<SchSalary*>(window);
        QVERIFY(search);
        ui::LineGrid* grid = search->Grid();
        const int col = grid->columnIndex(QStringLiteral("Total"));
        for (int r = 0; r < grid->rowCount(); ++r)
            totals << grid->model()->index(r, col).data().toString();
        search->Close();
    });
    s.click(w.BtnOpen);
    QCOMPARE(totals, QStringList{QStringLiteral("11850")});
    QCOMPARE(w.GetMode(), core::Mode::New);
}

void TstFrmSalary::searchFilters_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("name"); // glyph codes
    QTest::addColumn<int>("toMonths");    // DtpTo moved by months
    QTest::addColumn<QString>("listed");
    QTest::newRow("as opened") << "" << QByteArray() << 0 << "D01 D02";
    QTest::newRow("code of other case, blanks") << " d02 " << QByteArray() << 0 << "D02";
    QTest::newRow("code is no prefix") << "D0" << QByteArray() << 0 << "";
    QTest::newRow("blank name") << "" << QByteArray("   ") << 0 << "D01 D02";
    QTest::newRow("name part") << "" << QByteArray("\xDA\xE1") << 0 << "D02";
    QTest::newRow("range ends before it starts") << "" << QByteArray() << -3 << "";
}

void TstFrmSalary::searchFilters() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, id);
    QFETCH(QByteArray, name);
    QFETCH(int, toMonths);
    QFETCH(QString, listed);
    Session s(backend);
    const QList<double> pay{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    insertSalary(s.conn(), QStringLiteral("D01"), thisMonth(), pay);
    insertSalary(s.conn(), QStringLiteral("D02"), thisMonth(), pay);
    // Before the month 30 days back: not listed at first.
    insertSalary(s.conn(), QStringLiteral("AM1"), thisMonth().addMonths(-3), pay);
    FrmSalary& w = s.open();
    QStringList shown;
    s.modal.then([&](QWidget* window) {
        auto* search = qobject_cast<SchSalary*>(window);
        QVERIFY(search);
        const QDate back = QDate::currentDate().addDays(-30);
        QCOMPARE(search->DtpFrom()->Value(), QDate(back.year(), back.month(), 1));
        QCOMPARE(search->DtpTo()->Value(), thisMonth());
        search->TxtID()->SetText(id);
        search->TxtName()->SetText(QString::fromLatin1(name));
        if (toMonths)
            search->DtpTo()->setValue(thisMonth().addMonths(toMonths));
        ui::LineGrid* grid = search->Grid();
        const int col = grid->columnIndex(QStringLiteral("ID"));
        for (int r = 0; r < grid->rowCount(); ++r)
            shown << grid->model()->index(r, col).data().toString();
        search->Close();
    });
    s.click(w.BtnOpen);
    shown.sort();
    QCOMPARE(shown.join(u' '), listed);
}

QTEST_MAIN(TstFrmSalary)
#include "tst_frmsalary.moc"
