#include "host/MenuProgram.h"

#include "components/CreateObject.h"
#include "db/Connection.h"
#include "host/FirstStartDialog.h"
#include "host/LoginDialog.h"
#include "host/MenuItems.h"
#include "host/MenuWindow.h"
#include "host/Startup.h"
#include "host/UsersWindow.h"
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
#include <memory>
#include <stdexcept>

namespace host {

namespace {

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
    if (!QFileInfo::exists(dir)) {
        // The folder of the logins: the user's alone, like the file in it.
        if (!QDir().mkpath(dir))
            throw std::runtime_error("The folder " + dir.toStdString() + " cannot be created.");
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    }
    return dir + QStringLiteral("/backoffice.sqlite");
}

// The component registry of the build tree serves until the libraries are
// registered for the user.
void useBuildRegistryIfNeeded(const QString& buildRegistry) {
    if (!qEnvironmentVariableIsEmpty("BACKOFFICE_REGISTRY"))
        return;
    if (!components::Registry().libraryFor(QStringLiteral("Dealdesk.Forms")).isEmpty())
        return;
    if (!buildRegistry.isEmpty() && QFileInfo::exists(buildRegistry))
        qputenv("BACKOFFICE_REGISTRY", buildRegistry.toLocal8Bit());
}

QStringList openersOf(QObject* entryClass) {
    return entryClass->property("availableOpeners").toStringList();
}

int fail(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Back office"));
    return 1;
}

} // namespace

int runMenuProgram(const QStringList& arguments, const QString& buildRegistry) {
    QCommandLineParser args;
    const QCommandLineOption help = args.addHelpOption();
    args.addOption({QStringLiteral("database"), QStringLiteral("The SQLite database file."),
                    QStringLiteral("FILE")});
    args.addOption({QStringLiteral("open"),
                    QStringLiteral("Open this window at once (its opener's name)."),
                    QStringLiteral("MEMBER")});
    if (!args.parse(arguments))
        return fail(args.errorText());
    if (args.isSet(help))
        args.showHelp();

    urdu::registerFont();

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<rights::UserStore> users;
    std::unique_ptr<QObject> dealdesk;
    std::unique_ptr<QObject> tallybook;
    std::unique_ptr<QObject> crewbook;
    std::unique_ptr<rights::UserRights> security;
    QList<MenuWindow::Group> groups;
    int userNo = 0;
    bool readOnly = false;
    try {
        useBuildRegistryIfNeeded(buildRegistry);
        dealdesk = components::createObject(QStringLiteral("Dealdesk.Forms"));
        groups = {{QStringLiteral("Dealdesk"), dealdesk.get(), openersOf(dealdesk.get())}};
        // The report library is optional: an installation without it shows
        // the entry windows alone.
        if (!components::Registry().libraryFor(QStringLiteral("Tallybook.Forms")).isEmpty()) {
            tallybook = components::createObject(QStringLiteral("Tallybook.Forms"));
            groups.append(
                {QStringLiteral("Tallybook"), tallybook.get(), openersOf(tallybook.get())});
        }
        if (!components::Registry().libraryFor(QStringLiteral("Crewbook.Forms")).isEmpty()) {
            crewbook = components::createObject(QStringLiteral("Crewbook.Forms"));
            groups.append({QStringLiteral("Crewbook"), crewbook.get(), openersOf(crewbook.get())});
        }

        // A mistyped window name is told before anything else is asked.
        if (args.isSet(QStringLiteral("open"))) {
            const QString wanted = args.value(QStringLiteral("open"));
            QStringList valid;
            bool found = false;
            for (const auto& g : groups) {
                for (const QString& m : g.members) {
                    valid << QStringLiteral("%1 (%2)").arg(m, captionOf(m));
                    found = found || m == wanted;
                }
            }
            if (!found)
                return fail(QStringLiteral("There is no window named %1. The names are:\n%2")
                                .arg(wanted, valid.join(u'\n')));
        }

        OpenedDatabase opened = openDatabase(databaseDescription(args));
        conn = std::move(opened.connection);
        readOnly = opened.readOnly;
        users = std::make_unique<rights::UserStore>(*conn);
        if (!users->hasUsers()) {
            if (readOnly)
                return fail(QStringLiteral("The database file %1 is read-only and has no user "
                                           "yet: nothing can be set up in it.")
                                .arg(conn->description()));
            FirstStartDialog first;
            if (first.exec() != QDialog::Accepted)
                return 0;
            // The administrator just chose the name and password: signed in.
            userNo = users->addUser(first.userName(), first.password(), QStringLiteral("0"), true);
        } else {
            LoginDialog login([&users](const QString& name, const QString& password) {
                return users->authenticate(name, password);
            });
            if (login.exec() != QDialog::Accepted || !login.userNo())
                return 0;
            userNo = *login.userNo();
        }
        security = std::make_unique<rights::UserRights>(*conn, userNo);

        QSettings settings;
        const QString logo = settings.value(QStringLiteral("report/logoPath")).toString();
        const QString firmName = settings.value(QStringLiteral("report/firmNameUrdu")).toString();
        const bool viewOnly =
            readOnly || settings.value(QStringLiteral("installation/viewOnly"), false).toBool();
        // An entry class that lacks a member would leave its windows without
        // the connection or the rights: no start then.
        const QString ownerName = settings.value(QStringLiteral("report/ownerName")).toString();
        const QString ownerMobile = settings.value(QStringLiteral("report/ownerMobile")).toString();
        const char* entryClass = "Dealdesk.Forms";
        auto handed = [&entryClass](bool done, const char* member) {
            if (!done)
                throw std::runtime_error(std::string("The entry class ") + entryClass +
                                         " has no member " + member + " of the expected form.");
        };
        handed(QMetaObject::invokeMethod(dealdesk.get(), "InitializeClass",
                                         Q_ARG(db::Connection*, conn.get())),
               "InitializeClass");
        handed(QMetaObject::invokeMethod(dealdesk.get(), "InitializeSecurity",
                                         Q_ARG(rights::RightsObject*, security.get())),
               "InitializeSecurity");
        handed(QMetaObject::invokeMethod(dealdesk.get(), "InitializeLogo", Q_ARG(QString, logo),
                                         Q_ARG(QString, firmName)),
               "InitializeLogo");
        handed(QMetaObject::invokeMethod(dealdesk.get(), "InitializeServer", Q_ARG(bool, viewOnly)),
               "InitializeServer");
        if (tallybook) {
            entryClass = "Tallybook.Forms";
            handed(QMetaObject::invokeMethod(tallybook.get(), "InitializeClass",
                                             Q_ARG(db::Connection*, conn.get())),
                   "InitializeClass");
            handed(QMetaObject::invokeMethod(tallybook.get(), "InitializeSecurity",
                                             Q_ARG(rights::RightsObject*, security.get())),
                   "InitializeSecurity");
            handed(QMetaObject::invokeMethod(tallybook.get(), "InitializeLogo",
                                             Q_ARG(QString, logo), Q_ARG(QString, firmName),
                                             Q_ARG(QString, ownerName),
                                             Q_ARG(QString, ownerMobile)),
                   "InitializeLogo");
        }
        if (crewbook) {
            entryClass = "Crewbook.Forms";
            handed(QMetaObject::invokeMethod(crewbook.get(), "InitializeClass",
                                             Q_ARG(db::Connection*, conn.get())),
                   "InitializeClass");
            handed(QMetaObject::invokeMethod(crewbook.get(), "InitializeLogo", Q_ARG(QString, logo),
                                             Q_ARG(QString, firmName)),
                   "InitializeLogo");
            handed(QMetaObject::invokeMethod(crewbook.get(), "InitializeSecurity",
                                             Q_ARG(rights::RightsObject*, security.get())),
                   "InitializeSecurity");
        }
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    MenuWindow menu(groups);
    if (security->HasAllRights() && !readOnly)
        menu.addAdministration([&] {
            UsersWindow window(*users, userNo, &menu);
            window.exec();
        });
    menu.show();
    if (readOnly)
        ui::msgBox(QStringLiteral("The database file %1 is read-only: it is opened for viewing, "
                                  "and nothing can be saved in it.")
                       .arg(conn->description()),
                   ui::MsgButtons::Ok, ui::MsgIcon::Information, QStringLiteral("Back office"));
    if (args.isSet(QStringLiteral("open")))
        menu.open(args.value(QStringLiteral("open"))); // a failure is shown; the menu stays
    const int rc = QApplication::exec();
    crewbook.reset();
    tallybook.reset(); // windows and the entry classes go before the connection
    dealdesk.reset();
    return rc;
}

} // namespace host
