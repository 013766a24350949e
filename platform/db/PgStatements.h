#pragma once

#include "db/Backend.h"
#include "db/Reading.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <list>
#include <memory>
#include <vector>

struct pg_conn;

namespace db {

struct Rows;

// Runs commands on one PostgreSQL connection through libpq and reads their
// rows one at a time as the server sends them (single-row mode), or a list a
// part at a time through a cursor, straight into typed columns, so that no
// copy of the whole result is held beside them. A command with values is prepared once per
// connection, keyed by its text, and executed again with new values; the least recently used one is
// dropped when more than capacity are kept.
class PgStatements {
public:
    PgStatements(pg_conn* handle, int capacity);
    PgStatements(const PgStatements&) = delete;
    PgStatements& operator=(const PgStatements&) = delete;

    // Sends text (PostgreSQL's SQL, ? marking the values); the reading then
    // fills rows as it is asked, and throws Error with the server's text.
    // The connection takes no other command until the reading is complete
    // or gone.
    std::unique_ptr<Reading> start(const QString& text, const Params& values, Rows& rows);
    // Declares a query as a cursor, which the server plans for its first
    // rows, and fetches it a part at a time, the first `firstRows` asked for
    // with the declaration: inside the caller's transaction when
    // `inTransaction`, else in one of its own that ends with the reading,
    // where the rest after the first part comes from the plain query,
    // planned for every row, in the same snapshot. A failure of the
    // declaration comes with the first fetch. The connection takes no other
    // command until the reading is complete or gone (which stops the query
    // and closes the cursor).
    std::unique_ptr<Reading> startCursor(const QString& text, const Params& values, Rows& rows,
                                         bool inTransaction, int firstRows);

    // Forgets every kept statement: the names in them may now stand for
    // other tables (a work table made since shadows the permanent one).
    void forget();

private:
    struct Kept {
        QString text;
        QByteArray name;
    };
    class ResultReading;
    class CursorReading;
    QByteArray prepared(const QString& text, int count);
    void send(const QString& text, const Params& values);
    void dropPending();

    pg_conn* m_conn;
    int m_capacity;
    quint64 m_counter = 0;
    std::list<Kept> m_kept; // most recently used first
    QHash<QString, std::list<Kept>::iterator> m_byText;
    // Statements to deallocate once the server takes commands again (not
    // inside a failed transaction).
    std::vector<QByteArray> m_pending;
};

} // namespace db
