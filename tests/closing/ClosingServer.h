#pragma once

#include "dbserver/DatabaseServer.h"
#include "tests/closing/ClosingDatabases.h"

#include <memory>

namespace fixtures {

// The two closing databases and the closing program's connection to their
// server, logged in as the program logs in, with no database current yet.
struct ClosingServer {
    std::unique_ptr<ClosingDatabases> databases;
    dbserver::DatabaseServer server;

    explicit ClosingServer(db::Backend backend,
                           ClosingDatabases::Content content = ClosingDatabases::Content::Sample);
};

} // namespace fixtures
