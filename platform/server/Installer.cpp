#include "server/Installer.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Transaction.h"
#include "server/Routines.h"
#include "server/SchemaText.h"

namespace server {

namespace {

// citext, the case-insensitive text type of code columns, is an extension
// installed once per database; tests installing side by side may race.
void ensureCitext(db::Connection& conn) {
    const QString present = QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'");
    if (conn.execute(present).recordCount() > 0)
        return;
    try {
        conn.execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public"));
    } catch (const db::Error&) {
        if (conn.execute(present).recordCount() == 0)
            throw;
    }
}

} // namespace

QStringList Installer::statements(const QString& text) {
    QStringList out;
    QString current;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto flush = [&] {
        if (!current.trimmed().isEmpty())
            out << current.trimmed();
        current.clear();
    };
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'-' && i + 1 < n && text.at(i + 1) == u'-') {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? n : end + 1;
            current += u'\n';
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            current += QStringView(text).mid(i, stop - i);
            i = stop;
        } else if (c == u';') {
            flush();
            ++i;
        } else {
            current += c;
            ++i;
        }
    }
    flush();
    return out;
}

void Installer::install(db::Connection& conn) {
    if (conn.backend() == db::Backend::Postgres)
        ensureCitext(conn);
    db::Transaction tx(conn);
    for (int f = 0; f < kSchemaTextCount; ++f) {
        for (const QString& statement : statements(QString::fromUtf8(kSchemaTexts[f].text))) {
            try {
                conn.execute(statement);
            } catch (const db::Error& e) {
                throw db::Error(
                    QStringLiteral("%1 (schema %2): %3")
                        .arg(e.text(), QLatin1String(kSchemaTexts[f].name), statement.left(80)));
            }
        }
    }
    Routines::install(conn);
    tx.commit();
}

std::unique_ptr<db::Connection> Installer::open(const QString& description) {
    auto conn = std::make_unique<db::Connection>(description);
    Routines::attach(*conn);
    return conn;
}

} // namespace server
