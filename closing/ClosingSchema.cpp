#include "closing/ClosingSchema.h"

#include "closing/ClosingRoutines.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Transaction.h"
#include "server/Installer.h"

#include <QFile>

namespace closing {

void ClosingSchema::install(db::Connection& conn) {
    if (conn.backend() == db::Backend::Postgres &&
        conn.execute(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'"))
                .recordCount() == 0)
        conn.execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public"));
    QFile file(QStringLiteral(":/closing/tables.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("The closing schema is missing from the program."));
    const QString text = QString::fromUtf8(file.readAll());
    db::Transaction transaction(conn);
    for (const QString& statement : server::Installer::statements(text)) {
        try {
            conn.execute(statement);
        } catch (const db::Error& e) {
            throw db::Error(
                QStringLiteral("%1 (closing schema): %2").arg(e.text(), statement.left(80)));
        }
    }
    ClosingRoutines::install(conn);
    transaction.commit();
}

} // namespace closing
