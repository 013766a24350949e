#include "db/Connection.h"
#include "rights/PasswordHash.h"
#include "tests/fixtures/ServerDatabases.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/tools/common/GridText.h"
#include "tools/common/ResultGrid.h"
#include "tools/peekpad/GetConnected.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::ServerDatabases;
using peekpad::FrmPeekpad;

// The query window as a user meets it: started on the database Config.ini
// names, the query password, the rows of what was typed, on both backends.
class TstPeekpad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void runsWhatIsTyped_data();
    void runsWhatIsTyped();
    void updateTellsTheRowsAffected();
    void wrongPasswordRunsNothing_data();
    void wrongPasswordRunsNothing();
    void blankQueryDoesNothing();
    void failedQueryKeepsTheGrid();
    void clearKeepsThePassword();
    void failedStart_data();
    void failedStart();
    void refusedLoginLogsInAsTheUser_data();
    void refusedLoginLogsInAsTheUser();
};

namespace {

const QString QueryPassword = QStringLiteral("tamborinex");

QString countOf(db::Connection& conn, const QString& name) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Name = ?"), {name})
        .toString();
}

// A database "shop" with two items, Config.ini naming it, and the program
// started on it.
struct Program {
    ServerDatabases dbs;
    QTemporaryDir folder;
    ui::ScriptedMessageBoxes boxes;
    std::unique_ptr<FrmPeekpad> window;

    explicit Program(db::Backend backend, const QByteArray& config = {})
        : dbs(backend, {QStringLiteral("shop")}) {
        const auto conn = dbs.open(QStringLiteral("shop"));
        conn->execute(QStringLiteral("CREATE TABLE Items (ID INTEGER, Name VARCHAR(20))"));
        conn->execute(QStringLiteral("INSERT INTO Items (ID, Name) VALUES (1, 'pen'), (2, 'ink')"));
        QFile file(folder.filePath(QStringLiteral("Config.ini")));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("no Config.ini");
        file.write(config.isNull() ? dbs.name(QStringLiteral("shop")).toUtf8() + ",old\n" : config);
    }

    std::unique_ptr<FrmPeekpad> start(const dbserver::Login& login) {
        tools::ServerSettings server;
        server.backend = dbs.backend();
        server.dataFolder = dbs.folder();
        server.login = login;
        return peekpad::Main({.folder = folder.path(),
                              .server = server,
                              .queryPasswordHash = rights::hashPassword(QueryPassword, 1000)});
    }
    void start() { window = start(dbs.login()); }

    void query(const QString& text, const QString& password = QueryPassword) {
        window->TxtQuery->setPlainText(text);
        window->txtPassword->setText(password);
        QTest::mouseClick(window->BtnExecuteQuery, Qt::LeftButton);
    }
    std::unique_ptr<db::Connection> shop() const { return dbs.open(QStringLiteral("shop")); }
};

QStringList lower(QStringList texts) {
    for (QString& t : texts)
        t = t.toLower();
    return texts;
}

} // namespace

void TstPeekpad::runsWhatIsTyped_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("byF5");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("a select") << "SELECT ID, Name FROM Items ORDER BY ID" << false
                              << QStringList{u"id"_s, u"name"_s}
                              << QList<QStringList>{{u"1"_s, u"pen"_s}, {u"2"_s, u"ink"_s}};
    // A join names its key columns alike: each shows its own values.
    QTest::newRow("two columns of one name")
        << "SELECT a.Name, b.Name FROM Items a JOIN Items b ON b.ID = a.ID + 1" << true
        << QStringList{u"name"_s, u"name"_s} << QList<QStringList>{{u"pen"_s, u"ink"_s}};
    // Each statement takes effect; the last one's rows are shown.
    QTest::newRow("several statements")
        << "UPDATE Items SET Name = 'nib' WHERE ID = 1;\nSELECT Name FROM Items WHERE ID = 1;"
        << true << QStringList{u"name"_s} << QList<QStringList>{{u"nib"_s}};
}

void TstPeekpad::runsWhatIsTyped() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, query);
    QFETCH(bool, byF5);
    QFETCH(QStringList, captions);
    QFETCH(QList<QStringList>, rows);
    Program p(backend);
    p.start();
    QVERIFY(p.window && p.window->isVisible());
    QCOMPARE(p.window->windowTitle(), QStringLiteral("Show Query"));
    QVERIFY(p.boxes.shown().isEmpty());
    p.window->TxtQuery->setPlainText(query);
    p.window->txtPassword->setText(QueryPassword);
    if (byF5) {
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        p.window->TxtQuery->setFocus();
        QTest::keyClick(p.window->TxtQuery, Qt::Key_F5);
    } else {
        QTest::mouseClick(p.window->BtnExecuteQuery, Qt::LeftButton);
    }
    QVERIFY2(p.boxes.shown().isEmpty(), qPrintable(p.boxes.last().text));
    QCOMPARE(lower(fixtures::gridCaptions(*p.window->Grid)), captions);
    QCOMPARE(fixtures::gridRows(*p.window->Grid), rows);
}

void TstPeekpad::updateTellsTheRowsAffected() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.start();
    p.query(QStringLiteral("SELECT Name FROM Items"));
    p.query(QStringLiteral("UPDATE Items SET Name = 'cap'"));
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().text, QStringLiteral("2 rows affected"));
    QCOMPARE(countOf(*p.shop(), QStringLiteral("cap")), QStringLiteral("2"));
    // What the grid showed stays: the update has no rows to show.
    QCOMPARE(fixtures::gridRows(*p.window->Grid).size(), 2);
    // A statement that changes no row says so, whatever ran before it.
    p.query(QStringLiteral("CREATE TABLE Other (ID INTEGER)"));
    QCOMPARE(p.boxes.last().text, QStringLiteral("0 rows affected"));
}

void TstPeekpad::wrongPasswordRunsNothing_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("other letter case") << "TAMBORINEX";
    QTest::newRow("none") << "";
    QTest::newRow("the hash itself") << rights::hashPassword(QueryPassword, 1000);
}

void TstPeekpad::wrongPasswordRunsNothing() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, password);
    Program p(backend);
    p.start();
    p.query(QStringLiteral("UPDATE Items SET Name = 'cap'"), password);
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().text, QStringLiteral("Incorrect Password."));
    QCOMPARE(p.boxes.last().title, QStringLiteral("Alert"));
    QCOMPARE(p.boxes.last().icon, ui::MsgIcon::Exclamation);
    QCOMPARE(countOf(*p.shop(), QStringLiteral("cap")), QStringLiteral("0"));
}

void TstPeekpad::blankQueryDoesNothing() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.start();
    p.query(QStringLiteral("  \n\t "), QStringLiteral("wrong"));
    p.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
    QTest::keyClick(p.window->txtPassword, Qt::Key_F5);
    QVERIFY(p.boxes.shown().isEmpty());
}

void TstPeekpad::failedQueryKeepsTheGrid() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.start();
    p.query(QStringLiteral("SELECT Name FROM Items"));
    p.query(QStringLiteral("SELECT Name FROM Missing"));
    QCOMPARE(p.boxes.last().title, QStringLiteral("Error occured"));
    QVERIFY2(p.boxes.last().text.contains(QLatin1String("missing"), Qt::CaseInsensitive),
             qPrintable(p.boxes.last().text));
    QCOMPARE(fixtures::gridRows(*p.window->Grid).size(), 2);
}

void TstPeekpad::clearKeepsThePassword() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.start();
    p.query(QStringLiteral("SELECT Name FROM Items"));
    QTest::mouseClick(p.window->BtnClear, Qt::LeftButton);
    QCOMPARE(p.window->TxtQuery->toPlainText(), QString());
    QCOMPARE(p.window->Grid->model()->columnCount(), 0);
    QCOMPARE(p.window->txtPassword->text(), QueryPassword);
    p.window->TxtQuery->setPlainText(QStringLiteral("SELECT ID FROM Items"));
    QTest::mouseClick(p.window->BtnExecuteQuery, Qt::LeftButton);
    QVERIFY(p.boxes.shown().isEmpty());
    QCOMPARE(fixtures::gridRows(*p.window->Grid).size(), 2);
}

void TstPeekpad::failedStart_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("windowOpens");
    QTest::newRow("empty Config.ini") << QByteArray("") << false;
    // The window opens all the same, without a working connection.
    QTest::newRow("no such database") << QByteArray("nowhere\n") << true;
    QTest::newRow("a path for a name") << QByteArray("../shop\n") << true;
}

void TstPeekpad::failedStart() {
    FIXTURE_BACKEND(backend);
    QFETCH(QByteArray, config);
    QFETCH(bool, windowOpens);
    Program p(backend, config);
    p.start();
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().title, QStringLiteral("Error occured"));
    QCOMPARE(bool(p.window), windowOpens);
    if (!windowOpens)
        return;
    p.query(QStringLiteral("SELECT Name FROM Items"));
    QCOMPARE(p.boxes.shown().size(), 2);
    QCOMPARE(p.boxes.last().title, QStringLiteral("Error occured"));
}

void TstPeekpad::refusedLoginLogsInAsTheUser_data() {
    QTest::addColumn<bool>("ownAccountKnown");
    QTest::newRow("the user's account is let in") << true;
    // Refused twice: the program ends after the box.
    QTest::newRow("refused too") << false;
}

// A login the server refuses is tried again as the user running the program
// (the operating-system account): the window opens connected, without a word.
void TstPeekpad::refusedLoginLogsInAsTheUser() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, ownAccountKnown);
    if (backend == db::Backend::Sqlite)
        QSKIP("SQLite takes no login");
    Program p(backend);
    dbserver::Login refused = p.dbs.login();
    const QByteArray ownUser = ownAccountKnown ? refused.user.toUtf8() : "nor_this_one";
    refused.user = QStringLiteral("no_such_login");
    refused.password = QStringLiteral("secret");
    // The account the client library logs in as when it is given no user.
    const QByteArray before = qgetenv("PGUSER");
    qputenv("PGUSER", ownUser);
    p.window = p.start(refused);
    if (before.isEmpty())
        qunsetenv("PGUSER");
    else
        qputenv("PGUSER", before);
    if (!ownAccountKnown) {
        QVERIFY(!p.window);
        QCOMPARE(p.boxes.shown().size(), 1);
        QCOMPARE(p.boxes.last().title, QStringLiteral("Error occured"));
        return;
    }
    QVERIFY(p.window);
    QVERIFY2(p.boxes.shown().isEmpty(), qPrintable(p.boxes.last().text));
    p.query(QStringLiteral("SELECT Name FROM Items"));
    QCOMPARE(fixtures::gridRows(*p.window->Grid).size(), 2);
}

QTEST_MAIN(TstPeekpad)
#include "tst_peekpad.moc"
