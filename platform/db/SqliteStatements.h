#pragma once

#include "db/Backend.h"
#include "db/Reading.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <list>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Dialect;
struct Rows;

// Runs commands on one SQLite connection through the engine's own interface
// and reads their rows straight into typed columns. Statements are kept,
// keyed by their text, and run again with new values; the least recently
// used one goes when more than capacity are kept. Every kept statement is
// reset once its rows are read or it is let go, so none holds a read lock
// between commands.
class SqliteStatements {
public:
    SqliteStatements(sqlite3* handle, int capacity);
    ~SqliteStatements();
    SqliteStatements(const SqliteStatements&) = delete;
    SqliteStatements& operator=(const SqliteStatements&) = delete;

    // Starts text (SQLite's own SQL) with values bound by position (as the
    // dialect gives them): the columns are set in rows, which the reading
    // then fills as it is asked; throws Error with the engine's text. The
    // reading must go before this object does.
    std::unique_ptr<Reading> start(const QString& text, const Params& values, Rows& rows);
    // The first field of the first row a command gives (null when none),
    // read straight off its statement: no result is built, and the command
    // stops after that row. A lookup runs this many times a second, so the
    // kept statement is found by `source`, the portable text as the caller
    // wrote it, and the dialect translates it only when none is kept for it;
    // it binds the parameters too.
    QVariant scalar(const QString& source, const Params& params, const Dialect& dialect);

    // The rowid of the last row that a command inserted on this connection.
    qint64 lastInsertRowid() const;

    // Finalises every kept statement; must run before the connection closes.
    void release();

private:
    class StatementReading;
    struct Kept {
        QString text;
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
        QString source; // the caller's text last looked up through scalar()
    };
    sqlite3_stmt* prepare(const QString& text);
    // The statement kept for text, made and kept if need be, and its entry;
    // one of its own (no entry) while the kept one is running (a routine
    // that the command calls, or a list still being read, runs it).
    std::pair<sqlite3_stmt*, Kept*> acquire(const QString& text);
    [[noreturn]] void fail(const QString& fallback) const;

    sqlite3* m_db;
    int m_capacity;
    std::list<Kept> m_kept; // most recently used first
    QHash<QString, std::list<Kept>::iterator> m_byText;
    QHash<QString, std::list<Kept>::iterator> m_bySource;
};

} // namespace db
