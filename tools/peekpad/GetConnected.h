#pragma once

#include "tools/common/ServerSettings.h"
#include "tools/peekpad/FrmPeekpad.h"

#include <memory>

namespace dbserver {
class DatabaseServer;
}

namespace peekpad {

// What the program starts with.
struct Startup {
    // The program's folder, where Config.ini names the database.
    QString folder;
    // The server and the login, from the settings.
    tools::ServerSettings server;
    QString queryPasswordHash;
};

// The program's start: reads the database's name from Config.ini, opens
// the connection (ConnectDatabase) and shows the query window. A failure is
// reported in the error box; null when the program then ends (Config.ini
// missing, unreadable or empty; the second login refused too).
std::unique_ptr<FrmPeekpad> Main(const Startup& startup);

// Opens the program's connection on `database` with the login. When the
// server refuses the login (PostgreSQL: the user or the password), it logs
// in again as the user running the program (the operating-system account,
// no user name or password). Any other failure is reported and the window
// opens without a working connection: true. False (reported too) when the
// second login fails: the program ends.
bool ConnectDatabase(dbserver::DatabaseServer& server, const dbserver::Login& login,
                     const QString& database);

} // namespace peekpad
