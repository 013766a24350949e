#include "tests/closing/ClosingServer.h"

#include "closing/ClosingRoutines.h"

namespace fixtures {

ClosingServer::ClosingServer(db::Backend backend, ClosingDatabases::Content content)
    : databases(std::make_unique<ClosingDatabases>(backend, content))
    , server(QString(), &closing::ClosingRoutines::attach) {
    server.connect(databases->server().login());
}

} // namespace fixtures
