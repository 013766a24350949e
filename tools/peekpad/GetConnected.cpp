#include "tools/peekpad/GetConnected.h"

#include "db/Error.h"
#include "dbserver/DatabaseServer.h"
#include "tools/common/ConfigFile.h"
#include "ui/Guarded.h"

namespace peekpad {

namespace {

void open(dbserver::DatabaseServer& server, const dbserver::Login& login, const QString& database) {
    try {
        server.connect(login);
        server.use(database);
    } catch (...) {
        server.disconnect();
        throw;
    }
}

} // namespace

std::unique_ptr<FrmPeekpad> Main(const Startup& startup) {
    QString database;
    if (!ui::guarded([&] { database = tools::ConfigFile(startup.folder).firstItem(); }))
        return nullptr;
    auto window = std::make_unique<FrmPeekpad>(FrmPeekpad::Options{
        .dataFolder = startup.server.dataFolder, .queryPasswordHash = startup.queryPasswordHash});
    if (!ConnectDatabase(window->connection(), startup.server.login, database))
        return nullptr;
    window->show();
    return window;
}

bool ConnectDatabase(dbserver::DatabaseServer& server, const dbserver::Login& login,
                     const QString& database) {
    try {
        open(server, login, database);
        return true;
    } catch (const db::Error& e) {
        if (e.kind() != db::Error::Kind::LoginRefused) {
            ui::reportFailure(e.text());
            return true;
        }
    } catch (...) {
        ui::reportFailure(ui::currentFailure());
        return true;
    }
    dbserver::Login own = login;
    own.user.clear();
    own.password.clear();
    return ui::guarded([&] { open(server, own, database); });
}

} // namespace peekpad
