#include "tests/closing/ClosingDatabases.h"

#include "closing/ClosingRoutines.h"
#include "closing/ClosingSample.h"
#include "closing/ClosingSchema.h"
#include "db/Connection.h"

namespace fixtures {

ClosingDatabases::ClosingDatabases(db::Backend backend, Content content)
    : m_server(backend, {QStringLiteral("current"), QStringLiteral("previous")}) {
    for (const char* name : {"current", "previous"}) {
        const auto conn = m_server.open(QLatin1String(name));
        closing::ClosingSchema::install(*conn);
        if (content == Content::Sample)
            closing::ClosingSample::fill(*conn);
    }
}

std::unique_ptr<db::Connection> ClosingDatabases::openCurrent() const {
    auto conn = m_server.open(QStringLiteral("current"));
    closing::ClosingRoutines::attach(*conn);
    return conn;
}

} // namespace fixtures
