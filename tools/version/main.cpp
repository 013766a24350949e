// Version: the version table and the update history of the database that
// the first line of Config.ini beside the program names.
#include "tools/common/ServerSettings.h"
#include "tools/version/FrmVersion.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Version"));
    const tools::ServerSettings server = tools::ServerSettings::read(QSettings());
    version::FrmVersion window({.folder = QApplication::applicationDirPath(),
                                .dataFolder = server.dataFolder,
                                .login = server.login});
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
