#pragma once

#include "report/MemoryTable.h"

#include <memory>

namespace report {

// Copies the rows of a read-only list (db::Recordset, or anything with
// rowCount(), columnCount(), columnName(c) and value(r, c)) into the data a
// report prints. Only the rows the list shows at that moment are copied; the
// report then keeps its rows however the window's list is filtered, moved,
// closed or replaced afterwards.
template <class Rows> std::shared_ptr<MemoryTable> snapshotOf(const Rows& rows) {
    QStringList columns;
    const int columnCount = rows.columnCount();
    for (int c = 0; c < columnCount; ++c)
        columns << rows.columnName(c);
    auto table = std::make_shared<MemoryTable>(columns);
    const int rowCount = rows.rowCount();
    table->reserve(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        QVariantList values;
        values.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c)
            values << rows.value(r, c);
        table->addRow(std::move(values));
    }
    return table;
}

} // namespace report
