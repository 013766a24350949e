#include "db/SqliteStatements.h"

#include "db/CellText.h"
#include "db/Error.h"
#include "db/RecordsetData.h"

#include <QByteArray>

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
// everything else as its text.
int bind(sqlite3_stmt* st, int i, const QVariant& v) {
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
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(st, i, b.constData(), static_cast<sqlite3_uint64>(b.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(st, i, t.constData(), static_cast<sqlite3_uint64>(t.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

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

bool SqliteStatements::run(const QString& text, const Params& values, Rows& rows) {
    // The statement kept for this text, unless a routine that the command
    // calls is running it right now; then one of its own.
    sqlite3_stmt* st = nullptr;
    Kept* kept = nullptr;
    if (const auto it = m_byText.constFind(text); it != m_byText.constEnd() && !it.value()->busy) {
        m_kept.splice(m_kept.begin(), m_kept, it.value());
        kept = &m_kept.front();
        st = kept->stmt;
    } else {
        st = prepare(text);
        if (st && it == m_byText.constEnd()) {
            m_kept.push_front(Kept{text, st, false});
            m_byText.insert(text, m_kept.begin());
            kept = &m_kept.front();
            while (static_cast<int>(m_kept.size()) > m_capacity) {
                sqlite3_finalize(m_kept.back().stmt);
                m_byText.remove(m_kept.back().text);
                m_kept.pop_back();
            }
        }
    }
    if (!st) {
        // Only blanks or comments: nothing to run.
        rows.setColumns({});
        return false;
    }
    struct Done {
        sqlite3_stmt* st;
        Kept* kept;
        ~Done() {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (kept)
                kept->busy = false;
            else
                sqlite3_finalize(st);
        }
    } done{st, kept};
    if (kept)
        kept->busy = true;

    if (sqlite3_bind_parameter_count(st) != values.size())
        throw Error(QStringLiteral("Parameter count mismatch"));
    for (int i = 0; i < values.size(); ++i)
        if (bind(st, i + 1, values.at(i)) != SQLITE_OK)
            fail(QStringLiteral("The value %1 could not be bound.").arg(i + 1));

    const int n = sqlite3_column_count(st);
    QStringList names;
    names.reserve(n);
    std::vector<TextKind> kinds(static_cast<size_t>(n), TextKind::Plain);
    for (int c = 0; c < n; ++c) {
        // As the Qt driver named them.
        names << QString::fromUtf8(sqlite3_column_name(st, c)).remove(u'"');
        // The driver hands dates back as the text they are stored in; the
        // declared type of the column says which are dates.
        kinds[static_cast<size_t>(c)] = kindOfDeclaredType(sqlite3_column_decltype(st, c));
    }
    rows.setColumns(names);
    Column* cols = rows.data.data();
    int count = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            Column& col = cols[c];
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                col.appendInteger(sqlite3_column_int64(st, c), QMetaType::LongLong);
                break;
            case SQLITE_FLOAT:
                col.appendReal(sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                col.appendNull();
                break;
            case SQLITE_BLOB:
                col.appendVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                             sqlite3_column_bytes(st, c)));
                break;
            default: {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                const int len = sqlite3_column_bytes(st, c);
                const TextKind kind = kinds[static_cast<size_t>(c)];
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
        ++count;
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("The command failed: %1").arg(text));
    rows.rowCount = count;
    rows.finish();
    if (n > 0)
        return true;
    rows.rowsAffected = sqlite3_changes(m_db);
    return false;
}

} // namespace db
