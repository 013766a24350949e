#pragma once

#include "db/Condition.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <functional>
#include <utility>

class QAction;
class QMenu;
class QWidget;

namespace db {
class LineBatch;
class Recordset;
} // namespace db
namespace inkfield {
class Txt;
}
namespace ui {
class FrameWindow;
class LineGrid;
} // namespace ui

namespace core {

// Holds the grid's drawing for the lifetime of the object, however the
// change ends; a null grid holds nothing.
class RedrawOff {
public:
    explicit RedrawOff(ui::LineGrid* grid);
    ~RedrawOff();
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    ui::LineGrid* m_grid;
};

// True when the current row is the blank entry row (or there is none).
bool onEntryRow(const ui::LineGrid& grid, const QString& key = QStringLiteral("ID"));
// Empties the grid down to the blank entry row, which becomes current.
void resetToEntryRow(ui::LineGrid& grid, const QString& key = QStringLiteral("ID"));
// Moves to the last row and makes sure it is a blank entry row (appending
// one after a row just written), which becomes current.
void endWithEntryRow(ui::LineGrid& grid, const QString& key = QStringLiteral("ID"));

// How the total box follows the lines.
enum class LineTotal {
    None,
    // Moved by each line's amount: up by a new line, by the difference for
    // a changed one, down by a removed one.
    Running,
    // Summed afresh from the batch's amounts after every change.
    Summed,
};

// A line row as its window declares it: the grid of the lines, the batch
// that holds them until the save, and the boxes of the row above the grid.
struct LineRowDef {
    ui::LineGrid* grid = nullptr;
    db::LineBatch* batch = nullptr;
    // The grid column whose blank marks the entry row.
    QString keyColumn = QStringLiteral("ID");
    // The key box: emptied when the entry row is chosen, and where a new
    // line starts.
    inkfield::Txt* keyBox = nullptr;
    // Locked while the grid has the focus and while a line is chosen (the
    // key box among them); null entries are skipped.
    QList<QWidget*> locked = {};
    // After the locked boxes were locked or opened, for a look of the
    // window's own.
    std::function<void(bool locked)> lockChanged = {};
    // Where the focus goes once a line is chosen (null: where it went).
    std::function<QWidget*()> chosenFocus = {};
    // Shows the grid's current line in the row; empties the row.
    std::function<void()> show = {};
    std::function<void()> clear = {};
    // The batch row of the grid's current line, as conditions on the batch;
    // none: the line has no batch row.
    std::function<QList<db::Condition>()> gridLine = {};
    // A line left the batch through "Remove This Row", before its grid row
    // goes (the grid's current row is still the line).
    std::function<void()> lineRemoved = {};
    // A line was written to the batch and the grid, before the row moves on
    // (the grid's current row is still the line).
    std::function<void()> lineWritten = {};
    // The grid lost a row (it marks the document changed).
    std::function<void()> changed = {};
    inkfield::Txt* total = nullptr;
    LineTotal totalRule = LineTotal::None;
    QString amountColumn = QStringLiteral("Amount");
    // Right click on a line pops this menu; its action removes the line
    // (leave the action out to connect a remove of the window's own).
    QMenu* menu = nullptr;
    QAction* removeAction = nullptr;
    // Told when a chosen line is written but is no longer in the batch.
    const char* lostLine = "The line being changed is no longer in the document's lines.";
    // Raised while the row itself writes into the window's boxes.
    bool* filling = nullptr;
};

// One write of the line row: the batch's columns and the grid's cells.
struct LineWrite {
    // The batch row of the line in the row, as conditions on the batch.
    QList<db::Condition> line;
    // Written for a new line only: its key.
    QList<std::pair<QString, QVariant>> keys = {};
    QVariantHash keyCells = {};
    // Written for a new line and a chosen one alike.
    QList<std::pair<QString, QVariant>> values = {};
    QVariantHash cells = {};
};

// The line row at work over a grid that always ends with one blank entry
// row (its key cell one blank). Entering the grid locks the key boxes;
// moving in it shows the current line in the row; leaving it (or Enter, or
// a double click) chooses: the entry row opens the row for a new line, a
// line keeps its key locked and takes the focus to chosenFocus. Esc
// returns the row to a new line. A right click on a line offers "Remove
// This Row": the line goes from the batch now and from the table at the
// save. Each handler reports its own failures.
class LineRow {
public:
    LineRow(ui::FrameWindow& window, LineRowDef def);
    LineRow(const LineRow&) = delete;
    LineRow& operator=(const LineRow&) = delete;

    // True while the row adds a line rather than changing the chosen one.
    bool isNew() const { return m_isNew; }
    bool gridHasFocus() const { return m_gridHasFocus; }
    // A document starts with no line chosen (the mode's focus moves run no
    // leave routine of the grid's).
    void startNew();

    // What leaving the grid, Enter and a double click do.
    void choose();
    // Esc: the row empties and returns to a new line; a line chosen before
    // stays as it was.
    void escape();
    // "Remove This Row" on the grid's current line.
    void removeLine();

    // Whether the row may be written: false for a new line that stands in
    // the batch already (the window tells the user). A chosen line no
    // longer in the batch, or the entry row chosen, is a fault: thrown.
    bool admits(const QList<db::Condition>& line);
    // Writes the row into the batch (a new line added, a chosen one
    // changed) and the grid, keeps the total, and empties the row for the
    // next new line. Call admits() first.
    void write(const LineWrite& write);

    // Empties the grid down to its entry row.
    void reset();
    // Shows `rows` as the lines, each through `cells`, and ends with the
    // entry row; the total box takes their amounts' sum.
    void showLines(db::Recordset& rows,
                   const std::function<QVariantHash(const db::Recordset&)>& cells);

    // The batch row the conditions find becomes current; false for none.
    bool find(const QList<db::Condition>& line);

private:
    void gotFocus();
    void lostFocus();
    void rowChange();
    void mouseUp(int button, int shift);
    void beforeDelete(bool& prompt);
    void lock(bool locked);
    void sumTotal();
    void setTotal(double total);

    ui::FrameWindow& m_window;
    LineRowDef m_def;
    bool m_isNew = true;
    // Set by entering the grid: leaving it chooses only then (not after
    // Esc, nor when the focus was taken back before the grid had it).
    bool m_gridHasFocus = false;
};

} // namespace core
