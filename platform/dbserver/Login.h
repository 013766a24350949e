#pragma once

#include "db/Backend.h"

#include <QString>

namespace dbserver {

// Who logs in where, as a program's login boxes hold it.
//  - SQLite: `server` names a data folder, whose database files are the
//    server's databases; the user and the password are not used.
//  - PostgreSQL: `server` names the host (and `port` its port, 0 for the
//    default); the user and the password go to the server as they are.
// On both, DatabaseServer::local() names the machine's default: the data
// folder the program was given, or the local server's socket.
struct Login {
    db::Backend backend = db::Backend::Sqlite;
    QString server;
    int port = 0;
    QString user;
    QString password;
};

} // namespace dbserver
