#include "host/Startup.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "host/DemoData.h"
#include "server/Installer.h"

namespace host {

std::unique_ptr<db::Connection> openDatabase(const QString& description) {
    {
        db::Connection probe(description);
        bool fresh = false;
        try {
            probe.scalar(QStringLiteral("SELECT COUNT(*) FROM Logins"));
        } catch (const db::Error&) {
            fresh = true; // no logins table: nothing was installed here yet
        }
        if (fresh) {
            server::Installer::install(probe);
            addDemoData(probe);
        }
    }
    return server::Installer::open(description);
}

} // namespace host
