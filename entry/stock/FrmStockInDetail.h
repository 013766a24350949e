#pragma once

#include "core/CodeRow.h"
#include "core/EntryWindow.h"
#include "core/HeaderBinding.h"
#include "db/LineBatch.h"

#include <QString>
#include <QVariantHash>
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

// Goods received one unit at a time: a number, a date, the staff member who
// received them, a remark, and one line per unit with its product, engine
// number and chassis number.
//
// A unit (product, engine number, chassis number) is taken only when no
// saved document holds it and the batch does not hold it yet; the database
// refuses a unit saved meanwhile by another user, and the save then says so.
//
// Modes (SetMode): 1 new (the next number, today; the number may be typed
// over), 2 changed, 3 opened. A key typed into a text box, a receiving
// code found, a product lookup or a unit removed enter 2; the date does not.
// Open with a chosen document enters 3; Clear, a save and a removal go back
// to 1.
//
// The line row: product, engine number, chassis number. Leaving the chassis
// box for anything but the other line boxes or Close takes the unit. A unit
// chosen in the grid is shown with its product locked; leaving the chassis
// box then returns the row to a new unit and changes nothing. Esc does the
// same at any time.
//
// Keys: Enter as Tab (on the grid: choose the unit); Esc; F1 in a code box
// opens its search; Down in the product box goes to the grid, F12 to Save;
// Ctrl+S/W/Q/O/R run Save, Clear, Close, Open and Remove while their button
// is visible and enabled. Closing while Save is enabled asks first.
//
// Every control is a public member named as the window's code names it, and
// carries that name as its object name.
class FrmStockInDetail : public core::EntryWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniStockInDetail";

    explicit FrmStockInDetail(QWidget* parent = nullptr);
    ~FrmStockInDetail() override;

    using core::EntryWindow::SetMode;
    bool IsNewStock() const { return m_isNew; }
    bool LineIsNew() const { return m_lineIsNew; }
    // The units as the window holds them until the save writes them.
    const db::LineBatch& LineBatch() const { return m_lineBatch; }

    // The number a new document takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 NextStockID();
    qint64 StockNumber() const;

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first).
    bool LookupReceiving(int mode);
    bool LookupProduct(int mode);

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
    inkfield::Txt* TxtReceivingCode = nullptr;
    QPushButton* BtnReceiving = nullptr;
    inkfield::UTxt* TxtReceivingName = nullptr;
    inkfield::UTxt* TxtDescription = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    QPushButton* BtnProduct = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    inkfield::Txt* TxtEngineNo = nullptr;
    inkfield::Txt* TxtChasisNo = nullptr;
    QLabel* LblTitle = nullptr;
    ui::LineGrid* Grid = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
    void modeEntered(core::Mode mode) override;

private:
    void buildControls();
    void wireCodeBoxes();
    void wireLines();
    void Form_Load();
    void markChanged();
    void lockProductBox(bool locked);

    void TxtChasisNo_LostFocus();
    void Grid_GotFocus();
    void Grid_LostFocus();
    void Grid_RowChange();
    void Grid_MouseUp(int button, int shift);
    void mniRemoveRow_Click();
    void chooseLineState();
    void escapeToNewLine();
    void openLineBatch(qint64 n);
    bool findUnit(const QString& product, const QString& engineNo, const QString& chasisNo);
    void offerFreshNumber(const QString& text);

    bool m_isNew = true;
    bool m_lineIsNew = true;
    bool m_gridHasFocus = false;
    bool m_filling = false;
    bool m_escaping = false;
    db::LineBatch m_lineBatch;
    std::unique_ptr<core::CodeRow> m_receivingRow;
    std::unique_ptr<core::CodeRow> m_productRow;
    QList<core::CodeRow*> m_codeRows;
    core::HeaderBinding m_header;
    std::optional<QVariantHash> m_loaded;
};

} // namespace dealdesk
