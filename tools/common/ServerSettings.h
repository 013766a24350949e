#pragma once

#include "db/Backend.h"
#include "dbserver/Login.h"

#include <QString>

class QSettings;

namespace tools {

// Which database server a tool works with, and the login of those tools
// that take it from their settings rather than from boxes on their window.
//
//   server/backend     "postgres" for a PostgreSQL server; anything else,
//                      or nothing, is SQLite
//   server/dataFolder  SQLite: the data folder that the server name
//                      "(local)" stands for; by default the menu program's
//                      own, so that its database is the database "backoffice"
//   server/host        PostgreSQL: the server's host (default "(local)",
//                      the local server's socket); server/port its port
//   login/user         default "sa"
//   login/password     default empty; read, never shown, logged or written
struct ServerSettings {
    db::Backend backend = db::Backend::Sqlite;
    QString dataFolder;
    dbserver::Login login;

    static ServerSettings read(const QSettings& settings);
    // The data folder of the menu program, where its database lives.
    static QString defaultDataFolder();
};

} // namespace tools
