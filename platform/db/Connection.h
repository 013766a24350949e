#pragma once

#include "db/Backend.h"
#include "db/Dialect.h"
#include "db/Recordset.h"
#include "db/ServerLogin.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {

// Whether a connection may write. A read-only connection refuses every
// change at the driver (SQLite opens the file read-only and leaves its
// journal mode alone; PostgreSQL runs every transaction read-only), so it can
// look into a file without altering a byte of it.
enum class Access { ReadWrite, ReadOnly };

// One open database connection. What it opens is told by a description:
//  - SQLite: a file path, ":memory:", or either with the prefix "sqlite:";
//  - PostgreSQL: "key=value" pairs as libpq spells them (host, port, dbname,
//    user, password, and any other libpq option such as sslmode), optionally
//    prefixed "postgres:"; the extra key schema=NAME puts that schema first
//    on the search path.
// Each connection has its own driver connection; commands run one at a time
// on the caller's thread. Every failure throws Error with the server's text;
// a connection that cannot be opened throws a sentence naming the file or the
// server and saying in words what went wrong, the driver's text after it.
class Connection {
public:
    explicit Connection(const QString& description, Access access = Access::ReadWrite);
    // A PostgreSQL connection opened with a login's fields as they are.
    explicit Connection(const ServerLogin& server, Access access = Access::ReadWrite);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Which backend a description names, without opening anything.
    static Backend backendOf(const QString& description);

    Backend backend() const;
    const Dialect& dialect() const;
    // The description without any password.
    QString description() const;
    bool readOnly() const;

    // Runs one command (portable text, see Dialect) with its parameters bound
    // by position, and reads its whole result.
    Recordset execute(const QString& sql, const Params& params = {});
    // Runs text that a user typed, as typed: it is not taken for portable
    // text, and each statement of several in it runs by itself, one after
    // the other, each taking effect on its own. The first that fails stops
    // the text there and throws. The last statement's result is the result;
    // a text of blanks and comments only runs nothing (a result without
    // columns). For the tools whose job is to run what their user types.
    Recordset executeStatements(const QString& text);
    // The first field of the first row, or a null QVariant when there is none.
    QVariant scalar(const QString& sql, const Params& params = {});
    // Calls a server procedure by name with its arguments, in the same way on
    // both backends.
    void callProcedure(const QString& name, const Params& params = {});

    // One transaction at a time. On SQLite begin() takes the write lock at
    // once (BEGIN IMMEDIATE), so a save's rows stay locked until it ends.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Text of the last failure on this connection; empty after a success.
    QString lastError() const;

    // How long a command waits for a row or the database that another
    // connection holds before it fails (milliseconds; 0: fail at once).
    void setLockTimeout(int milliseconds);

    // Called once when the open transaction ends (true: committed), so that
    // result sets can settle the rows they wrote in it.
    void whenTransactionEnds(std::function<void(bool committed)> callback);

    // Server routines that SQLite has no place for; platform/server installs
    // them on each SQLite connection. On PostgreSQL they live in the
    // database and these calls do nothing.
    //  - a procedure: run by callProcedure;
    using Procedure = std::function<void(Connection&, const Params&)>;
    void registerProcedure(const QString& name, Procedure body);
    //  - a scalar function usable in SQL: body is a query whose first field
    //    of the first row is the result (null when no row); arguments are
    //    ?1 ... ?n in the body;
    void registerFunction(const QString& name, int argumentCount, const QString& body);
    //  - a table function usable as FROM name(args): body is a query whose
    //    rows and columns (named in columns) are the result. `refusal`, when
    //    given, sees the arguments before the body runs and gives the text of
    //    the error that refuses them, or an empty text to let them through.
    using ArgumentCheck = std::function<QString(const Params&)>;
    void registerTableFunction(const QString& name, int argumentCount, const QStringList& columns,
                               const QString& body, ArgumentCheck refusal = {});

private:
    struct PgLogin;
    // Runs one way of opening; whatever a failed opening left is undone.
    void open(const std::function<void()>& opening);
    void openPostgres(const PgLogin& login, Access access);
    void openSqlite(const QString& path, Access access);
    friend class Recordset;
    friend class LineBatch;
    // SQLite: the rowid of the row the last insert wrote, as an
    // INTEGER PRIMARY KEY reads it back; a null QVariant on PostgreSQL.
    QVariant lastInsertRowid() const;
    Recordset run(const QString& sql, const Params& params);
    Params boundValues(const Params& params) const;
    // A list read a part at a time (Recordset::read): one at a time on a
    // connection, and any other command reads the rest of it first.
    // `portable`: sql is portable text, translated for the backend first.
    Recordset startReading(const QString& sql, const Params& params, int firstRows,
                           bool portable = true);
    // Reads up to limit more rows of the list being read; true once it is
    // complete.
    bool readMore(Recordset::Data& set, int limit);
    // Reads the rest of the list being read, if any. A failure stays with the
    // list (its uses throw it) and the connection goes on.
    void finishReading();
    // Drops the read of this list, if it is the one being read.
    void stopReading(const Recordset::Data* set);
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace db
