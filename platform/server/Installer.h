#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Connection;
}

namespace server {

// Builds a whole database: the master tables, every subsystem's tables from
// its schema file, the views and the routines, in one transaction.
class Installer {
public:
    // conn must be open on an empty database (PostgreSQL: an empty schema
    // first on the search path). Throws db::Error and leaves nothing behind
    // when any statement fails.
    static void install(db::Connection& conn);

    // Opens a connection to an installed database with the routines ready.
    static std::unique_ptr<db::Connection> open(const QString& description);

    // The statements of one portable schema text, split at the semicolons
    // that end them.
    static QStringList statements(const QString& text);
};

} // namespace server
