#pragma once

#include <QStringList>
#include <QVariant>

namespace ui {

// What a grid needs of a read-only list to show it without copying it: the
// rows stay in the list, the grid asks for the cells it paints. The list's
// current row is the grid's current row, so both directions go through here.
class LineGridSource {
public:
    virtual ~LineGridSource() = default;

    virtual int rowCount() const = 0;
    virtual QStringList columnNames() const = 0;
    // Row and column are zero-based; both are in range when the grid asks.
    virtual QVariant value(int row, int column) const = 0;
    // -1 when the list stands on no row (empty, or moved past either end).
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;
};

} // namespace ui
