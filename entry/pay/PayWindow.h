#pragma once

#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/search/SchStaff.h"
#include "db/Backend.h"
#include "entry/pay/PayStatementPrint.h"
#include "entry/pay/SalaryCalculator.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantHash>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
class Connection;
class Recordset;
} // namespace db

namespace report {
class Report;
}

namespace dealdesk {

// An Urdu caption, as the keys that type it or as the display font's codes,
// with the word it must show.
struct PayCaption {
    const char* keys = nullptr;
    const char* glyphs = nullptr;
    const char16_t* word = nullptr;
};

// The captions of the boxes every pay window has.
struct PayCaptions {
    PayCaption code, name, father, designation, month;
    PayCaption pay, others, advance, less, total, gpFund, kfFund, recoveryLoan, remaining;
};

// What a column of the pay lines holds. Key: the line's code, shown as read
// and saved trimmed (a row without one is not saved); Name: shown only;
// Word: shown and saved as it stands; Rate: a number or none (an empty
// cell, saved as null); Amount: a number, none counting 0, summed into the
// lines' total. Names and words are drawn in the Urdu font, numbers on the
// right.
enum class PayCell { Key, Name, Word, Rate, Amount };

// One column of the pay lines: the grid's key, caption and width, the column
// of the generated and stored lines (and of the line table, but for a name).
struct PayLine {
    const char* key;
    PayCaption caption;
    int widthTwips;
    const char* source;
    PayCell cell;
};

// The pay chosen in an Open search; an empty code for none.
struct PayChoice {
    QString staff;
    QDate month;
};

// What sets one pay window apart on the shared pay frame.
struct PayKind {
    const char* objectName = "";
    QString windowText;
    QString menuKey;
    int widthTwips = 10800;
    int heightTwips = 8700;

    // Who the staff code may name: the staff search's list and the staff
    // query's condition.
    core::StaffKind staff = core::StaffKind::NotMechanics;
    core::EmptyCode emptyCode = core::EmptyCode::OpensSearch;
    bool passesWhenNamed = false;
    // A code not found empties the father's name, designation, pay and funds
    // too, and typing over a shown code empties father's name and
    // designation; else only the code and the name go.
    bool missEmptiesDetails = true;
    // The lookup tells of a pay already saved for the code and month.
    bool notesSavedPay = false;
    // Save refuses a code the staff query does not find with this text
    // (empty: any code may be saved).
    QString notOfKindText = {};

    // Generate checks a code typed but not yet looked up first, as moving
    // to the button would; it shows the hourglass while it works.
    bool generateChecksCode = true;
    bool hourglass = false;
    // The pay tables the advance is weighed against.
    OwnPayTables advanceTables = OwnPayTables::Workshop;

    // The pay's table, keyed by StaffID and SalaryMonth; the saved pay with
    // the staff member's Name, FName, Designation (Open).
    QString headerTable;
    QString headerSql;
    // Another user saved the same staff member and month in between.
    QString clashText;
    QString printQuestion;
    // The statement's rows for a staff code and month, its definition and
    // its copies.
    QString statementSql;
    std::function<std::shared_ptr<report::Report>()> statement;
    PayCopies copies = PayCopies::Ask;
    std::function<PayChoice(QWidget* owner)> openSearch;

    // The pay lines (none: a window without a grid): their table, columns,
    // the stored lines of a staff code and month range, and Generate's.
    QString bodyTable = {};
    QList<PayLine> lines = {};
    QString storedLinesSql = {};
    std::function<db::Recordset(db::Connection&, const QString& staff, const QDate& month)>
        generateLines = {};

    // The captions of the frame's boxes.
    PayCaptions captions = {};
    // The page of a window with lines: the lines' total caption, whether
    // father's name and designation are limited (100 and 50 characters),
    // whether the amount boxes are coloured as required, where the grid
    // stands and how wide the amount captions are.
    PayCaption linesTotal = {};
    bool detailLengths = true;
    bool amountsRequired = false;
    int gridLeft = 4700;
    int gridWidth = 5800;
    int amountCaptionWidth = 2300;
};

// The pay frame of one staff member and month: the staff details and basic
// pay and funds from the staff record, the month kept on its first day, the
// button that works out the pay, the outstanding advance, the hand-entered
// addition, deduction, advance and loan recovery, the total and net pay
// kept current, and for a kind with lines the grid of pay lines. One row
// per staff member and month in the kind's table, its lines in its line
// table.
//
// Modes (SetMode): 1 new, 2 changed, 3 opened. Typing into a box or
// Generate while Save is disabled enters 2; Open enters 3, which locks the
// staff code and the month. Lines generated for one staff member and month
// are dropped as soon as either changes. Saving a pay already saved keeps
// its stored lines unless the lines were generated again, which replace
// them.
//
// Keys: Enter as Tab; Ctrl+S, W, Q, O, R, P act as Save, Clear, Close,
// Open, Remove and Print, Ctrl+G as Generate, each while its button can be
// used; F1 in the staff code opens the staff search. Closing with changes
// not saved asks first, No being the default.
class PayWindow : public core::EntryWindow {
    Q_OBJECT
public:
    ~PayWindow() override;

    using core::EntryWindow::SetMode;

    const PayKind& kind() const { return m_kind; }

    void ClearControls();
    // 1 the typed code, 2 F1, 3 the "..." button (the search first). True
    // when a staff member of the kind was found and shown.
    bool LookupStaff(int mode);
    // Shows the saved pay of the staff code and month, then mode 3; false
    // (the window cleared, back to mode 1, the user told) when there is none.
    bool LoadSalary();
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
    ui::DatePicker* DtpMonth = nullptr;
    QPushButton* BtnGenerate = nullptr;
    QLabel* LblAdvance = nullptr;
    // The lines and their total: only in a kind with lines.
    ui::LineGrid* Grid = nullptr;
    inkfield::Txt* TxtTotalAmount = nullptr;
    inkfield::Txt* TxtPay = nullptr;
    inkfield::Txt* TxtOthers = nullptr;
    inkfield::Txt* TxtAdvance = nullptr;
    inkfield::Txt* TxtLess = nullptr;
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
    PayWindow(QWidget* parent, PayKind kind);

    // Lays out the page, wires the frame and opens the window; the derived
    // window's constructor calls it, so that its own page and hooks serve.
    void build();

    // The captions the field staff and franchiser windows share.
    static PayCaptions fieldStaffCaptions();

    // Where the staff details and the month stand, each box under its
    // caption (at the box's left and width).
    struct DetailsAt {
        core::TwipsRect code;
        int dotsLeft;
        core::TwipsRect name, father, designation, month;
    };
    // An amount box with its caption to its right.
    struct AmountBox {
        inkfield::Txt** slot;
        const char* name;
        PayCaption caption;
        int tabIndex; // -1: shown only
        int masked;
    };
    // A column of amount boxes down from `top`, `step` apart, each caption
    // 1900 twips right of its box's left.
    struct AmountsAt {
        int boxLeft;
        int top;
        int step;
        int captionWidth;
        int captionHeight;
        bool required;
    };
    // A box with its caption above it.
    static void captioned(QList<core::ControlDef>& rows, const core::ControlDef& box,
                          const PayCaption& caption);
    // The staff code and its "..." button, the name, father's name and
    // designation, and the month, each under its caption; father's name and
    // designation limited to 100 and 50 characters when `lengths`.
    void detailRows(QList<core::ControlDef>& rows, const DetailsAt& at, const PayCaptions& c,
                    bool lengths);
    static void amountRows(QList<core::ControlDef>& rows, const QList<AmountBox>& boxes,
                           const AmountsAt& at);
    // Advance, deduction, total, funds, loan recovery and net pay; the
    // three typed ones from firstTab, masked all, or all but the loan.
    QList<AmountBox> deductionBoxes(int firstTab, bool maskLoan);
    // The button that works out the pay, third in the tab order.
    void addGenerateButton(const QString& caption, int leftTwips, int topTwips);
    // The magenta label that shows the outstanding advance.
    void addAdvanceLabel(int leftTwips, int topTwips);
    // Print, Open, Clear, Save, Remove and Close along the bottom, from
    // firstLeft in steps of 1680 twips, tab indexes from firstTab.
    void addPayButtons(int firstLeft, int firstTab, int topTwips);

    // The page's controls: by default the page of a kind with lines.
    virtual void layOutPage();
    // The amounts Save writes, in this order; an empty box is 0. By default
    // the seven of a staff member's own pay tables.
    virtual core::HeaderBinding amountsBinding();
    // The staff row or a saved pay was read: details beyond the frame's.
    virtual void detailsShown(const db::Recordset&) {}
    // What the total adds between the deductions and the addition.
    virtual QList<inkfield::Txt*> earnings() const;
    // Works out the pay (by default the lines and the advance).
    virtual void generate();

    void modeEntered(core::Mode mode) override;
    void Form_KeyDown(int& keyCode, int shift) override;

    QString staffCode() const;

private:
    void wireFrame();
    void wireStaffRow();
    void Form_Load();
    void staffFound(const db::Recordset& row);
    void noteSavedPay(const QString& code);
    void keepTotalsCurrent();
    void keepOnFirstDay();
    void dropGeneratedLines();
    void fillLines(db::Recordset& rs);
    QList<db::Params> gridLines(const QString& staff, const QDate& month);
    void printSalary();

    PayKind m_kind;
    std::unique_ptr<core::CodeRow> m_staffRow;
    core::HeaderBinding m_details;
    core::HeaderBinding m_amounts;
    bool m_generated = false;
    // The header of the pay Open showed, as it stood when it was read, with
    // its key: a save over it is refused when another window changed it
    // meanwhile.
    std::optional<QVariantHash> m_loaded;
    QString m_loadedStaff;
    QDate m_loadedMonth;
};

} // namespace dealdesk
