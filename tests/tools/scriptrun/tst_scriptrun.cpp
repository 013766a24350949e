#include "db/Connection.h"
#include "db/Error.h"
#include "rights/PasswordHash.h"
#include "tests/fixtures/ServerDatabases.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/tools/common/GridText.h"
#include "tools/common/ResultGrid.h"
#include "tools/scriptrun/FrmExecuteSQLStatement.h"
#include "tools/scriptrun/FrmExecuteScript.h"
#include "tools/scriptrun/PasswordPrompt.h"
#include "tools/scriptrun/ScriptRun.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::ServerDatabases;
using scriptrun::FrmExecuteScript;
using scriptrun::ScriptRun;

// The script runner: how a script is cut, the runs and their results box and
// counts, the database list, the statement window behind its password.
class TstScriptrun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void scriptIsCutAtGoLines_data();
    void scriptIsCutAtGoLines();
    void runCountsEachPiece();
    void failedPieceIsListedAndTheRunGoesOn();
    void beforeConnectEveryPieceFails();
    void databaseListAndSwitch();
    void statementWindowBehindItsPassword();
    void statementWindowRunsAStatement();
};

namespace {

const QString StatementPassword = u"plumeck"_s;

QString countOf(db::Connection& conn, const QString& table) {
    return conn.scalar(u"SELECT COUNT(*) FROM "_s + table).toString();
}

// Two databases of one server and the script window over it.
struct Program {
    ServerDatabases dbs;
    ui::ScriptedMessageBoxes boxes;
    std::unique_ptr<FrmExecuteScript> window;

    explicit Program(db::Backend backend)
        : dbs(backend, {u"first"_s, u"second"_s}) {
        for (const QString& name : {u"first"_s, u"second"_s})
            dbs.open(name)->execute(u"CREATE TABLE Tag (Name VARCHAR(20))"_s);
        window = std::make_unique<FrmExecuteScript>(FrmExecuteScript::Options{
            .backend = backend,
            .dataFolder = dbs.folder(),
            .statementPasswordHash = rights::hashPassword(StatementPassword, 1000)});
        const dbserver::Login login = dbs.login();
        if (backend == db::Backend::Postgres) {
            window->TxtServer->setText(login.server);
            window->TxtUid->setText(login.user);
        }
        window->show();
    }

    void connect() {
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        choose(u"second"_s);
        boxes.clear();
    }
    // The user picks a database of the list.
    void choose(const QString& name) {
        const int at = window->CmbDB->findText(dbs.name(name));
        QVERIFY(at >= 0);
        window->CmbDB->setCurrentIndex(at);
        emit window->CmbDB->activated(at);
    }
    void run(const QString& script) {
        window->Text1->setPlainText(script);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
    }
    std::unique_ptr<db::Connection> open(const QString& name) const { return dbs.open(name); }
};

} // namespace

void TstScriptrun::scriptIsCutAtGoLines_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("each followed by GO") << "A\nGO\nB\nGO\nC\nGO\n"
                                         << QStringList{u"A"_s, u"\nB"_s, u"\nC"_s};
    // The last piece runs too, whether a GO line follows it or not.
    QTest::newRow("no GO after the last") << "A\nGO\nB" << QStringList{u"A"_s, u"\nB"_s};
    QTest::newRow("no GO at all") << "A;\nB;" << QStringList{u"A;\nB;"_s};
    QTest::newRow("go in small letters") << "A\ngo\nB" << QStringList{u"A\ngo\nB"_s};
    QTest::newRow("a GOTO line") << "A\nGOTO x\nB" << QStringList{u"A"_s, u"TO x\nB"_s};
    QTest::newRow("GO on the first line") << "GO\nA\nGO\n" << QStringList{u"GO\nA"_s};
    QTest::newRow("blank pieces") << "\nGO\n  \nGO\nA\nGO\n\n" << QStringList{u"\nA"_s};
    QTest::newRow("empty") << "" << QStringList{};
}

void TstScriptrun::scriptIsCutAtGoLines() {
    QFETCH_GLOBAL(db::Backend, backend);
    if (backend != db::Backend::Sqlite)
        QSKIP("no server: one row is enough");
    QFETCH(QString, script);
    QFETCH(QStringList, pieces);
    QCOMPARE(ScriptRun::pieces(script), pieces);
}

void TstScriptrun::runCountsEachPiece() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.connect();
    p.run(u"INSERT INTO Tag VALUES ('a')\nGO\nINSERT INTO Tag VALUES ('b');\n"
          "INSERT INTO Tag VALUES ('c')\nGO\nCREATE TABLE More (ID INTEGER)"_s);
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().text,
             u"3 statements executed Successfully\n0 statements failed to execute"_s);
    QCOMPARE(p.boxes.last().icon, ui::MsgIcon::None);
    QVERIFY(!p.window->Frame1->isVisible());
    const auto second = p.open(u"second"_s);
    QCOMPARE(countOf(*second, u"Tag"_s), u"3"_s);
    QCOMPARE(countOf(*second, u"More"_s), u"0"_s);
    QCOMPARE(countOf(*p.open(u"first"_s), u"Tag"_s), u"0"_s);
}

void TstScriptrun::failedPieceIsListedAndTheRunGoesOn() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.connect();
    const QString failing =
        u"  INSERT INTO Missing (Name) VALUES ('a rather long value to cut')  "_s;
    p.run(u"INSERT INTO Tag VALUES ('a')\nGO\n"_s + failing +
          u"\nGO\nINSERT INTO Tag VALUES ('b')"_s);
    QString description;
    try {
        p.open(u"second"_s)->executeStatements(failing);
    } catch (const db::Error& e) {
        description = e.text();
    }
    QVERIFY(!description.isEmpty());
    QCOMPARE(p.window->Text2->toPlainText(),
             u"\n"_s + QString(50, u'-') + u"\n"_s + description +
                 u"         (Src:INSERT INTO Missing (Name) VALUES ('a rather long ...)"_s);
    QCOMPARE(p.boxes.last().text,
             u"2 statements executed Successfully\n1 statements failed to execute"_s);
    QVERIFY(p.window->Frame1->isVisible());
    QCOMPARE(countOf(*p.open(u"second"_s), u"Tag"_s), u"2"_s);
    // The cross hides the results; the next run empties them.
    QTest::mouseClick(p.window->Command4, Qt::LeftButton);
    QVERIFY(!p.window->Frame1->isVisible());
    QCOMPARE(p.window->Text2->toPlainText().isEmpty(), false);
    p.run(u"INSERT INTO Tag VALUES ('c')"_s);
    QCOMPARE(p.window->Text2->toPlainText(), QString());
}

void TstScriptrun::beforeConnectEveryPieceFails() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.run(u"INSERT INTO Tag VALUES ('a')\nGO\nINSERT INTO Tag VALUES ('b')\nGO\n"_s);
    QCOMPARE(p.boxes.last().text,
             u"0 statements executed Successfully\n2 statements failed to execute"_s);
    QCOMPARE(p.window->Text2->toPlainText().count(QString(50, u'-')), 2);
}

void TstScriptrun::databaseListAndSwitch() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    QTest::mouseClick(p.window->Command2, Qt::LeftButton);
    QCOMPARE(p.boxes.last().text, u"Connection Established"_s);
    QCOMPARE(p.window->CmbDB->currentIndex(), 0);
    QCOMPARE(p.window->connection().current(), p.window->CmbDB->itemText(0));
    p.choose(u"first"_s);
    p.run(u"INSERT INTO Tag VALUES ('a')"_s);
    QCOMPARE(countOf(*p.open(u"first"_s), u"Tag"_s), u"1"_s);

    // A database that cannot be opened is told; the one current stays.
    p.boxes.clear();
    if (backend == db::Backend::Sqlite) {
        QVERIFY(QFile::remove(p.dbs.folder() + u"/"_s + p.dbs.name(u"second"_s) + u".sqlite"_s));
    } else {
        p.open(u"first"_s)
            ->execute(u"ALTER DATABASE "_s + p.dbs.name(u"second"_s) +
                      u" ALLOW_CONNECTIONS false"_s);
    }
    p.choose(u"second"_s);
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().icon, ui::MsgIcon::Critical);
    QCOMPARE(p.window->connection().current(), p.dbs.name(u"first"_s));
    if (backend == db::Backend::Postgres)
        p.open(u"first"_s)
            ->execute(u"ALTER DATABASE "_s + p.dbs.name(u"second"_s) +
                      u" ALLOW_CONNECTIONS true"_s);
}

void TstScriptrun::statementWindowBehindItsPassword() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Postgres)
        QSKIP("the password does not depend on the server");
    Program p(backend);
    ui::ScriptedModal modal;
    const auto answer = [&](const QString& typed, bool ok) {
        modal.then([typed, ok](QWidget* w) {
            auto* prompt = qobject_cast<scriptrun::PasswordPrompt*>(w);
            QVERIFY(prompt);
            QCOMPARE(prompt->LblPrompt->text(), u"Enter Password"_s);
            QCOMPARE(prompt->TxtPassword->echoMode(), QLineEdit::Password);
            prompt->TxtPassword->setText(typed);
            QTest::mouseClick(ok ? prompt->CmdOK : prompt->CmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(p.window->Command3, Qt::LeftButton);
    };
    answer(u"PLUMECK"_s, true);
    answer(StatementPassword, false);
    QVERIFY(!p.window->statementWindow());
    QVERIFY(p.boxes.shown().isEmpty());
    answer(StatementPassword, true);
    QVERIFY(p.window->statementWindow() && p.window->statementWindow()->isVisible());
    QCOMPARE(p.window->statementWindow()->windowTitle(), u"Execute SQL Statements"_s);
    QCOMPARE(modal.unexpectedCount(), 0);
    // The one window: asked for again, the same one shows.
    auto* first = p.window->statementWindow();
    answer(StatementPassword, true);
    QCOMPARE(p.window->statementWindow(), first);
    // It goes with the script window.
    p.window->close();
    QVERIFY(!first->isVisible());
}

void TstScriptrun::statementWindowRunsAStatement() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.connect();
    ui::ScriptedModal modal;
    modal.then([](QWidget* w) {
        auto* prompt = qobject_cast<scriptrun::PasswordPrompt*>(w);
        prompt->TxtPassword->setText(StatementPassword);
        QTest::mouseClick(prompt->CmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(p.window->Command3, Qt::LeftButton);
    scriptrun::FrmExecuteSQLStatement& statement = *p.window->statementWindow();
    const auto execute = [&](const QString& text) {
        statement.Text1->setPlainText(text);
        QTest::mouseClick(statement.Command1, Qt::LeftButton);
    };
    execute(u"INSERT INTO Tag VALUES ('a'), ('b')"_s);
    QCOMPARE(p.boxes.last().text, u"2 rows affected"_s);
    execute(u"SELECT Name FROM Tag ORDER BY Name"_s);
    QCOMPARE(fixtures::gridRows(*statement.DataGrid1), (QList<QStringList>{{u"a"_s}, {u"b"_s}}));
    // A refused statement is told plainly; the grid keeps its rows.
    p.boxes.clear();
    execute(u"SELECT Name FROM Missing"_s);
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().icon, ui::MsgIcon::None);
    QVERIFY(p.boxes.last().text.contains(u"missing"_s, Qt::CaseInsensitive));
    QCOMPARE(fixtures::gridRows(*statement.DataGrid1).size(), 2);
}

QTEST_MAIN(TstScriptrun)
#include "tst_scriptrun.moc"
