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

// A name of the server's catalogue, never a path: on SQLite it names a file
// of the data folder, and it must not reach elsewhere.
bool isCatalogueName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(u'\0'));
}

void requireCatalogueName(const QString& name) {
    if (!isCatalogueName(name))
        throw db::Error(QStringLiteral("\"%1\" is not a database name: a name is not empty and "
                                       "holds no path separators.")
                            .arg(name));
}

[[noreturn]] void noFilesOnPostgres() {
    throw db::Error(QStringLiteral(
        "A PostgreSQL server keeps the files of its databases itself: attaching and detaching "
        "database files is not offered on it. Create or drop the database on the server "
        "instead."));
}

// Whether a connection holds the SQLite database at path. Every connection
// of the system keeps its database in write-ahead log mode, holding a lock on
// it for as long as it is open; leaving that mode needs the database to
// itself, so it fails at once while any other connection, of this process or
// another, has the database open.
bool isHeld(const QString& path) {
    db::Connection probe(path);
    probe.setLockTimeout(0);
    try {
        return probe.scalar(QStringLiteral("PRAGMA journal_mode = DELETE"))
                   .toString()
                   .compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0;
    } catch (const db::Error&) {
        return true;
    }
}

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
        if (!isCatalogueName(database) || !file.isFile())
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

void DatabaseServer::attach(const QString& name, const QString& dataFile, const QString&) {
    d->requireConnected();
    if (d->login.backend == db::Backend::Postgres)
        noFilesOnPostgres();
    requireCatalogueName(name);
    const QFileInfo data(dataFile);
    if (dataFile.isEmpty() || !data.isFile())
        throw db::Error(QStringLiteral("There is no data file %1.").arg(dataFile));
    // Only a database is attached: a file of another kind is told now, by name.
    db::Connection(data.absoluteFilePath(), db::Access::ReadOnly);
    const QFileInfo entry(QDir(d->folder), name + SqliteSuffix);
    if (entry.exists() || entry.isSymLink())
        throw db::Error(
            QStringLiteral("There is a database %1 in %2 already.").arg(name, d->folder));
    if (!QFile::link(data.absoluteFilePath(), entry.absoluteFilePath()))
        throw db::Error(QStringLiteral("The data file %1 cannot be attached as %2 in %3.")
                            .arg(data.absoluteFilePath(), name, d->folder));
}

void DatabaseServer::detach(const QString& name) {
    d->requireConnected();
    if (d->login.backend == db::Backend::Postgres)
        noFilesOnPostgres();
    requireCatalogueName(name);
    const QFileInfo entry(QDir(d->folder), name + SqliteSuffix);
    if (!entry.exists() && !entry.isSymLink())
        throw db::Error(QStringLiteral("There is no database %1 in %2.").arg(name, d->folder));
    if (!entry.isSymLink())
        throw db::Error(QStringLiteral("The database %1 is a file of %2 itself, not an attached "
                                       "file: it stays.")
                            .arg(name, d->folder));
    // A link whose file has gone holds nothing: it only goes.
    if (entry.exists() && (d->current == name || isHeld(entry.absoluteFilePath())))
        throw db::Error(QStringLiteral("The database %1 is in use: a connection holds it, so it "
                                       "stays attached.")
                            .arg(name));
    if (!QFile::remove(entry.absoluteFilePath()))
        throw db::Error(
            QStringLiteral("The database %1 cannot be detached from %2.").arg(name, d->folder));
}

void DatabaseServer::shrink() {
    db::Connection& conn = connection();
    conn.execute(conn.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM FULL")
                                                         : QStringLiteral("VACUUM"));
}

} // namespace dbserver
