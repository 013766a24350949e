#include "ui/FilledGridModel.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

FilledGridModel::FilledGridModel(QObject* parent)
    : LineGridModel(parent) {}

int FilledGridModel::appendRow(const QVariantHash& cells) {
    Row row{m_nextId, QVariantList(columnCount())};
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const int c = columnIndex(it.key());
        if (c < 0)
            throw std::invalid_argument("The grid has no column " + it.key().toStdString());
        row.cells[c] = it.value();
    }
    const int at = int(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(std::move(row));
    ++m_nextId;
    endInsertRows();
    return at;
}

void FilledGridModel::setValue(int row, int column, const QVariant& value) {
    m_rows[row].cells[column] = value;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

void FilledGridModel::removeRowsAt(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up, so the indexes still to go stay valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (*it < 0 || *it >= m_rows.size())
            continue;
        beginRemoveRows(QModelIndex(), *it, *it);
        m_rows.removeAt(*it);
        endRemoveRows();
    }
}

void FilledGridModel::clear() {
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int FilledGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FilledGridModel::value(int row, int column) const {
    return m_rows.at(row).cells.at(column);
}

LineGridModel::Bookmark FilledGridModel::bookmark(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : NoBookmark;
}

int FilledGridModel::rowOf(Bookmark bookmark) const {
    // Line grids hold a few dozen rows; a scan is all they need.
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).id == bookmark)
            return i;
    return -1;
}

void FilledGridModel::adoptColumns() {
    // A new design starts with no rows: cells are kept by position.
    m_rows.clear();
}

} // namespace ui
