// The year-end closing program: one window, its own connection.
#include "closing/FrmYearfold.h"
#include "closing/LocalFolder.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Yearfold"));
    // The login name's default is a setting; the password is never kept.
    const QSettings settings;
    closing::FrmYearfold::Options options;
    options.backend =
        settings.value(QStringLiteral("server/backend")).toString() == QLatin1String("postgres")
            ? db::Backend::Postgres
            : db::Backend::Sqlite;
    options.localFolder = closing::localDataFolder();
    options.user = settings.value(QStringLiteral("login/user"), QStringLiteral("sa")).toString();
    closing::FrmYearfold window(options);
    window.show();
    return QApplication::exec();
}
