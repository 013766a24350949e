#include "db/Connection.h"
#include "dbserver/DatabaseServer.h"
#include "tests/fixtures/ServerDatabases.h"
#include "tests/fixtures/TestDatabase.h"
#include "tools/attach/Form1.h"
#include "tools/common/FileChooser.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::ServerDatabases;

// Attaching database files to a server under a name and detaching them: on
// SQLite into and out of the data folder's catalogue, on PostgreSQL refused.
class TstAttach : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void connectFillsTheDefaults();
    void chosenFileIsTheDataFile_data();
    void chosenFileIsTheDataFile();
    void attachesAndDetachesAFile();
    void refusals_data();
    void refusals();
    void postgresKeepsItsOwnFiles();
};

namespace {

struct Bench {
    ServerDatabases dbs;
    QTemporaryDir elsewhere; // where the user keeps a database file
    ui::ScriptedMessageBoxes boxes;
    tools::ScriptedFileChooser chooser;
    std::unique_ptr<attach::Form1> window;

    explicit Bench(db::Backend backend)
        : dbs(backend, {u"resident"_s}) {
        window = std::make_unique<attach::Form1>(attach::Form1::Options{
            .backend = backend, .dataFolder = dbs.folder(), .programFolder = u"/opt/shop"_s});
        const dbserver::Login login = dbs.login();
        if (backend == db::Backend::Postgres) {
            window->TxtServer->setText(login.server);
            window->TxtUid->setText(login.user);
        }
        window->show();
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A SQLite database file outside the data folder, with one row.
    QString databaseFile(const QString& name) const {
        const QString path = QDir(elsewhere.path()).filePath(name);
        db::Connection conn(path);
        conn.execute(u"CREATE TABLE Tag (Name VARCHAR(20))"_s);
        conn.execute(u"INSERT INTO Tag VALUES ('kept')"_s);
        return path;
    }
    QStringList catalogue() const {
        dbserver::DatabaseServer server(dbs.folder());
        server.connect(dbs.login());
        return server.databases();
    }
};

} // namespace

void TstAttach::connectFillsTheDefaults() {
    FIXTURE_BACKEND(backend);
    Bench b(backend);
    QCOMPARE(b.window->windowTitle(), u"Attach Database"_s);
    QCOMPARE(b.window->TxtUid->text(),
             backend == db::Backend::Sqlite ? u"sa"_s : b.dbs.login().user);
    for (QLineEdit* box : {b.window->TxtMDFFile, b.window->TxtLDFFile, b.window->TxtAttach})
        box->setText(u"typed"_s);
    // A second Connect on the open connection connects afresh.
    for (int press = 0; press < 2; ++press) {
        b.click(b.window->Command2);
        QCOMPARE(b.boxes.last().text, u"Connection Established"_s);
        QCOMPARE(b.window->TxtMDFFile->text(), u"/opt/shop/DataBase/Orchardv1_Data.MDF"_s);
        QCOMPARE(b.window->TxtLDFFile->text(), u"/opt/shop/DataBase/Orchardv1_Log.LDF"_s);
        QCOMPARE(b.window->TxtAttach->text(), u"Orchardv1"_s);
    }
    QCOMPARE(b.boxes.shown().size(), 2);
    QVERIFY(b.window->CN().isConnected());
}

void TstAttach::chosenFileIsTheDataFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("log");
    QTest::newRow("named by the rule") << "/srv/data/Shop_Data.mdf"
                                       << "/srv/data/Shop_Data.mdf"
                                       << "/srv/data/Shop_Log.LDF";
    QTest::newRow("in capitals") << "/srv/data/Shop_DATA.MDF"
                                 << "/srv/data/Shop_DATA.MDF"
                                 << "/srv/data/Shop_Log.LDF";
    // Another name gives no log file's name; the chosen file is still the data file.
    QTest::newRow("another name") << "/srv/data/Shop.mdf"
                                  << "/srv/data/Shop.mdf"
                                  << "";
    QTest::newRow("a short name") << "/a.mdf"
                                  << "/a.mdf"
                                  << "";
    QTest::newRow("cancel") << ""
                            << "old data"
                            << "old log";
}

void TstAttach::chosenFileIsTheDataFile() {
    QFETCH_GLOBAL(db::Backend, backend);
    if (backend != db::Backend::Sqlite)
        QSKIP("no server: one row is enough");
    QFETCH(QString, chosen);
    QFETCH(QString, data);
    QFETCH(QString, log);
    Bench b(backend);
    b.window->TxtMDFFile->setText(u"old data"_s);
    b.window->TxtLDFFile->setText(u"old log"_s);
    b.window->TxtAttach->setText(u"name"_s);
    b.chooser.answer(chosen);
    b.click(b.window->BtnMDF);
    QCOMPARE(b.chooser.requests().first().title, u"Enter Path To Open"_s);
    QCOMPARE(b.chooser.requests().first().folder, u"/opt/shop"_s);
    QCOMPARE(b.window->TxtMDFFile->text(), data);
    QCOMPARE(b.window->TxtLDFFile->text(), log);
    QCOMPARE(b.window->TxtAttach->text(), u"name"_s);
    QVERIFY(b.boxes.shown().isEmpty());
}

void TstAttach::attachesAndDetachesAFile() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Postgres)
        QSKIP("a PostgreSQL server keeps its own files");
    Bench b(backend);
    const QString file = b.databaseFile(u"Shop_Data.mdf"_s);
    b.click(b.window->Command2);
    b.chooser.answer(file);
    b.click(b.window->BtnMDF);
    b.window->TxtAttach->setText(u"Shop"_s);
    b.boxes.clear();
    b.click(b.window->BtnAttach);
    QCOMPARE(b.boxes.last().text, u"The File Attached Successfully"_s);
    QCOMPARE(b.boxes.last().title, u"OK"_s);
    QCOMPARE(b.boxes.last().icon, ui::MsgIcon::Information);
    QVERIFY(b.catalogue().contains(u"Shop"_s));

    // Open through the server, the database is the file: held, it stays.
    {
        dbserver::DatabaseServer server(b.dbs.folder());
        server.connect(b.dbs.login());
        server.use(u"Shop"_s);
        QCOMPARE(server.connection().scalar(u"SELECT Name FROM Tag"_s).toString(), u"kept"_s);
        server.connection().execute(u"INSERT INTO Tag VALUES ('written')"_s);
        b.boxes.clear();
        b.click(b.window->BtnDetach);
        QCOMPARE(b.boxes.last().title, u"Error occured"_s);
        QVERIFY2(b.boxes.last().text.contains(u"in use"_s), qPrintable(b.boxes.last().text));
        QVERIFY(b.catalogue().contains(u"Shop"_s));
    }
    b.boxes.clear();
    b.click(b.window->BtnDetach);
    QCOMPARE(b.boxes.last().text, u"The File Detached Successfully"_s);
    QVERIFY(!b.catalogue().contains(u"Shop"_s));
    // The file stays, with all that was written through the server.
    db::Connection kept(file);
    QCOMPARE(kept.scalar(u"SELECT COUNT(*) FROM Tag"_s).toInt(), 2);
}

void TstAttach::refusals_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("a path for a name") << "attach"
                                       << "../Shop"
                                       << "Shop_Data.mdf"
                                       << "not a database name";
    QTest::newRow("no name") << "attach"
                             << ""
                             << "Shop_Data.mdf"
                             << "not a database name";
    QTest::newRow("no such file") << "attach"
                                  << "Shop"
                                  << "missing.mdf"
                                  << "no data file";
    QTest::newRow("not a database") << "attach"
                                    << "Shop"
                                    << "notes.txt"
                                    << "cannot be opened";
    QTest::newRow("a name taken") << "attach"
                                  << "resident"
                                  << "Shop_Data.mdf"
                                  << "already";
    QTest::newRow("no such database") << "detach"
                                      << "Shop"
                                      << ""
                                      << "no database";
    QTest::newRow("a file of the folder itself") << "detach"
                                                 << "resident"
                                                 << ""
                                                 << "itself";
}

void TstAttach::refusals() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Postgres)
        QSKIP("a PostgreSQL server keeps its own files");
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, told);
    Bench b(backend);
    b.databaseFile(u"Shop_Data.mdf"_s);
    QFile notes(QDir(b.elsewhere.path()).filePath(u"notes.txt"_s));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("no database") > 0);
    notes.close();
    const QStringList before = b.catalogue();
    b.click(b.window->Command2);
    b.window->TxtAttach->setText(name);
    b.window->TxtMDFFile->setText(QDir(b.elsewhere.path()).filePath(file));
    b.boxes.clear();
    b.click(button == u"attach"_s ? b.window->BtnAttach : b.window->BtnDetach);
    QCOMPARE(b.boxes.shown().size(), 1);
    QCOMPARE(b.boxes.last().title, u"Error occured"_s);
    QVERIFY2(b.boxes.last().text.contains(told), qPrintable(b.boxes.last().text));
    QCOMPARE(b.catalogue(), before);
    QVERIFY(QFile::exists(QDir(b.dbs.folder()).filePath(u"resident.sqlite"_s)));
}

void TstAttach::postgresKeepsItsOwnFiles() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Sqlite)
        QSKIP("SQLite attaches files");
    Bench b(backend);
    b.click(b.window->Command2);
    for (QPushButton* button : {b.window->BtnAttach, b.window->BtnDetach}) {
        b.boxes.clear();
        b.click(button);
        QCOMPARE(b.boxes.shown().size(), 1);
        QCOMPARE(b.boxes.last().title, u"Error occured"_s);
        QVERIFY2(b.boxes.last().text.contains(u"PostgreSQL"_s) &&
                     b.boxes.last().text.contains(u"not offered"_s),
                 qPrintable(b.boxes.last().text));
    }
    QVERIFY(b.catalogue().contains(b.dbs.name(u"resident"_s)));
}

QTEST_MAIN(TstAttach)
#include "tst_attach.moc"
