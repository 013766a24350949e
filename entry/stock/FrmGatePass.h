#pragma once

#include "core/CodeRow.h"
#include "core/EntryWindow.h"
#include "core/HeaderBinding.h"
#include "db/LineBatch.h"
#include "db/Recordset.h"

#include <QString>
#include <QVariantHash>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
class LineGrid;
} // namespace ui

namespace dealdesk {

// The gate pass: the goods a driver takes out of a branch for a sale, an
// order or a supply, and the old and new goods that come back, line by line
// against the branch's current stock.
//
// Modes (SetMode): 1 new (the next number, today), 2 changed, 3 opened. The
// driver, receiver and area codes, a product lookup, a quantity typed, a
// line taken or removed enter 2; the branch, the date and the type do not.
// Open with a chosen gate pass enters 3; Clear, a save and a removal go back
// to 1.
//
// The line row: product, new goods out, old goods back, new goods back.
// Leaving the last box for anything but the other line boxes or Close takes
// the line into the grid; a new line may take out no more than the stock
// shown. A line chosen in the grid comes back into the row with its product
// locked; Esc returns the row to a new line.
//
// Keys: Enter as Tab (on the grid: choose the line); Esc; F1 in a code box
// opens its search; Down in the product box goes to the grid, F12 to Save;
// Ctrl+S/W/Q/O/R/P run Save, Clear, Close, Open, Remove and Print while
// their button is visible and enabled. Closing while Save is enabled asks
// first.
//
// Every control is a public member named as the window's code names it, and
// carries that name as its object name.
class FrmGatePass : public core::EntryWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniGatePass";

    explicit FrmGatePass(QWidget* parent = nullptr);
    ~FrmGatePass() override;

    using core::EntryWindow::SetMode;
    bool IsNewGatePass() const { return m_isNew; }
    bool LineIsNew() const { return m_lineIsNew; }
    bool GridHasFocus() const { return m_gridHasFocus; }
    // The lines as the window holds them until the save writes them.
    const db::LineBatch& LineBatch() const { return m_lineBatch; }

    // The number a new gate pass takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 NextGatePassID();
    // The number in the number box.
    qint64 GatePassNumber() const;

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first). True when the code in
    // the box was found.
    bool LookupDriver(int mode);
    bool LookupReceiving(int mode);
    bool LookupArea(int mode);
    bool LookupBranch(int mode);
    bool LookupProduct(int mode);

    void ClearControls();
    void ClearLine();
    void AddLine();
    void ShowLine();
    void LoadLines();
    // Shows the gate pass whose number stands in the number box and enters
    // mode 3; false when it could not be found (the window is then new).
    bool LoadGatePass();
    // Prints the saved gate pass n after the copies are chosen.
    void PrintGatePass(qint64 n);

    void BtnOpen_Click();
    void BtnClear_Click();
    void BtnSave_Click();
    void BtnDelete_Click();
    void BtnClose_Click();
    void BtnPrint_Click();

    inkfield::Txt* TxtGatePassID = nullptr;
    ui::DatePicker* DtpDate = nullptr;
    QRadioButton* OptSale = nullptr;
    QRadioButton* OptOrder = nullptr;
    QRadioButton* OptSupply = nullptr;
    QLabel* Label12 = nullptr; // sale
    QLabel* Label13 = nullptr; // order
    QLabel* Label8 = nullptr;  // supply
    inkfield::Txt* TxtDriverCode = nullptr;
    QPushButton* BtnDriver = nullptr;
    inkfield::UTxt* TxtDriverName = nullptr;
    inkfield::Txt* TxtReceivingCode = nullptr;
    QPushButton* BtnReceiving = nullptr;
    inkfield::UTxt* TxtReceivingName = nullptr;
    inkfield::Txt* TxtAreaCode = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    inkfield::Txt* TxtBranchID = nullptr;
    QPushButton* BtnBranch = nullptr;
    inkfield::UTxt* TxtBranchName = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    QPushButton* BtnProduct = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    inkfield::Txt* TxtOutNewProducts = nullptr;
    inkfield::Txt* TxtReturnOldProducts = nullptr;
    inkfield::Txt* TxtReturnNewProducts = nullptr;
    QLabel* LblCaption = nullptr;
    QLabel* LblStock = nullptr;
    ui::LineGrid* Grid = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
    bool typingMarksChange(QWidget* control) const override;
    void modeEntered(core::Mode mode) override;

private:
    void buildControls();
    void wireCodeBoxes();
    void wireLines();
    void Form_Load();
    void markChanged();
    void lockProductBox(bool locked);
    void showStock(std::optional<double> stock);

    void TxtOutNewProducts_Validate(bool& cancel);
    void TxtReturnNewProducts_LostFocus();
    void Grid_GotFocus();
    void Grid_LostFocus();
    void Grid_RowChange();
    void Grid_MouseUp(int button, int shift);
    void mniRemoveRow_Click();
    void chooseLineState();
    void escapeToNewLine();
    void openLineBatch(qint64 n);
    void showNumberClash();

    bool m_isNew = true;
    bool m_lineIsNew = true;
    bool m_gridHasFocus = false;
    // Set while the window itself fills or empties its boxes: nothing it
    // writes counts as a change.
    bool m_filling = false;
    // Set while Esc takes the focus off the grid: that is no choice of line.
    bool m_escaping = false;
    db::LineBatch m_lineBatch;
    std::unique_ptr<core::CodeRow> m_driverRow;
    std::unique_ptr<core::CodeRow> m_receivingRow;
    std::unique_ptr<core::CodeRow> m_areaRow;
    std::unique_ptr<core::CodeRow> m_branchRow;
    std::unique_ptr<core::CodeRow> m_productRow;
    QList<core::CodeRow*> m_codeRows;
    core::HeaderBinding m_header;
    // The opened gate pass's header as it was loaded: it is saved only while
    // it still stands so.
    std::optional<QVariantHash> m_loaded;
    // The rows of the last print, kept until the next one.
    db::Recordset m_print;
};

} // namespace dealdesk
