// Peekpad: runs the statements that a user who knows the query password
// types, against the database that Config.ini beside the program names.
//   Peekpad                 the query window
//   Peekpad --set-password  changes the query password (asked on the terminal)
#include "tools/common/PasswordSetting.h"
#include "tools/common/ServerSettings.h"
#include "tools/peekpad/GetConnected.h"

#include <QApplication>
#include <QSettings>

namespace {
// The built-in query password, kept as its hash only.
const tools::PasswordSetting
    QueryPassword(QStringLiteral("query/password"),
                  QStringLiteral("pbkdf2-sha256$600000$b3I1QppAZpGwpQsnHmNfTA==$"
                                 "9RHsIFQgXD0rQ+017WXKyraJsbHYEEeIkPxszizVKpA="));
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Peekpad"));
    QSettings settings;
    if (QApplication::arguments().contains(QLatin1String("--set-password")))
        return QueryPassword.changeOnTerminal(settings);
    const std::unique_ptr<peekpad::FrmPeekpad> window =
        peekpad::Main({.folder = QApplication::applicationDirPath(),
                       .server = tools::ServerSettings::read(settings),
                       .queryPasswordHash = QueryPassword.hash(settings)});
    return window ? QApplication::exec() : 1;
}
