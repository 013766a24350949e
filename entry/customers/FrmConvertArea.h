#pragma once

#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"

#include "core/kit/AccountNumber.h"

#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
}

namespace dealdesk {

// Moves an installment account, with its remaining balance, to another area
// and card number, and undoes such a move. The old account stays where it
// is, linked to the new one through PreviousAccount; the new account is a
// copy of the old one marked old, with the old account's product lines, and
// the amount already paid on the old account is carried as a previous
// balance. Each conversion is recorded in ConvertArea.
//
// Modes (SetMode): 1 new, 2 changed, 3 opened. Typing into a box while Save
// is disabled enters 2; a conversion opened through Open enters 3, in which
// it can only be removed.
//
// Keys: Enter as Tab, nothing else; closing never asks.
//
// Every control is a public member named as the window's code names it, and
// carries that name as its object name.
class FrmConvertArea : public core::EntryWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniConvertArea";

    explicit FrmConvertArea(QWidget* parent = nullptr);
    ~FrmConvertArea() override;

    using core::EntryWindow::SetMode;

    // Shows the old account named by the two old boxes. Mode 1 looks up the
    // typed card number; mode 3 first lets the user pick a card of the old
    // area in the customer search. True when an account was found and shown.
    bool LookupOldCard(int mode);
    // Shows the conversion of the account named by the two old boxes and
    // enters mode 3; false when there is none.
    bool LoadConversion();

    void BtnOpen_Click();
    void BtnSave_Click();
    void BtnDelete_Click();

    QLabel* LblTitle = nullptr;
    inkfield::Txt* TxtOldAreaCode = nullptr;
    inkfield::Txt* TxtOldCardNo = nullptr;
    inkfield::UTxt* TxtName = nullptr;
    inkfield::Txt* TxtTotal = nullptr;
    inkfield::Txt* TxtPrevious = nullptr;
    inkfield::Txt* TxtNewAreaCode = nullptr;
    inkfield::Txt* TxtNewCardNo = nullptr;
    inkfield::Txt* TxtRemain = nullptr;
    ui::DatePicker* DtpDate = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;

protected:
    void modeEntered(core::Mode mode) override;

private:
    void buildControls();
    void Form_Load();
    void TxtOldCardNo_Validate(bool& cancel);
    // A change of either old box after an account was shown: the shown
    // values belonged to the account the boxes named before.
    void oldBoxChanged(QWidget* box);
    void clearOldAccount();
    // The checks of Save, in order; false after telling the user.
    bool checkEntry();
    bool refuse(const QString& message, QWidget* focusTo);
    void convert();

    core::AccountNumber oldNumber() const;
    core::AccountNumber newNumber() const;

    // The conversion as its search row shows it, and the old account as
    // its lookup reads it.
    core::HeaderBinding m_conversionView;
    core::HeaderBinding m_oldAccountView;
    // Set while the window itself fills the old boxes.
    bool m_filling = false;
    // The conversion that Open showed, by its two numbers as ConvertArea
    // holds them: Remove acts on this one only.
    QString m_loadedFrom;
    QString m_loadedTo;
};

} // namespace dealdesk
