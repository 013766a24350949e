#pragma once

#include "ui/LineGridSource.h"

#include <memory>
#include <utility>

namespace ui {

// Shows a read-only list in a grid through the list's own grid access:
// rowCount(), columnNames(), value(row, column), currentRow() and
// setCurrentRow(row), as the database layer's result sets offer them. A
// template, so that the grid itself needs nothing of the database layer.
//
// The list is held by value: copies of a result set share its rows and its
// position, so the grid and the window that opened the list move together,
// and the rows live as long as the grid shows them even when the window opens
// another list in the same member.
template <class List> class LineGridList final : public LineGridSource {
public:
    explicit LineGridList(List list)
        : m_list(std::move(list)) {}

    int rowCount() const override { return m_list.rowCount(); }
    QStringList columnNames() const override { return m_list.columnNames(); }
    QVariant value(int row, int column) const override { return m_list.value(row, column); }
    int currentRow() const override { return m_list.currentRow(); }
    void setCurrentRow(int row) override { m_list.setCurrentRow(row); }

    List& list() { return m_list; }

private:
    List m_list;
};

// grid.bind(ui::gridSource(recordset))
template <class List> std::shared_ptr<LineGridSource> gridSource(List list) {
    return std::make_shared<LineGridList<List>>(std::move(list));
}

} // namespace ui
