#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Connection;
}

namespace server {

// Builds a whole database: the master tables, every subsystem's tables from
// its schema file, the views and the routines, in one transaction; and
// brings a database made by an earlier program up to this one's schema.
//
// The schema version is the one row of SchemaVersion. The schema files
// always describe the newest schema, so a fresh install is of the newest
// version. A database of an earlier version is upgraded in place by the
// numbered upgrade texts (upgrades/NNNN-what.sql, NNNN the version each
// brings it to), keeping its rows. Databases made before versions were kept
// hold the schema of version 1.
class Installer {
public:
    // The schema of the first program, before any upgrade text.
    static constexpr int BaseVersion = 1;

    // One numbered step: its text takes a database of version - 1 to version.
    struct Upgrade {
        int version = 0;
        QString name;
        QString text;
    };

    // conn must be open on an empty database (PostgreSQL: an empty schema
    // first on the search path). Throws db::Error and leaves nothing behind
    // when any statement fails.
    static void install(db::Connection& conn);

    // Opens a connection to an installed database, upgraded to the newest
    // schema, with the routines ready.
    static std::unique_ptr<db::Connection> open(const QString& description);

    // The upgrades this program carries, in order, and the version they
    // lead to (BaseVersion when there are none).
    static QList<Upgrade> upgrades();
    static int newestVersion();

    // The schema version of the database: its SchemaVersion row,
    // BaseVersion for one of the system's databases made before versions
    // were kept, 0 for a database without the system's tables.
    static int version(db::Connection& conn);

    // Runs, in one transaction, every upgrade above the database's version
    // and stamps the last one's number; nothing is written when the
    // database is up to date or holds none of the system's tables. A
    // failing text rolls everything back and throws db::Error naming it; a
    // database of a newer version than the upgrades know is refused.
    static void upgrade(db::Connection& conn);
    static void upgrade(db::Connection& conn, const QList<Upgrade>& upgrades);

    // The statements of one portable schema text, split at the semicolons
    // that end them.
    static QStringList statements(const QString& text);
};

} // namespace server
