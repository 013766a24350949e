#pragma once

#include "db/Backend.h"
#include "tests/fixtures/ServerDatabases.h"

#include <memory>

namespace db {
class Connection;
}

namespace fixtures {

// The two closing databases of one server, "current" and "previous", each
// built from the real schema and, unless asked otherwise, filled with the
// sample year (closing::ClosingSample); dropped when the fixture goes.
class ClosingDatabases {
public:
    enum class Content { Sample, Empty };

    explicit ClosingDatabases(db::Backend backend, Content content = Content::Sample);

    const ServerDatabases& server() const { return m_server; }
    // The server's names of the two databases.
    QString current() const { return m_server.name(QStringLiteral("current")); }
    QString previous() const { return m_server.name(QStringLiteral("previous")); }
    // A connection of its own on the current database, with the closing
    // routines attached.
    std::unique_ptr<db::Connection> openCurrent() const;

private:
    ServerDatabases m_server;
};

} // namespace fixtures
