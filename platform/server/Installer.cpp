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

constexpr char VersionTable[] = "SchemaVersion";

bool hasTable(db::Connection& conn, const char* name) {
    const QString table = QString::fromLatin1(name);
    if (conn.backend() == db::Backend::Postgres)
        return conn.execute(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE "
                                           "table_schema = current_schema() AND table_name = ?"),
                            {table.toLower()})
                   .recordCount() > 0;
    return conn.execute(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                       "name = ? COLLATE NOCASE"),
                        {table})
               .recordCount() > 0;
}

void runText(db::Connection& conn, const QString& text, const QString& name) {
    for (const QString& statement : Installer::statements(text)) {
        try {
            conn.execute(statement);
        } catch (const db::Error& e) {
            throw db::Error(
                QStringLiteral("%1 (schema %2): %3").arg(e.text(), name, statement.left(80)));
        }
    }
}

void createVersionTable(db::Connection& conn, int version) {
    conn.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaVersion (Version INTEGER NOT "
                                "NULL)"));
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM SchemaVersion")).toLongLong() == 0)
        conn.execute(QStringLiteral("INSERT INTO SchemaVersion (Version) VALUES (?)"), {version});
}

// The leading number of an upgrade's name ("0002-gate-pass-index").
int versionOf(const QString& name) {
    qsizetype digits = 0;
    while (digits < name.size() && name.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const int v = name.left(digits).toInt(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("The upgrade %1 does not begin with its number.").arg(name));
    return v;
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
    for (int f = 0; f < kSchemaTextCount; ++f)
        runText(conn, QString::fromUtf8(kSchemaTexts[f].text),
                QString::fromLatin1(kSchemaTexts[f].name));
    Routines::install(conn);
    // The schema files are the newest schema: nothing to upgrade.
    createVersionTable(conn, newestVersion());
    tx.commit();
}

std::unique_ptr<db::Connection> Installer::open(const QString& description) {
    auto conn = std::make_unique<db::Connection>(description);
    Routines::attach(*conn);
    upgrade(*conn);
    return conn;
}

QList<Installer::Upgrade> Installer::upgrades() {
    QList<Upgrade> out;
    for (int i = 0; i < kUpgradeTextCount; ++i) {
        const QString name = QString::fromLatin1(kUpgradeTexts[i].name);
        out.append({versionOf(name), name, QString::fromUtf8(kUpgradeTexts[i].text)});
    }
    return out;
}

int Installer::newestVersion() {
    const QList<Upgrade> all = upgrades();
    return all.isEmpty() ? BaseVersion : all.last().version;
}

int Installer::version(db::Connection& conn) {
    if (hasTable(conn, VersionTable)) {
        const QVariant v = conn.scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion"));
        return v.isNull() ? BaseVersion : v.toInt();
    }
    return hasTable(conn, "InsCustomerHeader") ? BaseVersion : 0;
}

void Installer::upgrade(db::Connection& conn) {
    upgrade(conn, upgrades());
}

void Installer::upgrade(db::Connection& conn, const QList<Upgrade>& steps) {
    const int newest = steps.isEmpty() ? BaseVersion : steps.last().version;
    const int found = version(conn);
    if (found == 0)
        return; // not one of the system's databases: nothing is written into it
    if (found > newest)
        throw db::Error(QStringLiteral("The database is of schema version %1, made by a newer "
                                       "program; this program knows versions up to %2. Use the "
                                       "newer program.")
                            .arg(found)
                            .arg(newest));
    if (found == newest)
        return; // up to date: read only, as a read-only file allows
    db::Transaction tx(conn);
    createVersionTable(conn, found);
    // Taking the row first makes a second program upgrading the same
    // database wait, then find the work done.
    conn.execute(QStringLiteral("UPDATE SchemaVersion SET Version = Version"));
    int current = conn.scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")).toInt();
    for (const Upgrade& step : steps) {
        if (step.version <= current)
            continue;
        if (step.version != current + 1)
            throw db::Error(
                QStringLiteral("The upgrade to schema version %1 is missing.").arg(current + 1));
        runText(conn, step.text, step.name);
        conn.execute(QStringLiteral("UPDATE SchemaVersion SET Version = ?"), {step.version});
        current = step.version;
    }
    // The server's routines are written by this program, not kept as
    // upgrade texts: an upgraded database gets this program's, which may
    // read the tables the upgrade has just made.
    if (conn.backend() == db::Backend::Postgres)
        Routines::install(conn);
    tx.commit();
}

} // namespace server
