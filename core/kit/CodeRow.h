#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QPushButton;
class QWidget;

namespace db {
class Recordset;
}
namespace inkfield {
class Txt;
class UTxt;
class TextBoxBase;
} // namespace inkfield
namespace ui {
class FrameWindow;
}

namespace core {

// Where a lookup comes from: the code typed, F1 in the code box, the "..."
// button (or a leave check that found nothing typed).
enum class LookupMode { Typed = 1, F1 = 2, Button = 3 };

// What leaving an empty code box does.
enum class EmptyCode {
    Passes,     // blank (after trimming) passes unchecked
    PassesBare, // only a box without any character passes
    OpensSearch // the check runs, and so the search opens
};

// What the leave check does once a lookup failed (a database error, already
// reported through ShowError). A failure is never taken for a code not
// found: the boxes keep what they show and `notFound` does not run.
enum class LookupFailure {
    AsMiss, // the check goes on as after a miss: the search, then `missed`
    MovesOn // the check ends: the focus leaves the box
};

// One code row as its window declares it: a code box, the name box beside it
// and its "..." button, with the master row it looks up.
struct CodeRowDef {
    inkfield::Txt* code = nullptr;
    inkfield::UTxt* name = nullptr;
    QPushButton* button = nullptr;
    // Shows the row's search over the window and returns the chosen code,
    // empty text for none.
    std::function<QString(QWidget* owner)> search = {};
    // The name query: one row by the code (the first parameter); a row
    // limited to the user's branch gets "AND <branchColumn> = ?" unless the
    // user sees every branch.
    QString nameSql = {};
    QString nameColumn = QStringLiteral("Name");
    QString branchColumn = {};
    // The code as the query takes it: the trimmed text unless given.
    std::function<QVariant(const QString& text)> codeValue = {};
    // Further parameters of the name query, after the code (a value the
    // window holds elsewhere, such as the branch a stock figure is for).
    std::function<QList<QVariant>()> moreParams = {};
    // Emptied besides the name box when the code is not found.
    QList<inkfield::TextBoxBase*> emptiedWhenMissing = {};
    EmptyCode empty = EmptyCode::Passes;
    // The lookup asks the table for an empty code too (which no row has), so
    // that its miss empties what a miss empties.
    bool looksUpEmpty = false;
    // Leaving the box checks nothing while a name is shown.
    bool passesWhenNamed = false;
    // Where the focus goes once F1 or the button found a code.
    std::function<QWidget*()> afterF1 = {};
    std::function<QWidget*()> afterButton = {};
    // Hooks: the row found (after the name box was filled); not found (after
    // the boxes were emptied); the user typed into the code box; leaving
    // the box passes without a lookup when this says so; both lookups of the
    // leave check found nothing (by default the focus stays in the box).
    std::function<void(const db::Recordset& row)> found = {};
    std::function<void()> notFound = {};
    std::function<void()> typed = {};
    std::function<void()> nameDropped = {}; // typing emptied the shown name
    std::function<bool()> passesUnchecked = {};
    std::function<void(bool& cancel)> missed = {};
    LookupFailure failure = LookupFailure::AsMiss;
    // F1 found a code, before the focus moves on.
    std::function<void()> foundByF1 = {};
    // A code stands in the box and is about to be looked up (a note the
    // window gives on the code whether or not it is found).
    std::function<void(const QString& code)> beforeQuery = {};
};

// A code row at work: the name box emptied when the user types over a
// shown code, the leave check (typed code, then the search), F1 and the
// "..." button. Each handler reports its own failures.
class CodeRow {
public:
    CodeRow(ui::FrameWindow& window, CodeRowDef def);
    CodeRow(const CodeRow&) = delete;
    CodeRow& operator=(const CodeRow&) = delete;

    // Fills the row: modes F1 and Button open the search first (nothing
    // chosen: false, the boxes as they were); then the code box's code is
    // looked up. True when the row holds a known code and its name. A
    // failure is reported, changes no box and gives false.
    bool Lookup(LookupMode mode);
    bool Lookup(int mode) { return Lookup(LookupMode(mode)); }

    // The key handler's F1 in this row's code box.
    void F1();

    inkfield::Txt* code() const { return m_def.code; }
    inkfield::UTxt* name() const { return m_def.name; }
    QPushButton* button() const { return m_def.button; }

private:
    enum class Outcome { Found, NotFound, Failed };
    Outcome attempt(LookupMode mode);
    bool lookup(LookupMode mode);
    void changed();
    void validate(bool& cancel);
    void buttonClick();

    ui::FrameWindow& m_window;
    CodeRowDef m_def;
};

// The row whose code box is `control`, or null.
CodeRow* codeRowOf(const QList<CodeRow*>& rows, const QWidget* control);

} // namespace core
