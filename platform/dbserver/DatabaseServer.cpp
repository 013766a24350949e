#include "dbserver/DatabaseServer.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <QDir>
#include <QFileInfo>

namespace dbserver {

namespace {

const QString SqliteSuffix = QStringLiteral(".sqlite");
// The database every PostgreSQL server has, to log in and list the others.
const QString MaintenanceDatabase = QStringLiteral("postgres");

} // namespace

struct DatabaseServer::Impl {
    QString localFolder;
    std::function<void(db::Connection&)> prepare;
    bool connected = false;
    Login login;
    QString folder; // SQLite: the data folder connected to
    QString current;
    std::unique_ptr<db::Connection> conn;

    db::ServerLogin serverLogin(const QString& database) const {
        const bool local = login.server.trimmed() == DatabaseServer::local();
        return {.host = local ? QString() : login.server.trimmed(),
                .port = login.port,
                .database = database,
                .user = login.user,
                .password = login.password};
    }

    void requireConnected() const {
        if (!connected)
            throw db::Error(QStringLiteral("There is no connection to a database server."));
    }
};

QString DatabaseServer::local() {
    return QStringLiteral("(local)");
}

DatabaseServer::DatabaseServer(QString localFolder, std::function<void(db::Connection&)> prepare)
    : d(std::make_unique<Impl>()) {
    d->localFolder = std::move(localFolder);
    d->prepare = std::move(prepare);
}

DatabaseServer::~DatabaseServer() = default;

void DatabaseServer::connect(const Login& login) {
    disconnect();
    d->login = login;
    try {
        if (login.backend == db::Backend::Sqlite) {
            const QString server = login.server.trimmed();
            const QString folder = server == local() ? d->localFolder : server;
            if (folder.isEmpty() || !QFileInfo(folder).isDir())
                throw db::Error(QStringLiteral("There is no data folder %1.").arg(folder));
            d->folder = QDir(folder).absolutePath();
        } else {
            d->conn = std::make_unique<db::Connection>(d->serverLogin(MaintenanceDatabase));
        }
    } catch (...) {
        disconnect();
        throw;
    }
    d->connected = true;
}

void DatabaseServer::disconnect() {
    d->conn.reset();
    d->current.clear();
    d->folder.clear();
    d->login.password.clear();
    d->connected = false;
}

bool DatabaseServer::isConnected() const {
    return d->connected;
}

QStringList DatabaseServer::databases() {
    d->requireConnected();
    if (d->login.backend == db::Backend::Sqlite) {
        QStringList names;
        const QFileInfoList files = QDir(d->folder).entryInfoList(
            {u'*' + SqliteSuffix}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& file : files)
            names << file.fileName().chopped(SqliteSuffix.size());
        return names;
    }
    const db::Recordset rs =
        d->conn->execute(QStringLiteral("SELECT datname FROM pg_database WHERE datallowconn AND "
                                        "NOT datistemplate ORDER BY datname"));
    QStringList names;
    for (int r = 0; r < rs.rowCount(); ++r)
        names << rs.value(r, 0).toString();
    return names;
}

void DatabaseServer::use(const QString& database) {
    d->requireConnected();
    std::unique_ptr<db::Connection> opened;
    if (d->login.backend == db::Backend::Sqlite) {
        // Only a file of the folder itself: a name cannot reach elsewhere.
        const QFileInfo file(QDir(d->folder), database + SqliteSuffix);
        if (database.isEmpty() || database.contains(u'/') || database.contains(u'\\') ||
            !file.isFile())
            throw db::Error(
                QStringLiteral("There is no database %1 in %2.").arg(database, d->folder));
        opened = std::make_unique<db::Connection>(file.absoluteFilePath());
    } else {
        if (database.isEmpty())
            throw db::Error(QStringLiteral("No database is chosen."));
        opened = std::make_unique<db::Connection>(d->serverLogin(database));
    }
    if (d->prepare)
        d->prepare(*opened);
    d->conn = std::move(opened);
    d->current = database;
}

QString DatabaseServer::current() const {
    return d->current;
}

db::Connection& DatabaseServer::connection() {
    if (!d->conn || d->current.isEmpty())
        throw db::Error(QStringLiteral("No database is current on the connection."));
    return *d->conn;
}

void DatabaseServer::shrink() {
    db::Connection& conn = connection();
    conn.execute(conn.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM FULL")
                                                         : QStringLiteral("VACUUM"));
}

} // namespace dbserver
