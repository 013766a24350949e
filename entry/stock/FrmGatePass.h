#pragma once

#include "core/kit/CodeRow.h"
#include "db/Recordset.h"
#include "entry/stock/StockWindow.h"

#include <memory>
#include <optional>

class QLabel;
class QRadioButton;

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
// carries that name as its object name; those every stock window has are
// StockWindow's.
class FrmGatePass : public StockWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniGatePass";

    explicit FrmGatePass(QWidget* parent = nullptr);

    bool IsNewGatePass() const { return m_isNew; }

    // The number a new gate pass takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 NextGatePassID() { return nextNumber(); }
    // The number in the number box.
    qint64 GatePassNumber() const { return documentNumber(); }

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first). True when the code in
    // the box was found. The product lookup is StockWindow's.
    bool LookupDriver(int mode);
    bool LookupReceiving(int mode);
    bool LookupArea(int mode);
    bool LookupBranch(int mode);

    void ClearLine() override;
    void AddLine();
    void ShowLine() override;
    // Shows the gate pass whose number stands in the number box and enters
    // mode 3; false when it could not be found (the window is then new).
    bool LoadGatePass() { return loadDocument(); }
    // Prints the saved gate pass n after the copies are chosen.
    void PrintGatePass(qint64 n);

    void BtnSave_Click() override;
    void BtnPrint_Click();

    inkfield::Txt* TxtGatePassID = nullptr;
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
    inkfield::Txt* TxtOutNewProducts = nullptr;
    inkfield::Txt* TxtReturnOldProducts = nullptr;
    inkfield::Txt* TxtReturnNewProducts = nullptr;
    QLabel* LblCaption = nullptr;
    QLabel* LblStock = nullptr;
    QPushButton* BtnPrint = nullptr;

protected:
    std::int32_t chooseDocument() override;
    QVariantHash lineCells(const db::Recordset& line) const override;
    // A new gate pass is a sale; no stock is shown without a product.
    void controlsCleared() override;
    void lineDropped() override;

private:
    void buildControls();
    void wireCodeBoxes();
    void wireLines();
    void showStock(std::optional<double> stock);

    void TxtOutNewProducts_Validate(bool& cancel);
    void TxtReturnNewProducts_LostFocus();

    std::unique_ptr<core::CodeRow> m_driverRow;
    std::unique_ptr<core::CodeRow> m_receivingRow;
    std::unique_ptr<core::CodeRow> m_areaRow;
    std::unique_ptr<core::CodeRow> m_branchRow;
    // The rows of the last print, kept until the next one.
    db::Recordset m_print;
};

} // namespace dealdesk
