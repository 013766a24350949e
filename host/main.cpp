// The menu program: the way a user starts the system. It opens (and on first
// start creates) the database, signs the user in, creates the entry classes
// by their programmatic names, hands them the connection, rights and texts,
// and shows a menu of their windows.
//
//   menu [--database FILE] [--open MEMBER]
#include "components/CreateObject.h"
#include "db/Connection.h"
#include "host/FirstStartDialog.h"
#include "host/LoginDialog.h"
#include "host/MenuWindow.h"
#include "host/Startup.h"
#include "rights/UserRights.h"
#include "rights/UserStore.h"
#include "ui/MessageBoxService.h"
#include "urdu/UrduFont.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

bool haveDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The database to open: --database, else the connection setting (a
// PostgreSQL description), else the embedded file in the user's data folder.
QString databaseDescription(const QCommandLineParser& args) {
    if (args.isSet(QStringLiteral("database")))
        return QFileInfo(args.value(QStringLiteral("database"))).absoluteFilePath();
    const QString setting = QSettings().value(QStringLiteral("database/connection")).toString();
    if (setting.contains(QRegularExpression(QStringLiteral("(^|\\s)password\\s*="),
                                            QRegularExpression::CaseInsensitiveOption)))
        // A settings file is plain text; the server's password belongs in
        // the password file of the PostgreSQL client (~/.pgpass).
        throw std::runtime_error("The setting database/connection must not hold a password: "
                                 "put it in ~/.pgpass (or the file PGPASSFILE names) instead.");
    if (!setting.isEmpty())
        return setting;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/backoffice.sqlite");
}

// The component registry of the build tree serves until the libraries are
// registered for the user.
void useBuildRegistryIfNeeded() {
    if (!qEnvironmentVariableIsEmpty("BACKOFFICE_REGISTRY"))
        return;
    if (!components::Registry().libraryFor(QStringLiteral("Dealdesk.Forms")).isEmpty())
        return;
    if (QFileInfo::exists(QStringLiteral(BACKOFFICE_BUILD_REGISTRY)))
        qputenv("BACKOFFICE_REGISTRY", QByteArrayLiteral(BACKOFFICE_BUILD_REGISTRY));
}

QStringList openersOf(QObject* entryClass) {
    return entryClass->property("availableOpeners").toStringList();
}

int fail(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Back office"));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "menu: there is no display to show the windows on (set DISPLAY)\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Backoffice"));

    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({QStringLiteral("database"), QStringLiteral("The SQLite database file."),
                    QStringLiteral("FILE")});
    args.addOption({QStringLiteral("open"), QStringLiteral("Open this menu member at once."),
                    QStringLiteral("MEMBER")});
    args.process(app);

    urdu::registerFont();
    useBuildRegistryIfNeeded();

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<QObject> dealdesk;
    std::unique_ptr<rights::UserRights> security;
    try {
        conn = host::openDatabase(databaseDescription(args));
        rights::UserStore users(*conn);
        if (!users.hasUsers()) {
            host::FirstStartDialog first;
            if (first.exec() != QDialog::Accepted)
                return 0;
            users.addUser(first.userName(), first.password(), QStringLiteral("0"), true);
        }
        host::LoginDialog login([&users](const QString& name, const QString& password) {
            return users.authenticate(name, password);
        });
        if (login.exec() != QDialog::Accepted || !login.userNo())
            return 0;
        security = std::make_unique<rights::UserRights>(*conn, *login.userNo());

        dealdesk = components::createObject(QStringLiteral("Dealdesk.Forms"));
        QSettings settings;
        const QString logo = settings.value(QStringLiteral("report/logoPath")).toString();
        const QString firmName = settings.value(QStringLiteral("report/firmNameUrdu")).toString();
        const bool viewOnly =
            settings.value(QStringLiteral("installation/viewOnly"), false).toBool();
        QMetaObject::invokeMethod(dealdesk.get(), "InitializeClass",
                                  Q_ARG(db::Connection*, conn.get()));
        QMetaObject::invokeMethod(dealdesk.get(), "InitializeSecurity",
                                  Q_ARG(rights::RightsObject*, security.get()));
        QMetaObject::invokeMethod(dealdesk.get(), "InitializeLogo", Q_ARG(QString, logo),
                                  Q_ARG(QString, firmName));
        QMetaObject::invokeMethod(dealdesk.get(), "InitializeServer", Q_ARG(bool, viewOnly));
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    host::MenuWindow menu({{QStringLiteral("Entry"), dealdesk.get(), openersOf(dealdesk.get())}});
    menu.show();
    if (args.isSet(QStringLiteral("open")) && !menu.open(args.value(QStringLiteral("open"))))
        return fail(
            QStringLiteral("There is no menu member %1").arg(args.value(QStringLiteral("open"))));
    const int rc = app.exec();
    dealdesk.reset(); // windows and the entry class go before the connection
    return rc;
}
