#pragma once

#include <QString>

namespace db {

// A PostgreSQL server login given field by field, as a window's boxes hold
// it: each field reaches the driver as itself, so that no text a user typed
// is ever spliced into a connection description. Empty fields (and port 0)
// leave the client library's defaults: no host is the local server's socket.
struct ServerLogin {
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;
};

} // namespace db
