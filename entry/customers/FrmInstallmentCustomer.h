#pragma once

#include "core/kit/CodeRow.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/kit/LineRow.h"
#include "db/LineBatch.h"
#include "db/Recordset.h"

#include <QPointer>
#include <QString>
#include <QVariantHash>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace inkfield {
class Txt;
class UTxt;
class TextBoxBase;
} // namespace inkfield

namespace ui {
class DatePicker;
class LineGrid;
} // namespace ui

namespace dealdesk {

// The Urdu text box of the window's names, addresses and remarks.
using UrduBox = inkfield::UTxt;

// The entry window of installment customer accounts: one account (a sale or
// an order of goods to one customer in one area) spread over four pages -
// customer and staff, city and installment, products, guarantor.
//
// Modes (SetMode): 1 new, 2 changed, 3 opened. The window opens in mode 1;
// typing into a box or finding a staff code switches to 2; Open with a chosen
// account enters 3; Clear, a save and a remove go back to 1.
//
// Keys: Enter as Tab; Ctrl+S/W/Q/O/R run Save, Clear, Close, Open and Remove
// while their button is visible and enabled; Ctrl+N and Ctrl+P turn the page;
// F1 in a code box opens its search; F12 in the product box moves to ">>".
// Closing while Save is enabled asks first.
//
// Every control is a public member named as the window's code names it, and
// carries that name as its object name.
class FrmInstallmentCustomer : public core::EntryWindow {
    Q_OBJECT
public:
    explicit FrmInstallmentCustomer(QWidget* parent = nullptr);
    ~FrmInstallmentCustomer() override;

    using core::EntryWindow::SetMode;
    int CurrentPage() const { return m_currentPage; }
    bool IsNewAccount() const { return m_isNewAccount; }
    bool LineIsNew() const { return m_lines->isNew(); }
    bool GridHasFocus() const { return m_lines->gridHasFocus(); }
    // The account's lines as the window holds them until the save writes them.
    const db::LineBatch& LineBatch() const { return m_lineBatch; }

    void ShowPage(int page);
    void ClearControls();
    // Fills the window from the account whose number stands in
    // TxtInsCustomerID. False when no such account could be shown; the window
    // then stays as it was.
    bool LoadInsCustomer();

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first). True when the code in the
    // box was found.
    bool LookupArea(int mode);
    bool LookupSector(int mode);
    bool LookupFrenchiser(int mode);
    bool LookupReceiving(int mode);
    bool LookupAreaManager(int mode);
    bool LookupSecretaryAreaManager(int mode);
    bool LookupCheckingManager(int mode);
    bool LookupDriver(int mode);

    // The product lines.
    bool LookupProduct(int mode);
    void ComputeAmount();
    void AddLine();
    void ShowLine();
    void ClearLine();
    void LoadLines();
    void ShowChassisOwner(inkfield::Txt* box);

    // Save, remove and the account numbering.
    bool ValidateEntry();
    QString NextCardNo();

    // The button row.
    void BtnOpen_Click();
    void BtnSave_Click();
    void BtnDelete_Click();
    void BtnMoveForward_Click();
    void BtnMoveBackward_Click();

    // Pages 0 to 3 and the button row in front of them.
    std::array<QWidget*, 4> Pic{};
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QPushButton* BtnMoveBackward = nullptr;
    QPushButton* BtnMoveForward = nullptr;

    // Page 0: customer and staff.
    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::Txt* TxtSectorID = nullptr;
    inkfield::Txt* TxtFrenchiserCode = nullptr;
    inkfield::Txt* TxtReceivingCode = nullptr;
    inkfield::Txt* TxtAMCode = nullptr;
    inkfield::Txt* TxtSAMCode = nullptr;
    inkfield::Txt* TxtCMCode = nullptr;
    inkfield::Txt* TxtDriverCode = nullptr;
    UrduBox* TxtAreaName = nullptr;
    UrduBox* TxtSectorName = nullptr;
    UrduBox* TxtFrenchiserName = nullptr;
    UrduBox* TxtReceivingName = nullptr;
    UrduBox* TxtAMStaffName = nullptr;
    UrduBox* TxtSAMStaffName = nullptr;
    UrduBox* TxtCMStaffName = nullptr;
    UrduBox* TxtDriverName = nullptr;
    QPushButton* BtnArea = nullptr;
    QPushButton* BtnSector = nullptr;
    QPushButton* BtnFrenchiser = nullptr;
    QPushButton* BtnReceiving = nullptr;
    QPushButton* BtnAM = nullptr;
    QPushButton* BtnSAM = nullptr;
    QPushButton* BtnCM = nullptr;
    QPushButton* BtnDriver = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QRadioButton* OptOrder = nullptr;
    QRadioButton* OptSale = nullptr;
    QRadioButton* OptOld = nullptr;
    QRadioButton* OptSmallVehicle = nullptr;
    QRadioButton* OptLargeVehicle = nullptr;
    QLabel* Label10 = nullptr; // large vehicle
    QLabel* Label11 = nullptr; // small vehicle
    QLabel* Label12 = nullptr; // sale
    QLabel* Label13 = nullptr; // order
    QLabel* Label14 = nullptr; // old
    inkfield::Txt* TxtID = nullptr;
    UrduBox* TxtName = nullptr;
    UrduBox* TxtFName = nullptr;
    UrduBox* TxtCast = nullptr;
    ui::DatePicker* DtpDOB = nullptr;
    inkfield::Txt* TxtNICNew = nullptr;
    UrduBox* TxtPAddress = nullptr;
    UrduBox* TxtTAddress = nullptr;
    inkfield::Txt* TxtInsCustomerID = nullptr;

    // Page 1: city, phones, dates and installment.
    UrduBox* TxtCity = nullptr;
    UrduBox* TxtJAddress = nullptr;
    inkfield::Txt* TxtPhoneHouse = nullptr;
    inkfield::Txt* TxtPhoneJob = nullptr;
    inkfield::Txt* TxtMobile = nullptr;
    ui::DatePicker* DtpSaleDate = nullptr;
    inkfield::Txt* TxtPromiseDate = nullptr;
    inkfield::Txt* TxtMonthlyInstallment = nullptr;
    inkfield::Txt* TxtPreviousAccount = nullptr;
    ui::DatePicker* DtpChangeDate = nullptr;

    // Page 2: the line row, the grid and the total.
    inkfield::Txt* TxtProductID = nullptr;
    QPushButton* BtnProduct = nullptr;
    UrduBox* TxtProductName = nullptr;
    inkfield::Txt* TxtEngineNo = nullptr;
    inkfield::Txt* TxtChasisNo = nullptr;
    inkfield::Txt* TxtVehicleNo = nullptr;
    UrduBox* TxtColour = nullptr;
    inkfield::Txt* TxtPrice = nullptr;
    inkfield::Txt* TxtQty = nullptr;
    inkfield::Txt* TxtAmount = nullptr;
    inkfield::Txt* TxtTotalAmount = nullptr;
    ui::LineGrid* Grid = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

    // Page 3: guarantor.
    UrduBox* TxtGName = nullptr;
    UrduBox* TxtGFName = nullptr;
    UrduBox* TxtGCast = nullptr;
    inkfield::Txt* TxtGNICNew = nullptr;
    ui::DatePicker* DtpGDOB = nullptr;
    inkfield::Txt* TxtGPhoneNo = nullptr;
    UrduBox* TxtGCity = nullptr;
    UrduBox* TxtGHAddress = nullptr;
    UrduBox* TxtGJAddress = nullptr;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void modeEntered(core::Mode mode) override;

private:
    void buildPage0();
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildButtonRow();
    void wireCodeBoxes();
    void wireLines();
    void wireOptions();
    void Form_Load();
    void bindHeader();

    // The franchise desk's staff member as both managers of a franchiser's
    // account.
    void setFranchiseManagers();
    void setVehicleOptions(bool enabled);
    static void unselect(QRadioButton* option);

    // The product line row and grid.
    void TxtProductID_LostFocus();
    void TxtQty_LostFocus();
    // The batch row of a product's unit.
    static QList<db::Condition> unitOf(const QString& product, const QString& engine);
    void openLineBatch(const QString& account);

    // The card number box.
    void TxtID_GotFocus();
    void TxtID_LostFocus();
    void TxtID_Validate(bool& cancel);
    bool cardReservedByOldAccount(const QString& card);

    // Save and remove.
    void wireCardBox();
    void showNumberClash();

    int m_currentPage = 0;
    bool m_isNewAccount = true;
    db::LineBatch m_lineBatch;
    std::unique_ptr<core::LineRow> m_lines;
    // The code rows: those of page 0, and the product of the line row.
    std::unique_ptr<core::CodeRow> m_areaRow;
    std::unique_ptr<core::CodeRow> m_sectorRow;
    std::unique_ptr<core::CodeRow> m_frenchiserRow;
    std::unique_ptr<core::CodeRow> m_receivingRow;
    std::unique_ptr<core::CodeRow> m_amRow;
    std::unique_ptr<core::CodeRow> m_samRow;
    std::unique_ptr<core::CodeRow> m_cmRow;
    std::unique_ptr<core::CodeRow> m_driverRow;
    std::unique_ptr<core::CodeRow> m_productRow;
    QList<core::CodeRow*> m_codeRows;
    // Which box shows which column of InsCustomerHeader, and which grid
    // column which column of InsCustomerBody.
    core::HeaderBinding m_header;
    core::LineBinding m_lineView;
    // The opened account's header as it was loaded: it is saved only while
    // it still stands so.
    std::optional<QVariantHash> m_loaded;
    // The driver code for which leaving the box has already offered the
    // search: the focus leaves the box after it, whatever was chosen.
    std::optional<QString> m_driverSearchedFor;
    QPointer<QWidget> m_pressedPage;
};

} // namespace dealdesk
