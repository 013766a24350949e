#pragma once

#include "db/Recordset.h"
#include "ui/MessageBoxService.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <optional>

class QWidget;

namespace db {
class Connection;
class HeaderRecord;
} // namespace db
namespace ui {
class LineGrid;
}

namespace core {

class EntryWindow;
class HeaderBinding;

// One check of a save, made before anything is written: when it fails, its
// message is shown and the focus goes to its control. A check without a
// message tells the user itself.
struct SaveCheck {
    std::function<bool()> fails;
    QString text;
    QWidget* focus = nullptr;
    QString title = QStringLiteral("Alert");
    ui::MsgIcon icon = ui::MsgIcon::Exclamation;
};

// A required box left blank (empty after trimming).
SaveCheck requiredBox(QWidget* box, const QString& text,
                      const QString& title = QStringLiteral("Alert"),
                      ui::MsgIcon icon = ui::MsgIcon::Exclamation);
// A document without lines.
SaveCheck atLeastOneLine(std::function<int()> lineCount, const QString& text, QWidget* focus);
// A box whose number (the one its text begins with) is not above 0.
SaveCheck aboveZero(QWidget* box, const QString& text, QWidget* focus = nullptr);

// Runs checks in order; the first that fails shows its message, moves the
// focus and gives false.
bool passes(EntryWindow& window, const QList<SaveCheck>& checks);

// A document's save: the checks with no transaction open, then one
// transaction writing the header and what belongs to it.
//
// In order: a new document whose number is taken is a clash (the window's
// message and a fresh number), before any right is asked; an existing one
// is saved only by a user with the modify right, or, posted, after the
// posted question by a user with all rights; the user's date window; the
// window's checks in the window's order. Then, in one transaction: the
// header inserted (a key violation being the clash again) or, for an
// existing document, updated only while it is as the window loaded it;
// the window's stamps; the lines; further statements; commit. Every save
// raises the header's save counter, so a save that changed only lines
// still tells a window that loaded the document before it. A key violation
// met after the header (a line another user saved meanwhile) is refused in
// words. Any failure rolls back before it is reported; the grid's drawing
// is held while the transaction runs and comes back however it ends.
struct DocumentSave {
    EntryWindow* window = nullptr;
    QString menuKey;
    QString table;
    QStringList keyColumns;
    db::Params key;
    bool isNew = true;
    // A new document's number is tested after the date window and the
    // window's checks instead of first, for windows whose users fill the
    // document in before its number matters.
    bool clashAfterChecks = false;
    // The refusal of an existing document to a user without the modify
    // right; empty: the usual text.
    QString modifyRefusedText;
    // The header's posted flag, for existing documents; empty: none.
    QString postedColumn;
    std::optional<QDate> date; // checked against the user's date window
    QList<SaveCheck> checks;
    const HeaderBinding* binding = nullptr;
    // The header as the window loaded it (snapshot(), taken before its
    // lines were read); an existing document is refused when it differs now,
    // its save counter included.
    std::optional<QVariantHash> loaded;
    // For a window that keeps the document open after saving: receives the
    // header as this save wrote it, for the check of its next save.
    std::optional<QVariantHash>* keptAs = nullptr;
    // Columns the window sets itself: new is true for a header being added.
    std::function<void(db::HeaderRecord& header, bool isNew)> stamp;
    std::function<void(db::Connection&)> lines;
    std::function<void(db::Connection&)> extra;
    // Shows the clash and offers a fresh number.
    std::function<void()> clash;
    ui::LineGrid* grid = nullptr;

    // True when the document was written. Failures after the transaction
    // began are rolled back and thrown to the handler that reports them.
    bool run() const;

    // The header row as it stands, for `loaded`.
    static QVariantHash snapshot(db::Connection& conn, const QString& table,
                                 const QStringList& keyColumns, const db::Params& key);
};

// The column of every document header that each save raises by one.
inline constexpr const char* SaveCounter = "SaveCount";

inline constexpr const char* ChangedMeanwhile =
    "This record has been changed by another user since it was opened. Nothing was saved; "
    "open it again to see the changes.";

inline constexpr const char* LineSavedMeanwhile =
    "This line was saved by another user meanwhile. Nothing was saved; open the document again "
    "to see the changes.";

// A document's removal: the question and the delete right in the window's
// order, then one transaction with the window's statements (lines before
// the header). The window is left as it was until the removal committed.
struct DocumentRemove {
    EntryWindow* window = nullptr;
    QString menuKey;
    QString deniedText; // empty: the usual refusal
    bool askFirst = true;
    QString question = QStringLiteral("Do you want to remove this record?");
    // Inside the transaction before the statements: a message refuses the
    // removal (rolled back, then shown).
    std::function<std::optional<QString>(db::Connection&)> refusal;
    QList<std::pair<QString, db::Params>> statements;
    ui::LineGrid* grid = nullptr;

    bool run() const;
};

} // namespace core
