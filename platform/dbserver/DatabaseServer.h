#pragma once

#include "dbserver/Login.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace dbserver {

// A program's one connection to a database server: connect with a login,
// list the server's databases, make one of them current, shrink it. Every
// failure throws db::Error with the server's (or a plain) description.
//
// SQLite has no server: a data folder stands for one, each "NAME.sqlite"
// file in it for the database NAME. Making a database current opens its
// file; a name that is not a file of the folder is refused, never created.
// PostgreSQL: connecting opens the maintenance database "postgres"; making
// a database current reopens the connection on it with the same login.
class DatabaseServer {
public:
    // The server name of the machine's default server: "(local)".
    static QString local();

    // `localFolder` is the data folder that local() names on SQLite.
    // `prepare` runs on every connection opened on a database, before it is
    // handed out (SQLite keeps a database's routines on the connection).
    explicit DatabaseServer(QString localFolder, std::function<void(db::Connection&)> prepare = {});
    ~DatabaseServer();
    DatabaseServer(const DatabaseServer&) = delete;
    DatabaseServer& operator=(const DatabaseServer&) = delete;

    // Closes any connection first; a login that fails leaves the server
    // disconnected.
    void connect(const Login& login);
    void disconnect();
    bool isConnected() const;

    // The server's databases, by name.
    QStringList databases();

    // Makes `database` current. When it cannot be opened, the database
    // that was current stays so, and the call throws.
    void use(const QString& database);
    // The current database's name; empty before use().
    QString current() const;
    // The connection on the current database; throws when there is none.
    db::Connection& connection();

    // Puts an existing database's files on the server under `name`, or
    // takes a database off it; the files themselves stay where they are.
    // A name is a catalogue name: no path separators.
    //  - SQLite: attach registers the data file (a SQLite database, where
    //    the user chose it) into the data folder as NAME.sqlite, a link to
    //    it; `logFile` is not used (a SQLite database is one file, its
    //    write-ahead log lies beside it and is named after it). Detach
    //    removes that link, keeping the file; it is refused while a
    //    connection holds the database (this one or any other), and for a
    //    database file that lies in the data folder itself.
    //  - PostgreSQL keeps its databases' files itself: both throw, saying
    //    so.
    void attach(const QString& name, const QString& dataFile, const QString& logFile);
    void detach(const QString& name);

    // Gives the current database's free space back to the system: VACUUM on
    // SQLite, VACUUM FULL on PostgreSQL, each outside any transaction (the
    // command names no database: it works on the connection's own).
    void shrink();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dbserver
