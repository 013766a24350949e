#pragma once

#include <QString>
#include <memory>

namespace db {
class Connection;
}

namespace host {

// Opens the database the description names; a new one (an SQLite file that
// does not exist yet, or a PostgreSQL schema without the logins table) gets
// the whole schema and the demo data first.
std::unique_ptr<db::Connection> openDatabase(const QString& description);

} // namespace host
