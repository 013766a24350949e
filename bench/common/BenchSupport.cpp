#include "bench/common/BenchSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <libpq-fe.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

[[noreturn]] void usage(const char* what, int code) {
    std::fprintf(code ? stderr : stdout,
                 "%s\n\n"
                 "usage: [--rows N] [--rounds N] [--backend sqlite|postgres|both]\n"
                 "       [--only NAME[,NAME...]] [--help]\n"
                 "  --rows N      rows in the long tables (default 100000)\n"
                 "  --rounds N    rounds per measure, at least 7 (default 7)\n"
                 "  --backend B   which backends to run (default both; PostgreSQL only when\n"
                 "                TEST_PG names a server)\n"
                 "  --only NAMES  only the cases of these names, where a benchmark names its\n"
                 "                cases (the search windows: SchBranch,SchAccounts)\n"
                 "Prints detail lines and one RESULT line per measure.\n",
                 what);
    std::exit(code);
}

[[noreturn]] void die(const QString& text) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(text));
    std::exit(2);
}

double msSince(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

std::vector<QByteArray> utf8(const QStringList& list) {
    std::vector<QByteArray> out;
    out.reserve(static_cast<size_t>(list.size()));
    for (const QString& s : list)
        out.push_back(s.toUtf8());
    return out;
}

// Portable ? marks as libpq's $1, $2, ... (the benchmarks' texts carry no ?
// inside quotes).
QByteArray numbered(const QString& sql) {
    QString out;
    int n = 0;
    for (QChar c : sql) {
        if (c == u'?')
            out += u'$' + QString::number(++n);
        else
            out += c;
    }
    return out.toUtf8();
}

// Looks at every field as a reader would: its length and its first byte.
inline unsigned touch(const char* p, int len) {
    return static_cast<unsigned>(len) + (len > 0 ? static_cast<unsigned char>(p[0]) : 0u);
}

volatile unsigned sink = 0;

// A statement prepared on db with the values bound as text, in order; the
// values must outlive it.
sqlite3_stmt* prepareBound(sqlite3* db, const QString& sql, const std::vector<QByteArray>& values) {
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK)
        die(QString::fromUtf8(sqlite3_errmsg(db)));
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].constData(),
                          static_cast<int>(values[i].size()), SQLITE_STATIC);
    return st;
}

std::vector<const char*> pointers(const std::vector<QByteArray>& values) {
    std::vector<const char*> out;
    out.reserve(values.size());
    for (const QByteArray& v : values)
        out.push_back(v.constData());
    return out;
}

} // namespace

Options parseOptions(int argc, char** argv, const char* what) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        auto number = [&](int least) {
            if (i + 1 >= argc)
                usage(what, 1);
            bool ok = false;
            const int v = QByteArray(argv[++i]).toInt(&ok);
            if (!ok || v < least)
                usage(what, 1);
            return v;
        };
        if (a == "--help" || a == "-h")
            usage(what, 0);
        else if (a == "--rows")
            o.rows = number(10);
        else if (a == "--rounds")
            o.rounds = number(7);
        else if (a == "--backend") {
            if (i + 1 >= argc)
                usage(what, 1);
            const QByteArray b(argv[++i]);
            if (b != "sqlite" && b != "postgres" && b != "both")
                usage(what, 1);
            o.sqlite = b != "postgres";
            o.postgres = b != "sqlite";
        } else if (a == "--only") {
            if (i + 1 >= argc)
                usage(what, 1);
            o.only = QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts);
            if (o.only.isEmpty())
                usage(what, 1);
        } else
            usage(what, 1);
    }
    return o;
}

bool Options::wanted(const QString& name) const {
    return only.isEmpty() || only.contains(name, Qt::CaseInsensitive);
}

Stats stats(std::vector<double> times) {
    Stats s;
    if (times.empty())
        return s;
    std::sort(times.begin(), times.end());
    s.min = times.front();
    const size_t n = times.size();
    s.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return s;
}

std::vector<std::vector<double>> interleaved(int rounds,
                                             const std::vector<std::function<void()>>& cases) {
    std::vector<std::vector<double>> times(cases.size());
    for (int r = 0; r < rounds; ++r) {
        for (size_t c = 0; c < cases.size(); ++c) {
            QElapsedTimer t;
            t.start();
            cases[c]();
            times[c].push_back(msSince(t));
        }
    }
    return times;
}

size_t heapInUse() {
    malloc_trim(0);
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

void result(const QString& measure, double project, double floor, double ratioGoal) {
    const double ratio = floor > 0 ? project / floor : 0;
    const bool met = floor > 0 && ratio <= ratioGoal;
    std::printf("RESULT %s project=%.1f floor=%.1f ratio=%.2f goal=<=%.2fx %s\n",
                qPrintable(measure), project, floor, ratio, ratioGoal, met ? "met" : "MISSED");
    std::fflush(stdout);
}

void result(const QString& measure, double project, Goal kind, double goal) {
    const bool below = kind == Goal::Below;
    const bool met = below ? project < goal : project <= goal;
    std::printf("RESULT %s project=%.1f floor=- goal=%s%.0f %s\n", qPrintable(measure), project,
                below ? "<" : "<=", goal, met ? "met" : "MISSED");
    std::fflush(stdout);
}

void detail(const QString& measure, const char* what, const Stats& s, const char* unit) {
    std::printf("  %-40s %-22s min %9.1f %s  median %9.1f %s\n", qPrintable(measure), what, s.min,
                unit, s.median, unit);
    std::fflush(stdout);
}

Target Target::of(db::Backend backend, const QString& description) {
    Target t;
    t.backend = backend;
    if (backend == db::Backend::Sqlite) {
        t.sqliteFile = description;
        return t;
    }
    QStringList kept;
    for (const QString& pair : description.split(u' ', Qt::SkipEmptyParts)) {
        if (pair.startsWith(QLatin1String("schema=")))
            t.schema = pair.mid(7);
        else
            kept << pair;
    }
    t.conninfo = kept.join(u' ');
    return t;
}

RawScan::RawScan(const Target& target)
    : m_target(target) {
    if (target.backend == db::Backend::Sqlite) {
        // One thread, as our own connection: no mutex around each call.
        if (sqlite3_open_v2(target.sqliteFile.toUtf8().constData(), &m_sqlite,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            die(QStringLiteral("cannot open %1").arg(target.sqliteFile));
        return;
    }
    m_pg = PQconnectdb(target.conninfo.toUtf8().constData());
    if (PQstatus(m_pg) != CONNECTION_OK)
        die(QString::fromUtf8(PQerrorMessage(m_pg)));
    const QByteArray path = "SET search_path TO " + target.schema.toUtf8() + ", public";
    PQclear(PQexec(m_pg, path.constData()));
    // As the project's own connections run: no compiling of plans.
    PQclear(PQexec(m_pg, "SET jit = off"));
}

RawScan::~RawScan() {
    if (m_sqlite)
        sqlite3_close(m_sqlite);
    if (m_pg)
        PQfinish(m_pg);
}

int RawScan::scan(const QString& sql, const QStringList& params) {
    return m_sqlite ? scanWhole(sql, params) : scanSingleRow(sql, params);
}

int RawScan::scanWhole(const QString& sql, const QStringList& params) {
    const std::vector<QByteArray> values = utf8(params);
    unsigned acc = 0;
    int count = 0;
    if (m_sqlite) {
        sqlite3_stmt* st = prepareBound(m_sqlite, sql, values);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    acc += static_cast<unsigned>(sqlite3_column_int64(st, c));
                    break;
                case SQLITE_FLOAT:
                    acc += static_cast<unsigned>(sqlite3_column_double(st, c));
                    break;
                case SQLITE_NULL:
                    break;
                default: {
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    acc += touch(p, sqlite3_column_bytes(st, c));
                }
                }
            }
            ++count;
        }
        sqlite3_finalize(st);
        sink = sink + acc;
        return count;
    }
    const std::vector<const char*> ptrs = pointers(values);
    PGresult* res = PQexecParams(m_pg, numbered(sql).constData(), static_cast<int>(ptrs.size()),
                                 nullptr, ptrs.data(), nullptr, nullptr, 0);
    // A command among the steps (a work table's refill) gives no rows.
    if (PQresultStatus(res) != PGRES_TUPLES_OK && PQresultStatus(res) != PGRES_COMMAND_OK)
        die(QString::fromUtf8(PQresultErrorMessage(res)));
    const int rows = PQntuples(res);
    const int n = PQnfields(res);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < n; ++c)
            acc += touch(PQgetvalue(res, r, c), PQgetlength(res, r, c));
    PQclear(res);
    sink = sink + acc;
    return rows;
}

int RawScan::scanSingleRow(const QString& sql, const QStringList& params) {
    if (m_sqlite)
        return scanWhole(sql, params);
    const std::vector<QByteArray> values = utf8(params);
    const std::vector<const char*> ptrs = pointers(values);
    if (!PQsendQueryParams(m_pg, numbered(sql).constData(), static_cast<int>(ptrs.size()), nullptr,
                           ptrs.data(), nullptr, nullptr, 0))
        die(QString::fromUtf8(PQerrorMessage(m_pg)));
    PQsetSingleRowMode(m_pg);
    unsigned acc = 0;
    int count = 0;
    while (PGresult* res = PQgetResult(m_pg)) {
        const ExecStatusType st = PQresultStatus(res);
        if (st == PGRES_SINGLE_TUPLE) {
            const int n = PQnfields(res);
            for (int c = 0; c < n; ++c)
                acc += touch(PQgetvalue(res, 0, c), PQgetlength(res, 0, c));
            ++count;
        } else if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            die(QString::fromUtf8(PQresultErrorMessage(res)));
        }
        PQclear(res);
    }
    sink = sink + acc;
    return count;
}

std::vector<QStringList> RawScan::rows(const QString& sql, const QStringList& params) {
    const std::vector<QByteArray> values = utf8(params);
    std::vector<QStringList> out;
    if (m_sqlite) {
        sqlite3_stmt* st = prepareBound(m_sqlite, sql, values);
        const int n = sqlite3_column_count(st);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < n; ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
            out.push_back(row);
        }
        if (rc != SQLITE_DONE)
            die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
        sqlite3_finalize(st);
        return out;
    }
    const std::vector<const char*> ptrs = pointers(values);
    PGresult* res = PQexecParams(m_pg, numbered(sql).constData(), static_cast<int>(ptrs.size()),
                                 nullptr, ptrs.data(), nullptr, nullptr, 0);
    if (PQresultStatus(res) != PGRES_TUPLES_OK)
        die(QString::fromUtf8(PQresultErrorMessage(res)));
    for (int r = 0; r < PQntuples(res); ++r) {
        QStringList row;
        for (int c = 0; c < PQnfields(res); ++c)
            row << QString::fromUtf8(PQgetvalue(res, r, c), PQgetlength(res, r, c));
        out.push_back(row);
    }
    PQclear(res);
    return out;
}

int RawScan::firstRows(const QString& sql, const QStringList& params, int rows) {
    const std::vector<QByteArray> values = utf8(params);
    unsigned acc = 0;
    int count = 0;
    if (m_sqlite) {
        sqlite3_stmt* st = prepareBound(m_sqlite, sql, values);
        const int n = sqlite3_column_count(st);
        while (count < rows) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW)
                die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
            for (int c = 0; c < n; ++c)
                acc += touch(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                             sqlite3_column_bytes(st, c));
            ++count;
        }
        sqlite3_reset(st);
        sqlite3_finalize(st);
        sink = sink + acc;
        return count;
    }
    // A cursor, which the server plans for its first rows, fetched once.
    const std::vector<const char*> ptrs = pointers(values);
    PQclear(PQexec(m_pg, "BEGIN"));
    const QByteArray declare = "DECLARE first_rows NO SCROLL CURSOR FOR " + numbered(sql);
    PGresult* declared = PQexecParams(m_pg, declare.constData(), static_cast<int>(ptrs.size()),
                                      nullptr, ptrs.data(), nullptr, nullptr, 0);
    if (PQresultStatus(declared) != PGRES_COMMAND_OK)
        die(QString::fromUtf8(PQresultErrorMessage(declared)));
    PQclear(declared);
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(rows) + " FROM first_rows";
    PGresult* res = PQexec(m_pg, fetch.constData());
    if (PQresultStatus(res) != PGRES_TUPLES_OK)
        die(QString::fromUtf8(PQresultErrorMessage(res)));
    count = PQntuples(res);
    const int n = PQnfields(res);
    for (int t = 0; t < count; ++t)
        for (int c = 0; c < n; ++c)
            acc += touch(PQgetvalue(res, t, c), PQgetlength(res, t, c));
    PQclear(res);
    PQclear(PQexec(m_pg, "CLOSE first_rows"));
    PQclear(PQexec(m_pg, "COMMIT"));
    sink = sink + acc;
    return count;
}

int RawScan::lookups(const QString& sql, const QStringList& keys) {
    const std::vector<QByteArray> values = utf8(keys);
    int found = 0;
    if (m_sqlite) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_sqlite, text.constData(), -1, &st, nullptr) != SQLITE_OK)
            die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
        for (const QByteArray& k : values) {
            sqlite3_bind_text(st, 1, k.constData(), static_cast<int>(k.size()), SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) {
                sink = sink + touch(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                    sqlite3_column_bytes(st, 0));
                ++found;
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        return found;
    }
    PQclear(PQexec(m_pg, "DEALLOCATE ALL"));
    PGresult* prep = PQprepare(m_pg, "lookup", numbered(sql).constData(), 1, nullptr);
    if (PQresultStatus(prep) != PGRES_COMMAND_OK)
        die(QString::fromUtf8(PQresultErrorMessage(prep)));
    PQclear(prep);
    for (const QByteArray& k : values) {
        const char* p = k.constData();
        PGresult* res = PQexecPrepared(m_pg, "lookup", 1, &p, nullptr, nullptr, 0);
        if (PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) > 0) {
            sink = sink + touch(PQgetvalue(res, 0, 0), PQgetlength(res, 0, 0));
            ++found;
        }
        PQclear(res);
    }
    return found;
}

RawWrite::RawWrite(const Target& target) {
    if (target.backend == db::Backend::Sqlite) {
        if (sqlite3_open_v2(target.sqliteFile.toUtf8().constData(), &m_sqlite,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            die(QStringLiteral("cannot open %1").arg(target.sqliteFile));
        sqlite3_busy_timeout(m_sqlite, 10000);
        return;
    }
    m_pg = PQconnectdb(target.conninfo.toUtf8().constData());
    if (PQstatus(m_pg) != CONNECTION_OK)
        die(QString::fromUtf8(PQerrorMessage(m_pg)));
    const QByteArray path = "SET search_path TO " + target.schema.toUtf8() + ", public";
    run(path.constData());
    // As the database layer's connections: notices ("relation already
    // exists, skipping") are no news.
    run("SET client_min_messages TO warning");
}

RawWrite::~RawWrite() {
    if (m_sqlite)
        sqlite3_close(m_sqlite);
    if (m_pg)
        PQfinish(m_pg);
}

void RawWrite::run(const char* sql) {
    if (m_sqlite) {
        if (sqlite3_exec(m_sqlite, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
        return;
    }
    PGresult* res = PQexec(m_pg, sql);
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        die(QString::fromUtf8(PQresultErrorMessage(res)));
    PQclear(res);
}

void RawWrite::command(const QString& sql, const QStringList& params) {
    const std::vector<QByteArray> values = utf8(params);
    if (m_sqlite) {
        sqlite3_stmt* st = prepareBound(m_sqlite, sql, values);
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
        return;
    }
    const std::vector<const char*> ptrs = pointers(values);
    PGresult* res = PQexecParams(m_pg, numbered(sql).constData(), static_cast<int>(ptrs.size()),
                                 nullptr, ptrs.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        die(QString::fromUtf8(PQresultErrorMessage(res)));
    PQclear(res);
}

int RawWrite::write(const std::vector<Insert>& inserts) {
    int written = 0;
    run("BEGIN");
    int named = 0;
    for (const Insert& insert : inserts) {
        if (insert.rows.empty())
            continue;
        // As many rows to a statement as the engine takes parameters; the
        // statement for a full batch is prepared once and run again.
        const int columns = std::max<int>(1, static_cast<int>(insert.rows.front().size()));
        const int limit =
            m_sqlite ? sqlite3_limit(m_sqlite, SQLITE_LIMIT_VARIABLE_NUMBER, -1) : 65535;
        const int batch = std::clamp(limit / columns, 1, static_cast<int>(insert.rows.size()));
        const qsizetype values = insert.sql.lastIndexOf(QLatin1String("VALUES "));
        if (values < 0)
            die(QStringLiteral("no VALUES in %1").arg(insert.sql));
        const QString head = insert.sql.left(values + 7);
        const QString tuple = insert.sql.mid(values + 7);

        sqlite3_stmt* st = nullptr;
        QByteArray name;
        int prepared = 0; // rows of the statement prepared
        auto prepare = [&](int rows) {
            if (rows == prepared)
                return;
            const QString sql = head + QStringList(rows, tuple).join(QLatin1String(", "));
            if (m_sqlite) {
                sqlite3_finalize(st);
                const QByteArray text = sql.toUtf8();
                if (sqlite3_prepare_v2(m_sqlite, text.constData(), -1, &st, nullptr) != SQLITE_OK)
                    die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
            } else {
                if (!name.isEmpty())
                    run(("DEALLOCATE " + name).constData());
                name = "w" + QByteArray::number(++named);
                PGresult* prep = PQprepare(m_pg, name.constData(), numbered(sql).constData(),
                                           rows * columns, nullptr);
                if (PQresultStatus(prep) != PGRES_COMMAND_OK)
                    die(QString::fromUtf8(PQresultErrorMessage(prep)));
                PQclear(prep);
            }
            prepared = rows;
        };
        for (size_t first = 0; first < insert.rows.size();) {
            const int rows = std::min(batch, static_cast<int>(insert.rows.size() - first));
            prepare(rows);
            std::vector<QByteArray> values;
            values.reserve(static_cast<size_t>(rows * columns));
            for (int r = 0; r < rows; ++r)
                for (const QString& v : insert.rows[first + static_cast<size_t>(r)])
                    values.push_back(v.toUtf8());
            if (m_sqlite) {
                for (size_t i = 0; i < values.size(); ++i)
                    sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].constData(),
                                      static_cast<int>(values[i].size()), SQLITE_STATIC);
                if (sqlite3_step(st) != SQLITE_DONE)
                    die(QString::fromUtf8(sqlite3_errmsg(m_sqlite)));
                sqlite3_reset(st);
            } else {
                const std::vector<const char*> ptrs = pointers(values);
                PGresult* res =
                    PQexecPrepared(m_pg, name.constData(), static_cast<int>(ptrs.size()),
                                   ptrs.data(), nullptr, nullptr, 0);
                if (PQresultStatus(res) != PGRES_COMMAND_OK)
                    die(QString::fromUtf8(PQresultErrorMessage(res)));
                PQclear(res);
            }
            first += static_cast<size_t>(rows);
            written += rows;
        }
        if (st)
            sqlite3_finalize(st);
        if (!name.isEmpty())
            run(("DEALLOCATE " + name).constData());
    }
    run("COMMIT");
    return written;
}

bool cliAvailable(const Target& target) {
    return !QStandardPaths::findExecutable(target.backend == db::Backend::Sqlite
                                               ? QStringLiteral("sqlite3")
                                               : QStringLiteral("psql"))
                .isEmpty();
}

void runCli(const Target& target, const QString& sql) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    if (target.backend == db::Backend::Sqlite) {
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), target.sqliteFile, sql});
    } else {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGOPTIONS"),
                   QStringLiteral("-c search_path=%1,public").arg(target.schema));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("psql"),
                {QStringLiteral("-X"), QStringLiteral("-qAt"), QStringLiteral("-d"),
                 target.conninfo, QStringLiteral("-c"), sql, QStringLiteral("-o"),
                 QStringLiteral("/dev/null")});
    }
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        die(QStringLiteral("the command-line program failed on: %1").arg(sql));
}

} // namespace bench
