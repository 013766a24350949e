#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

namespace db {
class Connection;
}

namespace host {

// A database the program will not work on, or cannot open; the text names it
// and says why, for the message box of the start.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OpenedDatabase {
    std::unique_ptr<db::Connection> connection;
    // The SQLite file may not be written: the windows are for viewing only.
    bool readOnly = false;
};

// Opens the database the description names, looking before it writes:
//  - an SQLite file that does not exist yet is created readable by the user
//    alone, and set up;
//  - an empty database (no tables at all) gets the whole schema and the demo
//    data;
//  - one that holds this system's tables is opened as it is: read-only when
//    the file may not be written;
//  - anything else (tables of another program, this system's tables that
//    cannot be read, a file that is no database) is refused with StartupError
//    and left exactly as it was.
OpenedDatabase openDatabase(const QString& description);

// The tables and views of the database the connection looks at (PostgreSQL:
// the first schema on its search path), whatever the user may read of them.
QStringList tablesOf(db::Connection& conn);

} // namespace host
