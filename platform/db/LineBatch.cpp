#include "db/LineBatch.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/RecordsetData.h"
#include "db/Transaction.h"
#include "db/WriteSql.h"

#include <algorithm>
#include <vector>

namespace db {

namespace {

struct Line {
    QVariantList values;
    QVariantList original;
    std::vector<bool> changed;
    bool added = false;
    bool deleted = false;

    bool dirty() const {
        if (added || deleted)
            return true;
        for (bool c : changed)
            if (c)
                return true;
        return false;
    }
};

} // namespace

struct LineBatch::State {
    Connection* conn = nullptr;
    QString sql;
    Params params;
    QString table;
    QStringList keyColumns;
    QString identity;
    Rows columns;              // names only
    std::vector<bool> written; // column of the query is a column of table
    std::vector<int> keys;     // query columns of the key
    int identityColumn = -1;
    std::vector<Line> lines;
    std::vector<int> view; // lines seen
    bool filtered = false;
    QList<Condition> filter;
    int pos = 0;
    // The lines as they stood before a write inside a transaction that has
    // not ended yet: put back when it rolls back.
    bool pending = false;
    std::vector<Line> beforeWrite;
    // SQLite: whether the identity column is the table's INTEGER PRIMARY
    // KEY, so that an inserted line's number is the rowid the engine hands
    // back and needs no RETURNING read of its own. Asked once, on the first
    // insert that reads a number back.
    enum class Rowid { Unknown, Yes, No } rowid = Rowid::Unknown;

    int column(const QString& name) const {
        const int c = columns.column(name);
        if (c < 0)
            throw Error(QStringLiteral("The lines have no column %1.").arg(name));
        return c;
    }

    int count() const { return static_cast<int>(view.size()); }

    void rebuildView() {
        std::vector<int> cols;
        for (const Condition& c : filter)
            cols.push_back(column(c.column));
        view.clear();
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const Line& line = lines[static_cast<size_t>(i)];
            if (line.deleted)
                continue;
            bool keep = true;
            if (filtered) {
                for (int k = 0; keep && k < filter.size(); ++k)
                    keep = filter.at(k).test(line.values.at(cols[static_cast<size_t>(k)]));
            }
            if (keep)
                view.push_back(i);
        }
    }

    Line& current() {
        if (pos < 0 || pos >= count())
            throw Error(QStringLiteral("There is no current line."));
        return lines[static_cast<size_t>(view[static_cast<size_t>(pos)])];
    }

    void load() {
        const Recordset rs = conn->execute(sql, params);
        columns.setColumns(rs.columnNames());
        const int n = columns.columnCount();
        const QStringList tableCols = write_sql::tableColumns(*conn, table);
        written.assign(static_cast<size_t>(n), false);
        for (int c = 0; c < n; ++c)
            written[static_cast<size_t>(c)] =
                tableCols.contains(columns.columns.at(c), Qt::CaseInsensitive);
        keys.clear();
        for (const QString& key : keyColumns) {
            const int c = columns.column(key);
            if (c < 0 || !written[static_cast<size_t>(c)])
                throw Error(QStringLiteral("The lines' query must read the key column %1 of %2.")
                                .arg(key, table));
            keys.push_back(c);
        }
        identityColumn = identity.isEmpty() ? -1 : column(identity);
        lines.clear();
        lines.reserve(static_cast<size_t>(rs.recordCount()));
        for (int r = 0; r < rs.recordCount(); ++r) {
            Line line;
            for (int c = 0; c < n; ++c)
                line.values << rs.value(r, c);
            line.original = line.values;
            line.changed.assign(static_cast<size_t>(n), false);
            lines.push_back(std::move(line));
        }
        filtered = false;
        filter.clear();
        pending = false;
        beforeWrite.clear();
        rebuildView();
        pos = 0;
    }

    void expectOne(const Recordset& rs) const {
        if (rs.rowsAffected() != 1)
            throw Error(QStringLiteral("A line of %1 was changed or removed by another user since "
                                       "it was read; the lines were not saved.")
                            .arg(table));
    }

    // The lines of a save mostly write the same fields: each command's text
    // is made again only when a line's shape differs from the line before
    // it, so the connection's kept statement for that text runs once per
    // line instead of a new text being made, looked up and parsed.
    struct Command {
        std::vector<char> shape;
        QString text;
        bool made = false;

        // True when text must be made for shape.
        bool changes(const std::vector<char>& next) {
            if (made && next == shape)
                return false;
            shape = next;
            made = true;
            return true;
        }
    };

    bool identityIsRowid() {
        if (rowid == Rowid::Unknown) {
            rowid = Rowid::No;
            if (conn->backend() == Backend::Sqlite) {
                const Recordset pk = conn->execute(
                    QStringLiteral("SELECT name, type FROM pragma_table_info(?) WHERE pk > 0"),
                    {table});
                if (pk.recordCount() == 1 &&
                    pk.value(0, 0).toString().compare(identity, Qt::CaseInsensitive) == 0 &&
                    pk.value(0, 1).toString().compare(QLatin1String("INTEGER"),
                                                      Qt::CaseInsensitive) == 0)
                    rowid = Rowid::Yes;
            }
        }
        return rowid == Rowid::Yes;
    }

    bool isKey(int c) const { return std::find(keys.begin(), keys.end(), c) != keys.end(); }

    // "a = ?" or "a IS NULL" for each key column, by the key as read.
    QString keyWhere(const Line& line) const {
        const Dialect& dialect = conn->dialect();
        QStringList where;
        for (int c : keys)
            where << dialect.quote(columns.columns.at(c)) + (line.original.at(c).isNull()
                                                                 ? QStringLiteral(" IS NULL")
                                                                 : QStringLiteral(" = ?"));
        return where.join(QLatin1String(" AND "));
    }

    void bindKeys(const Line& line, Params& p) const {
        for (int c : keys)
            if (!line.original.at(c).isNull())
                p << line.original.at(c);
    }

    // Per column: whether the insert names it (fields never set take the
    // column's default; an identity left empty is the server's to number).
    std::vector<char> insertShape(const Line& line) const {
        const int n = columns.columnCount();
        std::vector<char> shape(static_cast<size_t>(n), 0);
        for (int c = 0; c < n; ++c) {
            if (!written[static_cast<size_t>(c)] || !line.changed[static_cast<size_t>(c)])
                continue;
            if (c == identityColumn && line.values.at(c).isNull())
                continue;
            shape[static_cast<size_t>(c)] = 1;
        }
        return shape;
    }

    // "INSERT INTO t (a, b) VALUES (?, ?)", with rows sets of marks.
    QString insertText(const std::vector<char>& shape, int rows) const {
        const Dialect& dialect = conn->dialect();
        QStringList names;
        for (size_t c = 0; c < shape.size(); ++c)
            if (shape[c] != 0)
                names << dialect.quote(columns.columns.at(static_cast<int>(c)));
        if (names.isEmpty())
            return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(dialect.quote(table));
        QStringList marks(names.size(), QStringLiteral("?"));
        const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        QStringList values(rows, row);
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(dialect.quote(table), names.join(QStringLiteral(", ")),
                 values.join(QStringLiteral(", ")));
    }

    static void bindInsert(const QVariantList& values, const std::vector<char>& shape, Params& p) {
        for (size_t c = 0; c < shape.size(); ++c)
            if (shape[c] != 0)
                p << values.at(static_cast<int>(c));
    }

    // One command a line; SQLite runs a kept statement in-process, so a
    // round trip costs nothing and the engine hands back each rowid.
    void insertOneByOne(std::vector<std::pair<size_t, QVariant>>& numbered) {
        Command insert;
        Params p;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.deleted || !line.added)
                continue;
            const std::vector<char> names = insertShape(line);
            const bool readBack = identityColumn >= 0 && line.values.at(identityColumn).isNull();
            const bool returning = readBack && !identityIsRowid();
            // The columns named; last, whether the identity is read back.
            std::vector<char> shape = names;
            shape.push_back(returning ? 1 : 0);
            if (insert.changes(shape)) {
                insert.text = insertText(names, 1);
                if (returning)
                    insert.text +=
                        QStringLiteral(" RETURNING %1").arg(conn->dialect().quote(identity));
            }
            p.clear();
            bindInsert(line.values, names, p);
            const Recordset rs = conn->execute(insert.text, p);
            if (returning && rs.recordCount() > 0)
                numbered.emplace_back(i, rs.value(0, 0));
            else if (readBack && !returning)
                numbered.emplace_back(i, conn->lastInsertRowid());
        }
    }

    // A server a round trip away takes the added lines many rows to a
    // command. The numbers of lines the server numbers are drawn from the
    // identity's sequence first, in one query, and written with the lines,
    // so each line knows its number without relying on the order of rows a
    // multi-row RETURNING hands back.
    void insertInRows(std::vector<std::pair<size_t, QVariant>>& numbered) {
        std::vector<size_t> added;
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].deleted && lines[i].added)
                added.push_back(i);
        if (added.empty())
            return;

        std::vector<size_t> toNumber;
        if (identityColumn >= 0)
            for (size_t i : added)
                if (lines[i].values.at(identityColumn).isNull())
                    toNumber.push_back(i);
        std::vector<QVariant> numbers;
        if (!toNumber.empty()) {
            const Recordset rs = conn->execute(
                QStringLiteral("SELECT nextval(pg_get_serial_sequence(?, ?)) "
                               "FROM generate_series(1, ?)"),
                {table.toLower(), identity.toLower(), static_cast<int>(toNumber.size())});
            if (rs.recordCount() != static_cast<int>(toNumber.size()))
                throw Error(QStringLiteral("The lines of %1 could not be numbered.").arg(table));
            for (int r = 0; r < rs.recordCount(); ++r)
                numbers.push_back(rs.value(r, 0));
            // An identity without a sequence of its own numbers the lines
            // only as they are inserted.
            if (numbers.front().isNull()) {
                insertOneByOne(numbered);
                return;
            }
        }

        // The lines with their numbers, as they are written.
        struct Row {
            size_t line;
            QVariantList values;
            std::vector<char> shape;
        };
        std::vector<Row> rows;
        rows.reserve(added.size());
        size_t next = 0;
        for (size_t i : added) {
            Row row{i, lines[i].values, insertShape(lines[i])};
            if (next < toNumber.size() && toNumber[next] == i) {
                row.values[identityColumn] = numbers[next];
                row.shape[static_cast<size_t>(identityColumn)] = 1;
                numbered.emplace_back(i, numbers[next]);
                ++next;
            }
            rows.push_back(std::move(row));
        }

        // Runs of lines of one shape, in commands of at most kRowsPerInsert
        // rows and within the server's limit of bound values.
        constexpr int kRowsPerInsert = 100;
        constexpr int kMaxValues = 32767;
        Params p;
        size_t at = 0;
        while (at < rows.size()) {
            const std::vector<char>& shape = rows[at].shape;
            const int named = static_cast<int>(std::count(shape.begin(), shape.end(), 1));
            const int most = named == 0 ? 1 : std::min(kRowsPerInsert, kMaxValues / named);
            size_t end = at + 1;
            while (end < rows.size() && static_cast<int>(end - at) < most &&
                   rows[end].shape == shape)
                ++end;
            const int count = static_cast<int>(end - at);
            p.clear();
            for (size_t r = at; r < end; ++r)
                bindInsert(rows[r].values, shape, p);
            if (named == 0) {
                for (int k = 0; k < count; ++k)
                    conn->execute(insertText(shape, 1), {});
            } else {
                conn->execute(insertText(shape, count), p);
            }
            at = end;
        }
    }

    // Writes every pending change; returns the keys the server numbered, by
    // line, to be taken in once every write has gone through.
    std::vector<std::pair<size_t, QVariant>> write() {
        const Dialect& dialect = conn->dialect();
        const QString quotedTable = dialect.quote(table);
        const int n = columns.columnCount();
        std::vector<char> shape;
        Params p;

        Command remove;
        for (const Line& line : lines) {
            if (!line.deleted || line.added)
                continue;
            shape.clear();
            for (int c : keys)
                shape.push_back(line.original.at(c).isNull() ? 1 : 0);
            if (remove.changes(shape))
                remove.text =
                    QStringLiteral("DELETE FROM %1 WHERE %2").arg(quotedTable, keyWhere(line));
            p.clear();
            bindKeys(line, p);
            expectOne(conn->execute(remove.text, p));
        }

        // Per column: 0 not written; 1 written, was null; 2 written, was not.
        Command update;
        for (const Line& line : lines) {
            if (line.deleted || line.added)
                continue;
            shape.assign(static_cast<size_t>(n), 0);
            bool any = false;
            for (int c = 0; c < n; ++c) {
                if (!line.changed[static_cast<size_t>(c)] || !written[static_cast<size_t>(c)])
                    continue;
                shape[static_cast<size_t>(c)] = line.original.at(c).isNull() ? 1 : 2;
                any = true;
            }
            if (!any)
                continue;
            for (int c : keys)
                shape.push_back(line.original.at(c).isNull() ? 1 : 0);
            if (update.changes(shape)) {
                QStringList sets;
                for (int c = 0; c < n; ++c)
                    if (shape[static_cast<size_t>(c)] != 0)
                        sets << dialect.quote(columns.columns.at(c)) + QStringLiteral(" = ?");
                QString where = keyWhere(line);
                // Batch-optimistic: the fields being written must still hold
                // what was read.
                for (int c = 0; c < n; ++c)
                    if (shape[static_cast<size_t>(c)] != 0 && !isKey(c))
                        where += QStringLiteral(" AND ") + dialect.quote(columns.columns.at(c)) +
                                 (shape[static_cast<size_t>(c)] == 1 ? QStringLiteral(" IS NULL")
                                                                     : QStringLiteral(" = ?"));
                update.text = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(quotedTable, sets.join(QStringLiteral(", ")), where);
            }
            p.clear();
            for (int c = 0; c < n; ++c)
                if (shape[static_cast<size_t>(c)] != 0)
                    p << line.values.at(c);
            bindKeys(line, p);
            for (int c = 0; c < n; ++c)
                if (shape[static_cast<size_t>(c)] == 2 && !isKey(c))
                    p << line.original.at(c);
            expectOne(conn->execute(update.text, p));
        }

        std::vector<std::pair<size_t, QVariant>> numbered;
        if (conn->backend() == Backend::Postgres)
            insertInRows(numbered);
        else
            insertOneByOne(numbered);
        return numbered;
    }

    void acceptWritten(const std::vector<std::pair<size_t, QVariant>>& numbered) {
        for (const auto& [i, key] : numbered)
            lines[i].values[identityColumn] = key;
        std::vector<Line> kept;
        kept.reserve(lines.size());
        for (Line& line : lines) {
            if (line.deleted)
                continue;
            line.original = line.values;
            line.changed.assign(line.changed.size(), false);
            line.added = false;
            kept.push_back(std::move(line));
        }
        lines = std::move(kept);
        rebuildView();
        pos = qMin(pos, count());
    }
};

LineBatch::LineBatch() = default;

LineBatch::LineBatch(Connection& conn, const QString& sql, const Params& params,
                     const QString& table, const QStringList& keyColumns,
                     const QString& identityColumn)
    : d(std::make_shared<State>()) {
    write_sql::checkIdentifier(table);
    for (const QString& key : keyColumns)
        write_sql::checkIdentifier(key);
    if (!identityColumn.isEmpty())
        write_sql::checkIdentifier(identityColumn);
    if (keyColumns.isEmpty())
        throw Error(QStringLiteral("Lines need a key to be written by."));
    d->conn = &conn;
    d->sql = sql;
    d->params = params;
    d->table = table;
    d->keyColumns = keyColumns;
    d->identity = identityColumn;
    d->load();
}

LineBatch::~LineBatch() = default;
LineBatch::LineBatch(LineBatch&&) noexcept = default;
LineBatch& LineBatch::operator=(LineBatch&&) noexcept = default;

bool LineBatch::isOpen() const {
    return d != nullptr;
}

void LineBatch::close() {
    d.reset();
}

int LineBatch::recordCount() const {
    return d ? d->count() : 0;
}

bool LineBatch::bof() const {
    return recordCount() == 0 || d->pos < 0;
}

bool LineBatch::eof() const {
    return recordCount() == 0 || d->pos >= recordCount();
}

void LineBatch::moveFirst() {
    if (d)
        d->pos = 0;
}

void LineBatch::moveNext() {
    if (d && d->pos < d->count())
        ++d->pos;
}

void LineBatch::moveLast() {
    if (d)
        d->pos = d->count() - 1;
}

QVariant LineBatch::value(const QString& column) const {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    const int c = d->column(column);
    return d->current().values.at(c);
}

bool LineBatch::hasColumn(const QString& column) const {
    return d && d->columns.column(column) >= 0;
}

void LineBatch::setValue(const QString& column, const QVariant& value) {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    const int c = d->column(column);
    Line& line = d->current();
    line.values[c] = value;
    line.changed[static_cast<size_t>(c)] = true;
}

void LineBatch::setValueAll(const QString& column, const QVariant& value) {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    const int c = d->column(column);
    for (Line& line : d->lines) {
        if (line.deleted)
            continue;
        line.values[c] = value;
        line.changed[static_cast<size_t>(c)] = true;
    }
}

void LineBatch::addNew() {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    Line line;
    const int n = d->columns.columnCount();
    for (int c = 0; c < n; ++c)
        line.values << QVariant();
    line.original = line.values;
    line.changed.assign(static_cast<size_t>(n), false);
    line.added = true;
    d->lines.push_back(std::move(line));
    d->view.push_back(static_cast<int>(d->lines.size()) - 1);
    d->pos = d->count() - 1;
}

void LineBatch::deleteCurrent() {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    Line& line = d->current();
    const size_t index = static_cast<size_t>(d->view[static_cast<size_t>(d->pos)]);
    d->view.erase(d->view.begin() + d->pos);
    if (line.added) {
        // Never written: it simply goes.
        d->lines.erase(d->lines.begin() + static_cast<std::ptrdiff_t>(index));
        for (int& v : d->view)
            if (v > static_cast<int>(index))
                --v;
    } else {
        line.deleted = true;
    }
}

bool LineBatch::find(const Condition& condition) {
    if (!d)
        return false;
    const int c = d->column(condition.column);
    for (int row = 0; row < d->count(); ++row) {
        if (condition.test(
                d->lines[static_cast<size_t>(d->view[static_cast<size_t>(row)])].values.at(c))) {
            d->pos = row;
            return true;
        }
    }
    d->pos = d->count();
    return false;
}

bool LineBatch::find(const QString& column, Match match, const QVariant& value, Compare compare) {
    return find(Condition{column, match, value, compare});
}

void LineBatch::setFilter(const Condition& condition) {
    setFilter(QList<Condition>{condition});
}

void LineBatch::setFilter(const QList<Condition>& conditions) {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    for (const Condition& c : conditions)
        d->column(c.column);
    d->filter = conditions;
    d->filtered = true;
    d->rebuildView();
    d->pos = 0;
}

void LineBatch::clearFilter() {
    if (!d)
        return;
    d->filter.clear();
    d->filtered = false;
    d->rebuildView();
    d->pos = 0;
}

bool LineBatch::isFiltered() const {
    return d && d->filtered;
}

bool LineBatch::hasChanges() const {
    if (!d)
        return false;
    if (d->pending)
        return true;
    for (const Line& line : d->lines)
        if (line.dirty())
            return true;
    return false;
}

void LineBatch::updateBatch() {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    Connection& conn = *d->conn;
    if (!conn.inTransaction()) {
        // One call writes all or nothing.
        Transaction tx(conn);
        const auto numbered = d->write();
        tx.commit();
        d->acceptWritten(numbered);
        return;
    }
    if (!d->pending) {
        d->beforeWrite = d->lines;
        d->pending = true;
        std::weak_ptr<State> weak = d;
        conn.whenTransactionEnds([weak](bool committed) {
            const std::shared_ptr<State> s = weak.lock();
            if (!s || !s->pending)
                return;
            if (!committed) {
                s->lines = std::move(s->beforeWrite);
                s->rebuildView();
                s->pos = qMin(s->pos, s->count());
            }
            s->beforeWrite.clear();
            s->pending = false;
        });
    }
    const auto numbered = d->write();
    d->acceptWritten(numbered);
}

void LineBatch::requery() {
    if (!d)
        throw Error(QStringLiteral("The lines are not open."));
    d->load();
}

int LineBatch::columnCount() const {
    return d ? d->columns.columnCount() : 0;
}

QStringList LineBatch::columnNames() const {
    return d ? d->columns.columns : QStringList();
}

QString LineBatch::columnName(int column) const {
    return d ? d->columns.columns.value(column) : QString();
}

int LineBatch::columnIndex(const QString& name) const {
    return d ? d->columns.column(name) : -1;
}

QVariant LineBatch::value(int row, int column) const {
    if (!d || row < 0 || row >= d->count() || column < 0 || column >= d->columns.columnCount())
        return {};
    return d->lines[static_cast<size_t>(d->view[static_cast<size_t>(row)])].values.at(column);
}

int LineBatch::currentRow() const {
    return bof() || eof() ? -1 : d->pos;
}

void LineBatch::setCurrentRow(int row) {
    if (d)
        d->pos = row < 0 || row >= d->count() ? d->count() : row;
}

} // namespace db
