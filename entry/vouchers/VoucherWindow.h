#pragma once

#include "core/kit/CodeRow.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/LineRow.h"
#include "db/LineBatch.h"
#include "ui/LineGridColumn.h"
#include "ui/MessageBoxService.h"

#include <QList>
#include <QString>
#include <QVariantHash>
#include <array>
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
class TextBoxBase;
} // namespace inkfield

namespace db {
class Connection;
class Recordset;
} // namespace db

namespace ui {
class DatePicker;
class LineGrid;
} // namespace ui

namespace dealdesk {

// What sets one kind of voucher apart on the shared voucher frame: its
// texts, its tables and right, whether it names the area's managers and the
// worker, whether its lines carry receipt numbers, and the searches and
// buttons it has beyond Open, Clear, Save, Remove and Close.
struct VoucherKind {
    const char* objectName = "";
    QString windowText;
    QString menuKey;
    QString headerTable;
    QString bodyTable;
    // Save refuses a voucher without lines with this text.
    QString noLinesText;
    // The area manager, secretary area manager and worker rows.
    bool staff = false;
    // Lines are keyed by account and receipt number, the receipt number
    // running on by one after each line; else by account alone.
    bool receipts = false;
    // The customer's monthly installment is proposed as the line's amount.
    bool proposeInstallment = false;
    // The customer's current balance is proposed as the line's amount.
    bool proposeBalance = false;
    // The line row carries Urdu remarks (TxtRemarks, the "Remarks" column).
    bool remarks = false;
    // The number box is open while the voucher is new, so the proposed
    // number may be typed over; the save takes only a whole number from 1
    // to 2,147,483,647.
    bool numberTyped = false;
    // The amount box takes any text, and a line is added only when it holds
    // a number with at most two decimals; else a numeric box of 7 places.
    bool freeAmount = false;
    // The area check takes only areas of the user's branch (every area for
    // a user who sees all branches); else any area.
    bool areaInUserBranch = false;
    // An opened voucher's area may be changed, and the focus goes there;
    // else it is locked and the save locks it too.
    bool areaStaysOpen = false;
    // A new line of an account already collected in the voucher's month is
    // warned of (and added all the same).
    bool monthWarning = false;
    // A second line of an account (and receipt) already in the voucher.
    QString duplicateText = {};
    ui::MsgIcon duplicateIcon = ui::MsgIcon::Exclamation;
    // Leaving the amount box for one of these adds no line.
    QStringList amountKeepsLine = {};
    // Headers carry the entry date, the posted flag and the saving user;
    // the posted flag and the user's date window then guard the save.
    bool stamped = false;
    // The modify right is asked also of a voucher not yet saved.
    bool modifyRightAlways = false;
    // After a save the voucher stays shown, saved, with "Record has been
    // saved"; else the window starts the next voucher without a word.
    bool savedStaysShown = true;
    // Remove asks its question before the delete right, and a refusal says
    // this (empty: the usual refusal, the right asked first).
    QString removeRefusedText = {};
    // The line table's key, and the column the server numbers (if any).
    // The customer lookup moves on to the remarks instead of the amount.
    bool remarksAfterCustomer = false;
    // Columns of the line table beyond card, names, remarks and amount,
    // shown in the grid under the same keys; the window supplies them.
    QStringList extraLineColumns = {};
    // Refusal of a save of a saved voucher without the modify right (empty:
    // the usual refusal).
    QString modifyRefusedText = {};
    // Tables whose rows of the voucher the remove deletes before its lines.
    QStringList removeFirstTables = {};
    QStringList lineKey = {QStringLiteral("serialno")};
    QString lineIdentity = QStringLiteral("serialno");
    // Typing into any box marks the voucher changed; else only into the
    // amount, the receipt number and the managers' codes.
    bool everyBoxMarksChange = true;
    // The Open search: the chosen voucher's number, 0 for none.
    std::function<std::int32_t(QWidget* owner)> openSearch;
};

// The voucher frame: a header (area, optionally its managers and the worker,
// date, number) and lines of one customer each, typed into the line row,
// held in LineBatch and written with the header in one save.
//
// Modes (SetMode): 1 new, with the next number taken as the window enters
// it; 2 changed, by typing into the boxes the kind marks, by a customer
// lookup or by a line removed from the grid; 3 opened from the Open search.
// A save leaves the mode as it is and the voucher then counts as saved, so
// saving again updates it.
//
// Keys: Enter and Down as Tab (Enter in the grid as a double click); Esc
// empties the line row; F1 in a code box opens its search; F12 in the card
// box moves to Save; Ctrl+S/W/Q/O/R act through their buttons, and the
// kind's own buttons add theirs. Closing while Save is enabled asks first.
class VoucherWindow : public core::EntryWindow {
    Q_OBJECT
public:
    ~VoucherWindow() override;

    using core::EntryWindow::SetMode;

    const VoucherKind& kind() const { return m_kind; }
    bool NewVoucher() const { return m_newVoucher; }
    bool LineIsNew() const { return m_lines->isNew(); }
    bool GridHasFocus() const { return m_lines->gridHasFocus(); }
    const db::LineBatch& LineBatch() const { return m_lineBatch; }

    // The largest saved number plus one; 0 after a failure, which is shown.
    std::int32_t NextVoucherID();
    // Reads the voucher whose number stands in TxtVoucher, its lines (only
    // the account in TxtInsCustomerID when that is set) and enters mode 3.
    void LoadVoucher();
    void LoadLines();
    void AddLine();
    void ShowLine();
    void ClearLine();
    void ClearControls();

    bool LookupArea(int mode);
    bool LookupAreaManager(int mode);
    bool LookupSecretaryAreaManager(int mode);
    bool LookupWorker(int mode);
    bool LookupCustomer(int mode);

    void BtnOpen_Click();
    void BtnSave_Click();
    void BtnDelete_Click();
    void mniRemoveRow_Click();

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtAMCode = nullptr;
    inkfield::UTxt* TxtAMStaffName = nullptr;
    QPushButton* BtnAM = nullptr;
    inkfield::Txt* TxtSAMCode = nullptr;
    inkfield::UTxt* TxtSAMStaffName = nullptr;
    QPushButton* BtnSAM = nullptr;
    inkfield::Txt* TxtStaffID = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    QPushButton* BtnStaff = nullptr;
    ui::DatePicker* DtpDate = nullptr;
    inkfield::Txt* TxtVoucher = nullptr;
    inkfield::Txt* TxtCID = nullptr;
    QPushButton* BtnCustomer = nullptr;
    inkfield::UTxt* TxtCName = nullptr;
    inkfield::UTxt* TxtFName = nullptr;
    inkfield::UTxt* TxtCity = nullptr;
    inkfield::Txt* TxtReceiptNo = nullptr;
    inkfield::UTxt* TxtRemarks = nullptr;
    inkfield::Txt* TxtAmount = nullptr;
    inkfield::Txt* TxtInsCustomerID = nullptr;
    inkfield::Txt* TxtTotalAmount = nullptr;
    QLabel* LblBalance = nullptr;
    QLabel* LblCaption = nullptr;
    ui::LineGrid* Grid = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

protected:
    // A button of the kind's own, left of Open, with its Ctrl key; enabled
    // as Open is, or as Remove is.
    struct KindButton {
        const char* name;
        const char* caption;
        std::function<void()> click;
        char ctrlKey;
        bool asRemove; // else as Open
    };

    VoucherWindow(VoucherKind kind, QList<KindButton> extraButtons);

    // The kind's own buttons, in the order given.
    QPushButton* kindButton(int index) const { return m_kindButtons.at(index); }

    // The kind's own settings of a mode, after the frame's.
    virtual void kindModeEntered(core::Mode) {}
    // After a save wrote the voucher.
    virtual void saved() {}
    // Hooks of the line row, for kinds that carry more with a line. The
    // customer lookup read its row (nullptr: not found).
    virtual void customerRead(const db::Recordset*) {}
    // AddLine: before its checks; the values of extraLineColumns for the
    // line; after the line stood in the batch and the grid.
    virtual void lineAdding() {}
    virtual QVariantHash lineExtras() const { return {}; }
    virtual void lineStored(const QString& /*account*/) {}
    virtual void lineShown() {}
    virtual void lineCleared() {}
    virtual void controlsCleared() {}
    // After LoadLines opened the lines of the voucher in TxtVoucher.
    virtual void linesLoaded() {}
    // Remove This Row from a control of the kind's own: true when handled.
    virtual bool removeRowFrom(QWidget* /*active*/) { return false; }
    // A line of this account left the batch through Remove This Row.
    virtual void lineRemoved(const QString& /*account*/) {}
    // Where leaving the grid on a filled row puts the focus (nullptr: it
    // stays where it went).
    virtual QWidget* editedLineFocus() const;
    // Inside the save's transaction, after the lines.
    virtual void saveMore(db::Connection&, std::int32_t /*number*/) {}

    void modeEntered(core::Mode mode) override;
    void Form_KeyDown(int& keyCode, int shift) override;

    // Opens a saved voucher: its number, the account the lines are limited
    // to (empty: all).
    void openVoucher(std::int32_t number, const QString& account);

private:
    void buildControls(const QList<KindButton>& extraButtons);
    void wireCodeRows();
    void wireLineRow();
    void Form_Load();

    void TxtAmount_LostFocus();
    void showBalance(bool shown);
    // The batch row of an account (and receipt number).
    QList<db::Condition> lineOf(const QString& account, int receiptNo) const;
    std::int32_t voucherNumber() const;
    // The number box holds a whole number from 1 to 2,147,483,647.
    bool numberIsValid() const;
    // The widget the focus goes to after a found customer.
    QWidget* afterCustomer() const;

    void save();
    void remove();
    void showNumberClash();

    VoucherKind m_kind;
    bool m_newVoucher = true;
    db::LineBatch m_lineBatch;
    std::unique_ptr<core::LineRow> m_lines;
    std::unique_ptr<core::CodeRow> m_areaRow;
    std::unique_ptr<core::CodeRow> m_amRow;
    std::unique_ptr<core::CodeRow> m_samRow;
    std::unique_ptr<core::CodeRow> m_workerRow;
    std::unique_ptr<core::CodeRow> m_customerRow;
    QList<core::CodeRow*> m_codeRows;
    // The saved header as this window last read or wrote it: a save of an
    // existing voucher goes through only while it still stands so.
    std::optional<QVariantHash> m_loaded;
    std::array<QPushButton*, 4> m_kindButtons{};
};

} // namespace dealdesk
