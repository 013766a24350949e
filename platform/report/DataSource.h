#pragma once

#include <QString>
#include <QVariant>

namespace report {

// The rows a report prints: a fixed number of rows by named columns, read in
// memory. Column names are matched without regard to letter case, as the
// database reports them.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant value(int row, int column) const = 0;

    // -1 when no column has that name.
    int columnIndex(const QString& name) const;
};

} // namespace report
