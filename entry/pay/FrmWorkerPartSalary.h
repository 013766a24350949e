#pragma once

#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"

#include <QDate>
#include <QString>
#include <QVariantHash>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
class LineGrid;
} // namespace ui

namespace db {
class Recordset;
}

namespace core {
class CodeRow;
}

namespace dealdesk {

// The monthly pay of one workshop mechanic: basic pay and funds from the
// staff record, one line per part fitted in the month (Generate sums the
// parts vouchers' amounts per part), the advance paid since the last pay,
// the hand-entered addition, deduction and loan recovery, and the
// resulting total and net pay. One row per mechanic and month in
// WorkShopSalaryHeader with its lines in WorkShopSalaryBody; the month is
// kept on its first day.
//
// Modes (SetMode): 1 new, 2 changed, 3 opened. Typing into a box or
// Generate while Save is disabled enters 2; Open enters 3, which locks the
// staff code and the month. Lines generated for one mechanic and month are
// dropped as soon as either changes. Saving a pay already saved keeps its
// stored lines unless the lines were generated again.
//
// Keys: Enter as Tab; Ctrl+S, W, Q, O, R, P act as Save, Clear, Close,
// Open, Remove and Print, Ctrl+G as Generate, each while its button can be
// used; F1 in the staff code opens the staff search. Closing with changes
// not saved asks first, No being the default.
class FrmWorkerPartSalary : public core::EntryWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniWorkShopSalary";

    explicit FrmWorkerPartSalary(QWidget* parent = nullptr);
    ~FrmWorkerPartSalary() override;

    using core::EntryWindow::SetMode;

    void ClearControls();
    // 1 the typed code, 2 F1, 3 the "..." button (the search first). True
    // when a mechanic was found and shown.
    bool LookupStaff(int mode);
    // Shows the saved pay of the staff code and month, then mode 3; the
    // window is cleared and the user told when there is none.
    void LoadSalary();
    void CalcAdvance();
    void CalcTotals();
    bool ValidateEntry();

    void BtnGenerate_Click();
    void BtnSave_Click();
    void BtnDelete_Click();
    void BtnOpen_Click();
    void BtnPrint_Click();

    // The month picker's date: the first day of the month it shows.
    QDate salaryMonth() const;
    // True while the grid holds lines that Generate made.
    bool linesGenerated() const { return m_generated; }

    inkfield::Txt* TxtStaffID = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    inkfield::UTxt* TxtFName = nullptr;
    inkfield::UTxt* TxtDesignation = nullptr;
    ui::LineGrid* Grid = nullptr;
    inkfield::Txt* TxtTotalAmount = nullptr;
    inkfield::Txt* TxtPay = nullptr;
    ui::DatePicker* DtpMonth = nullptr;
    QPushButton* BtnGenerate = nullptr;
    QLabel* LblAdvance = nullptr;
    inkfield::Txt* TxtAdvance = nullptr;
    inkfield::Txt* TxtLess = nullptr;
    inkfield::Txt* TxtOthers = nullptr;
    inkfield::Txt* TxtTotal = nullptr;
    inkfield::Txt* TxtGPFound = nullptr;
    inkfield::Txt* TxtKFFound = nullptr;
    inkfield::Txt* TxtRecoveryLoan = nullptr;
    inkfield::Txt* TxtRemaining = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;

protected:
    void modeEntered(core::Mode mode) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void buildControls();
    void wireStaffRow();
    void Form_Load();
    void staffFound(const db::Recordset& row);
    void dropGeneratedLines();
    void fillLines(db::Recordset& rs);
    void printSalary();
    QString staffCode() const;

    std::unique_ptr<core::CodeRow> m_staffRow;
    core::HeaderBinding m_amounts;
    bool m_generated = false;
    // The header of the pay Open showed, as it stood when it was read.
    std::optional<QVariantHash> m_loaded;
};

} // namespace dealdesk
