#pragma once

#include "ui/LineGridColumn.h"
#include "ui/LineGridModel.h"
#include "ui/LineGridSource.h"

#include <QList>
#include <QTableView>
#include <QVariantHash>
#include <memory>

namespace ui {

class BoundGridModel;
class FilledGridModel;
class FocusCoordinator;

// The grid of the windows, in one of two uses:
// - bound to a read-only list (the searches): the rows stay in the list, the
//   grid's current row is the list's current row, columns show the list's
//   columns by name;
// - filled by the window (the line grids of the entry windows): the window
//   appends rows and reads and writes the current row's cells by key.
// Both share the column design, the current row, the selected rows and the
// events. Programmatic moves change the current row only; the selected rows
// change when the code says so or when the user moves.
class LineGrid : public QTableView {
    Q_OBJECT
public:
    using Bookmark = LineGridModel::Bookmark;
    static constexpr Bookmark NoBookmark = LineGridModel::NoBookmark;

    // Button codes of MouseUp.
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;
    static constexpr int MiddleButton = 4;

    explicit LineGrid(QWidget* parent = nullptr);
    ~LineGrid() override;

    // In a window with the focus rule, GotFocus and LostFocus follow the
    // rule: raised in its order (the control left first) and only for moves
    // it lets through, so a Validate that keeps the focus elsewhere raises
    // neither. Register the grid with the coordinator, then call this; the
    // grid then stops raising them from its own focus events.
    void useFocusRule(FocusCoordinator& focus);

    // The column design. Setting it empties a filled grid. Each shown column
    // takes its design width, never less than its caption needs; when the
    // shown columns would run past the grid's visible width (its frame and a
    // vertical scroll bar taken off), they give up the excess in proportion
    // to what they have beyond their captions, so a design that fits the
    // grid never scrolls sideways. Hidden columns take no width.
    void setColumns(const QList<LineGridColumn>& columns);
    const QList<LineGridColumn>& columns() const;
    // The column of a key (without regard to case); -1 when none.
    int columnIndex(const QString& key) const;

    // Shows a read-only list; its current row becomes the grid's, without a
    // RowChange. Throws when a column's field is not in the list, leaving the
    // grid as it was. nullptr is unbind().
    void bind(std::shared_ptr<LineGridSource> source);
    // Back to an empty filled grid with the same columns.
    void unbind();
    bool isBound() const;
    LineGridSource* source() const;
    // Shows, at the end, the rows that a list still being read has read
    // since it was bound; the current and selected rows stay.
    void takeNewRows();
    // Follows the list's current row after the list was moved by its own
    // code (a find); raises RowChange when the row changed.
    void syncCurrentRow();

    int rowCount() const;
    // -1 when there is none.
    int currentRow() const;
    void setCurrentRow(int row);
    void moveFirst();
    void moveLast();
    // The current row's bookmark; NoBookmark when there is no current row.
    Bookmark bookmark() const;
    int rowOf(Bookmark bookmark) const;

    // The current row's cells by key; an empty value when there is no current
    // row. An unknown key throws.
    QVariant cell(const QString& key) const;
    QString cellText(const QString& key) const;
    // Filled grids: writes a cell of the current row. Throws on an unknown
    // key, on a bound grid, and when there is no current row.
    void setCell(const QString& key, const QVariant& value);
    // Filled grids: appends a row (cells by key) and returns its index. The
    // current row stays, unless there was none: then the new row becomes it.
    int appendRow(const QVariantHash& cells = {});
    // Empties the grid (a bound grid lets go of its list).
    void removeAll();

    // Redraw off holds painting while the window changes many rows.
    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }
    // Repaints from the rows as they now stand; a bound grid also takes up
    // rows that its list requeried or filtered itself.
    void refresh();

    // The selected rows, in row order.
    QList<Bookmark> selectedRows() const;
    void clearSelectedRows();
    void addSelectedRow(Bookmark bookmark);

    // Filled grids: deletes the selected rows. BeforeDelete runs first; its
    // handler may cancel, or clear dispPromptMsg to drop the confirmation the
    // grid asks otherwise. Returns true when rows were deleted. The current
    // row, when deleted, moves to the row that followed it.
    bool deleteSelected();

signals:
    void GotFocus();
    void LostFocus();
    void DblClick();
    // A typed character (ui::keyAscii); a handler that sets it to 0
    // swallows the key.
    void KeyPress(int& keyAscii);
    // button: LeftButton, RightButton or MiddleButton; shift: ui::ShiftMask.
    void MouseUp(int button, int shift);
    // The current row moved to another row.
    void RowChange();
    void BeforeDelete(bool& cancel, bool& dispPromptMsg);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LineGridModel* rows() const;
    // The filled rows, shown from now on; throws on a bound grid.
    FilledGridModel& filled(const char* what);
    int keyColumn(const QString& key) const;
    void use(LineGridModel* model);
    void applyColumns();
    void fitColumns();
    int anchorColumn() const;
    // Moves the current row without touching the selected rows. `quiet`
    // moves raise no RowChange (a fresh set of rows).
    void place(int row, bool quiet = false);
    void currentMoved(const QModelIndex& now);
    void syncSource(int row);
    bool confirmDelete(int count);

    FilledGridModel* m_filled;
    BoundGridModel* m_bound;
    Bookmark m_lastRow = NoBookmark; // the row RowChange last reported
    bool m_quiet = false;
    bool m_redraw = true;
    bool m_focusRule = false; // focus events come from a FocusCoordinator
    int m_fittedTo = -1;      // the visible width the columns were last fitted to
};

} // namespace ui
