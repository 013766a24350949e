#include "db/Recordset.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/RecordsetData.h"

namespace db {

void Rows::setColumns(const QStringList& names) {
    columns = names;
    data.assign(static_cast<size_t>(names.size()), Column());
    rowCount = 0;
    m_index.clear();
    m_indexed = false;
}

void Rows::finish() {
    for (Column& c : data)
        c.finish();
}

int Rows::column(const QString& name) const {
    if (!m_indexed) {
        for (int i = 0; i < columns.size(); ++i) {
            const QString key = columns.at(i).toLower();
            if (!m_index.contains(key))
                m_index.insert(key, i);
        }
        m_indexed = true;
    }
    return m_index.value(name.toLower(), -1);
}

Recordset::Recordset()
    : d(std::make_shared<Data>()) {}

Recordset Recordset::open(Connection& conn, const QString& sql, const Params& params) {
    return conn.execute(sql, params);
}

bool Recordset::isOpen() const {
    return d->open;
}

void Recordset::close() {
    *d = Data();
}

int Recordset::recordCount() const {
    return d->filtered ? static_cast<int>(d->view.size()) : d->rows.rowCount;
}

int Recordset::rowsAffected() const {
    return d->rows.rowsAffected;
}

bool Recordset::bof() const {
    return recordCount() == 0 || d->pos < 0;
}

bool Recordset::eof() const {
    return recordCount() == 0 || d->pos >= recordCount();
}

void Recordset::moveFirst() {
    d->pos = 0;
}

void Recordset::moveNext() {
    if (d->pos < recordCount())
        ++d->pos;
}

void Recordset::moveLast() {
    d->pos = recordCount() - 1;
}

QVariant Recordset::value(const QString& column) const {
    const int c = d->rows.column(column);
    if (c < 0)
        throw Error(QStringLiteral("The result has no column %1.").arg(column));
    if (bof() || eof())
        throw Error(QStringLiteral("There is no current row to read %1 from.").arg(column));
    return value(d->pos, c);
}

bool Recordset::hasColumn(const QString& column) const {
    return d->rows.column(column) >= 0;
}

bool Recordset::find(const Condition& condition) {
    const int c = d->rows.column(condition.column);
    if (c < 0)
        throw Error(QStringLiteral("The result has no column %1.").arg(condition.column));
    const int count = recordCount();
    for (int row = 0; row < count; ++row) {
        if (condition.test(value(row, c))) {
            d->pos = row;
            return true;
        }
    }
    d->pos = count;
    return false;
}

bool Recordset::find(const QString& column, Match match, const QVariant& value, Compare compare) {
    return find(Condition{column, match, value, compare});
}

void Recordset::setFilter(const Condition& condition) {
    setFilter(QList<Condition>{condition});
}

void Recordset::setFilter(const QList<Condition>& conditions) {
    std::vector<int> columns;
    for (const Condition& c : conditions) {
        const int col = d->rows.column(c.column);
        if (col < 0)
            throw Error(QStringLiteral("The result has no column %1.").arg(c.column));
        columns.push_back(col);
    }
    d->view.clear();
    for (int row = 0; row < d->rows.rowCount; ++row) {
        bool keep = true;
        for (int i = 0; keep && i < conditions.size(); ++i)
            keep = conditions.at(i).test(d->rows.at(row, columns[i]));
        if (keep)
            d->view.push_back(row);
    }
    d->filtered = true;
    d->pos = 0;
}

void Recordset::clearFilter() {
    d->filtered = false;
    d->view.clear();
    d->pos = 0;
}

bool Recordset::isFiltered() const {
    return d->filtered;
}

void Recordset::requery() {
    if (!d->conn)
        throw Error(QStringLiteral("The result set is not open."));
    Recordset fresh = d->conn->execute(d->sql, d->params);
    // Copies of this set see the new rows too.
    *d = std::move(*fresh.d);
}

int Recordset::columnCount() const {
    return d->rows.columnCount();
}

QStringList Recordset::columnNames() const {
    return d->rows.columns;
}

QString Recordset::columnName(int column) const {
    return d->rows.columns.value(column);
}

int Recordset::columnIndex(const QString& name) const {
    return d->rows.column(name);
}

QVariant Recordset::value(int row, int column) const {
    if (row < 0 || row >= recordCount() || column < 0 || column >= columnCount())
        return {};
    return d->rows.at(d->filtered ? d->view[static_cast<size_t>(row)] : row, column);
}

int Recordset::currentRow() const {
    return bof() || eof() ? -1 : d->pos;
}

void Recordset::setCurrentRow(int row) {
    d->pos = row < 0 || row >= recordCount() ? recordCount() : row;
}

} // namespace db
