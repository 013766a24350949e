// Schema versions: a database of an earlier schema is brought up to the
// newest in place, keeping its rows, and ends up as a fresh install is.

#include "db/Connection.h"
#include "db/Error.h"
#include "server/Installer.h"
#include "server/Routines.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using fixtures::Documents;
using fixtures::TestDatabase;
using server::Installer;

namespace {

// A database with nothing in it: SQLite in memory, or a schema of its own on
// the test server, dropped again afterwards.
class EmptyDatabase {
public:
    explicit EmptyDatabase(db::Backend backend) {
        if (backend == db::Backend::Sqlite) {
            m_conn = std::make_unique<db::Connection>(QStringLiteral(":memory:"));
            return;
        }
        m_server = qEnvironmentVariable("TEST_PG").trimmed();
        m_schema = QStringLiteral("u_%1_%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QRandomGenerator::global()->bounded(100000000));
        db::Connection admin(m_server);
        admin.execute(QStringLiteral("CREATE SCHEMA %1").arg(m_schema));
        m_conn = std::make_unique<db::Connection>(m_server + QStringLiteral(" schema=") + m_schema);
    }
    ~EmptyDatabase() {
        m_conn.reset();
        if (m_schema.isEmpty())
            return;
        try {
            db::Connection admin(m_server);
            admin.execute(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema));
        } catch (const db::Error& e) {
            qWarning("could not drop the test schema: %s", e.what());
        }
    }
    EmptyDatabase(const EmptyDatabase&) = delete;
    EmptyDatabase& operator=(const EmptyDatabase&) = delete;

    db::Connection& connection() { return *m_conn; }

private:
    QString m_server;
    QString m_schema;
    std::unique_ptr<db::Connection> m_conn;
};

// What the first program installed, from the schema files as it had them.
void installVersion1(db::Connection& conn) {
    for (const char* name : {"master", "customers", "vouchers", "stock", "rights", "views"}) {
        QFile file(QFINDTESTDATA(QStringLiteral("version1/%1.sql").arg(QLatin1String(name))));
        if (!file.open(QIODevice::ReadOnly))
            throw db::Error(QStringLiteral("version1/%1.sql is missing").arg(QLatin1String(name)));
        for (const QString& statement : Installer::statements(QString::fromUtf8(file.readAll())))
            conn.execute(statement);
    }
    // The first program's routines on PostgreSQL are replaced at the upgrade;
    // SQLite's live on the connection.
    server::Routines::attach(conn);
}

// Every table and view with its columns in order, and every index with its
// columns, one line each, for comparing two databases; the version table
// aside, which a database of the first program gets at its first upgrade.
QSet<QString> describe(db::Connection& conn) {
    QSet<QString> out;
    auto rows = [&](const QString& sql, const db::Params& params = {}) {
        return conn.execute(sql, params);
    };
    if (conn.backend() == db::Backend::Sqlite) {
        const db::Recordset objects =
            rows(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT "
                                "LIKE 'sqlite_%' AND type IN ('table', 'view', 'index')"));
        for (int r = 0; r < objects.rowCount(); ++r) {
            const QString type = objects.value(r, 0).toString();
            const QString name = objects.value(r, 1).toString().toLower();
            if (name == QLatin1String("schemaversion"))
                continue;
            QStringList parts;
            if (type == QLatin1String("index")) {
                const db::Recordset cols =
                    rows(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                         {objects.value(r, 1)});
                for (int c = 0; c < cols.rowCount(); ++c)
                    parts << cols.value(c, 0).toString().toLower();
                out << QStringLiteral("index %1 on %2 (%3)")
                           .arg(name, objects.value(r, 2).toString().toLower(), parts.join(u','));
                continue;
            }
            const db::Recordset cols =
                rows(QStringLiteral(
                         "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) "
                         "ORDER BY cid"),
                     {objects.value(r, 1)});
            for (int c = 0; c < cols.rowCount(); ++c)
                parts << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(cols.value(c, 0).toString().toLower(),
                                  cols.value(c, 1).toString().toUpper(),
                                  cols.value(c, 2).toString(), cols.value(c, 3).toString(),
                                  cols.value(c, 4).toString());
            out << QStringLiteral("%1 %2 (%3)").arg(type, name, parts.join(QStringLiteral(", ")));
        }
        return out;
    }
    const QString schema = conn.scalar(QStringLiteral("SELECT current_schema()")).toString();
    const db::Recordset tables =
        rows(QStringLiteral("SELECT table_name, table_type FROM information_schema.tables WHERE "
                            "table_schema = current_schema()"));
    for (int r = 0; r < tables.rowCount(); ++r) {
        if (tables.value(r, 0).toString() == QLatin1String("schemaversion"))
            continue;
        const db::Recordset cols =
            rows(QStringLiteral("SELECT column_name, udt_name, is_nullable, column_default, "
                                "is_identity FROM information_schema.columns WHERE table_schema "
                                "= current_schema() AND table_name = ? ORDER BY ordinal_position"),
                 {tables.value(r, 0)});
        QStringList parts;
        for (int c = 0; c < cols.rowCount(); ++c)
            parts << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(cols.value(c, 0).toString(), cols.value(c, 1).toString(),
                              cols.value(c, 2).toString(), cols.value(c, 3).toString(),
                              cols.value(c, 4).toString());
        out << QStringLiteral("%1 %2 (%3)")
                   .arg(tables.value(r, 1).toString(), tables.value(r, 0).toString(),
                        parts.join(QStringLiteral(", ")));
    }
    const db::Recordset indexes =
        rows(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema()"));
    for (int r = 0; r < indexes.rowCount(); ++r)
        out << indexes.value(r, 0).toString().replace(schema + u'.', QString());
    return out;
}

QString listed(const QSet<QString>& lines) {
    QStringList sorted(lines.begin(), lines.end());
    sorted.sort();
    return sorted.join(u'\n');
}

// The next version as a later subsystem would bring it: a new table filled
// from the existing rows, and a new column of an existing table.
Installer::Upgrade nextUpgrade() {
    const int next = Installer::newestVersion() + 1;
    return {next, QStringLiteral("%1-later-subsystem").arg(next, 4, 10, QLatin1Char('0')),
            QStringLiteral("-- a table of the new subsystem\n"
                           "CREATE TABLE LaterNotes (InsCustomerID {CODE} NOT NULL, Note TEXT);\n"
                           "INSERT INTO LaterNotes (InsCustomerID, Note) "
                           "SELECT InsCustomerID, 'kept' FROM InsCustomerHeader;\n"
                           "ALTER TABLE InsCustomerHeader ADD COLUMN LaterFlag SMALLINT;\n")};
}

int versionRows(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM SchemaVersion")).toInt();
}

} // namespace

class TstUpgrade : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    // A database of the first program (no version row) and one made by
    // this program, each upgraded to the next version.
    void upgradeKeepsRows_data() {
        QTest::addColumn<bool>("firstProgram");
        QTest::newRow("made before versions were kept") << true;
        QTest::newRow("made by this program") << false;
    }
    void upgradeKeepsRows() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, firstProgram);
        TestDatabase fresh(backend); // on PostgreSQL: citext is there
        EmptyDatabase old(backend);
        db::Connection& conn = firstProgram ? old.connection() : fresh.connection();
        if (firstProgram) {
            installVersion1(conn);
            fixtures::MasterData::load(conn);
            QCOMPARE(Installer::version(conn), Installer::BaseVersion);
        } else {
            QCOMPARE(Installer::version(conn), Installer::newestVersion());
            QCOMPARE(versionRows(conn), 1);
        }
        const QString id =
            Documents::addAccount(conn, {QStringLiteral("K12"),
                                         QStringLiteral("45"),
                                         fixtures::glyphs("\xC7\xE1\xED"),
                                         QDate(2024, 3, 1),
                                         {{QStringLiteral("101"), 1500, 1, {}, {}}}});
        const qint64 areas = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toLongLong();
        Documents::addStockInDetail(
            conn, 7, QDate(2024, 3, 1), QStringLiteral("D01"),
            {{QStringLiteral("101"), QStringLiteral("TE1001"), QStringLiteral("CH1")}});

        QList<Installer::Upgrade> steps = Installer::upgrades();
        steps << nextUpgrade();
        Installer::upgrade(conn, steps);

        QCOMPARE(Installer::version(conn), Installer::newestVersion() + 1);
        QCOMPARE(versionRows(conn), 1);
        QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toLongLong(), areas);
        db::Recordset account =
            conn.execute(QStringLiteral("SELECT Name, TotalAmount, LaterFlag FROM "
                                        "InsCustomerHeader WHERE InsCustomerID = ?"),
                         {id});
        QCOMPARE(account.recordCount(), 1);
        account.moveFirst();
        QCOMPARE(account.text(QStringLiteral("Name")), fixtures::glyphs("\xC7\xE1\xED"));
        QCOMPARE(account.value(QStringLiteral("TotalAmount")).toDouble(), 1500.0);
        QVERIFY(account.value(QStringLiteral("LaterFlag")).isNull());
        QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM InsCustomerBody")).toInt(), 1);
        QCOMPARE(
            conn.scalar(QStringLiteral("SELECT Note FROM LaterNotes WHERE InsCustomerID = ?"), {id})
                .toString(),
            QStringLiteral("kept"));

        // Documents saved before their headers counted saves start at 0; a
        // unit kept refuses its numbers in other letters.
        QCOMPARE(conn.scalar(QStringLiteral("SELECT SaveCount FROM InsCustomerHeader WHERE "
                                            "InsCustomerID = ?"),
                             {id})
                     .toInt(),
                 0);
        QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody WHERE "
                                            "StockID = 7 AND EngineNo = 'TE1001'"))
                     .toInt(),
                 1);
        QVERIFY_THROWS_EXCEPTION(
            db::Error, conn.execute(QStringLiteral("INSERT INTO StockInDetailBody (StockID, "
                                                   "ProductID, EngineNo, ChasisNo) VALUES (8, "
                                                   "'101', 'te1001', 'ch1')")));

        // An account's lines made again keep their order, the server numbers
        // the next one after them, and an engine number finds its account
        // however it is typed.
        conn.execute(QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, "
                                    "EngineNo) VALUES (?, '102', 'TE7')"),
                     {id});
        QCOMPARE(conn.scalar(QStringLiteral("SELECT FunGetProduct(?)"), {id}).toString(),
                 fixtures::MasterData::productName(QStringLiteral("101")) + u',' +
                     fixtures::MasterData::productName(QStringLiteral("102")));
        QCOMPARE(conn.scalar(QStringLiteral("SELECT InsCustomerID FROM FunGetCustomer(?)"),
                             {QStringLiteral("te7")})
                     .toString(),
                 id);

        // The routines of this program run on the upgraded tables.
        QCOMPARE(conn.scalar(QStringLiteral("SELECT FunCurrentAdvance(?)"), {QStringLiteral("S01")})
                     .toDouble(),
                 0.0);

        // Up to date: opening again changes nothing.
        Installer::upgrade(conn, steps);
        QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM LaterNotes")).toInt(), 1);
    }

    // The first program let a user have two date windows; the key keeps
    // one, the days both allowed, and no user gains days by the upgrade.
    void usersKeepTheNarrowerWindow() {
        FIXTURE_BACKEND(backend);
        EmptyDatabase old(backend);
        db::Connection& conn = old.connection();
        installVersion1(conn);
        const QString insert =
            QStringLiteral("INSERT INTO Users (UserNo, FromDate, ToDate) VALUES (?, ?, ?)");
        conn.execute(insert, {3, QDate(2024, 1, 1), QDate(2024, 6, 30)});
        conn.execute(insert, {3, QDate(2024, 3, 1), QDate(2024, 12, 31)});
        conn.execute(insert, {4, QVariant(QMetaType(QMetaType::QDate)), QDate(2024, 12, 31)});
        Installer::upgrade(conn, Installer::upgrades());
        db::Recordset users = conn.execute(
            QStringLiteral("SELECT UserNo, FromDate, ToDate FROM Users ORDER BY UserNo"));
        QCOMPARE(users.recordCount(), 2);
        users.moveFirst();
        QCOMPARE(users.value(QStringLiteral("FromDate")).toDate(), QDate(2024, 3, 1));
        QCOMPARE(users.value(QStringLiteral("ToDate")).toDate(), QDate(2024, 6, 30));
        users.moveNext();
        QVERIFY(users.value(QStringLiteral("FromDate")).isNull());
    }

    // A failing text leaves the database as it was, at its version; one of
    // a newer program is refused; a foreign database is not written.
    void refusals() {
        FIXTURE_BACKEND(backend);
        TestDatabase tdb(backend);
        db::Connection& conn = tdb.connection();
        const int before = Installer::version(conn);
        QList<Installer::Upgrade> steps = Installer::upgrades();
        Installer::Upgrade broken = nextUpgrade();
        broken.text += QStringLiteral("ALTER TABLE NoSuchTable ADD COLUMN x INTEGER;\n");
        steps << broken;
        try {
            Installer::upgrade(conn, steps);
            QFAIL("the broken upgrade went through");
        } catch (const db::Error& e) {
            QVERIFY2(e.text().contains(broken.name), qPrintable(e.text()));
        }
        QVERIFY(!conn.inTransaction());
        QCOMPARE(Installer::version(conn), before);
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 conn.execute(QStringLiteral("SELECT * FROM LaterNotes")));
        QVERIFY_THROWS_EXCEPTION(
            db::Error, conn.execute(QStringLiteral("SELECT LaterFlag FROM InsCustomerHeader")));

        conn.execute(QStringLiteral("UPDATE SchemaVersion SET Version = ?"), {before + 5});
        QVERIFY_THROWS_EXCEPTION(db::Error, Installer::upgrade(conn));
        QCOMPARE(Installer::version(conn), before + 5);

        EmptyDatabase foreign(backend);
        foreign.connection().execute(QStringLiteral("CREATE TABLE Other (x INTEGER)"));
        Installer::upgrade(foreign.connection(), steps);
        QCOMPARE(Installer::version(foreign.connection()), 0);
        QVERIFY_THROWS_EXCEPTION(
            db::Error, foreign.connection().execute(QStringLiteral("SELECT * FROM SchemaVersion")));
    }

    // The upgrade texts carry every change of the schema files since the
    // first program: upgraded, a database of the first program has what a
    // fresh install has.
    void upgradedMatchesFresh() {
        FIXTURE_BACKEND(backend);
        TestDatabase fresh(backend, TestDatabase::Storage::Memory, false);
        EmptyDatabase old(backend);
        installVersion1(old.connection());
        Installer::upgrade(old.connection());
        QCOMPARE(Installer::version(old.connection()), Installer::newestVersion());
        const QSet<QString> want = describe(fresh.connection());
        const QSet<QString> got = describe(old.connection());
        QVERIFY(want.size() > 30);
        QVERIFY2(want == got,
                 qPrintable(QStringLiteral("fresh install only:\n%1\nupgraded only:\n%2")
                                .arg(listed(want - got), listed(got - want))));
    }
};

QTEST_GUILESS_MAIN(TstUpgrade)
#include "tst_upgrade.moc"
