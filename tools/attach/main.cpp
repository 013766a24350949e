// Attach: attaches a database's files to a server under a name, or
// detaches a database from it.
#include "tools/attach/Form1.h"
#include "tools/common/ServerSettings.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Attach"));
    const tools::ServerSettings server = tools::ServerSettings::read(QSettings());
    attach::Form1 window({.backend = server.backend,
                          .dataFolder = server.dataFolder,
                          .programFolder = QApplication::applicationDirPath()});
    window.show();
    return QApplication::exec();
}
