#pragma once

#include "core/kit/CodeRow.h"
#include "entry/stock/StockWindow.h"

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace dealdesk {

// The stock a branch receives: a number, a date, the branch, optionally an
// account, a remark, and one line per product with its quantity, unit price
// and amount. The stock-out window is this window on its own tables (see
// StockTables); nothing else differs.
//
// Modes (SetMode): 1 new (the next number, today; the number may be typed
// over), 2 changed, 3 opened. A key typed into a text box, a product
// lookup or a line removed enter 2; the date, the branch and the account
// lookups do not. Open with a chosen document enters 3; Clear, a save and a
// removal go back to 1.
//
// ParaInShowPrice, set before the window is first shown, decides only
// whether the price and amount boxes and columns are shown: a line always
// takes the product's purchase rate as its price (the price box may change
// it) and quantity times price as its amount, and both are stored.
//
// The line row: product, quantity, price, amount. Leaving the quantity or
// the price box for anything but the other line boxes or Close takes the
// line into the grid; a product stands once among the lines. A line chosen
// in the grid comes back into the row with its product locked; Esc returns
// the row to a new line.
//
// Keys: Enter as Tab (on the grid: choose the line); Esc; F1 in a code box
// opens its search; Down in the product box goes to the grid, F12 to Save;
// Ctrl+S/W/Q/O/R run Save, Clear, Close, Open and Remove while their button
// is visible and enabled. Closing while Save is enabled asks first.
//
// Every control is a public member named as the window's code names it, and
// carries that name as its object name; those every stock window has are
// StockWindow's.
class FrmStockIn : public StockWindow {
    Q_OBJECT
public:
    // What tells the stock-in and stock-out windows apart.
    struct StockTables {
        const char* windowName;
        const char* title;  // window text, also the title of its messages
        const char* header; // header table
        const char* body;   // line table
        const char* menuKey;
        bool titleLabel; // a title label in the window's corner
        // Shows the window's search over it and returns the chosen number,
        // 0 for none.
        std::function<std::int32_t(QWidget* owner)> search;
    };

    explicit FrmStockIn(QWidget* parent = nullptr);

    // Shows prices and amounts; read once, when the window is first shown.
    bool ParaInShowPrice = false;

    const StockTables& tables() const { return m_tables; }
    bool IsNewStock() const { return m_isNew; }

    // The number a new document takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 NextStockID() { return nextNumber(); }
    // The number in the number box.
    qint64 StockNumber() const { return documentNumber(); }

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first). True when the code in
    // the box was found. The product lookup is StockWindow's.
    bool LookupBranch(int mode);
    bool LookupAccount(int mode);

    void ComputeAmount();
    void ClearLine() override;
    void AddLine();
    void ShowLine() override;
    // Shows the document whose number stands in the number box and enters
    // mode 3; false when it could not be found (the window is then new).
    bool LoadStock() { return loadDocument(); }

    void BtnSave_Click() override;

    inkfield::Txt* TxtID = nullptr;
    inkfield::Txt* TxtBranchID = nullptr;
    QPushButton* BtnBranch = nullptr;
    inkfield::UTxt* TxtBranchName = nullptr;
    inkfield::Txt* TxtAccountNo = nullptr;
    QPushButton* BtnSearch = nullptr;
    inkfield::UTxt* TxtAccountName = nullptr;
    inkfield::UTxt* TxtDescription = nullptr;
    inkfield::Txt* TxtQty = nullptr;
    inkfield::Txt* TxtPrice = nullptr;
    inkfield::Txt* TxtAmount = nullptr;
    QLabel* Label8 = nullptr;  // the price's caption
    QLabel* Label15 = nullptr; // the amount's caption
    QLabel* Label2 = nullptr;  // the title label, where the tables ask for one

protected:
    FrmStockIn(StockTables tables, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    std::int32_t chooseDocument() override;
    QVariantHash lineCells(const db::Recordset& line) const override;

private:
    static StockTables stockInTables();
    void buildControls();
    void wireCodeBoxes();
    void wireLines();
    void applyShowPrice();

    void TxtQty_LostFocus();
    void TxtPrice_LostFocus();

    StockTables m_tables;
    bool m_priceApplied = false;
    std::unique_ptr<core::CodeRow> m_branchRow;
    std::unique_ptr<core::CodeRow> m_accountRow;
};

} // namespace dealdesk
