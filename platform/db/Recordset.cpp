#include "db/Recordset.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/RecordsetData.h"

#include <QElapsedTimer>

#include <limits>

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

Recordset::Data::~Data() {
    stopReading();
}

void Recordset::Data::complete() {
    if (reader)
        reader->finishReading();
    if (!failure.isEmpty())
        throw Error(failure);
}

void Recordset::Data::stopReading() {
    if (reader)
        reader->stopReading(this);
}

namespace {

// Where a position stands on a list still being read when it is on no row
// read: past the end, wherever the end turns out to be.
constexpr int PastTheEnd = std::numeric_limits<int>::max();

// Rows a read takes between looks at the clock (on PostgreSQL, a fetch).
constexpr int RowsBetweenLooks = 1000;

} // namespace

Recordset::Recordset()
    : d(std::make_shared<Data>()) {}

Recordset Recordset::open(Connection& conn, const QString& sql, const Params& params) {
    return conn.execute(sql, params);
}

Recordset Recordset::openReading(Connection& conn, const QString& sql, const Params& params,
                                 int firstRows) {
    return conn.startReading(sql, params, qMax(1, firstRows));
}

bool Recordset::isComplete() const {
    return !d->reader && d->failure.isEmpty();
}

bool Recordset::readOn(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (d->reader && !d->reader->readMore(*d, RowsBetweenLooks))
        if (clock.elapsed() >= milliseconds)
            return false;
    d->complete();
    return true;
}

void Recordset::complete() const {
    d->complete();
}

bool Recordset::isOpen() const {
    return d->open;
}

void Recordset::close() {
    d->stopReading();
    *d = Data();
}

int Recordset::recordCount() const {
    d->complete();
    return rowCount();
}

int Recordset::rowCount() const {
    return d->filtered ? static_cast<int>(d->view.size()) : d->rows.rowCount;
}

int Recordset::rowsAffected() const {
    return d->rows.rowsAffected;
}

bool Recordset::bof() const {
    if (d->pos >= 0 && d->pos < rowCount())
        return false;
    return recordCount() == 0 || d->pos < 0;
}

bool Recordset::eof() const {
    if (d->pos >= 0 && d->pos < rowCount())
        return false;
    return recordCount() == 0 || d->pos >= recordCount();
}

void Recordset::moveFirst() {
    d->pos = 0;
}

void Recordset::moveNext() {
    if (d->pos + 1 < rowCount())
        ++d->pos;
    else if (d->pos < recordCount())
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
    d->complete();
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
    d->complete();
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
    d->stopReading();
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
    if (row >= rowCount())
        d->complete();
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return d->rows.at(d->filtered ? d->view[static_cast<size_t>(row)] : row, column);
}

int Recordset::currentRow() const {
    return d->pos >= 0 && d->pos < rowCount() ? d->pos : -1;
}

void Recordset::setCurrentRow(int row) {
    if (row >= 0 && row < rowCount())
        d->pos = row;
    else
        d->pos = d->reader ? PastTheEnd : rowCount();
}

} // namespace db
