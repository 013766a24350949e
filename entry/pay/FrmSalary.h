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
}

namespace db {
class Recordset;
}

namespace core {
class CodeRow;
}

namespace dealdesk {

struct SalaryFigures;

// The monthly pay of one field staff member (any staff member who is not a
// mechanic): basic pay and funds from the staff record, the seven earnings
// and the advance that Calculate works out, the hand-entered addition,
// deduction, advance and loan recovery, and the resulting total and net
// pay. One row per staff member and month in Salaries; the month is kept
// on its first day.
//
// Modes (SetMode): 1 new, 2 changed, 3 opened. Typing into a box or
// Calculate while Save is disabled enters 2; Open enters 3, which locks the
// staff code and the month.
//
// Keys: Enter as Tab; Ctrl+S, W, Q, O, R, P act as Save, Clear, Close,
// Open, Remove and Print, Ctrl+G as Calculate, each while its button can be
// used; F1 in the staff code opens the staff search. Closing with changes
// not saved asks first, No being the default.
class FrmSalary : public core::EntryWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniSalary";

    explicit FrmSalary(QWidget* parent = nullptr);
    ~FrmSalary() override;

    using core::EntryWindow::SetMode;

    // 1 the typed code, 2 F1 (the search first), 3 the "..." button (the
    // search first). True when a staff member was found and shown.
    bool LookupStaff(int mode);
    void CalcTotals();
    bool ValidateEntry();
    void ClearControls();
    // Shows the saved pay of the staff code and month; false (the window
    // cleared, back to mode 1, the user told) when there is none.
    bool LoadSalary();

    // Writes the results of a calculation into the boxes and labels.
    void showFigures(const SalaryFigures& figures);

    void BtnGenerate_Click();
    void BtnSave_Click();
    void BtnDelete_Click();
    void BtnOpen_Click();
    void BtnPrint_Click();

    // The month picker's date: the first day of the month it shows.
    QDate salaryMonth() const;

    inkfield::Txt* TxtStaffID = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    inkfield::UTxt* TxtFName = nullptr;
    inkfield::UTxt* TxtDesignation = nullptr;
    inkfield::UTxt* TxtAddress = nullptr;
    ui::DatePicker* DtpMonth = nullptr;
    QPushButton* BtnGenerate = nullptr;
    inkfield::Txt* TxtPay = nullptr;
    inkfield::Txt* TxtRecoveryCommission = nullptr;
    inkfield::Txt* TxtRecoveryPrize = nullptr;
    inkfield::Txt* TxtSaleCommission = nullptr;
    inkfield::Txt* TxtSalePrize = nullptr;
    inkfield::Txt* TxtOrderCommission = nullptr;
    inkfield::Txt* TxtOrderPrize = nullptr;
    inkfield::Txt* TxtSupplyCommission = nullptr;
    inkfield::Txt* TxtOthers = nullptr;
    inkfield::Txt* TxtAdvance = nullptr;
    inkfield::Txt* TxtLess = nullptr;
    inkfield::Txt* TxtTotal = nullptr;
    inkfield::Txt* TxtGPFound = nullptr;
    inkfield::Txt* TxtKFFound = nullptr;
    inkfield::Txt* TxtRecoveryLoan = nullptr;
    inkfield::Txt* TxtRemaining = nullptr;
    QLabel* LblTotalCards = nullptr;
    QLabel* LblMonthlyCards = nullptr;
    QLabel* LblRecoveryCards = nullptr;
    QLabel* LblPercentage = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* LblAdvance = nullptr;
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
    void noteSavedSalary(const QString& code);
    void staffFound(const db::Recordset& row);
    void printSalary();

    QString staffCode() const;

    std::unique_ptr<core::CodeRow> m_staffRow;
    // The pay as the amount boxes and the staff details show it.
    core::HeaderBinding m_amounts;
    core::HeaderBinding m_details;
    // The saved row as Open loaded it, with its key: a save over it is
    // refused when another window changed it meanwhile.
    std::optional<QVariantHash> m_loaded;
    QString m_loadedStaff;
    QDate m_loadedMonth;
};

} // namespace dealdesk
