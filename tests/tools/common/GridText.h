#pragma once

#include "ui/LineGrid.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace fixtures {

// What a grid shows, as text: its captions, and its rows cell by cell.
inline QStringList gridCaptions(const ui::LineGrid& grid) {
    QStringList out;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        out << grid.model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

inline QList<QStringList> gridRows(const ui::LineGrid& grid) {
    QList<QStringList> out;
    const QAbstractItemModel& m = *grid.model();
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m.columnCount(); ++c)
            row << m.data(m.index(r, c)).toString();
        out << row;
    }
    return out;
}

} // namespace fixtures
