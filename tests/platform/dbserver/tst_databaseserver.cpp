#include "db/Connection.h"
#include "db/Error.h"
#include "dbserver/DatabaseServer.h"
#include "tests/fixtures/ServerDatabases.h"
#include "tests/fixtures/TestDatabase.h"

#include <QFile>
#include <QTest>

using dbserver::DatabaseServer;
using fixtures::ServerDatabases;

// Logging in, listing, switching and shrinking on both backends.
class TstDatabaseServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void listsAndSwitches();
    void failedSwitchKeepsTheCurrentDatabase_data();
    void failedSwitchKeepsTheCurrentDatabase();
    void failedLoginStaysDisconnected();
    void loginFieldsAreNotSpliced();
    void localNamesTheDefault();
    void shrinkGivesSpaceBack();
};

namespace {

QString tag(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT Name FROM Tag")).toString();
}

// Databases that say which they are.
void tagged(const ServerDatabases& dbs, const QStringList& names) {
    for (const QString& name : names) {
        const auto conn = dbs.open(name);
        conn->execute(QStringLiteral("CREATE TABLE Tag (Name VARCHAR(20))"));
        conn->execute(QStringLiteral("INSERT INTO Tag (Name) VALUES (?)"), {name});
    }
}

} // namespace

void TstDatabaseServer::listsAndSwitches() {
    FIXTURE_BACKEND(backend);
    const ServerDatabases dbs(backend, {QStringLiteral("beta"), QStringLiteral("alpha")});
    tagged(dbs, {QStringLiteral("alpha"), QStringLiteral("beta")});
    int prepared = 0;
    DatabaseServer server(QString(), [&](db::Connection&) { ++prepared; });
    QVERIFY(!server.isConnected());
    server.connect(dbs.login());
    QVERIFY(server.isConnected());

    const QStringList listed = server.databases();
    QVERIFY(listed.contains(dbs.name(QStringLiteral("alpha"))));
    QVERIFY(listed.indexOf(dbs.name(QStringLiteral("alpha"))) <
            listed.indexOf(dbs.name(QStringLiteral("beta"))));
    QCOMPARE(listed.count(dbs.name(QStringLiteral("beta"))), 1);
    QVERIFY_THROWS_EXCEPTION(db::Error, server.connection());

    server.use(dbs.name(QStringLiteral("beta")));
    QCOMPARE(server.current(), dbs.name(QStringLiteral("beta")));
    QCOMPARE(tag(server.connection()), QStringLiteral("beta"));
    server.use(dbs.name(QStringLiteral("alpha")));
    QCOMPARE(tag(server.connection()), QStringLiteral("alpha"));
    QCOMPARE(prepared, 2);

    server.disconnect();
    QVERIFY(!server.isConnected());
    QVERIFY_THROWS_EXCEPTION(db::Error, server.connection());
    QVERIFY_THROWS_EXCEPTION(db::Error, server.databases());
}

void TstDatabaseServer::failedSwitchKeepsTheCurrentDatabase_data() {
    QTest::addColumn<QString>("database");
    QTest::newRow("no such database") << "gamma";
    QTest::newRow("no name") << "";
    // A name may not reach out of the data folder (on PostgreSQL it is just
    // a database that is not there).
    QTest::newRow("a path") << "../alpha";
}

void TstDatabaseServer::failedSwitchKeepsTheCurrentDatabase() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, database);
    const ServerDatabases dbs(backend, {QStringLiteral("alpha")});
    tagged(dbs, {QStringLiteral("alpha")});
    DatabaseServer server{QString()};
    server.connect(dbs.login());
    server.use(dbs.name(QStringLiteral("alpha")));
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             server.use(database.isEmpty() ? database : dbs.name(database)));
    QCOMPARE(server.current(), dbs.name(QStringLiteral("alpha")));
    QCOMPARE(tag(server.connection()), QStringLiteral("alpha"));
    if (backend == db::Backend::Sqlite)
        QVERIFY(!QFile::exists(dbs.folder() + QStringLiteral("/gamma.sqlite")));
}

void TstDatabaseServer::failedLoginStaysDisconnected() {
    FIXTURE_BACKEND(backend);
    const ServerDatabases dbs(backend, {QStringLiteral("alpha")});
    DatabaseServer server{QString()};
    server.connect(dbs.login());
    dbserver::Login wrong = dbs.login();
    if (backend == db::Backend::Sqlite)
        wrong.server += QStringLiteral("/no-such-folder");
    else
        wrong.user = QStringLiteral("nobody_here");
    QVERIFY_THROWS_EXCEPTION(db::Error, server.connect(wrong));
    QVERIFY(!server.isConnected());
    QVERIFY_THROWS_EXCEPTION(db::Error, server.databases());
}

// What a user types reaches the server as one field: a user name that reads
// like more of a connection description is a user name all the same.
void TstDatabaseServer::loginFieldsAreNotSpliced() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Sqlite)
        QSKIP("SQLite takes no user");
    const ServerDatabases dbs(backend, {QStringLiteral("alpha")});
    DatabaseServer server{QString()};
    dbserver::Login login = dbs.login();
    login.user += QStringLiteral(" dbname=template1");
    QVERIFY_THROWS_EXCEPTION(db::Error, server.connect(login));
    login = dbs.login();
    login.password = QStringLiteral("it's a \\ pass word");
    server.connect(login);
    QVERIFY(server.isConnected());
}

// "(local)" is the data folder the program was given (on PostgreSQL, the
// client's default socket, which the test server need not be).
void TstDatabaseServer::localNamesTheDefault() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Postgres)
        QSKIP("the test server is not the client's default one");
    const ServerDatabases dbs(backend, {QStringLiteral("alpha")});
    DatabaseServer server(dbs.folder());
    dbserver::Login login = dbs.login();
    login.server = QStringLiteral(" (local) ");
    server.connect(login);
    QCOMPARE(server.databases(), QStringList{QStringLiteral("alpha")});
}

void TstDatabaseServer::shrinkGivesSpaceBack() {
    FIXTURE_BACKEND(backend);
    const ServerDatabases dbs(backend, {QStringLiteral("alpha")});
    DatabaseServer server{QString()};
    server.connect(dbs.login());
    QVERIFY_THROWS_EXCEPTION(db::Error, server.shrink());
    server.use(dbs.name(QStringLiteral("alpha")));
    db::Connection& conn = server.connection();
    conn.execute(QStringLiteral("CREATE TABLE Filler (Text VARCHAR(200))"));
    conn.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 20000) INSERT INTO Filler (Text) SELECT "
                                "'filler text filler text filler text filler text' FROM n"));
    conn.execute(QStringLiteral("DELETE FROM Filler"));
    if (backend == db::Backend::Postgres) {
        // The space of rows that other sessions may still see is kept; that
        // the table was written afresh is what shows the shrink ran.
        const QString file = QStringLiteral("SELECT pg_relation_filenode('filler')");
        const qint64 before = conn.scalar(file).toLongLong();
        server.shrink();
        QVERIFY(conn.scalar(file).toLongLong() != before);
        return;
    }
    const QString pages = QStringLiteral("SELECT page_count FROM pragma_page_count()");
    const qint64 before = conn.scalar(pages).toLongLong();
    server.shrink();
    QVERIFY2(conn.scalar(pages).toLongLong() < before / 4, qPrintable(QString::number(before)));
}

QTEST_GUILESS_MAIN(TstDatabaseServer)
#include "tst_databaseserver.moc"
