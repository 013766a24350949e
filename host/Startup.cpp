#include "host/Startup.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "host/DemoData.h"
#include "server/Installer.h"
#include "server/Routines.h"

#include <QFile>
#include <QFileInfo>

namespace host {

namespace {
const QString SqliteTables =
    QStringLiteral("SELECT name AS TableName FROM sqlite_master WHERE type IN ('table', 'view') "
                   "AND name NOT LIKE 'sqlite_%'");
// pg_class, unlike information_schema, lists tables the user has no right on.
const QString PostgresTables = QStringLiteral(
    "SELECT c.relname AS TableName FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'm', 'p', 'f')");
// Tables every installation of this system has; a database without them is
// another program's.
const QStringList OwnTables = {QStringLiteral("Logins"), QStringLiteral("MenuRights"),
                               QStringLiteral("Areas"), QStringLiteral("InsCustomerHeader")};
const QStringList ReadChecks = {QStringLiteral("SELECT COUNT(*) FROM Logins"),
                                QStringLiteral("SELECT COUNT(*) FROM MenuRights")};

// The SQLite file a description names; empty for a server or memory.
QString fileOf(const QString& description) {
    if (db::Connection::backendOf(description) != db::Backend::Sqlite)
        return {};
    const QString path =
        description.startsWith(QLatin1String("sqlite:")) ? description.mid(7) : description;
    return path == QLatin1String(":memory:") ? QString() : path;
}

QString nameOf(const db::Connection& conn) {
    return conn.backend() == db::Backend::Sqlite
               ? QStringLiteral("The database file %1").arg(conn.description())
               : QStringLiteral("The PostgreSQL database %1").arg(conn.description());
}

// A file this program may not write, by its permissions: the owner's write
// bit counts too, so that a file made read-only stays so for any user.
bool fileIsReadOnly(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    return !(file.permissions() & QFileDevice::WriteOwner) || !file.isWritable() ||
           !QFileInfo(file.absolutePath()).isWritable();
}

// Creates an empty file readable and writable by the user alone, before
// SQLite creates one with the default permissions. False when it existed.
bool createPrivateFile(const QString& path) {
    if (QFileInfo::exists(path) || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void removeCreated(const QString& path) {
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

std::unique_ptr<db::Connection> openReady(const QString& description, db::Access access) {
    auto conn = std::make_unique<db::Connection>(description, access);
    server::Routines::attach(*conn);
    return conn;
}
} // namespace

QStringList tablesOf(db::Connection& conn) {
    db::Recordset rs =
        conn.execute(conn.backend() == db::Backend::Sqlite ? SqliteTables : PostgresTables);
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("TableName"));
    return out;
}

OpenedDatabase openDatabase(const QString& description) {
    const QString file = fileOf(description);
    bool created = false;
    try {
        // A new SQLite file is made here with private permissions (SQLite
        // would make it readable by all), then looked at like any other.
        if (!file.isEmpty())
            created = createPrivateFile(file);
        // A first look through a read-only connection: even opening a file
        // read-write would change its header (the journal mode).
        auto probe = std::make_unique<db::Connection>(description, db::Access::ReadOnly);
        const bool readOnly = !file.isEmpty() && fileIsReadOnly(file);
        const QStringList tables = tablesOf(*probe);
        if (tables.isEmpty()) {
            if (readOnly)
                throw StartupError(QStringLiteral("%1 is read-only: nothing can be saved in it, "
                                                  "so it cannot be set up.")
                                       .arg(nameOf(*probe))
                                       .toStdString());
            probe.reset();
            auto conn = std::make_unique<db::Connection>(description);
            server::Installer::install(*conn);
            addDemoData(*conn);
            conn.reset();
            return {openReady(description, db::Access::ReadWrite), false};
        }
        for (const QString& own : OwnTables) {
            if (!tables.contains(own, Qt::CaseInsensitive)) {
                QStringList shown = tables.mid(0, 3);
                if (tables.size() > 3)
                    shown << QStringLiteral("...");
                throw StartupError(
                    QStringLiteral("%1 holds the tables of another program (%2), not this "
                                   "system's: nothing was written into it.")
                        .arg(nameOf(*probe), shown.join(QStringLiteral(", ")))
                        .toStdString());
            }
        }
        for (const QString& check : ReadChecks) {
            try {
                probe->execute(check);
            } catch (const db::Error& e) {
                throw StartupError(
                    QStringLiteral("%1 holds this system's tables, but they cannot be read (%2).")
                        .arg(nameOf(*probe), e.text())
                        .toStdString());
            }
        }
        probe.reset();
        return {openReady(description, readOnly ? db::Access::ReadOnly : db::Access::ReadWrite),
                readOnly};
    } catch (const StartupError&) {
        if (created)
            removeCreated(file);
        throw;
    } catch (const db::Error& e) {
        if (created)
            removeCreated(file);
        throw StartupError(e.text().toStdString());
    }
}

} // namespace host
