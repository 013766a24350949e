#include "db/HeaderRecord.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/RecordsetData.h"
#include "db/WriteSql.h"

#include <vector>

namespace db {

struct HeaderRecord::Data {
    Connection* conn = nullptr;
    QString table;
    QStringList keyColumns;
    Locking locking = Locking::Pessimistic;
    QString identity;
    Rows columns; // names only
    QVariantList values;
    QVariantList original;
    std::vector<bool> changed;
    bool present = false; // a row is there: read or added
    bool isNew = false;   // the row is one added here and not yet written

    int column(const QString& name) const {
        const int c = columns.column(name);
        if (c < 0)
            throw Error(QStringLiteral("%1 has no column %2.").arg(table, name));
        return c;
    }
};

HeaderRecord::HeaderRecord(Connection& conn, const QString& table, const QStringList& keyColumns,
                           const Params& keyValues, Locking locking, const QString& identityColumn)
    : d(std::make_unique<Data>()) {
    write_sql::checkIdentifier(table);
    if (keyColumns.isEmpty() || keyColumns.size() != keyValues.size())
        throw Error(QStringLiteral("A header needs one value per key column."));
    d->conn = &conn;
    d->table = table;
    d->keyColumns = keyColumns;
    d->locking = locking;
    d->identity = identityColumn;
    Params params;
    QStringList where;
    for (int i = 0; i < keyColumns.size(); ++i) {
        write_sql::checkIdentifier(keyColumns.at(i));
        where << write_sql::equals(conn, keyColumns.at(i), keyValues.at(i), params);
    }
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2")
                      .arg(conn.dialect().quote(table), where.join(QLatin1String(" AND ")));
    // On SQLite the write lock that begin() took already holds the row.
    if (locking == Locking::Pessimistic && conn.backend() == Backend::Postgres)
        sql += QStringLiteral(" FOR UPDATE");
    const Recordset rs = conn.execute(sql, params);
    d->columns.setColumns(rs.columnNames());
    const int n = rs.columnCount();
    d->changed.assign(static_cast<size_t>(n), false);
    if (rs.recordCount() > 0) {
        d->present = true;
        for (int c = 0; c < n; ++c)
            d->values << rs.value(0, c);
    } else {
        for (int c = 0; c < n; ++c)
            d->values << QVariant();
    }
    d->original = d->values;
}

HeaderRecord::~HeaderRecord() = default;
HeaderRecord::HeaderRecord(HeaderRecord&&) noexcept = default;
HeaderRecord& HeaderRecord::operator=(HeaderRecord&&) noexcept = default;

int HeaderRecord::recordCount() const {
    return d && d->present ? 1 : 0;
}

bool HeaderRecord::isNew() const {
    return d && d->isNew;
}

void HeaderRecord::addNew() {
    if (!d || !d->conn)
        throw Error(QStringLiteral("The header is not open."));
    for (QVariant& v : d->values)
        v = QVariant();
    d->original = d->values;
    d->changed.assign(d->changed.size(), false);
    d->present = true;
    d->isNew = true;
}

void HeaderRecord::setValue(const QString& column, const QVariant& value) {
    if (!d || !d->present)
        throw Error(QStringLiteral("There is no header row to set %1 on.").arg(column));
    const int c = d->column(column);
    d->values[c] = value;
    d->changed[static_cast<size_t>(c)] = true;
}

QVariant HeaderRecord::value(const QString& column) const {
    if (!d || !d->present)
        throw Error(QStringLiteral("There is no header row to read %1 from.").arg(column));
    return d->values.at(d->column(column));
}

void HeaderRecord::update() {
    if (!d || !d->present)
        throw Error(QStringLiteral("There is no header row to write."));
    Connection& conn = *d->conn;
    const Dialect& dialect = conn.dialect();
    const int n = d->columns.columnCount();
    const int identity = d->identity.isEmpty() ? -1 : d->column(d->identity);
    Params params;
    if (d->isNew) {
        QStringList names;
        QStringList marks;
        for (int c = 0; c < n; ++c) {
            if (!d->changed[static_cast<size_t>(c)])
                continue;
            if (c == identity && d->values.at(c).isNull())
                continue;
            names << dialect.quote(d->columns.columns.at(c));
            marks << QStringLiteral("?");
            params << d->values.at(c);
        }
        QString sql =
            names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(dialect.quote(d->table))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(dialect.quote(d->table), names.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        if (identity >= 0)
            sql += QStringLiteral(" RETURNING %1").arg(dialect.quote(d->identity));
        const Recordset rs = conn.execute(sql, params);
        if (identity >= 0 && rs.recordCount() > 0)
            d->values[identity] = rs.value(0, 0);
        d->isNew = false;
    } else {
        QStringList sets;
        for (int c = 0; c < n; ++c) {
            if (!d->changed[static_cast<size_t>(c)])
                continue;
            sets << dialect.quote(d->columns.columns.at(c)) + QStringLiteral(" = ?");
            params << d->values.at(c);
        }
        if (sets.isEmpty())
            return;
        QStringList where;
        for (const QString& key : d->keyColumns)
            where << write_sql::equals(conn, key, d->original.at(d->column(key)), params);
        if (d->locking == Locking::Optimistic) {
            for (int c = 0; c < n; ++c) {
                if (d->changed[static_cast<size_t>(c)] &&
                    !d->keyColumns.contains(d->columns.columns.at(c), Qt::CaseInsensitive))
                    where << write_sql::equals(conn, d->columns.columns.at(c), d->original.at(c),
                                               params);
            }
        }
        const Recordset rs =
            conn.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                             .arg(dialect.quote(d->table), sets.join(QStringLiteral(", ")),
                                  where.join(QLatin1String(" AND "))),
                         params);
        if (rs.rowsAffected() != 1)
            throw Error(QStringLiteral("The %1 row was changed or removed by another user since it "
                                       "was read; it was not saved.")
                            .arg(d->table));
    }
    d->original = d->values;
    d->changed.assign(d->changed.size(), false);
}

void HeaderRecord::close() {
    d.reset();
}

} // namespace db
