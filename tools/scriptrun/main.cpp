// Scriptrun: runs scripts of statements cut at "GO" lines against a
// database of a server, and single statements behind a password.
//   Scriptrun                 the script window
//   Scriptrun --set-password  changes the statement window's password
//                             (asked on the terminal)
#include "tools/common/PasswordSetting.h"
#include "tools/common/ServerSettings.h"
#include "tools/scriptrun/FrmExecuteScript.h"

#include <QApplication>
#include <QSettings>

namespace {
// The built-in statement window password, kept as its hash only.
const tools::PasswordSetting
    StatementPassword(QStringLiteral("statement/password"),
                      QStringLiteral("pbkdf2-sha256$600000$9ZMR01AGmyD/YS2wDYgnbQ==$"
                                     "Z72oB7/DTFEZ0z/g5tLbCeBl/wwMtpXPGRWnoo1JTyQ="));
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Scriptrun"));
    QSettings settings;
    if (QApplication::arguments().contains(QLatin1String("--set-password")))
        return StatementPassword.changeOnTerminal(settings);
    const tools::ServerSettings server = tools::ServerSettings::read(settings);
    scriptrun::FrmExecuteScript window({.backend = server.backend,
                                        .dataFolder = server.dataFolder,
                                        .statementPasswordHash = StatementPassword.hash(settings)});
    window.show();
    return QApplication::exec();
}
