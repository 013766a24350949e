#pragma once

#include "report/DataSource.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace report {

// Rows held by the report itself: test fixtures, and data copied from a
// result set so that the report does not depend on its lifetime.
class MemoryTable : public DataSource {
public:
    MemoryTable() = default;
    explicit MemoryTable(QStringList columns);

    void addRow(QVariantList values); // short rows are padded with nulls
    void reserve(int rows);

    int rowCount() const override;
    int columnCount() const override;
    QString columnName(int column) const override;
    QVariant value(int row, int column) const override;

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
};

} // namespace report
