#include "tools/common/ServerSettings.h"

#include "dbserver/DatabaseServer.h"

#include <QSettings>
#include <QStandardPaths>

namespace tools {

ServerSettings ServerSettings::read(const QSettings& settings) {
    ServerSettings s;
    s.backend =
        settings.value(QStringLiteral("server/backend")).toString() == QLatin1String("postgres")
            ? db::Backend::Postgres
            : db::Backend::Sqlite;
    s.dataFolder =
        settings.value(QStringLiteral("server/dataFolder"), defaultDataFolder()).toString();
    s.login.backend = s.backend;
    s.login.server =
        settings.value(QStringLiteral("server/host"), dbserver::DatabaseServer::local()).toString();
    s.login.port = settings.value(QStringLiteral("server/port"), 0).toInt();
    s.login.user = settings.value(QStringLiteral("login/user"), QStringLiteral("sa")).toString();
    s.login.password = settings.value(QStringLiteral("login/password")).toString();
    return s;
}

QString ServerSettings::defaultDataFolder() {
    // Named in full: each tool has an application name of its own.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Backoffice/Backoffice");
}

} // namespace tools
