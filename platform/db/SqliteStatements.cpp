#include "db/SqliteStatements.h"

#include "db/CellText.h"
#include "db/Dialect.h"
#include "db/Error.h"
#include "db/RecordsetData.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <vector>

namespace db {

namespace {

enum class TextKind { Plain, Date, DateTime };

TextKind kindOfDeclaredType(const char* decl) {
    if (!decl)
        return TextKind::Plain;
    if (qstricmp(decl, "DATE") == 0)
        return TextKind::Date;
    if (qstricmp(decl, "TIMESTAMP") == 0 || qstricmp(decl, "DATETIME") == 0)
        return TextKind::DateTime;
    return TextKind::Plain;
}

// Binds one value as the Qt driver did: numbers as numbers, bytes as a blob,
// everything else as its text. The bytes of a text or blob are bound where
// they lie, in `held`, which must outlive the statement's use of them.
int bind(sqlite3_stmt* st, int i, const QVariant& v, QByteArray& held) {
    if (v.isNull())
        return sqlite3_bind_null(st, i);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, i, static_cast<sqlite3_int64>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::QByteArray:
        held = v.toByteArray();
        return sqlite3_bind_blob64(st, i, held.constData(),
                                   static_cast<sqlite3_uint64>(held.size()), SQLITE_STATIC);
    default:
        held = v.toString().toUtf8();
        return sqlite3_bind_text64(st, i, held.constData(),
                                   static_cast<sqlite3_uint64>(held.size()), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
}

// One cell read back as a column would give it, with no column kept: what
// a lookup of one value needs.
struct OneValue {
    QVariant value;
    void appendNull() {}
    void appendInteger(qint64 v, QMetaType::Type type) { value = Column::integerValue(v, type); }
    void appendReal(double v) { value = QVariant(v); }
    void appendText(const char* utf8, qsizetype size) {
        value = QVariant(QString::fromUtf8(utf8, size));
    }
    void appendDate(qint64 julianDay) { value = Column::dateValue(julianDay); }
    void appendDateTime(qint64 julianDay, int msecsOfDay) {
        value = Column::dateTimeValue(julianDay, msecsOfDay);
    }
    void appendVariant(const QVariant& v) { value = v.isNull() ? QVariant() : v; }
};

} // namespace

SqliteStatements::SqliteStatements(sqlite3* handle, int capacity)
    : m_db(handle)
    , m_capacity(capacity) {}

SqliteStatements::~SqliteStatements() {
    release();
}

void SqliteStatements::release() {
    for (Kept& k : m_kept)
        sqlite3_finalize(k.stmt);
    m_kept.clear();
    m_byText.clear();
    m_bySource.clear();
}

qint64 SqliteStatements::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(m_db);
}

void SqliteStatements::fail(const QString& fallback) const {
    QString text = QString::fromUtf8(sqlite3_errmsg(m_db)).trimmed();
    if (text.isEmpty() || text == QLatin1String("not an error"))
        text = fallback;
    const bool key = text.contains(QLatin1String("UNIQUE constraint failed"));
    throw Error(text, key ? Error::Kind::KeyViolation : Error::Kind::General);
}

sqlite3_stmt* SqliteStatements::prepare(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(m_db, utf8.constData(), static_cast<int>(utf8.size()),
                           SQLITE_PREPARE_PERSISTENT, &st, &tail) != SQLITE_OK)
        fail(QStringLiteral("The command failed: %1").arg(text));
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(st);
        throw Error(QStringLiteral("Unable to execute multiple statements at a time"));
    }
    return st;
}

// The rows of one statement as sqlite3_step gives them, each cell straight
// into its typed column.
class SqliteStatements::StatementReading final : public Reading {
public:
    StatementReading(SqliteStatements& owner, sqlite3_stmt* st, Kept* kept, QString text)
        : m_owner(owner)
        , m_st(st)
        , m_kept(kept)
        , m_text(std::move(text))
        , m_changesBefore(sqlite3_total_changes64(owner.m_db)) {
        if (m_kept)
            m_kept->busy = true;
    }
    ~StatementReading() override { letGo(); }

    // Binds each value as `bound` gives it.
    template <class Bound> void bindAll(const Params& values, Bound bound) {
        if (sqlite3_bind_parameter_count(m_st) != values.size())
            throw Error(QStringLiteral("Parameter count mismatch"));
        m_held.resize(values.size());
        for (int i = 0; i < values.size(); ++i)
            if (bind(m_st, i + 1, bound(values.at(i)), m_held[i]) != SQLITE_OK)
                m_owner.fail(QStringLiteral("The value %1 could not be bound.").arg(i + 1));
    }

    void setColumns(Rows& rows) {
        const int n = sqlite3_column_count(m_st);
        QStringList names;
        names.reserve(n);
        m_kinds.assign(static_cast<size_t>(n), TextKind::Plain);
        for (int c = 0; c < n; ++c) {
            // As the Qt driver named them.
            names << QString::fromUtf8(sqlite3_column_name(m_st, c)).remove(u'"');
            // The driver hands dates back as the text they are stored in; the
            // declared type of the column says which are dates.
            m_kinds[static_cast<size_t>(c)] = kindOfDeclaredType(sqlite3_column_decltype(m_st, c));
        }
        rows.setColumns(names);
    }

    bool fetch(Rows& rows, int limit) override {
        if (!m_st)
            return true;
        const int n = static_cast<int>(m_kinds.size());
        Column* cols = rows.data.data();
        int rc = SQLITE_OK;
        int read = 0;
        while (read < limit && (rc = sqlite3_step(m_st)) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c)
                appendCell(cols[c], c, m_kinds[static_cast<size_t>(c)]);
            ++read;
        }
        rows.rowCount += read;
        if (rc == SQLITE_ROW || (rc == SQLITE_OK && read == limit))
            return false;
        if (rc != SQLITE_DONE)
            failAndLetGo();
        rows.finish();
        // The engine's count is that of the last insert, update or delete,
        // whichever statement that was: a statement that changed no row (a
        // table made or dropped) changed none.
        if (n == 0)
            rows.rowsAffected = sqlite3_total_changes64(m_owner.m_db) == m_changesBefore
                                    ? 0
                                    : sqlite3_changes(m_owner.m_db);
        letGo();
        return true;
    }

    // Steps once: the first field of the row, null when there is none. The
    // statement is let go at once, whatever else it would give.
    QVariant firstField() {
        const int rc = sqlite3_step(m_st);
        QVariant out;
        if (rc == SQLITE_ROW && sqlite3_column_count(m_st) > 0) {
            OneValue one;
            appendCell(one, 0, kindOfDeclaredType(sqlite3_column_decltype(m_st, 0)));
            out = std::move(one.value);
        } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            failAndLetGo();
        }
        letGo();
        return out;
    }

private:
    [[noreturn]] void failAndLetGo() {
        // The engine's text first: letting go of the statement clears it.
        try {
            m_owner.fail(QStringLiteral("The command failed: %1").arg(m_text));
        } catch (...) {
            letGo();
            throw;
        }
    }

    template <class Cells> void appendCell(Cells& col, int c, TextKind kind) {
        // The cell's value as the statement holds it, asked once: each
        // sqlite3_column_ call checks the statement and the column again, and
        // a long list comes here by the million. The connection is used on
        // this thread alone, so the unprotected value is safe to read.
        sqlite3_value* v = sqlite3_column_value(m_st, c);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            col.appendInteger(sqlite3_value_int64(v), QMetaType::LongLong);
            break;
        case SQLITE_FLOAT:
            col.appendReal(sqlite3_value_double(v));
            break;
        case SQLITE_NULL:
            col.appendNull();
            break;
        case SQLITE_BLOB:
            col.appendVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)),
                                         sqlite3_value_bytes(v)));
            break;
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const int len = sqlite3_value_bytes(v);
            qint64 day = 0;
            int ms = 0;
            if (kind == TextKind::Plain)
                col.appendText(p, len);
            else if (kind == TextKind::Date)
                if (celltext::fixedDate(p, len, &day))
                    col.appendDate(day);
                else
                    col.appendVariant(celltext::looseDate(QString::fromUtf8(p, len)));
            else if (celltext::fixedDateTime(p, len, &day, &ms))
                col.appendDateTime(day, ms);
            else if (len == 10 && celltext::fixedDate(p, len, &day))
                col.appendDateTime(day, 0);
            else
                col.appendVariant(celltext::looseDateTime(QString::fromUtf8(p, len)));
        }
        }
    }

    // Resets the statement, so that it holds no read lock, and hands a kept
    // one back.
    void letGo() {
        if (!m_st)
            return;
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        m_held.clear();
        if (m_kept)
            m_kept->busy = false;
        else
            sqlite3_finalize(m_st);
        m_st = nullptr;
    }

    SqliteStatements& m_owner;
    sqlite3_stmt* m_st;
    Kept* m_kept;
    QString m_text;
    sqlite3_int64 m_changesBefore;
    std::vector<TextKind> m_kinds;
    QVarLengthArray<QByteArray, 4> m_held; // the bound texts and blobs
};

std::pair<sqlite3_stmt*, SqliteStatements::Kept*> SqliteStatements::acquire(const QString& text) {
    if (const auto it = m_byText.constFind(text); it != m_byText.constEnd() && !it.value()->busy) {
        m_kept.splice(m_kept.begin(), m_kept, it.value());
        return {m_kept.front().stmt, &m_kept.front()};
    } else if (it != m_byText.constEnd()) {
        return {prepare(text), nullptr};
    }
    sqlite3_stmt* st = prepare(text);
    if (!st)
        return {nullptr, nullptr};
    m_kept.push_front(Kept{text, st, false, {}});
    m_byText.insert(text, m_kept.begin());
    // A statement in use stays, however many are kept.
    while (static_cast<int>(m_kept.size()) > m_capacity && !m_kept.back().busy) {
        sqlite3_finalize(m_kept.back().stmt);
        m_byText.remove(m_kept.back().text);
        if (!m_kept.back().source.isNull())
            m_bySource.remove(m_kept.back().source);
        m_kept.pop_back();
    }
    return {st, &m_kept.front()};
}

std::unique_ptr<Reading> SqliteStatements::start(const QString& text, const Params& values,
                                                 Rows& rows) {
    const auto [st, kept] = acquire(text);
    auto reading = std::make_unique<StatementReading>(*this, st, kept, text);
    if (!st) {
        // Only blanks or comments: nothing to run, nothing changed.
        rows.setColumns({});
        rows.rowsAffected = 0;
        return reading;
    }
    reading->bindAll(values, [](const QVariant& v) -> const QVariant& { return v; });
    reading->setColumns(rows);
    return reading;
}

QVariant SqliteStatements::scalar(const QString& source, const Params& params,
                                  const Dialect& dialect) {
    sqlite3_stmt* st = nullptr;
    Kept* kept = nullptr;
    if (const auto it = m_bySource.constFind(source);
        it != m_bySource.constEnd() && !it.value()->busy) {
        m_kept.splice(m_kept.begin(), m_kept, it.value());
        kept = &m_kept.front();
        st = kept->stmt;
    } else {
        std::tie(st, kept) = acquire(dialect.translate(source));
        if (kept && kept->source != source) {
            if (!kept->source.isNull())
                m_bySource.remove(kept->source);
            kept->source = source;
            m_bySource.insert(source, m_kept.begin());
        }
    }
    if (!st)
        return {};
    StatementReading reading(*this, st, kept, source);
    reading.bindAll(params, [&](const QVariant& v) { return dialect.bindValue(v); });
    return reading.firstField();
}

} // namespace db
