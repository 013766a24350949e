#include "Startup.h"

#include "Connection.h"
#include "DemoData.h"
#include "Error.h"
#include "Installer.h"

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
