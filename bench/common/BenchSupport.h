#pragma once

// What the benchmarks share: the command line, rounds run interleaved with
// their baselines, the baselines themselves (the engine's own C interface,
// the command-line program a user would otherwise use) and the RESULT lines
// that bench/run collects.
//
// The baselines never go through the database layer or Qt SQL: they are the
// floor that the layer is measured against.
#include "db/Backend.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct pg_conn;

namespace bench {

struct Options {
    int rows = 100000;
    int rounds = 7;
    bool sqlite = true;
    bool postgres = true;
    // Names of the cases to run (--only); empty: all of them.
    QStringList only;

    // Whether a case of this name is to run: --only names it exactly (any
    // case), or there is no --only.
    bool wanted(const QString& name) const;
};

// Parses --rows N, --rounds N (at least 7), --backend sqlite|postgres|both,
// --only NAME[,NAME...] and --help; prints usage and exits on --help or a
// bad option.
Options parseOptions(int argc, char** argv, const char* what);

// Minimum and median of a series of times.
struct Stats {
    double min = 0;
    double median = 0;
};
Stats stats(std::vector<double> times);

// Runs every case once per round, in turn, for the given number of rounds,
// so that a disturbance of the machine hits them all alike. Returns per case
// the times in milliseconds.
std::vector<std::vector<double>> interleaved(int rounds,
                                             const std::vector<std::function<void()>>& cases);

// Bytes the allocator has handed out and not had back.
size_t heapInUse();

// One measure against its floor: prints "RESULT <measure> project=..
// floor=.. ratio=.. goal=<=..x" and whether project / floor is within goal.
void result(const QString& measure, double project, double floor, double ratioGoal);

// One measure with a goal of its own (a time, bytes per row): prints
// "RESULT <measure> project=.. floor=- goal=.." with no ratio, since no floor
// bounds it.
enum class Goal { Below, AtMost };
void result(const QString& measure, double project, Goal kind, double goal);

// A detail line: the min and median of a case.
void detail(const QString& measure, const char* what, const Stats& s, const char* unit = "ms");

// The database a fixture made, as the baselines reach it.
struct Target {
    db::Backend backend;
    QString sqliteFile; // SQLite
    QString conninfo;   // PostgreSQL: libpq's key=value text, no schema
    QString schema;     // PostgreSQL: the fixture's schema
    static Target of(db::Backend backend, const QString& description);
};

// The engine's own client interface on a connection of its own: a query run
// once, forward, every field of every row looked at. Parameters are text
// (dates as YYYY-MM-DD).
class RawScan {
public:
    explicit RawScan(const Target& target);
    ~RawScan();
    RawScan(const RawScan&) = delete;
    RawScan& operator=(const RawScan&) = delete;

    // SQLite: one pass of sqlite3_step. PostgreSQL: the fastest of libpq's
    // forward fetches (whole result, or row by row in single-row mode).
    int scan(const QString& sql, const QStringList& params = {});
    int scanWhole(const QString& sql, const QStringList& params = {});
    int scanSingleRow(const QString& sql, const QStringList& params = {});

    // Every row of the query, each field as text (empty for null), for a
    // floor that works on what it read.
    std::vector<QStringList> rows(const QString& sql, const QStringList& params = {});

    // The query's first `rows` rows, then stopped: SQLite steps and resets
    // its statement; PostgreSQL declares it as a cursor (planned for its
    // first rows), fetches them once and closes it. Returns the rows read,
    // fewer when the query has fewer. The time to a list's first screen.
    int firstRows(const QString& sql, const QStringList& params, int rows);

    // A statement prepared once and run for each key in turn: the floor of a
    // keyed lookup. Returns how many keys found a row.
    int lookups(const QString& sql, const QStringList& keys);

private:
    Target m_target;
    sqlite3* m_sqlite = nullptr;
    pg_conn* m_pg = nullptr;
};

// The engine's own client interface writing, on a connection of its own,
// the fastest way it offers: each insert's rows in one prepared multi-row
// statement (in batches of as many rows as the engine takes parameters),
// all in one transaction. The floor of a save. Values are text (dates as
// YYYY-MM-DD); an insert's text ends in its one VALUES (...) row.
class RawWrite {
public:
    struct Insert {
        QString sql;
        std::vector<QStringList> rows;
    };

    explicit RawWrite(const Target& target);
    ~RawWrite();
    RawWrite(const RawWrite&) = delete;
    RawWrite& operator=(const RawWrite&) = delete;

    // Runs the statements in turn in one transaction and commits; returns
    // how many rows they wrote.
    int write(const std::vector<Insert>& inserts);

    // Runs one command by itself, outside any transaction, its values bound
    // as text: the floor of a step of statements the server carries out.
    void command(const QString& sql, const QStringList& params = {});

private:
    void run(const char* sql);

    sqlite3* m_sqlite = nullptr;
    pg_conn* m_pg = nullptr;
};

// The command-line program on the same database with its output discarded:
// sqlite3 on SQLite, psql on PostgreSQL. sql carries its values as literals.
void runCli(const Target& target, const QString& sql);
bool cliAvailable(const Target& target);

} // namespace bench
