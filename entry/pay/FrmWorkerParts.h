#pragma once

#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/kit/LineRow.h"
#include "db/LineBatch.h"

#include <QVariantHash>

#include <memory>
#include <optional>

class QAction;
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

namespace core {
class CodeRow;
}

namespace dealdesk {

// The workshop's parts vouchers: on one date one mechanic fitted a list of
// parts, each with its rate, quantity and amount, at most one line per
// part. The lines are held in a batch until Save writes header and lines
// in one transaction; the mechanics' pay later sums the amounts per part.
//
// Modes (SetMode): 1 new (the next number, an empty list), 2 changed, 3
// opened. Typing into a box, a part lookup or a removed row enter 2. A
// voucher entered since the last Clear stays new through 2 (its number is
// checked again at save); an opened one stays existing (the modify right).
//
// The line row: the part code, its name, rate, quantity and amount. The
// amount follows rate times quantity and may be typed over; leaving the
// quantity completes the line. Choosing a row of the list copies it into
// the line row to be changed; the blank last row stands for a new line.
// Esc empties the line row and goes back to a new line.
//
// Keys: Enter and Down as Tab (Enter in the list chooses its row), F1 in
// the two code boxes, F12 from the part code to Save, Ctrl+S, W, Q, O, R.
class FrmWorkerParts : public core::EntryWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniWorkerParts";

    explicit FrmWorkerParts(QWidget* parent = nullptr);
    ~FrmWorkerParts() override;

    using core::EntryWindow::SetMode;

    void ClearControls();
    // The largest voucher number plus one; 0 (the failure told) when it
    // cannot be read.
    int NextVoucherID();
    // Shows the voucher whose number is in the number box, then mode 3.
    void LoadVoucher();
    // Reopens the line batch over the number box's voucher and shows its
    // lines (the list and total stay as they are when it has none).
    void LoadLines();
    // 1 the typed code, 2 F1, 3 the "..." button (the search first). True
    // when a known code now stands in the box.
    bool LookupStaff(int mode);
    bool LookupPart(int mode);
    void ComputeAmount();
    void AddLine();
    void ShowLine();
    void ClearLine();

    void BtnSave_Click();
    void BtnDelete_Click();
    void BtnOpen_Click();

    // True while the voucher shown was not opened from the search.
    bool isNewVoucher() const { return m_newVoucher; }
    // True while the line row adds a line rather than changing one.
    bool isNewLine() const { return m_lines->isNew(); }
    const db::LineBatch& lineBatch() const { return m_batch; }

    inkfield::Txt* TxtVoucherID = nullptr;
    ui::DatePicker* DtpDate = nullptr;
    inkfield::Txt* TxtStaffID = nullptr;
    QPushButton* BtnStaff = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    inkfield::UTxt* TxtFName = nullptr;
    inkfield::UTxt* TxtDesignation = nullptr;
    inkfield::Txt* TxtPartID = nullptr;
    QPushButton* BtnParts = nullptr;
    inkfield::UTxt* TxtPartName = nullptr;
    inkfield::Txt* TxtPartRate = nullptr;
    inkfield::Txt* TxtQty = nullptr;
    inkfield::Txt* TxtAmount = nullptr;
    ui::LineGrid* Grid = nullptr;
    inkfield::Txt* TxtTotalAmount = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

protected:
    void modeEntered(core::Mode mode) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void buildControls();
    void wireRows();
    void wireLines();
    void Form_Load();
    void showNumberClash();
    void openBatch(int voucher, bool empty = false);
    // The batch row of a part.
    static QList<db::Condition> partLine(const QVariant& part);

    std::unique_ptr<core::CodeRow> m_staffRow;
    std::unique_ptr<core::CodeRow> m_partRow;
    core::HeaderBinding m_header;
    db::LineBatch m_batch;
    std::unique_ptr<core::LineRow> m_lines;
    bool m_newVoucher = true;
    // The header of the voucher Open showed, as it stood when it was read.
    std::optional<QVariantHash> m_loaded;
};

} // namespace dealdesk
