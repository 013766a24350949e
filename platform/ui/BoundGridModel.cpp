#include "ui/BoundGridModel.h"

#include <stdexcept>

namespace ui {

BoundGridModel::BoundGridModel(QObject* parent)
    : LineGridModel(parent) {}

QList<int> BoundGridModel::resolve(const LineGridSource* source, bool strict) const {
    QList<int> map;
    const QStringList names = source ? source->columnNames() : QStringList();
    for (const LineGridColumn& c : columns()) {
        // The database reports names in its own case; the design may differ.
        int at = int(names.indexOf(c.field()));
        if (at < 0) {
            for (int i = 0; i < names.size() && at < 0; ++i)
                if (names.at(i).compare(c.field(), Qt::CaseInsensitive) == 0)
                    at = i;
        }
        if (at < 0 && strict && source)
            throw std::invalid_argument("The list has no column " + c.field().toStdString());
        map.append(at);
    }
    return map;
}

void BoundGridModel::setSource(std::shared_ptr<LineGridSource> source) {
    QList<int> map = resolve(source.get(), true);
    beginResetModel();
    m_source = std::move(source);
    m_fieldOf = std::move(map);
    m_rows = m_source ? m_source->rowCount() : 0;
    endResetModel();
}

bool BoundGridModel::reread() {
    const int now = m_source ? m_source->rowCount() : 0;
    if (now == m_rows)
        return false;
    beginResetModel();
    m_rows = now;
    endResetModel();
    return true;
}

bool BoundGridModel::takeNewRows() {
    const int now = m_source ? m_source->rowCount() : 0;
    if (now <= m_rows)
        return false;
    beginInsertRows(QModelIndex(), m_rows, now - 1);
    m_rows = now;
    endInsertRows();
    return true;
}

void BoundGridModel::adoptColumns() {
    m_fieldOf = resolve(m_source.get(), false);
}

int BoundGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant BoundGridModel::value(int row, int column) const {
    const int field = m_fieldOf.value(column, -1);
    // The live count guards against a list that shrank before reread().
    if (!m_source || field < 0 || row < 0 || row >= m_rows || row >= m_source->rowCount())
        return {};
    return m_source->value(row, field);
}

LineGridModel::Bookmark BoundGridModel::bookmark(int row) const {
    return row >= 0 && row < m_rows ? Bookmark(row) : NoBookmark;
}

int BoundGridModel::rowOf(Bookmark bookmark) const {
    return bookmark >= 0 && bookmark < m_rows ? int(bookmark) : -1;
}

} // namespace ui
