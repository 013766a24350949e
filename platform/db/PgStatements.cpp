#include "db/PgStatements.h"

#include "db/CellText.h"
#include "db/Error.h"
#include "db/RecordsetData.h"

#include <QDateTime>
#include <QTime>

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <limits>
#include <memory>

namespace db {

namespace {

// Type numbers of the server's built-in types (pg_type.oid).
enum Oid : unsigned {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestamptzOid = 1184,
    TimetzOid = 1266,
    NumericOid = 1700,
};

enum class Read { Text, Bool, Int, Int64, UInt, Real, Date, DateTime, Other };

Read readOf(unsigned oid) {
    switch (oid) {
    case BoolOid:
        return Read::Bool;
    case Int2Oid:
    case Int4Oid:
        return Read::Int;
    case Int8Oid:
        return Read::Int64;
    case OidOid:
        return Read::UInt;
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        // Amounts are doubles in the windows, as SQLite's REAL gives them.
        return Read::Real;
    case DateOid:
        return Read::Date;
    case TimestampOid:
        return Read::DateTime;
    case ByteaOid:
    case TimeOid:
    case TimestamptzOid:
    case TimetzOid:
        return Read::Other;
    default:
        return Read::Text;
    }
}

// The types that have no column of their own, read as the Qt driver read
// them.
QVariant other(unsigned oid, const char* p, int len) {
    switch (oid) {
    case ByteaOid: {
        size_t n = 0;
        unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(p), &n);
        const QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(n));
        PQfreemem(raw);
        return bytes;
    }
    case TimeOid:
    case TimetzOid:
        return QTime::fromString(QString::fromLatin1(p, len), Qt::ISODate);
    default:
        return QDateTime::fromString(QString::fromLatin1(p, len), Qt::ISODate);
    }
}

double realOf(const char* p, int len, bool* ok) {
    double v = 0;
    const auto r = std::from_chars(p, p + len, v);
    *ok = r.ec == std::errc() && r.ptr == p + len;
    if (!*ok) {
        // NaN and Infinity, as the server spells them.
        v = QByteArray::fromRawData(p, len).toDouble(ok);
        if (!*ok && QByteArray::fromRawData(p, len).endsWith("Infinity")) {
            v = p[0] == '-' ? -qInf() : qInf();
            *ok = true;
        }
    }
    return v;
}

// The value as libpq is to send it: text, or bytes for a byte array.
struct Value {
    QByteArray bytes;
    bool null = false;
    bool binary = false;
};

Value valueOf(const QVariant& v) {
    Value out;
    if (v.isNull()) {
        out.null = true;
        return out;
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        out.bytes = v.toBool() ? "1" : "0";
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (qIsNaN(d))
            out.bytes = "NaN";
        else if (qIsInf(d))
            out.bytes = d > 0 ? "Infinity" : "-Infinity";
        else
            out.bytes = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case QMetaType::QByteArray:
        out.bytes = v.toByteArray();
        out.binary = true;
        break;
    default:
        out.bytes = v.toString().toUtf8();
    }
    return out;
}

// ? marks as $1, $2, ...: outside quotes, as the Qt driver numbered them.
QByteArray numbered(const QString& text) {
    QString out;
    out.reserve(text.size() + 16);
    int n = 0;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (c == u'?') {
            out += u'$' + QString::number(++n);
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

struct ResultFree {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// The failure a result (or, without one, the connection) reports.
Error errorOf(PGconn* conn, const PGresult* res) {
    QString text;
    QByteArray state;
    if (res) {
        text = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY)).trimmed();
        state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    }
    if (text.isEmpty())
        text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (text.isEmpty())
        text = QStringLiteral("The command failed.");
    return Error(text, state == "23505" ? Error::Kind::KeyViolation : Error::Kind::General);
}

[[noreturn]] void failWith(PGconn* conn, const PGresult* res) {
    throw errorOf(conn, res);
}

} // namespace

PgStatements::PgStatements(pg_conn* handle, int capacity)
    : m_conn(handle)
    , m_capacity(capacity) {}

void PgStatements::forget() {
    for (const Kept& k : m_kept)
        m_pending.push_back(k.name);
    m_kept.clear();
    m_byText.clear();
}

void PgStatements::dropPending() {
    if (m_pending.empty() || PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        return;
    QByteArray sql;
    for (const QByteArray& name : m_pending)
        sql += "DEALLOCATE " + name + ";";
    m_pending.clear();
    Result(PQexec(m_conn, sql.constData()));
}

QByteArray PgStatements::prepared(const QString& text, int count) {
    if (const auto it = m_byText.constFind(text); it != m_byText.constEnd()) {
        m_kept.splice(m_kept.begin(), m_kept, it.value());
        return m_kept.front().name;
    }
    const QByteArray name = "bo_" + QByteArray::number(++m_counter);
    Result res(PQprepare(m_conn, name.constData(), numbered(text).constData(), count, nullptr));
    if (PQresultStatus(res.get()) != PGRES_COMMAND_OK)
        failWith(m_conn, res.get());
    m_kept.push_front(Kept{text, name});
    m_byText.insert(text, m_kept.begin());
    while (static_cast<int>(m_kept.size()) > m_capacity) {
        m_pending.push_back(m_kept.back().name);
        m_byText.remove(m_kept.back().text);
        m_kept.pop_back();
    }
    return name;
}

namespace {

// How the cells of one result's columns go into typed columns.
class ColumnReads {
public:
    // Names the columns of rows after the result's fields.
    void setColumns(Rows& rows, const PGresult* res) {
        const int n = PQnfields(res);
        QStringList names;
        names.reserve(n);
        m_reads.assign(static_cast<size_t>(n), Read::Text);
        m_oids.assign(static_cast<size_t>(n), 0);
        for (int c = 0; c < n; ++c) {
            names << QString::fromUtf8(PQfname(res, c));
            m_oids[static_cast<size_t>(c)] = PQftype(res, c);
            m_reads[static_cast<size_t>(c)] = readOf(PQftype(res, c));
        }
        rows.setColumns(names);
        rows.rowsAffected = -1;
    }

    // Appends every row of the result.
    void appendRows(Rows& rows, const PGresult* res) const {
        const int tuples = PQntuples(res);
        for (int t = 0; t < tuples; ++t)
            appendRow(rows, res, t);
        rows.rowCount += tuples;
    }

private:
    void appendRow(Rows& rows, const PGresult* raw, int t) const;

    std::vector<Read> m_reads;
    std::vector<unsigned> m_oids;
};

void ColumnReads::appendRow(Rows& rows, const PGresult* raw, int t) const {
    const int n = static_cast<int>(m_reads.size());
    Column* cols = rows.data.data();
    for (int c = 0; c < n; ++c) {
        Column& col = cols[c];
        // libpq gives a NULL the length 0: only an empty cell needs asking.
        const int len = PQgetlength(raw, t, c);
        if (len == 0 && PQgetisnull(raw, t, c)) {
            col.appendNull();
            continue;
        }
        const char* p = PQgetvalue(raw, t, c);
        qint64 day = 0;
        int ms = 0;
        switch (m_reads[static_cast<size_t>(c)]) {
        case Read::Text:
            col.appendText(p, len);
            break;
        case Read::Bool:
            col.appendInteger(p[0] == 't' ? 1 : 0, QMetaType::Bool);
            break;
        case Read::Int:
        case Read::Int64:
        case Read::UInt: {
            qint64 v = 0;
            std::from_chars(p, p + len, v);
            const Read r = m_reads[static_cast<size_t>(c)];
            col.appendInteger(v, r == Read::Int    ? QMetaType::Int
                                 : r == Read::UInt ? QMetaType::UInt
                                                   : QMetaType::LongLong);
            break;
        }
        case Read::Real: {
            bool ok = false;
            const double v = realOf(p, len, &ok);
            if (ok)
                col.appendReal(v);
            else
                col.appendVariant(QString::fromLatin1(p, len));
            break;
        }
        case Read::Date:
            if (len == 10 && celltext::fixedDate(p, len, &day))
                col.appendDate(day);
            else
                col.appendVariant(QDate::fromString(QString::fromLatin1(p, len), Qt::ISODate));
            break;
        case Read::DateTime:
            if (celltext::fixedDateTime(p, len, &day, &ms))
                col.appendDateTime(day, ms);
            else
                col.appendVariant(QDateTime::fromString(QString::fromLatin1(p, len), Qt::ISODate));
            break;
        case Read::Other:
            col.appendVariant(other(m_oids[static_cast<size_t>(c)], p, len));
            break;
        }
    }
}

// The values of a command as libpq takes them, held while it is sent.
class BoundValues {
public:
    explicit BoundValues(const Params& values) {
        m_held.reserve(static_cast<size_t>(values.size()));
        for (const QVariant& v : values)
            m_held.push_back(valueOf(v));
        for (const Value& v : m_held) {
            m_ptrs.push_back(v.null ? nullptr : v.bytes.constData());
            m_lengths.push_back(static_cast<int>(v.bytes.size()));
            m_formats.push_back(v.binary ? 1 : 0);
        }
    }
    int count() const { return static_cast<int>(m_ptrs.size()); }
    const char* const* values() const { return m_ptrs.data(); }
    const int* lengths() const { return m_lengths.data(); }
    const int* formats() const { return m_formats.data(); }

private:
    std::vector<Value> m_held;
    std::vector<const char*> m_ptrs;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

// A command on the connection that libpq sends and whose result it keeps.
void exec(PGconn* conn, const QByteArray& sql) {
    Result(PQexec(conn, sql.constData()));
}

} // namespace

// The results of one command text as libpq hands them over, a row at a time,
// each cell straight into its typed column.
class PgStatements::ResultReading final : public Reading {
public:
    explicit ResultReading(PGconn* conn)
        : m_conn(conn) {}
    // A reading let go early (by a failure) leaves nothing on the connection.
    ~ResultReading() override { drain(); }

    bool fetch(Rows& rows, int limit) override;

private:
    void drain() {
        if (m_done)
            return;
        while (PGresult* raw = PQgetResult(m_conn))
            PQclear(raw);
        m_done = true;
    }

    PGconn* m_conn;
    bool m_done = false;
    bool m_started = false;   // the columns of the current command are set
    bool m_completed = false; // a command's result has ended
    ColumnReads m_columns;
};

bool PgStatements::ResultReading::fetch(Rows& rows, int limit) {
    if (m_done)
        return true;
    int read = 0;
    while (read < limit) {
        PGresult* raw = PQgetResult(m_conn);
        if (!raw) {
            m_done = true;
            rows.finish();
            return true;
        }
        Result res(raw);
        const ExecStatusType status = PQresultStatus(raw);
        if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK &&
            status != PGRES_COMMAND_OK && status != PGRES_EMPTY_QUERY) {
            // The server's text is in this result; what follows is drained.
            drain();
            failWith(m_conn, res.get());
        }
        if (m_completed) {
            // Several commands in one text: the last one's result is the
            // result, as libpq's own PQexec gives it.
            m_completed = false;
            m_started = false;
            rows.setColumns({});
        }
        const bool hasRows = status != PGRES_COMMAND_OK && status != PGRES_EMPTY_QUERY;
        if (!m_started && hasRows) {
            m_columns.setColumns(rows, raw);
            m_started = true;
        }
        // A single-row result holds one row; a whole result (a later command
        // of several in one text) holds them all.
        if (hasRows) {
            read += PQntuples(raw);
            m_columns.appendRows(rows, raw);
        }
        if (status == PGRES_SINGLE_TUPLE)
            continue;
        // The end of one command's result.
        m_completed = true;
        if (!hasRows)
            rows.setColumns({});
        rows.rowsAffected = QByteArray(PQcmdTuples(raw)).toInt();
    }
    return false;
}

// A query declared as a cursor, so that the server plans it for its first
// rows, and fetched a part at a time. The next part is asked for as soon as
// one comes, so that the server makes it while this one is stored.
//
// In a transaction of its own, only the first screen comes from the cursor:
// a plan for the first rows may take twice as long over all of them. The
// rest comes from the plain query, planned for every row and sent the moment
// the first screen is in, a row at a time. The transaction's one snapshot
// gives both the same rows, but where the order leaves ties the two plans
// may order them apart: each row of the query that the first screen holds
// already is passed over, once, wherever it comes.
class PgStatements::CursorReading final : public Reading {
public:
    CursorReading(PGconn* conn, QByteArray name, bool ownTransaction, QByteArray query,
                  Params values)
        : m_conn(conn)
        , m_name(std::move(name))
        , m_ownTransaction(ownTransaction)
        , m_query(std::move(query))
        , m_values(std::move(values)) {}
    ~CursorReading() override { end(); }

    // Sends the transaction's start (in one of its own), the declaration
    // and the fetch of the first `rows` in one go, so that the first screen
    // waits for the server once, not three times.
    void open(int rows);

    bool fetch(Rows& rows, int limit) override;

private:
    // Rows a fetch asks for after the first screen.
    static constexpr int PartRows = 10000;
    // How long a read between events waits for the server to answer.
    static constexpr int WaitMs = 5;

    void ask(int rows) {
        const QByteArray sql = "FETCH FORWARD " + QByteArray::number(rows) + " FROM " + m_name;
        if (!PQsendQuery(m_conn, sql.constData()))
            failWith(m_conn, nullptr);
        m_asked = rows;
    }
    // The answer to the fetch asked for; the connection is then free. (In
    // the pipeline: the answer to the next command sent.)
    Result answer() {
        Result res(PQgetResult(m_conn));
        while (PGresult* more = PQgetResult(m_conn))
            PQclear(more);
        m_asked = 0;
        return res;
    }
    // The answers to what open() sent: the first that failed, else the first
    // rows. The connection is out of the pipeline then.
    Result opened() {
        m_opening = false;
        Result first;
        bool failed = false;
        for (int i = m_ownTransaction ? 3 : 2; i > 0; --i) {
            Result res = answer();
            const ExecStatusType status = PQresultStatus(res.get());
            const bool ok = i == 1 ? status == PGRES_TUPLES_OK : status == PGRES_COMMAND_OK;
            if (!failed && (!ok || i == 1)) {
                first = std::move(res);
                failed = !ok;
            }
        }
        // The sync point ends the pipeline's answers.
        bool ended = false; // the last call ended a command's answers
        while (PQstatus(m_conn) == CONNECTION_OK) {
            PGresult* res = PQgetResult(m_conn);
            if (!res) {
                if (ended)
                    break; // nothing more will come
                ended = true;
                continue;
            }
            ended = false;
            const bool synced = PQresultStatus(res) == PGRES_PIPELINE_SYNC;
            PQclear(res);
            if (synced)
                break;
        }
        PQexitPipelineMode(m_conn);
        return first;
    }
    // Sends the plain query for the rest, and notes the rows held so far.
    void sendWhole(const PGresult* firstScreen) {
        for (int t = 0; t < PQntuples(firstScreen); ++t) {
            ++m_held[rowBytes(firstScreen, t)];
            ++m_heldHashes[rowHash(firstScreen, t)];
        }
        const BoundValues bound(m_values);
        if (!PQsendQueryParams(m_conn, m_query.constData(), bound.count(), nullptr, bound.values(),
                               bound.lengths(), bound.formats(), 0))
            failWith(m_conn, nullptr);
        m_whole = true;
        if (!PQsetSingleRowMode(m_conn))
            failWith(m_conn, nullptr);
    }
    // A row as the server sent it: equal bytes, the same row.
    static QByteArray rowBytes(const PGresult* res, int t) {
        QByteArray bytes;
        for (int c = 0; c < PQnfields(res); ++c) {
            const int len = PQgetisnull(res, t, c) ? -1 : PQgetlength(res, t, c);
            bytes.append(reinterpret_cast<const char*>(&len), sizeof len);
            if (len > 0)
                bytes.append(PQgetvalue(res, t, c), len);
        }
        return bytes;
    }
    // The hash of rowBytes(res, t), worked out without copying the row.
    static size_t rowHash(const PGresult* res, int t) {
        size_t hash = 0;
        for (int c = 0; c < PQnfields(res); ++c) {
            const int len = PQgetisnull(res, t, c) ? -1 : PQgetlength(res, t, c);
            hash = qHashMulti(hash, len);
            if (len > 0)
                hash = qHashBits(PQgetvalue(res, t, c), static_cast<size_t>(len), hash);
        }
        return hash;
    }
    // Whether the query's row is one of the first screen's that it has not
    // given yet: each of those comes once, early or late, and is not taken
    // again. Where the order has ties, those rows may come anywhere; the
    // hash keeps the rows before them from being copied to be compared.
    bool heldAlready(const PGresult* res) {
        if (m_held.isEmpty())
            return false;
        const auto hashed = m_heldHashes.find(rowHash(res, 0));
        if (hashed == m_heldHashes.end())
            return false;
        const auto it = m_held.find(rowBytes(res, 0));
        if (it == m_held.end())
            return false;
        if (--it.value() == 0)
            m_held.erase(it);
        if (--hashed.value() == 0)
            m_heldHashes.erase(hashed);
        return true;
    }
    // Whether the server's next answer is in, waiting a moment for it.
    bool answerIn() {
        if (!PQisBusy(m_conn))
            return true;
        if (!PQconsumeInput(m_conn))
            return true; // PQgetResult tells the failure
        if (!PQisBusy(m_conn))
            return true;
        pollfd fd{PQsocket(m_conn), POLLIN, 0};
        poll(&fd, 1, WaitMs);
        return !PQconsumeInput(m_conn) || !PQisBusy(m_conn);
    }
    bool fetchWhole(Rows& rows, int limit);
    // Takes a fetch still coming off the connection (the plain query is
    // stopped), closes the cursor and ends the transaction opened for it.
    void end() {
        if (m_ended)
            return;
        m_ended = true;
        if (m_opening)
            opened();
        if (m_whole) {
            // The rest of a long list is not worth waiting for. A query
            // that has ended meanwhile ignores the request.
            if (PGcancel* cancel = PQgetCancel(m_conn)) {
                char why[256];
                PQcancel(cancel, why, sizeof why);
                PQfreeCancel(cancel);
            }
            while (PGresult* more = PQgetResult(m_conn))
                PQclear(more);
        }
        if (m_asked)
            answer();
        const PGTransactionStatusType state = PQtransactionStatus(m_conn);
        if (state == PQTRANS_INERROR) {
            if (m_ownTransaction)
                exec(m_conn, "ROLLBACK");
            return; // the caller's transaction has failed already
        }
        // The end of the transaction closes the cursor too.
        if (!m_ownTransaction)
            exec(m_conn, "CLOSE " + m_name);
        else if (state == PQTRANS_INTRANS)
            exec(m_conn, "COMMIT");
    }

    PGconn* m_conn;
    QByteArray m_name;
    bool m_ownTransaction;
    QByteArray m_query;
    Params m_values;
    bool m_ended = false;
    bool m_opening = false; // the answers to open() are still to be taken
    bool m_started = false;
    bool m_whole = false; // the plain query reads the rest
    int m_asked = 0;      // rows of the fetch on its way
    ColumnReads m_columns;
    // The first screen's rows (as sent) that the plain query has not given
    // again yet, with how many times each.
    QHash<QByteArray, int> m_held;
    QHash<size_t, int> m_heldHashes; // the same rows by rowHash()
};

bool PgStatements::CursorReading::fetch(Rows& rows, int limit) {
    int read = 0;
    while (!m_ended && read < limit) {
        if (m_whole)
            return fetchWhole(rows, limit - read);
        if (!m_asked)
            ask(m_started ? PartRows : std::min(limit, PartRows));
        const int asked = m_asked;
        const Result res = m_opening ? opened() : answer();
        if (PQresultStatus(res.get()) != PGRES_TUPLES_OK) {
            // The text first: ending the transaction replaces libpq's.
            const Error failure = errorOf(m_conn, res.get());
            end();
            throw failure;
        }
        const int got = PQntuples(res.get());
        const bool first = !m_started;
        if (!m_started) {
            m_columns.setColumns(rows, res.get());
            m_started = true;
        }
        if (got == asked) {
            if (first && m_ownTransaction)
                sendWhole(res.get());
            else
                ask(PartRows);
        }
        m_columns.appendRows(rows, res.get());
        read += got;
        if (got < asked) {
            end();
            rows.finish();
        }
    }
    return m_ended;
}

void PgStatements::CursorReading::open(int rows) {
    if (!PQenterPipelineMode(m_conn))
        failWith(m_conn, nullptr);
    m_opening = true;
    const auto sendPlain = [this](const QByteArray& sql) {
        return PQsendQueryParams(m_conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr,
                                 0) != 0;
    };
    const BoundValues bound(m_values);
    const QByteArray declare = "DECLARE " + m_name + " NO SCROLL CURSOR FOR " + m_query;
    m_asked = std::min(rows, PartRows);
    // One snapshot for the cursor and the query that reads the rest.
    const bool sent = (!m_ownTransaction || sendPlain("BEGIN ISOLATION LEVEL REPEATABLE READ")) &&
                      PQsendQueryParams(m_conn, declare.constData(), bound.count(), nullptr,
                                        bound.values(), bound.lengths(), bound.formats(), 0) &&
                      sendPlain("FETCH FORWARD " + QByteArray::number(m_asked) + " FROM " + m_name);
    // The sync point goes whatever was sent, so that the answers end.
    if (!PQpipelineSync(m_conn) || !sent)
        failWith(m_conn, nullptr);
}

bool PgStatements::CursorReading::fetchWhole(Rows& rows, int limit) {
    // Between events a read takes what has come and leaves the rest for
    // later; a read of the whole waits for it.
    const bool waitForAll = limit == std::numeric_limits<int>::max();
    int read = 0;
    while (read < limit && (waitForAll || answerIn())) {
        Result res(PQgetResult(m_conn));
        const ExecStatusType status = PQresultStatus(res.get());
        if (status == PGRES_SINGLE_TUPLE) {
            if (heldAlready(res.get()))
                continue;
            m_columns.appendRows(rows, res.get());
            ++read;
            continue;
        }
        // The end of the query's rows, or its failure.
        const bool failed = status != PGRES_TUPLES_OK;
        const Error failure = failed ? errorOf(m_conn, res.get()) : Error(QString());
        while (PGresult* more = PQgetResult(m_conn))
            PQclear(more);
        m_whole = false;
        end();
        if (failed)
            throw failure;
        rows.finish();
        return true;
    }
    return false;
}

void PgStatements::send(const QString& text, const Params& values) {
    dropPending();
    int sent = 0;
    if (values.isEmpty()) {
        // Schema commands and several commands in one text go as they are.
        sent = PQsendQuery(m_conn, text.toUtf8().constData());
    } else {
        const QByteArray name = prepared(text, static_cast<int>(values.size()));
        const BoundValues bound(values);
        sent = PQsendQueryPrepared(m_conn, name.constData(), bound.count(), bound.values(),
                                   bound.lengths(), bound.formats(), 0);
    }
    if (!sent)
        failWith(m_conn, nullptr);
}

std::unique_ptr<Reading> PgStatements::start(const QString& text, const Params& values,
                                             Rows& rows) {
    send(text, values);
    PQsetSingleRowMode(m_conn);
    rows.setColumns({});
    return std::make_unique<ResultReading>(m_conn);
}

std::unique_ptr<Reading> PgStatements::startCursor(const QString& text, const Params& values,
                                                   Rows& rows, bool inTransaction, int firstRows) {
    dropPending();
    // A cursor lives in a transaction: the caller's, or one of its own that
    // ends with the reading (and only reads).
    const QByteArray name = "bo_list_" + QByteArray::number(++m_counter);
    auto reading =
        std::make_unique<CursorReading>(m_conn, name, !inTransaction, numbered(text), values);
    // A failure to send lets go of the reading, which ends what was sent.
    reading->open(firstRows);
    rows.setColumns({});
    return reading;
}

} // namespace db
