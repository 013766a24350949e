#include "CustomerWindowKit.h"

#include "DatePicker.h"
#include "Documents.h"
#include "LineGrid.h"
#include "MasterData.h"
#include "SchInsCustomer.h"
#include "SchStaff.h"
#include "UrduFont.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using dealdesk::FrmInstallmentCustomer;
using fixtures::MasterData;

namespace {

// Where --screenshots asked the page pictures to go; empty: no pictures.
QString screenshotDir;

QString staffName(db::Connection& conn, const QString& id) {
    return conn.scalar("SELECT Name FROM Staff WHERE StaffID = ?", {id}).toString();
}

void addFranchiseManager(db::Connection& conn) {
    conn.execute("INSERT INTO Staff (StaffID, Name, BranchCode, FieldWorker, Machenic, Frenchiser) "
                 "VALUES ('6210', ?, 1, 1, 0, 0)",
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
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        QCOMPARE(w.windowTitle(), "Installment Customer");
        QCOMPARE(w.GetMode(), 1);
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
        QCOMPARE(w.Grid->cellText("ID"), " ");
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void viewOnlyHidesSaveAndRemove() {
        kit::Session s;
        core::Declarations::StoreServerFlag(true);
        FrmInstallmentCustomer& w = s.open();
        QVERIFY(!w.BtnSave->isVisible() && !w.BtnDelete->isVisible());
        kit::type("1");
        QCOMPARE(w.GetMode(), 2);
        kit::key(Qt::Key_S, Qt::ControlModifier); // nothing to press
        QCOMPARE(s.conn().scalar("SELECT COUNT(*) FROM InsCustomerHeader").toInt(), 0);
        // Closing unsaved typing still asks.
        s.boxes.answer(ui::MsgAnswer::No);
        QVERIFY(!w.close());
        QCOMPARE(s.boxes.last().text, "Do you want to close without save?");
    }

    void typingMarksTheEntryChanged() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        s.modal.then(kit::cancel()); // the empty area opens its search
        kit::enter();
        QCOMPARE(w.focus().activeControl(), w.TxtAreaCode);
        QCOMPARE(w.GetMode(), 1);
        kit::type("4");
        QCOMPARE(w.GetMode(), 2);
        QVERIFY(w.BtnSave->isEnabled());
        QVERIFY(!w.BtnOpen->isEnabled() && !w.BtnDelete->isEnabled());
        // Choosing a kind or a date does not.
        kit::Session s2;
        FrmInstallmentCustomer& w2 = s2.open();
        w2.OptOrder->setChecked(true);
        w2.DtpDOB->setValue(QDate(1990, 5, 1));
        QCOMPARE(w2.GetMode(), 1);
    }

    void pageKeys() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 0);
        kit::key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 1);
        QTRY_COMPARE(w.focus().activeControl(), w.TxtCity);
        kit::key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 2);
        QTRY_COMPARE(w.focus().activeControl(), w.TxtProductID);
        kit::key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 3);
        QTRY_COMPARE(w.focus().activeControl(), w.TxtGName);
        QVERIFY(!w.BtnMoveForward->isVisible() && w.BtnMoveBackward->isVisible());
        kit::key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.CurrentPage(), 3);
        w.BtnMoveBackward->click();
        QCOMPARE(w.CurrentPage(), 2);
        // Only Ctrl alone counts.
        kit::key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.CurrentPage(), 2);
        kit::key(Qt::Key_P, Qt::ControlModifier);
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
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        auto* codeBox = w.findChild<inkfield::Txt*>(box);
        QVERIFY(codeBox);
        if (box != "TxtAreaCode") {
            // The area first, so the boxes after it are reached.
            kit::type("K12");
            kit::enter();
        }
        kit::focusTo(w, codeBox);
        QCOMPARE(w.focus().activeControl(), codeBox);
        codeBox->SetText(QString()); // the area's default managers out of the way
        kit::type(typed);
        if (chosen == "-")
            ;
        else if (chosen.isEmpty())
            s.modal.then(kit::cancel());
        else
            s.modal.then(kit::choose(chosen));
        const int shownBefore = s.modal.shownCount();
        kit::enter();
        QCOMPARE(s.modal.shownCount() - shownBefore, chosen == "-" ? 0 : 1);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(codeBox->Text(), code);
        QCOMPARE(w.focus().activeControl() == codeBox, stays);
        const QString shownName =
            w.findChild<inkfield::UTxt*>(box == "TxtAreaCode"        ? "TxtAreaName"
                                         : box == "TxtSectorID"      ? "TxtSectorName"
                                         : box == "TxtAMCode"        ? "TxtAMStaffName"
                                         : box == "TxtSAMCode"       ? "TxtSAMStaffName"
                                         : box == "TxtCMCode"        ? "TxtCMStaffName"
                                         : box == "TxtReceivingCode" ? "TxtReceivingName"
                                         : box == "TxtDriverCode"    ? "TxtDriverName"
                                                                     : "TxtFrenchiserName")
                ->Text();
        if (!nameOf.isEmpty())
            QCOMPARE(shownName, staffName(s.conn(), nameOf));
        else if (box == "TxtAreaCode" && !code.isEmpty())
            QCOMPARE(shownName, MasterData::areaName(code));
        else if (box == "TxtSectorID" && !code.isEmpty())
            QVERIFY(!shownName.isEmpty());
        else
            QCOMPARE(shownName, QString());
        if (box == "TxtDriverCode") {
            QVERIFY(!w.OptSmallVehicle->isEnabled() && !w.OptSmallVehicle->isChecked());
            QVERIFY(!w.OptLargeVehicle->isEnabled() && !w.OptLargeVehicle->isChecked());
        }
        // A staff code found switches to mode 2; a sector does not.
        const bool changed = !nameOf.isEmpty() || (box == "TxtAreaCode" && !code.isEmpty());
        QCOMPARE(w.GetMode() == 2, changed || box != "TxtAreaCode");
    }

    void areaFillsDefaultManagersAndTheAccountNumber() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        w.TxtAMCode->SetText("AM2"); // typed before the area
        kit::type("k12");
        kit::enter();
        QCOMPARE(w.focus().activeControl(), w.TxtSectorID);
        // Checked as typed, shown with a capital once left.
        QCOMPARE(w.TxtAreaCode->Text(), "K12");
        QCOMPARE(w.TxtAreaName->Text(), MasterData::areaName("K12"));
        QCOMPARE(w.TxtAMCode->Text(), "AM2"); // typed before: stays
        QCOMPARE(w.TxtSAMCode->Text(), "SAM1");
        QCOMPARE(w.TxtSAMStaffName->Text(), staffName(s.conn(), "SAM1"));
        QCOMPARE(w.TxtInsCustomerID->Text(), "k12 ");
        QCOMPARE(w.GetMode(), 2);
        // Typing into the code drops the name shown.
        kit::key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(w.focus().activeControl() == w.TxtAreaCode);
    }

    void f1AndTheButtonOpenTheSearch() {
        kit::Session s;
        addFranchiseManager(s.conn());
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        kit::enter(); // sector: empty passes
        QCOMPARE(w.focus().activeControl(), w.TxtFrenchiserCode);
        s.modal.then([](QWidget* window) {
            auto* staff = qobject_cast<core::SchStaff*>(window);
            QVERIFY(staff);
            QCOMPARE(staff->ParaInStr.kind, core::StaffKind::Franchisers);
            kit::choose("FR1")(window);
        });
        kit::key(Qt::Key_F1);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(w.TxtFrenchiserCode->Text(), "FR1");
        QCOMPARE(w.TxtFrenchiserName->Text(), staffName(s.conn(), "FR1"));
        // A franchiser's account is managed by 6210, whatever was there.
        QCOMPARE(w.TxtAMCode->Text(), "6210");
        QCOMPARE(w.TxtSAMCode->Text(), "6210");
        QCOMPARE(w.TxtSAMStaffName->Text(), staffName(s.conn(), "6210"));
        QCOMPARE(w.focus().activeControl(), w.TxtAMCode);

        // The driver's button: found, the vehicle options open with the
        // small one chosen.
        s.modal.then(kit::choose("D02"));
        w.BtnDriver->click();
        kit::settle();
        QCOMPARE(w.TxtDriverCode->Text(), "D02");
        QCOMPARE(w.TxtDriverName->Text(), staffName(s.conn(), "D02"));
        QVERIFY(w.OptSmallVehicle->isEnabled() && w.OptSmallVehicle->isChecked());
        QTRY_COMPARE(w.focus().activeControl(), w.OptSmallVehicle);
        QCOMPARE(s.modal.unexpectedCount(), 0);

        // Nothing chosen: the focus goes back to the code box.
        s.modal.then(kit::cancel());
        w.BtnCM->click();
        kit::settle();
        QCOMPARE(w.TxtCMCode->Text(), QString());
        QTRY_COMPARE(w.focus().activeControl(), w.TxtCMCode);
        QCOMPARE(s.modal.unexpectedCount(), 0);

        // F1 elsewhere opens nothing; Ctrl+F1 neither.
        kit::focusTo(w, w.TxtNICNew);
        kit::key(Qt::Key_F1);
        kit::focusTo(w, w.TxtCMCode);
        kit::key(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(s.modal.unexpectedCount(), 0);
        QCOMPARE(s.modal.pendingScripts(), 0);
    }

    void franchiserWithoutTheFranchiseManagerIsReported() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        kit::focusTo(w, w.TxtFrenchiserCode);
        kit::type("FR1");
        s.modal.then(kit::cancel()); // not found after the failure: the search opens
        kit::enter();
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().title, "Error occured");
        QCOMPARE(w.TxtAMCode->Text(), "6210");
        QCOMPARE(w.focus().activeControl(), w.TxtFrenchiserCode);
    }

    void clearKeepsTheBoxesTaggedNC() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        kit::focusTo(w, w.TxtCMCode);
        kit::type("CM1");
        kit::enter();
        kit::focusTo(w, w.TxtNICNew);
        kit::type("12345");
        kit::focusTo(w, w.TxtName);
        kit::type("ali");
        w.ShowPage(1);
        kit::focusTo(w, w.TxtPromiseDate);
        kit::type("10");
        kit::focusTo(w, w.TxtMonthlyInstallment);
        kit::type("2500");
        kit::focusTo(w, w.TxtMobile);
        kit::type("0300");
        w.OptOrder->setChecked(true);
        QCOMPARE(w.GetMode(), 2);
        kit::key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), 1);
        QCOMPARE(w.CurrentPage(), 0);
        QCOMPARE(w.TxtAreaCode->Text(), "K12");
        QCOMPARE(w.TxtAreaName->Text(), MasterData::areaName("K12"));
        QCOMPARE(w.TxtCMCode->Text(), "CM1");
        QVERIFY(!w.TxtCMStaffName->Text().isEmpty());
        QCOMPARE(w.TxtPromiseDate->Text(), "10");
        QCOMPARE(w.TxtMonthlyInstallment->Text(), "2500");
        for (inkfield::TextBoxBase* gone : std::initializer_list<inkfield::TextBoxBase*>{
                 w.TxtAMCode, w.TxtAMStaffName, w.TxtNICNew, w.TxtName, w.TxtMobile,
                 w.TxtInsCustomerID})
            QVERIFY2(gone->Text().isEmpty(), qPrintable(gone->objectName()));
        QVERIFY(w.OptOrder->isChecked()); // the options stay as they were
    }

    void secondAddressTakesTheFirst() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        kit::focusTo(w, w.TxtPAddress);
        kit::type("lahwr");
        const QString address = w.TxtPAddress->Text();
        kit::focusTo(w, w.TxtTAddress);
        QCOMPARE(w.TxtTAddress->Text(), address);
        w.TxtTAddress->SetText("x");
        kit::focusTo(w, w.TxtPAddress);
        kit::focusTo(w, w.TxtTAddress);
        QCOMPARE(w.TxtTAddress->Text(), "x");
    }

    void optionCaptionsTurnRedWithTheFocus() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        kit::focusTo(w, w.OptSale);
        QCOMPARE(w.Label12->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
        kit::focusTo(w, w.TxtID);
        QCOMPARE(w.Label12->palette().color(QPalette::WindowText), QColor(0, 0, 0));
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
        kit::Session s;
        const QString id = fixtures::Documents::addAccount(
            s.conn(),
            {.areaCode = "K12",
             .cardNo = "45",
             .name = fixtures::glyphs("\xC7\xE1\xED"),
             .saleDate = QDate::currentDate().addDays(-3),
             .lines =
                 {{.productId = "101", .price = 1000, .qty = 2, .engineNo = "E1", .chasisNo = "C1"},
                  {.productId = "103", .price = 500, .qty = 1, .engineNo = "", .chasisNo = ""}},
             .old = false});
        s.conn().execute(
            "UPDATE InsCustomerHeader SET SectorID = 1, FStaffID = 'FR1', ReceivingCode = 'R02', "
            "CMStaffID = 'CM1', DriverID = 'D01', NICNew = '35202-1', PAddress = ?, City = ?, "
            "Mobile = '0300', PhoneHouse = '042', GName = ?, GCity = ?, GPAddress = ?, "
            "MonthlyInstallment = 1250, LargeVehicle = 1, DOB = ?, GDOB = ?, "
            "PreviousAccount = '7 M03' WHERE InsCustomerID = ?",
            {fixtures::glyphs("\xD4\xC7\xE5"), fixtures::glyphs("\xE1\xC7"),
             fixtures::glyphs("\xCD\xD3\xE4"), fixtures::glyphs("\xDF\xD1"),
             fixtures::glyphs("\xCF\xE5\xE1\xED"), QDate(1980, 2, 3), QDate(1970, 4, 5), id});
        if (areaMissing)
            s.conn().execute("UPDATE InsCustomerHeader SET AreaCode = 'Z99', "
                             "AMStaffID = 'GONE' WHERE InsCustomerID = ?",
                             {id});
        FrmInstallmentCustomer& w = s.open();
        // Something of another entry first.
        w.ShowPage(3);
        kit::settle();
        kit::focusTo(w, w.TxtGJAddress);
        kit::type("abc");
        w.OptOrder->setChecked(true);
        w.SetMode(1);
        s.modal.then([id](QWidget* window) {
            auto* search = qobject_cast<core::SchInsCustomer*>(window);
            QVERIFY(search);
            // The list holds accounts of known areas only: choose by hand.
            search->ParaOutInsCustomerID = id;
            search->hide();
        });
        kit::key(Qt::Key_O, Qt::ControlModifier);
        kit::settle();
        QCOMPARE(w.GetMode(), 3);
        QCOMPARE(w.TxtInsCustomerID->Text(), id);
        QCOMPARE(w.TxtID->Text(), "45");
        QCOMPARE(w.TxtAreaCode->Text(), areaMissing ? "Z99" : "K12");
        QCOMPARE(w.TxtAreaName->Text(), areaMissing ? QString() : MasterData::areaName("K12"));
        QCOMPARE(w.TxtAMCode->Text(), areaMissing ? "GONE" : "AM1");
        QCOMPARE(w.TxtAMStaffName->Text(), areaMissing ? QString() : staffName(s.conn(), "AM1"));
        QCOMPARE(w.TxtSAMStaffName->Text(), staffName(s.conn(), "SAM1"));
        QCOMPARE(w.TxtSectorID->Text(), "1");
        QVERIFY(!w.TxtSectorName->Text().isEmpty());
        QCOMPARE(w.TxtFrenchiserName->Text(), staffName(s.conn(), "FR1"));
        QCOMPARE(w.TxtReceivingName->Text(), staffName(s.conn(), "R02"));
        QCOMPARE(w.TxtCMStaffName->Text(), staffName(s.conn(), "CM1"));
        QCOMPARE(w.TxtDriverName->Text(), staffName(s.conn(), "D01"));
        QCOMPARE(w.TxtName->Text(), fixtures::glyphs("\xC7\xE1\xED"));
        QCOMPARE(w.TxtFName->Text(), fixtures::glyphs("\xC8\xC7\xC8"));
        QCOMPARE(w.TxtNICNew->Text(), "35202-1");
        QCOMPARE(w.TxtPAddress->Text(), fixtures::glyphs("\xD4\xC7\xE5"));
        QCOMPARE(w.TxtCity->Text(), fixtures::glyphs("\xE1\xC7"));
        QCOMPARE(w.TxtMobile->Text(), "0300");
        QCOMPARE(w.TxtPhoneHouse->Text(), "042");
        QCOMPARE(w.TxtPhoneJob->Text(), QString());
        QCOMPARE(w.TxtPromiseDate->Text(), "10");
        QCOMPARE(w.TxtMonthlyInstallment->Text(), "1250");
        QCOMPARE(w.TxtPreviousAccount->Text(), "7 M03");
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
        QCOMPARE(w.TxtTotalAmount->Text(), "2500");
        QVERIFY(!w.TxtAreaCode->Enabled() && !w.TxtID->Enabled() && !w.BtnArea->isEnabled());
        QVERIFY(w.BtnDelete->isEnabled() && !w.BtnSave->isEnabled());
        QTRY_COMPARE(w.focus().activeControl(), w.TxtFrenchiserCode);

        // A sector found keeps the account as opened; a staff role found
        // again enables Save; the number stays locked.
        addFranchiseManager(s.conn());
        s.modal.then(kit::choose("2"));
        w.BtnSector->click();
        kit::settle();
        QCOMPARE(w.TxtSectorID->Text(), "2");
        QCOMPARE(w.GetMode(), 3);
        s.modal.then(kit::choose("CM1"));
        w.BtnCM->click();
        kit::settle();
        QCOMPARE(w.GetMode(), 2);
        QVERIFY(!w.TxtAreaCode->Enabled());
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void openingWhatIsGoneOrNothingChangesNothing() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        kit::key(Qt::Key_W, Qt::ControlModifier);
        s.modal.then(kit::cancel());
        w.BtnOpen->click();
        kit::settle();
        QCOMPARE(w.GetMode(), 1);
        QCOMPARE(w.TxtAreaCode->Text(), "K12");
        QVERIFY(s.boxes.shown().isEmpty());

        s.modal.then([](QWidget* window) {
            auto* search = qobject_cast<core::SchInsCustomer*>(window);
            search->ParaOutInsCustomerID = "K12 999";
            search->hide();
        });
        w.BtnOpen->click();
        kit::settle();
        QCOMPARE(s.boxes.shown().size(), 1);
        QVERIFY(s.boxes.last().text.contains("K12 999"));
        QCOMPARE(w.GetMode(), 1);
        QCOMPARE(w.TxtAreaCode->Text(), "K12");
        QCOMPARE(w.TxtInsCustomerID->Text(), QString());
    }

    void closingAsksWhileSaveIsEnabled() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        QVERIFY(w.close()); // mode 1: at once
        QVERIFY(s.boxes.shown().isEmpty());

        FrmInstallmentCustomer& w2 = s.open();
        kit::type("K12");
        kit::enter();
        kit::focusTo(w2, w2.TxtNICNew);
        kit::type("77");
        s.boxes.answer(ui::MsgAnswer::No);
        kit::key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(w2.isVisible());
        const ui::MessageRequest asked = s.boxes.last();
        QCOMPARE(asked.text, "Do you want to close without save?");
        QCOMPARE(asked.title, "Alert");
        QCOMPARE(asked.buttons, ui::MsgButtons::YesNo);
        QCOMPARE(asked.icon, ui::MsgIcon::Question);
        QCOMPARE(asked.defaultButton, 2);
        QCOMPARE(w2.TxtNICNew->Text(), "77");
        s.boxes.answer(ui::MsgAnswer::Yes);
        w2.BtnClose->click();
        QVERIFY(!w2.isVisible());
    }

    void theProductCode() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        w.ShowPage(2);
        kit::settle();
        QCOMPARE(w.focus().activeControl(), w.TxtProductID);
        // Unknown: the search opens; nothing chosen keeps the focus here.
        kit::type("999");
        s.modal.then(kit::cancel());
        kit::enter();
        QCOMPARE(s.modal.shownCount(), 1);
        QCOMPARE(w.focus().activeControl(), w.TxtProductID);
        // F1: the chosen product's rate and one unit, then the quantity.
        s.modal.then(kit::choose("102"));
        kit::key(Qt::Key_F1);
        QCOMPARE(w.TxtProductID->Text(), "102");
        QCOMPARE(w.TxtProductName->Text(), MasterData::productName("102"));
        QCOMPARE(w.TxtPrice->Text(), "8500");
        QCOMPARE(w.TxtQty->Text(), "1");
        QCOMPARE(w.TxtAmount->Text(), "8500");
        QCOMPARE(w.focus().activeControl(), w.TxtQty);
        // Leaving the quantity towards the price adds nothing.
        kit::key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(w.focus().activeControl(), w.TxtPrice);
        QCOMPARE(w.Grid->rowCount(), 1);
        kit::focusTo(w, w.TxtProductID);
        kit::key(Qt::Key_F12);
        QCOMPARE(w.focus().activeControl(), w.BtnMoveForward);
        QCOMPARE(s.modal.unexpectedCount(), 0);
    }

    // The row's buttons but ">>" skip the check of the box being left.
    void buttonsThatSkipTheBoxCheck() {
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        QTRY_COMPARE(w.focus().activeControl(), w.TxtAreaCode);
        kit::type("Q9"); // no such area
        QTest::mouseClick(w.BtnClear, Qt::LeftButton);
        kit::settle();
        QCOMPARE(s.modal.shownCount(), 0);
        QCOMPARE(w.GetMode(), 1);
        kit::focusTo(w, w.TxtAreaCode);
        s.modal.then(kit::cancel());
        QTest::mouseClick(w.BtnMoveForward, Qt::LeftButton);
        kit::settle();
        QCOMPARE(s.modal.shownCount(), 1);
        QCOMPARE(w.CurrentPage(), 0); // the check kept the focus, and the click
        QCOMPARE(w.focus().activeControl(), w.TxtAreaCode);
    }

    void draggingByThePagePicture() {
        kit::Session s;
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
        kit::Session s;
        FrmInstallmentCustomer& w = s.open();
        kit::type("K12");
        kit::enter();
        QDir().mkpath(screenshotDir);
        for (int page = 0; page < 4; ++page) {
            w.ShowPage(page);
            QCoreApplication::processEvents();
            QVERIFY(w.grab().save(
                QDir(screenshotDir).filePath(QString("customer-page%1.png").arg(page))));
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const qsizetype at = args.indexOf("--screenshots");
    if (at >= 0 && at + 1 < args.size()) {
        screenshotDir = args.at(at + 1);
        args.remove(at, 2);
    }
    TstFrmInstallmentCustomer tc;
    return QTest::qExec(&tc, args);
}

#include "tst_frminstallmentcustomer.moc"
