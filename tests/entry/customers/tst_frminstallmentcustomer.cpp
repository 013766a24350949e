#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/state/Declarations.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "tests/fixtures/WindowDriver.h"

#include "core/search/SchInsCustomer.h"
#include "core/search/SchStaff.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using dealdesk::FrmInstallmentCustomer;
using Driver = fixtures::WindowDriver<FrmInstallmentCustomer>;
using fixtures::MasterData;

namespace {

// Where --screenshots asked the page pictures to go; empty: no pictures.
QString screenshotDir;

QString staffName(db::Connection& conn, const QString& id) {
    return conn.scalar(QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ?"), {id}).toString();
}

void addFranchiseManager(db::Connection& conn) {
    conn.execute(
        QStringLiteral(
            "INSERT INTO Staff (StaffID, Name, BranchCode, FieldWorker, Machenic, Frenchiser) "
            "VALUES ('6210', ?, 1, 1, 0, 0)"),
        {fixtures::glyphs("\xDD\xD1\xE4")});
}

} // namespace

// The installment customer window as a user drives it: opening, the pages
// and keys, the code boxes of the first page with their searches, clearing,
// opening a saved account and closing.
class TstFrmInstallmentCustomer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }

    void opensAsANewEntry() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Installment Customer"));
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.CurrentPage(), 0);
        QVERIFY(w.Pic[0]->isVisible() && !w.Pic[1]->isVisible());
        QTRY_COMPARE(w.focus().activeControl(), w.TxtAreaCode);
        QVERIFY(w.BtnOpen->isEnabled() && w.BtnClear->isEnabled());
        QVERIFY(!w.BtnSave->isEnabled() && !w.BtnDelete->isEnabled());
        QVERIFY(!w.BtnMoveBackward->isVisible() && w.BtnMoveForward->isVisible());
        QCOMPARE(w.DtpSaleDate->Value(), QDate::currentDate());
        QCOMPARE(w.DtpChangeDate->Value(), QDate(1950, 1, 1));
        QVERIFY(w.OptSale->isChecked());
        QCOMPARE(w.Grid->rowCount(), 1);
        QCOMPARE(w.Grid->cellText(QStringLiteral("ID")), QStringLiteral(" "));
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void viewOnlyHidesSaveAndRemove() {
        Driver s;
        core::Declarations::StoreServerFlag(true);
        FrmInstallmentCustomer& w = s.open();
        QVERIFY(!w.BtnSave->isVisible() && !w.BtnDelete->isVisible());
        s.type(QStringLiteral("1"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.key(Qt::Key_S, Qt::ControlModifier); // nothing to press
        QCOMPARE(s.conn().scalar(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")).toInt(),
                 0);
        // Closing unsaved typing still asks.
        s.boxes.answer(ui::MsgAnswer::No);
        QVERIFY(!w.close());
        QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to close without save?"));
    }

    void typingMarksTheEntryChanged() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.modal.then(fixtures::cancel()); // the empty area opens its search
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtAreaCode);
        QCOMPARE(w.GetMode(), core::Mode::New);
        s.type(QStringLiteral("4"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QVERIFY(w.BtnSave->isEnabled());
        QVERIFY(!w.BtnOpen->isEnabled() && !w.BtnDelete->isEnabled());
        // Choosing a kind or a date does not.
        Driver s2;
        FrmInstallmentCustomer& w2 = s2.open();
        w2.OptOrder->setChecked(true);
        w2.DtpDOB->setValue(QDate(1990, 5, 1));
        QCOMPARE(w2.GetMode(), core::Mode::New);
    }

    void pageKeys() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 0);
        s.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 1);
        QTRY_COMPARE(w.focus().activeControl(), w.TxtCity);
        s.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 2);
        QTRY_COMPARE(w.focus().activeControl(), w.TxtProductID);
        s.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 3);
        QTRY_COMPARE(w.focus().activeControl(), w.TxtGName);
        QVERIFY(!w.BtnMoveForward->isVisible() && w.BtnMoveBackward->isVisible());
        s.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 3);
        w.BtnMoveBackward->click();
        QCOMPARE(w.CurrentPage(), 2);
        // Only Ctrl alone counts.
        s.key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.CurrentPage(), 2);
        s.key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 1);
    }

    // Leaving a code box: an empty box passes or opens its search; a code
    // not found opens it; what the search gives decides where the focus is.
    void leavingACodeBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // "-" no search expected, "" cancelled
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nameOf"); // staff ID whose name shows; "" none
        QTest::addColumn<bool>("stays");

        QTest::newRow("area empty, cancelled") << "TxtAreaCode"
                                               << ""
                                               << ""
                                               << ""
                                               << "" << true;
        QTest::newRow("area unknown, chosen") << "TxtAreaCode"
                                              << "Q9"
                                              << "K13"
                                              << "K13"
                                              << "" << false;
        QTest::newRow("sector empty passes") << "TxtSectorID"
                                             << ""
                                             << "-"
                                             << ""
                                             << "" << false;
        QTest::newRow("sector by its leading number") << "TxtSectorID"
                                                      << "2abc"
                                                      << "-"
                                                      << "2abc"
                                                      << "" << false;
        QTest::newRow("sector unknown empties, cancelled") << "TxtSectorID"
                                                           << "9"
                                                           << ""
                                                           << ""
                                                           << "" << true;
        QTest::newRow("franchiser empty passes") << "TxtFrenchiserCode"
                                                 << ""
                                                 << "-"
                                                 << ""
                                                 << "" << false;
        QTest::newRow("area manager empty opens search") << "TxtAMCode"
                                                         << ""
                                                         << "AM2"
                                                         << "AM2"
                                                         << "AM2" << false;
        QTest::newRow("area manager not a field worker") << "TxtAMCode"
                                                         << "CM1"
                                                         << ""
                                                         << "CM1"
                                                         << "" << true;
        QTest::newRow("secretary typed") << "TxtSAMCode"
                                         << "sam2"
                                         << "-"
                                         << "sam2"
                                         << "SAM2" << false;
        QTest::newRow("checking manager empty passes") << "TxtCMCode"
                                                       << ""
                                                       << "-"
                                                       << ""
                                                       << "" << false;
        QTest::newRow("checking manager of blanks is looked up") << "TxtCMCode"
                                                                 << "  "
                                                                 << ""
                                                                 << "  "
                                                                 << "" << true;
        QTest::newRow("checking manager not a mechanic") << "TxtCMCode"
                                                         << "MC1"
                                                         << "CM1"
                                                         << "CM1"
                                                         << "CM1" << false;
        QTest::newRow("receiving empty passes") << "TxtReceivingCode"
                                                << ""
                                                << "-"
                                                << ""
                                                << "" << false;
        QTest::newRow("receiving any staff") << "TxtReceivingCode"
                                             << "MC1"
                                             << "-"
                                             << "MC1"
                                             << "MC1" << false;
        QTest::newRow("driver unknown leaves even when cancelled") << "TxtDriverCode"
                                                                   << "X7"
                                                                   << ""
                                                                   << "X7"
                                                                   << "" << false;
    }
    void leavingACodeBox() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, code);
        QFETCH(QString, nameOf);
        QFETCH(bool, stays);
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        auto* codeBox = w.findChild<inkfield::Txt*>(box);
        QVERIFY(codeBox);
        if (box != QStringLiteral("TxtAreaCode")) {
            // The area first, so the boxes after it are reached.
            s.type(QStringLiteral("K12"));
            s.enter();
        }
        s.focusTo(codeBox);
        QCOMPARE(w.focus().activeControl(), codeBox);
        codeBox->SetText(QString()); // the area's default managers out of the way
        s.type(typed);
        if (chosen == QStringLiteral("-"))
            ;
        else if (chosen.isEmpty())
            s.modal.then(fixtures::cancel());
        else
            s.modal.then(fixtures::choose(chosen));
        const int shownBefore = s.modal.shownCount();
        s.enter();
        QCOMPARE(s.modal.shownCount() - shownBefore, chosen == QStringLiteral("-") ? 0 : 1);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(codeBox->Text(), code);
        QCOMPARE(w.focus().activeControl() == codeBox, stays);
        const QString shownName =
            w.findChild<inkfield::UTxt*>(
                 box == QStringLiteral("TxtAreaCode")        ? QStringLiteral("TxtAreaName")
                 : box == QStringLiteral("TxtSectorID")      ? QStringLiteral("TxtSectorName")
                 : box == QStringLiteral("TxtAMCode")        ? QStringLiteral("TxtAMStaffName")
                 : box == QStringLiteral("TxtSAMCode")       ? QStringLiteral("TxtSAMStaffName")
                 : box == QStringLiteral("TxtCMCode")        ? QStringLiteral("TxtCMStaffName")
                 : box == QStringLiteral("TxtReceivingCode") ? QStringLiteral("TxtReceivingName")
                 : box == QStringLiteral("TxtDriverCode")    ? QStringLiteral("TxtDriverName")
                                                             : QStringLiteral("TxtFrenchiserName"))
                ->Text();
        if (!nameOf.isEmpty())
            QCOMPARE(shownName, staffName(s.conn(), nameOf));
        else if (box == QStringLiteral("TxtAreaCode") && !code.isEmpty())
            QCOMPARE(shownName, MasterData::areaName(code));
        else if (box == QStringLiteral("TxtSectorID") && !code.isEmpty())
            QVERIFY(!shownName.isEmpty());
        else
            QCOMPARE(shownName, QString());
        if (box == QStringLiteral("TxtDriverCode")) {
            QVERIFY(!w.OptSmallVehicle->isEnabled() && !w.OptSmallVehicle->isChecked());
            QVERIFY(!w.OptLargeVehicle->isEnabled() && !w.OptLargeVehicle->isChecked());
        }
        // A staff code found switches to mode 2; a sector does not.
        const bool changed =
            !nameOf.isEmpty() || (box == QStringLiteral("TxtAreaCode") && !code.isEmpty());
        QCOMPARE(w.GetMode() == core::Mode::Changed,
                 changed || box != QStringLiteral("TxtAreaCode"));
    }

    void areaFillsDefaultManagersAndTheAccountNumber() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        w.TxtAMCode->SetText(QStringLiteral("AM2")); // typed before the area
        s.type(QStringLiteral("k12"));
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtSectorID);
        // Checked as typed, shown with a capital once left.
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
        QCOMPARE(w.TxtAreaName->Text(), MasterData::areaName(QStringLiteral("K12")));
        QCOMPARE(w.TxtAMCode->Text(), QStringLiteral("AM2")); // typed before: stays
        QCOMPARE(w.TxtSAMCode->Text(), QStringLiteral("SAM1"));
        QCOMPARE(w.TxtSAMStaffName->Text(), staffName(s.conn(), QStringLiteral("SAM1")));
        QCOMPARE(w.TxtInsCustomerID->Text(), QStringLiteral("k12 "));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        // Typing into the code drops the name shown.
        s.key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(w.focus().activeControl() == w.TxtAreaCode);
    }

    void f1AndTheButtonOpenTheSearch() {
        Driver s;
        addFranchiseManager(s.conn());
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.enter(); // sector: empty passes
        QCOMPARE(w.focus().activeControl(), w.TxtFrenchiserCode);
        s.modal.then([](QWidget* window) {
            auto* staff = qobject_cast<core::SchStaff*>(window);
            QVERIFY(staff);
            QCOMPARE(staff->ParaInStr.kind, core::StaffKind::Franchisers);
            fixtures::choose(QStringLiteral("FR1"))(window);
        });
        s.key(Qt::Key_F1);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(w.TxtFrenchiserCode->Text(), QStringLiteral("FR1"));
        QCOMPARE(w.TxtFrenchiserName->Text(), staffName(s.conn(), QStringLiteral("FR1")));
        // A franchiser's account is managed by 6210, whatever was there.
        QCOMPARE(w.TxtAMCode->Text(), QStringLiteral("6210"));
        QCOMPARE(w.TxtSAMCode->Text(), QStringLiteral("6210"));
        QCOMPARE(w.TxtSAMStaffName->Text(), staffName(s.conn(), QStringLiteral("6210")));
        QCOMPARE(w.focus().activeControl(), w.TxtAMCode);

        // The driver's button: found, the vehicle options open with the
        // small one chosen.
        s.modal.then(fixtures::choose(QStringLiteral("D02")));
        w.BtnDriver->click();
        s.settle();
        QCOMPARE(w.TxtDriverCode->Text(), QStringLiteral("D02"));
        QCOMPARE(w.TxtDriverName->Text(), staffName(s.conn(), QStringLiteral("D02")));
        QVERIFY(w.OptSmallVehicle->isEnabled() && w.OptSmallVehicle->isChecked());
        QTRY_COMPARE(w.focus().activeControl(), w.OptSmallVehicle);
        QCOMPARE(s.modal.unexpectedCount(), 0);

        // Nothing chosen: the focus goes back to the code box.
        s.modal.then(fixtures::cancel());
        w.BtnCM->click();
        s.settle();
        QCOMPARE(w.TxtCMCode->Text(), QString());
        QTRY_COMPARE(w.focus().activeControl(), w.TxtCMCode);
        QCOMPARE(s.modal.unexpectedCount(), 0);

        // F1 elsewhere opens nothing; Ctrl+F1 neither.
        s.focusTo(w.TxtNICNew);
        s.key(Qt::Key_F1);
        s.focusTo(w.TxtCMCode);
        s.key(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(s.modal.pendingScripts(), 0);
    }

    void franchiserWithoutTheFranchiseManagerSaysSoOnce() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        QCOMPARE(w.TxtAMCode->Text(), QStringLiteral("AM1"));
        s.focusTo(w.TxtFrenchiserCode);
        s.type(QStringLiteral("FR1"));
        s.enter();
        // Told once; the managers are left for the user to type, and no
        // search opens.
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
        QVERIFY(s.boxes.last().text.contains(QStringLiteral("6210")));
        QCOMPARE(s.modal.shownCount(), 0);
        QCOMPARE(w.TxtFrenchiserName->Text(), staffName(s.conn(), QStringLiteral("FR1")));
        for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
                 w.TxtAMCode, w.TxtAMStaffName, w.TxtSAMCode, w.TxtSAMStaffName})
            QCOMPARE(box->Text(), QString());
        QVERIFY(w.focus().activeControl() != w.TxtFrenchiserCode);
    }

    void clearKeepsTheBoxesTaggedNC() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.focusTo(w.TxtCMCode);
        s.type(QStringLiteral("CM1"));
        s.enter();
        s.focusTo(w.TxtNICNew);
        s.type(QStringLiteral("12345"));
        s.focusTo(w.TxtName);
        s.type(QStringLiteral("ali"));
        w.ShowPage(1);
        s.focusTo(w.TxtPromiseDate);
        s.type(QStringLiteral("10"));
        s.focusTo(w.TxtMonthlyInstallment);
        s.type(QStringLiteral("2500"));
        s.focusTo(w.TxtMobile);
        s.type(QStringLiteral("0300"));
        w.OptOrder->setChecked(true);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.CurrentPage(), 0);
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
        QCOMPARE(w.TxtAreaName->Text(), MasterData::areaName(QStringLiteral("K12")));
        QCOMPARE(w.TxtCMCode->Text(), QStringLiteral("CM1"));
        QVERIFY(!w.TxtCMStaffName->Text().isEmpty());
        QCOMPARE(w.TxtPromiseDate->Text(), QStringLiteral("10"));
        QCOMPARE(w.TxtMonthlyInstallment->Text(), QStringLiteral("2500"));
        for (inkfield::TextBoxBase* gone : std::initializer_list<inkfield::TextBoxBase*>{
                 w.TxtAMCode, w.TxtAMStaffName, w.TxtNICNew, w.TxtName, w.TxtMobile,
                 w.TxtInsCustomerID})
            QVERIFY2(gone->Text().isEmpty(), qPrintable(gone->objectName()));
        QVERIFY(w.OptOrder->isChecked()); // the options stay as they were
    }

    void secondAddressTakesTheFirst() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.focusTo(w.TxtPAddress);
        s.type(QStringLiteral("lahwr"));
        const QString address = w.TxtPAddress->Text();
        s.focusTo(w.TxtTAddress);
        QCOMPARE(w.TxtTAddress->Text(), address);
        w.TxtTAddress->SetText(QStringLiteral("x"));
        s.focusTo(w.TxtPAddress);
        s.focusTo(w.TxtTAddress);
        QCOMPARE(w.TxtTAddress->Text(), QStringLiteral("x"));
    }

    void optionCaptionsTurnRedWithTheFocus() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.focusTo(w.OptSale);
        QCOMPARE(w.Label12->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
        s.focusTo(w.TxtID);
        QCOMPARE(w.Label12->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // A click on a caption chooses its option.
        QTest::mouseClick(w.Label13, Qt::LeftButton);
        s.settle();
        QVERIFY(w.OptOrder->isChecked() && !w.OptSale->isChecked());
    }

    // Opening an account shows every field it holds, also when its area or
    // manager has lost the master row, and nothing of the entry before.
    void openingAnAccount_data() {
        QTest::addColumn<bool>("areaMissing");
        QTest::newRow("complete") << false;
        QTest::newRow("area row missing") << true;
    }
    void openingAnAccount() {
        QFETCH(bool, areaMissing);
        Driver s;
        const QString id = fixtures::Documents::addAccount(
            s.conn(), {.areaCode = QStringLiteral("K12"),
                       .cardNo = QStringLiteral("45"),
                       .name = fixtures::glyphs("\xC7\xE1\xED"),
                       .saleDate = QDate::currentDate().addDays(-3),
                       .lines = {{.productId = QStringLiteral("101"),
                                  .price = 1000,
                                  .qty = 2,
                                  .engineNo = QStringLiteral("E1"),
                                  .chasisNo = QStringLiteral("C1")},
                                 {.productId = QStringLiteral("103"),
                                  .price = 500,
                                  .qty = 1,
                                  .engineNo = QStringLiteral(""),
                                  .chasisNo = QStringLiteral("")}},
                       .old = false});
        s.conn().execute(
            QStringLiteral(
                "UPDATE InsCustomerHeader SET SectorID = 1, FStaffID = 'FR1', ReceivingCode = "
                "'R02', "
                "CMStaffID = 'CM1', DriverID = 'D01', NICNew = '35202-1', PAddress = ?, City = ?, "
                "Mobile = '0300', PhoneHouse = '042', GName = ?, GCity = ?, GPAddress = ?, "
                "MonthlyInstallment = 1250, LargeVehicle = 1, DOB = ?, GDOB = ?, "
                "PreviousAccount = '7 M03' WHERE InsCustomerID = ?"),
            {fixtures::glyphs("\xD4\xC7\xE5"), fixtures::glyphs("\xE1\xC7"),
             fixtures::glyphs("\xCD\xD3\xE4"), fixtures::glyphs("\xDF\xD1"),
             fixtures::glyphs("\xCF\xE5\xE1\xED"), QDate(1980, 2, 3), QDate(1970, 4, 5), id});
        if (areaMissing)
            s.conn().execute(QStringLiteral("UPDATE InsCustomerHeader SET AreaCode = 'Z99', "
                                            "AMStaffID = 'GONE' WHERE InsCustomerID = ?"),
                             {id});
        FrmInstallmentCustomer& w = s.open();
        // Something of another entry first.
        w.ShowPage(3);
        s.settle();
        s.focusTo(w.TxtGJAddress);
        s.type(QStringLiteral("abc"));
        w.OptOrder->setChecked(true);
        w.SetMode(1);
        s.modal.then([id](QWidget* window) {
            auto* search = qobject_cast<core::SchInsCustomer*>(window);
            QVERIFY(search);
            // The list holds accounts of known areas only: choose by hand.
            search->ParaOutInsCustomerID = id;
            search->hide();
        });
        s.key(Qt::Key_O, Qt::ControlModifier);
        s.settle();
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QCOMPARE(w.TxtInsCustomerID->Text(), id);
        QCOMPARE(w.TxtID->Text(), QStringLiteral("45"));
        QCOMPARE(w.TxtAreaCode->Text(),
                 areaMissing ? QStringLiteral("Z99") : QStringLiteral("K12"));
        QCOMPARE(w.TxtAreaName->Text(),
                 areaMissing ? QString() : MasterData::areaName(QStringLiteral("K12")));
        QCOMPARE(w.TxtAMCode->Text(), areaMissing ? QStringLiteral("GONE") : QStringLiteral("AM1"));
        QCOMPARE(w.TxtAMStaffName->Text(),
                 areaMissing ? QString() : staffName(s.conn(), QStringLiteral("AM1")));
        QCOMPARE(w.TxtSAMStaffName->Text(), staffName(s.conn(), QStringLiteral("SAM1")));
        QCOMPARE(w.TxtSectorID->Text(), QStringLiteral("1"));
        QVERIFY(!w.TxtSectorName->Text().isEmpty());
        QCOMPARE(w.TxtFrenchiserName->Text(), staffName(s.conn(), QStringLiteral("FR1")));
        QCOMPARE(w.TxtReceivingName->Text(), staffName(s.conn(), QStringLiteral("R02")));
        QCOMPARE(w.TxtCMStaffName->Text(), staffName(s.conn(), QStringLiteral("CM1")));
        QCOMPARE(w.TxtDriverName->Text(), staffName(s.conn(), QStringLiteral("D01")));
        QCOMPARE(w.TxtName->Text(), fixtures::glyphs("\xC7\xE1\xED"));
        QCOMPARE(w.TxtFName->Text(), fixtures::glyphs("\xC8\xC7\xC8"));
        QCOMPARE(w.TxtNICNew->Text(), QStringLiteral("35202-1"));
        QCOMPARE(w.TxtPAddress->Text(), fixtures::glyphs("\xD4\xC7\xE5"));
        QCOMPARE(w.TxtCity->Text(), fixtures::glyphs("\xE1\xC7"));
        QCOMPARE(w.TxtMobile->Text(), QStringLiteral("0300"));
        QCOMPARE(w.TxtPhoneHouse->Text(), QStringLiteral("042"));
        QCOMPARE(w.TxtPhoneJob->Text(), QString());
        QCOMPARE(w.TxtPromiseDate->Text(), QStringLiteral("10"));
        QCOMPARE(w.TxtMonthlyInstallment->Text(), QStringLiteral("1250"));
        QCOMPARE(w.TxtPreviousAccount->Text(), QStringLiteral("7 M03"));
        QCOMPARE(w.TxtGName->Text(), fixtures::glyphs("\xCD\xD3\xE4"));
        QCOMPARE(w.TxtGHAddress->Text(), fixtures::glyphs("\xCF\xE5\xE1\xED"));
        QCOMPARE(w.TxtGJAddress->Text(), QString()); // nothing of the entry before
        QVERIFY(w.OptSale->isChecked() && !w.OptOrder->isChecked());
        QVERIFY(w.OptLargeVehicle->isChecked() && !w.OptSmallVehicle->isChecked());
        QCOMPARE(w.DtpSaleDate->Value(), QDate::currentDate().addDays(-3));
        QCOMPARE(w.DtpChangeDate->Value(), QDate::currentDate().addDays(-3)); // null: the sale date
        QCOMPARE(w.DtpDOB->Value(), QDate(1980, 2, 3));
        QCOMPARE(w.DtpGDOB->Value(), QDate(1970, 4, 5));
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("2500"));
        QVERIFY(!w.TxtAreaCode->Enabled() && !w.TxtID->Enabled() && !w.BtnArea->isEnabled());
        QVERIFY(w.BtnDelete->isEnabled() && !w.BtnSave->isEnabled());
        QTRY_COMPARE(w.focus().activeControl(), w.TxtFrenchiserCode);

        // A sector found keeps the account as opened; a staff role found
        // again enables Save; the number stays locked.
        addFranchiseManager(s.conn());
        s.modal.then(fixtures::choose(QStringLiteral("2")));
        w.BtnSector->click();
        s.settle();
        QCOMPARE(w.TxtSectorID->Text(), QStringLiteral("2"));
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        s.modal.then(fixtures::choose(QStringLiteral("CM1")));
        w.BtnCM->click();
        s.settle();
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QVERIFY(!w.TxtAreaCode->Enabled());
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void openingWhatIsGoneOrNothingChangesNothing() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.key(Qt::Key_W, Qt::ControlModifier);
        s.modal.then(fixtures::cancel());
        w.BtnOpen->click();
        s.settle();
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
        QVERIFY(s.boxes.shown().isEmpty());

        s.modal.then([](QWidget* window) {
            auto* search = qobject_cast<core::SchInsCustomer*>(window);
            search->ParaOutInsCustomerID = QStringLiteral("K12 999");
            search->hide();
        });
        w.BtnOpen->click();
        s.settle();
        QCOMPARE(s.boxes.shown().size(), 1);
        QVERIFY(s.boxes.last().text.contains(QStringLiteral("K12 999")));
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
        QCOMPARE(w.TxtInsCustomerID->Text(), QString());
    }

    void closingAsksWhileSaveIsEnabled() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        QVERIFY(w.close()); // mode 1: at once
        QVERIFY(s.boxes.shown().isEmpty());

        FrmInstallmentCustomer& w2 = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.focusTo(w2.TxtNICNew);
        s.type(QStringLiteral("77"));
        s.boxes.answer(ui::MsgAnswer::No);
        s.key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(w2.isVisible());
        const ui::MessageRequest asked = s.boxes.last();
        QCOMPARE(asked.text, QStringLiteral("Do you want to close without save?"));
        QCOMPARE(asked.title, QStringLiteral("Alert"));
        QCOMPARE(asked.buttons, ui::MsgButtons::YesNo);
        QCOMPARE(asked.icon, ui::MsgIcon::Question);
        QCOMPARE(asked.defaultButton, 2);
        QCOMPARE(w2.TxtNICNew->Text(), QStringLiteral("77"));
        s.boxes.answer(ui::MsgAnswer::Yes);
        w2.BtnClose->click();
        QVERIFY(!w2.isVisible());
    }

    void theProductCode() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        w.ShowPage(2);
        s.settle();
        QCOMPARE(w.focus().activeControl(), w.TxtProductID);
        // Unknown: the search opens; nothing chosen keeps the focus here.
        s.type(QStringLiteral("999"));
        s.modal.then(fixtures::cancel());
        s.enter();
        QCOMPARE(s.modal.shownCount(), 1);
        QCOMPARE(w.focus().activeControl(), w.TxtProductID);
        // F1: the chosen product's rate and one unit, then the quantity.
        s.modal.then(fixtures::choose(QStringLiteral("102")));
        s.key(Qt::Key_F1);
        QCOMPARE(w.TxtProductID->Text(), QStringLiteral("102"));
        QCOMPARE(w.TxtProductName->Text(), MasterData::productName(QStringLiteral("102")));
        QCOMPARE(w.TxtPrice->Text(), QStringLiteral("8500"));
        QCOMPARE(w.TxtQty->Text(), QStringLiteral("1"));
        QCOMPARE(w.TxtAmount->Text(), QStringLiteral("8500"));
        QCOMPARE(w.focus().activeControl(), w.TxtQty);
        // Leaving the quantity towards the price adds nothing.
        s.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(w.focus().activeControl(), w.TxtPrice);
        QCOMPARE(w.Grid->rowCount(), 1);
        s.focusTo(w.TxtProductID);
        s.key(Qt::Key_F12);
        QCOMPARE(w.focus().activeControl(), w.BtnMoveForward);
        QCOMPARE(s.modal.unexpectedCount(), 0);
    }

    // The row's buttons but ">>" skip the check of the box being left.
    void buttonsThatSkipTheBoxCheck() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        QTRY_COMPARE(w.focus().activeControl(), w.TxtAreaCode);
        s.type(QStringLiteral("Q9")); // no such area
        QTest::mouseClick(w.BtnClear, Qt::LeftButton);
        s.settle();
        QCOMPARE(s.modal.shownCount(), 0);
        QCOMPARE(w.GetMode(), core::Mode::New);
        s.focusTo(w.TxtAreaCode);
        s.modal.then(fixtures::cancel());
        QTest::mouseClick(w.BtnMoveForward, Qt::LeftButton);
        s.settle();
        QCOMPARE(s.modal.shownCount(), 1);
        QCOMPARE(w.CurrentPage(), 0); // the check kept the focus, and the click
        QCOMPARE(w.focus().activeControl(), w.TxtAreaCode);
    }

    void draggingByThePagePicture() {
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        QSignalSpy drags(&w, &ui::FrameWindow::DragStarted);
        QWidget* page = w.Pic[0];
        const QPoint empty(400, 500); // background between the boxes and the buttons
        QVERIFY(page->childAt(empty) == nullptr);
        QTest::mousePress(page, Qt::LeftButton, {}, empty);
        QMouseEvent move(QEvent::MouseMove, QPointF(empty + QPoint(5, 5)),
                         page->mapToGlobal(QPointF(empty + QPoint(5, 5))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
        QTest::mouseRelease(page, Qt::LeftButton, {}, empty);
        QCOMPARE(drags.count(), 1);
        // Not from a label.
        QWidget* label = page->childAt(QPoint(760, 60));
        QVERIFY(qobject_cast<QLabel*>(label));
        QTest::mousePress(label, Qt::LeftButton);
        QMouseEvent onLabel(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &onLabel);
        QTest::mouseRelease(label, Qt::LeftButton);
        QCOMPARE(drags.count(), 1);
    }

    // With --screenshots DIR, a picture of each page, to look at the layout.
    void screenshots() {
        if (screenshotDir.isEmpty())
            QSKIP("no --screenshots DIR given");
        Driver s;
        FrmInstallmentCustomer& w = s.open();
        s.type(QStringLiteral("K12"));
        s.enter();
        QDir().mkpath(screenshotDir);
        for (int page = 0; page < 4; ++page) {
            w.ShowPage(page);
            QCoreApplication::processEvents();
            QVERIFY(w.grab().save(
                QDir(screenshotDir)
                    .filePath(QString(QStringLiteral("customer-page%1.png")).arg(page))));
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--screenshots"));
    if (at >= 0 && at + 1 < args.size()) {
        screenshotDir = args.at(at + 1);
        args.remove(at, 2);
    }
    TstFrmInstallmentCustomer tc;
    return QTest::qExec(&tc, args);
}

#include "tst_frminstallmentcustomer.moc"
