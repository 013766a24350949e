#pragma once

#include "core/kit/CodeRow.h"
#include "entry/stock/StockWindow.h"

#include <memory>

class QLabel;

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
// carries that name as its object name; those every stock window has are
// StockWindow's.
class FrmStockInDetail : public StockWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniStockInDetail";

    explicit FrmStockInDetail(QWidget* parent = nullptr);

    bool IsNewStock() const { return m_isNew; }

    // The number a new document takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 NextStockID() { return nextNumber(); }
    qint64 StockNumber() const { return documentNumber(); }

    // The code lookups: mode 1 checks the typed code, 2 comes from F1, 3 from
    // the "..." button (both open the search first). The product lookup is
    // StockWindow's.
    bool LookupReceiving(int mode);

    void ClearLine() override;
    void AddLine();
    void ShowLine() override;
    // Shows the document whose number stands in the number box and enters
    // mode 3; false when it could not be found (the window is then new).
    bool LoadStock() { return loadDocument(); }

    void BtnSave_Click() override;

    inkfield::Txt* TxtID = nullptr;
    inkfield::Txt* TxtReceivingCode = nullptr;
    QPushButton* BtnReceiving = nullptr;
    inkfield::UTxt* TxtReceivingName = nullptr;
    inkfield::UTxt* TxtDescription = nullptr;
    inkfield::Txt* TxtEngineNo = nullptr;
    inkfield::Txt* TxtChasisNo = nullptr;
    QLabel* LblTitle = nullptr;

protected:
    std::int32_t chooseDocument() override;
    QVariantHash lineCells(const db::Recordset& line) const override;
    // The unit alone finds its line.
    QList<db::Condition> gridLine() const override;

private:
    void buildControls();
    void wireCodeBoxes();
    void wireLines();

    void TxtChasisNo_LostFocus();
    // The batch row of a unit.
    static QList<db::Condition> unit(const QString& product, const QString& engineNo,
                                     const QString& chasisNo);

    std::unique_ptr<core::CodeRow> m_receivingRow;
};

} // namespace dealdesk
