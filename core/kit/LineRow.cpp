#include "core/kit/LineRow.h"

#include "controls/Txt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "db/LineBatch.h"
#include "db/Recordset.h"
#include "ui/FocusCoordinator.h"
#include "ui/FrameWindow.h"
#include "ui/LineGrid.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScopedValueRollback>

#include <optional>
#include <stdexcept>

namespace core {

RedrawOff::RedrawOff(ui::LineGrid* grid)
    : m_grid(grid) {
    if (m_grid)
        m_grid->setRedraw(false);
}

RedrawOff::~RedrawOff() {
    if (m_grid)
        m_grid->setRedraw(true);
}

bool onEntryRow(const ui::LineGrid& grid, const QString& key) {
    return grid.currentRow() < 0 || grid.cellText(key).trimmed().isEmpty();
}

void resetToEntryRow(ui::LineGrid& grid, const QString& key) {
    const RedrawOff redraw(&grid);
    grid.removeAll();
    grid.setCurrentRow(grid.appendRow({{key, QStringLiteral(" ")}}));
}

void endWithEntryRow(ui::LineGrid& grid, const QString& key) {
    grid.moveLast();
    if (grid.currentRow() < 0 || !grid.cellText(key).trimmed().isEmpty())
        grid.setCurrentRow(grid.appendRow({{key, QStringLiteral(" ")}}));
}

LineRow::LineRow(ui::FrameWindow& window, LineRowDef def)
    : m_window(window)
    , m_def(std::move(def)) {
    ui::LineGrid* grid = m_def.grid;
    ui::FocusCoordinator& focus = m_window.focus();
    focus.onGotFocus(grid, [this] { guarded([this] { gotFocus(); }); });
    focus.onLostFocus(grid, [this] { guarded([this] { lostFocus(); }); });
    QObject::connect(grid, &ui::LineGrid::DblClick, &m_window,
                     [this] { guarded([this] { choose(); }); });
    QObject::connect(grid, &ui::LineGrid::RowChange, &m_window,
                     [this] { guarded([this] { rowChange(); }); });
    QObject::connect(grid, &ui::LineGrid::MouseUp, &m_window,
                     [this](int button, int shift) { guarded([&] { mouseUp(button, shift); }); });
    QObject::connect(
        grid, &ui::LineGrid::BeforeDelete, &m_window,
        [this](bool&, bool& prompt) { guarded([&] { beforeDelete(prompt); }); },
        Qt::DirectConnection);
    if (m_def.removeAction)
        QObject::connect(m_def.removeAction, &QAction::triggered, &m_window,
                         [this] { guarded([this] { removeLine(); }); });
}

void LineRow::startNew() {
    m_isNew = true;
    m_gridHasFocus = false;
}

// ---------------------------------------------------------------- the grid

void LineRow::lock(bool locked) {
    for (QWidget* box : std::as_const(m_def.locked)) {
        if (auto* text = qobject_cast<inkfield::TextBoxBase*>(box))
            text->SetEnabled(!locked);
        else if (box)
            box->setEnabled(!locked);
    }
    if (m_def.lockChanged)
        m_def.lockChanged(locked);
}

void LineRow::gotFocus() {
    m_gridHasFocus = true;
    lock(true);
}

void LineRow::rowChange() {
    if (m_gridHasFocus && m_def.show)
        m_def.show();
}

void LineRow::lostFocus() {
    if (m_gridHasFocus)
        choose();
}

void LineRow::choose() {
    m_gridHasFocus = false;
    if (onEntryRow(*m_def.grid, m_def.keyColumn)) {
        {
            std::optional<QScopedValueRollback<bool>> filling;
            if (m_def.filling)
                filling.emplace(*m_def.filling, true);
            m_def.keyBox->SetText(QString());
        }
        lock(false);
        focusIfEnabled(m_window, m_def.keyBox, true);
        m_isNew = true;
    } else {
        // The line stays itself: only the rest of its row changes.
        lock(true);
        if (m_def.chosenFocus)
            focusIfEnabled(m_window, m_def.chosenFocus(), true);
        m_isNew = false;
    }
}

void LineRow::escape() {
    m_gridHasFocus = false;
    if (m_def.clear)
        m_def.clear();
    endWithEntryRow(*m_def.grid, m_def.keyColumn);
    lock(false);
    m_isNew = true;
    focusIfEnabled(m_window, m_def.keyBox, true);
}

void LineRow::mouseUp(int button, int shift) {
    if (button != ui::LineGrid::RightButton || shift != 0 || !m_def.menu ||
        onEntryRow(*m_def.grid, m_def.keyColumn))
        return;
    m_def.menu->popup(QCursor::pos());
}

void LineRow::removeLine() {
    ui::LineGrid& grid = *m_def.grid;
    if (onEntryRow(grid, m_def.keyColumn))
        return;
    // The grid row's own line, not whatever the row above holds now: the
    // line removed on screen is the line removed from the document.
    if (find(m_def.gridLine ? m_def.gridLine() : QList<db::Condition>{})) {
        m_def.batch->deleteCurrent();
        if (m_def.lineRemoved)
            m_def.lineRemoved();
    }
    m_def.batch->clearFilter();
    const RedrawOff redraw(&grid);
    grid.clearSelectedRows();
    grid.addSelectedRow(grid.bookmark());
    grid.deleteSelected();
    grid.clearSelectedRows();
    grid.refresh();
    if (m_def.show)
        m_def.show();
}

void LineRow::beforeDelete(bool& prompt) {
    prompt = false;
    // The line has left the batch already; the grid row still shows it.
    if (m_def.totalRule == LineTotal::Running)
        setTotal(leadingNumber(m_def.total->Text()) -
                 leadingNumber(m_def.grid->cellText(m_def.amountColumn)));
    else if (m_def.totalRule == LineTotal::Summed)
        sumTotal();
    if (m_def.changed)
        m_def.changed();
}

// ---------------------------------------------------------------- the batch

bool LineRow::find(const QList<db::Condition>& line) {
    db::LineBatch& batch = *m_def.batch;
    batch.clearFilter();
    if (line.isEmpty())
        return false;
    batch.setFilter(line);
    const bool found = batch.recordCount() > 0;
    if (found)
        batch.moveFirst();
    return found;
}

bool LineRow::admits(const QList<db::Condition>& line) {
    // Every line of the batch belongs to the document on screen, whatever
    // number it was added under: its key alone finds it.
    const bool exists = find(line);
    m_def.batch->clearFilter();
    if (m_isNew)
        return !exists;
    if (!exists || onEntryRow(*m_def.grid, m_def.keyColumn))
        throw std::runtime_error(m_def.lostLine);
    return true;
}

void LineRow::write(const LineWrite& w) {
    db::LineBatch& batch = *m_def.batch;
    ui::LineGrid& grid = *m_def.grid;
    const RedrawOff redraw(&grid);
    // The batch first: once it holds the line, the grid and the total
    // follow, and nothing in between can fail on the user's data.
    const bool added = m_isNew;
    if (added) {
        batch.clearFilter();
        batch.addNew();
    } else if (!find(w.line)) {
        throw std::runtime_error(m_def.lostLine);
    }
    try {
        if (added) {
            for (const auto& [column, value] : w.keys)
                batch.setValue(column, value);
        }
        for (const auto& [column, value] : w.values)
            batch.setValue(column, value);
    } catch (...) {
        if (added)
            batch.deleteCurrent();
        batch.clearFilter();
        throw;
    }
    const double amount =
        m_def.totalRule == LineTotal::Running ? batch.value(m_def.amountColumn).toDouble() : 0;
    batch.clearFilter();

    if (added)
        grid.moveLast();
    if (m_def.totalRule == LineTotal::Running) {
        const double old = added ? 0 : leadingNumber(grid.cellText(m_def.amountColumn));
        setTotal(leadingNumber(m_def.total->Text()) + amount - old);
    } else if (m_def.totalRule == LineTotal::Summed) {
        sumTotal();
    }
    if (added) {
        for (auto it = w.keyCells.cbegin(); it != w.keyCells.cend(); ++it)
            grid.setCell(it.key(), it.value());
    }
    for (auto it = w.cells.cbegin(); it != w.cells.cend(); ++it)
        grid.setCell(it.key(), it.value());
    if (m_def.lineWritten)
        m_def.lineWritten();
    endWithEntryRow(grid, m_def.keyColumn);

    if (m_def.clear)
        m_def.clear();
    focusIfEnabled(m_window, m_def.keyBox);
    m_isNew = true;
}

// ---------------------------------------------------------------- showing

void LineRow::reset() {
    resetToEntryRow(*m_def.grid, m_def.keyColumn);
}

void LineRow::showLines(db::Recordset& rows,
                        const std::function<QVariantHash(const db::Recordset&)>& cells) {
    ui::LineGrid& grid = *m_def.grid;
    const RedrawOff redraw(&grid);
    grid.removeAll();
    double total = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        grid.appendRow(cells(rows));
        if (m_def.totalRule != LineTotal::None)
            total += rows.number(m_def.amountColumn);
    }
    if (m_def.totalRule != LineTotal::None)
        setTotal(total);
    endWithEntryRow(grid, m_def.keyColumn);
}

void LineRow::sumTotal() {
    // Summed from the lines' own amounts, never read back from the text of
    // a box or a cell: the total is what the save writes.
    db::LineBatch& batch = *m_def.batch;
    batch.clearFilter();
    double total = 0;
    for (batch.moveFirst(); !batch.eof(); batch.moveNext())
        total += batch.value(m_def.amountColumn).toDouble();
    setTotal(total);
}

void LineRow::setTotal(double total) {
    m_def.total->SetText(plainNumber(total));
}

} // namespace core
