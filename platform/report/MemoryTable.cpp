#include "report/MemoryTable.h"

#include "report/ReportError.h"

namespace report {

MemoryTable::MemoryTable(QStringList columns)
    : m_columns(std::move(columns)) {}

void MemoryTable::addRow(QVariantList values) {
    if (values.size() > m_columns.size())
        throw ReportError(QStringLiteral("A row has more values than the table has columns."));
    while (values.size() < m_columns.size())
        values.append(QVariant());
    m_rows.push_back(std::move(values));
}

void MemoryTable::reserve(int rows) {
    m_rows.reserve(static_cast<std::size_t>(rows));
}

int MemoryTable::rowCount() const {
    return static_cast<int>(m_rows.size());
}

int MemoryTable::columnCount() const {
    return static_cast<int>(m_columns.size());
}

QString MemoryTable::columnName(int column) const {
    return m_columns.value(column);
}

QVariant MemoryTable::value(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return m_rows[static_cast<std::size_t>(row)].at(column);
}

} // namespace report
