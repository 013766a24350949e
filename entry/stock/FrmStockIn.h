#pragma once

#include "core/CodeRow.h"
#include "core/EntryWindow.h"
#include "core/HeaderBinding.h"
#include "db/LineBatch.h"

#include <QString>
#include <QVariantHash>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
class LineGrid;
} // namespace ui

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
// carries that name as its object name.
class FrmStockIn : public core::EntryWindow {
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
    ~FrmStockIn() override;

    // Shows prices and amounts; read once, when the window is first shown.
    bool ParaInShowPrice = false;

    using core::EntryWindow::SetMode;
    const StockTables& tables() const { return m_tables; }
    bool IsNewStock() const { return m_isNew; }
    bool LineIsNew() const { return m_lineIsNew; }
    // The lines as the window holds them until the save writes them.
    const db::LineBatch& LineBatch() const { return m_lineBatch; }

    // The number a new document takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 NextStockID();
    // The number in the number box.
    qint64 StockNumber() const;

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first). True when the code in
    // the box was found.
    bool LookupBranch(int mode);
    bool LookupAccount(int mode);
    bool LookupProduct(int mode);

    void ComputeAmount();
    void ClearControls();
    void ClearLine();
    void AddLine();
    void ShowLine();
    void LoadLines();
    // Shows the document whose number stands in the number box and enters
    // mode 3; false when it could not be found (the window is then new).
    bool LoadStock();

    void BtnOpen_Click();
    void BtnClear_Click();
    void BtnSave_Click();
    void BtnDelete_Click();
    void BtnClose_Click();

    inkfield::Txt* TxtID = nullptr;
    ui::DatePicker* DtpDate = nullptr;
    inkfield::Txt* TxtBranchID = nullptr;
    QPushButton* BtnBranch = nullptr;
    inkfield::UTxt* TxtBranchName = nullptr;
    inkfield::Txt* TxtAccountNo = nullptr;
    QPushButton* BtnSearch = nullptr;
    inkfield::UTxt* TxtAccountName = nullptr;
    inkfield::UTxt* TxtDescription = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    QPushButton* BtnProduct = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    inkfield::Txt* TxtQty = nullptr;
    inkfield::Txt* TxtPrice = nullptr;
    inkfield::Txt* TxtAmount = nullptr;
    QLabel* Label8 = nullptr;  // the price's caption
    QLabel* Label15 = nullptr; // the amount's caption
    QLabel* Label2 = nullptr;  // the title label, where the tables ask for one
    ui::LineGrid* Grid = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

protected:
    FrmStockIn(StockTables tables, QWidget* parent);

    void Form_KeyDown(int& keyCode, int shift) override;
    void modeEntered(core::Mode mode) override;
    void showEvent(QShowEvent* event) override;

private:
    static StockTables stockInTables();
    void buildControls();
    void wireCodeBoxes();
    void wireLines();
    void Form_Load();
    void applyShowPrice();
    void markChanged();
    void lockProductBox(bool locked);

    void TxtQty_LostFocus();
    void TxtPrice_LostFocus();
    void Grid_GotFocus();
    void Grid_LostFocus();
    void Grid_RowChange();
    void Grid_MouseUp(int button, int shift);
    void mniRemoveRow_Click();
    void chooseLineState();
    void escapeToNewLine();
    void openLineBatch(qint64 n);
    void offerFreshNumber(const QString& text);

    StockTables m_tables;
    bool m_isNew = true;
    bool m_lineIsNew = true;
    bool m_gridHasFocus = false;
    bool m_priceApplied = false;
    // Set while the window itself fills or empties its boxes: nothing it
    // writes counts as a change.
    bool m_filling = false;
    // Set while Esc takes the focus off the grid: that is no choice of line.
    bool m_escaping = false;
    db::LineBatch m_lineBatch;
    std::unique_ptr<core::CodeRow> m_branchRow;
    std::unique_ptr<core::CodeRow> m_accountRow;
    std::unique_ptr<core::CodeRow> m_productRow;
    QList<core::CodeRow*> m_codeRows;
    core::HeaderBinding m_header;
    // The opened document's header as it was loaded: it is saved only while
    // it still stands so.
    std::optional<QVariantHash> m_loaded;
};

} // namespace dealdesk
