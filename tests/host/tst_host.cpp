#include "components/CreateObject.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "host/FirstStartDialog.h"
#include "host/LoginDialog.h"
#include "host/MenuProgram.h"
#include "host/MenuWindow.h"
#include "host/SignInThrottle.h"
#include "host/Startup.h"
#include "host/UsersWindow.h"
#include "rights/PasswordHash.h"
#include "rights/UserRights.h"
#include "rights/UserStore.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
constexpr int FewIterations = 1000;

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An SQLite file of another program, in SQLite's default journal mode.
void makeForeignDatabase(const QString& path) {
    db::Connection other(path);
    other.execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    other.execute(QStringLiteral("CREATE TABLE Things (Id INTEGER PRIMARY KEY, Name TEXT)"));
    other.execute(QStringLiteral("INSERT INTO Things (Name) VALUES ('kept')"));
}

QString startupRefusal(const QString& description) {
    try {
        host::openDatabase(description);
    } catch (const host::StartupError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QPushButton* buttonNamed(QWidget& parent, const QString& text) {
    for (auto* b : parent.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}
} // namespace

class Openers final : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void BrokenForm() { throw std::runtime_error("no window"); }
    Q_INVOKABLE void InstallmentCustomerForm() {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(200, 150);
        w->show();
        made << w;
    }
    QList<QPointer<QWidget>> made;
};

class TstHost : public QObject {
    Q_OBJECT
private slots:
    void firstStartInstallsOnceWithDemoData_data() { fixtures::addBackendRows(); }
    void firstStartInstallsOnceWithDemoData() {
        QFETCH(db::Backend, backend);
        const QString server = qEnvironmentVariable("TEST_PG");
        if (backend == db::Backend::Postgres && server.isEmpty())
            QSKIP("TEST_PG is not set: no PostgreSQL server to test on");
        QTemporaryDir dir;
        QString file = dir.filePath(QStringLiteral("backoffice.sqlite"));
        std::unique_ptr<db::Connection> admin;
        const QString schema = QStringLiteral("empty_%1").arg(QCoreApplication::applicationPid());
        if (backend == db::Backend::Postgres) {
            admin = std::make_unique<db::Connection>(server);
            admin->execute(QStringLiteral("CREATE SCHEMA %1").arg(schema));
            file = server + QStringLiteral(" schema=") + schema;
        }
        auto dropSchema = qScopeGuard([&] {
            if (admin)
                admin->execute(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
        });
        {
            host::OpenedDatabase opened = host::openDatabase(file);
            QVERIFY(!opened.readOnly);
            db::Connection& conn = *opened.connection;
            QVERIFY(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM VuCurrentStock")).toInt() > 0);
            // The documents never take out more than a branch holds.
            QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM VuCurrentStock WHERE "
                                                "Stock < 0"))
                         .toInt(),
                     0);
            QCOMPARE(conn.scalar(QStringLiteral("SELECT FieldWorker FROM Staff WHERE StaffID = "
                                                "'6210'"))
                         .toInt(),
                     1);
            // Every area has accounts, and every account has product lines.
            QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas a WHERE NOT EXISTS "
                                                "(SELECT 1 FROM InsCustomerHeader h WHERE "
                                                "h.AreaCode = a.AreaCode)"))
                         .toInt(),
                     0);
            QVERIFY(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader")).toInt() >
                    0);
            QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader h WHERE "
                                                "NOT EXISTS (SELECT 1 FROM InsCustomerBody b "
                                                "WHERE b.InsCustomerID = h.InsCustomerID)"))
                         .toInt(),
                     0);
            // Designations are Urdu like the names: the codes of the words.
            QHash<QString, QString> designations;
            for (db::Recordset rs =
                     conn.execute(QStringLiteral("SELECT StaffID, Designation FROM Staff"));
                 !rs.eof(); rs.moveNext())
                designations.insert(rs.text(QStringLiteral("StaffID")),
                                    urdu::toUnicode(rs.text(QStringLiteral("Designation"))));
            QCOMPARE(designations.value(QStringLiteral("S01")), QStringLiteral("ایریا مینیجر"));
            QCOMPARE(designations.value(QStringLiteral("S03")), QStringLiteral("ڈرائیور"));
            QCOMPARE(designations.value(QStringLiteral("S04")), QStringLiteral("مکینک"));
            QCOMPARE(designations.value(QStringLiteral("F01")), QStringLiteral("فرنچائزر"));
            rights::UserStore users(conn, FewIterations);
            QVERIFY(!users.hasUsers());
            users.addUser(QStringLiteral("admin"), QStringLiteral("secret1"), QStringLiteral("0"),
                          true);
        }
        // Only the user may read the file of the logins.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        if (backend == db::Backend::Sqlite)
            QCOMPARE(QFileInfo(file).permissions() & others, QFileDevice::Permissions());

        host::OpenedDatabase again = host::openDatabase(file); // not installed twice
        rights::UserStore users(*again.connection, FewIterations);
        QCOMPARE(users.users().size(), 1);
        QCOMPARE(users.authenticate(QStringLiteral("ADMIN"), QStringLiteral("secret1")), 1);
    }

    // A database that is not empty and not this system's, or cannot be
    // opened, is refused by name and left exactly as it was.
    void startupRefusesWhatItCannotUse_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("another program's database")
            << QByteArray("foreign") << QStringLiteral("holds the tables of another program");
        QTest::newRow("no database at all")
            << QByteArray("text") << QStringLiteral("cannot be opened: it is not a database file");
        QTest::newRow("read-only and empty")
            << QByteArray("empty read-only") << QStringLiteral("is read-only");
    }
    void startupRefusesWhatItCannotUse() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("given.db"));
        if (kind == "foreign")
            makeForeignDatabase(file);
        else if (kind == "text")
            writeFile(file, "Name,Amount\nkept,1\n");
        else
            writeFile(file, QByteArray());
        if (kind == "empty read-only")
            QFile::setPermissions(file, QFileDevice::ReadOwner);
        const QByteArray before = contentsOf(file);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

        const QString message = startupRefusal(file);
        QVERIFY2(message.contains(file) && message.contains(said), qPrintable(message));
        QCOMPARE(contentsOf(file), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);
    }

    void openFailuresSayWhy_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("said");
        QTest::newRow("no such folder")
            << QStringLiteral("/nonexistent-folder/backoffice.sqlite")
            << QStringLiteral("The database file /nonexistent-folder/backoffice.sqlite cannot be "
                              "opened: no such folder");
        QTest::newRow("no server") << QStringLiteral("host=/nonexistent-folder dbname=books")
                                   << QStringLiteral("The PostgreSQL database "
                                                     "host=/nonexistent-folder dbname=books cannot "
                                                     "be opened: no server answers");
    }
    void openFailuresSayWhy() {
        QFETCH(QString, description);
        QFETCH(QString, said);
        const QString message = startupRefusal(description);
        QVERIFY2(message.startsWith(said), qPrintable(message));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent-folder")));
    }

    void foreignServerDatabaseIsRefused() {
        const QString server = qEnvironmentVariable("TEST_PG");
        if (server.isEmpty())
            QSKIP("TEST_PG is not set: no PostgreSQL server to test on");
        const QString schema = QStringLiteral("foreign_%1").arg(QCoreApplication::applicationPid());
        db::Connection admin(server);
        admin.execute(QStringLiteral("CREATE SCHEMA %1").arg(schema));
        admin.execute(QStringLiteral("CREATE TABLE %1.things (id INTEGER)").arg(schema));
        const QString description = server + QStringLiteral(" schema=") + schema;
        const QString message = startupRefusal(description);
        QStringList after;
        {
            db::Connection look(description);
            after = host::tablesOf(look);
        }
        admin.execute(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
        QVERIFY2(message.contains(QLatin1String("holds the tables of another program")),
                 qPrintable(message));
        QCOMPARE(after, QStringList{QStringLiteral("things")});
    }

    void serverTablesWithoutRightsAreRefused() {
        if (!fixtures::TestDatabase::available(db::Backend::Postgres))
            QSKIP("TEST_PG is not set: no PostgreSQL server to test on");
        fixtures::TestDatabase db(db::Backend::Postgres, fixtures::TestDatabase::Storage::Memory,
                                  false);
        db::Connection& conn = db.connection();
        const QString role = QStringLiteral("clerk_%1").arg(QCoreApplication::applicationPid());
        const QString schema = conn.scalar(QStringLiteral("SELECT current_schema()")).toString();
        conn.execute(QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
        conn.execute(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role));
        const int before = int(host::tablesOf(conn).size());
        const QString message = startupRefusal(db.description() + QStringLiteral(" user=") + role);
        conn.execute(QStringLiteral("REVOKE USAGE ON SCHEMA %1 FROM %2").arg(schema, role));
        conn.execute(QStringLiteral("DROP ROLE %1").arg(role));
        QVERIFY2(message.contains(QLatin1String("cannot be read")), qPrintable(message));
        QCOMPARE(int(host::tablesOf(conn).size()), before);
        QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toInt(), 0);
    }

    // The program itself, up to where it would ask for a name and password:
    // each failure is shown and ends it with a non-zero exit code.
    void programReportsStartupFailures_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("foreign database") << QByteArray("foreign") << QStringLiteral("another");
        QTest::newRow("unknown window")
            << QByteArray("open")
            << QStringLiteral("There is no window named NoSuchForm. The names are:");
        QTest::newRow("corrupt registry") << QByteArray("registry") << QStringLiteral("corrupt");
        QTest::newRow("bad option") << QByteArray("option") << QStringLiteral("Unknown option");
    }
    void programReportsStartupFailures() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("given.db"));
        makeForeignDatabase(file);
        const QByteArray before = contentsOf(file);
        const QString registry = dir.filePath(QStringLiteral("components.json"));
        writeFile(registry, "{\"Dealdesk.Forms\": ");
        const QByteArray buildRegistry = qgetenv("BACKOFFICE_REGISTRY");
        if (kind == "registry")
            qputenv("BACKOFFICE_REGISTRY", registry.toLocal8Bit());
        QStringList args = {QStringLiteral("menu"), QStringLiteral("--database"), file};
        if (kind == "open")
            args << QStringLiteral("--open") << QStringLiteral("NoSuchForm");
        if (kind == "option")
            args << QStringLiteral("--nonsense");
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        const int code = host::runMenuProgram(args);
        qputenv("BACKOFFICE_REGISTRY", buildRegistry);
        QCOMPARE(code, 1);
        QCOMPARE(boxes.shown().size(), 1);
        const QString text = boxes.last().text;
        QVERIFY2(text.contains(said), qPrintable(text));
        if (kind == "foreign")
            QVERIFY(text.contains(file));
        if (kind == "open")
            QVERIFY(text.contains(QLatin1String("InstallmentCustomerForm (Installment Customer)")));
        if (kind == "registry")
            QVERIFY(text.contains(registry));
        QCOMPARE(contentsOf(file), before);
    }

    // The program as a user meets it. At the first start the administrator's
    // name and password are asked once, then straight into the menu; a
    // read-only file is signed into and shown for viewing, untouched. The
    // window that --open names shows on the demo data without a complaint.
    void programRunsToTheMenu_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("window");
        QTest::newRow("first start") << false << QStringLiteral("InstallmentCustomerForm")
                                     << QStringLiteral("Installment Customer");
        QTest::newRow("read-only file") << true << QStringLiteral("InstallmentCustomerForm")
                                        << QStringLiteral("Installment Customer");
        // The staff reports library is created, handed its state and listed
        // beside the others.
        QTest::newRow("a staff report")
            << false << QStringLiteral("SaleYearlyReport") << QStringLiteral("Sale Yearly AMStaff");
    }
    void programRunsToTheMenu() {
        QFETCH(bool, readOnly);
        QFETCH(QString, opener);
        QFETCH(QString, window);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("new.sqlite"));
        if (readOnly) {
            host::OpenedDatabase made = host::openDatabase(file);
            rights::UserStore(*made.connection, FewIterations)
                .addUser(QStringLiteral("admin"), QStringLiteral("secret1"), QStringLiteral("0"),
                         true);
            made.connection.reset();
            QFile::setPermissions(file, QFileDevice::ReadOwner);
        }
        const QByteArray before = contentsOf(file);
        QStringList seen;
        bool administration = false;
        QTimer driver;
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << QStringLiteral("box: ") + box->text();
                box->accept();
            } else if (auto* first = qobject_cast<host::FirstStartDialog*>(modal)) {
                seen << QStringLiteral("first start");
                first->findChild<QLineEdit*>(QStringLiteral("TxtUserName"))
                    ->setText(QStringLiteral("admin"));
                first->findChild<QLineEdit*>(QStringLiteral("TxtPassword"))
                    ->setText(QStringLiteral("secret1"));
                first->findChild<QLineEdit*>(QStringLiteral("TxtRepeat"))
                    ->setText(QStringLiteral("secret1"));
                first->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            } else if (auto* login = qobject_cast<host::LoginDialog*>(modal)) {
                seen << QStringLiteral("sign in");
                login->findChild<QLineEdit*>(QStringLiteral("TxtUserName"))
                    ->setText(QStringLiteral("admin"));
                login->findChild<QLineEdit*>(QStringLiteral("TxtPassword"))
                    ->setText(QStringLiteral("secret1"));
                buttonNamed(*login, QStringLiteral("Sign in"))->click();
            } else if (!modal) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (qobject_cast<host::MenuWindow*>(w) && w->isVisible()) {
                        for (QWidget* o : QApplication::topLevelWidgets())
                            if (o->isVisible() && o != w)
                                seen << QStringLiteral("window: ") + o->windowTitle();
                        administration = w->findChild<QPushButton*>(QStringLiteral("BtnUsers"));
                        seen << QStringLiteral("menu");
                        QApplication::quit();
                        return;
                    }
                }
            }
        });
        driver.start(50);
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        const int code = host::runMenuProgram({QStringLiteral("menu"), QStringLiteral("--database"),
                                               file, QStringLiteral("--open"), opener});
        driver.stop();
        // The entry windows outlive the program's connection here: gone now.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            left << w;
        for (const QPointer<QWidget>& w : left)
            delete w.data();
        QCOMPARE(code, 0);
        QCOMPARE(seen,
                 (QStringList{readOnly ? QStringLiteral("sign in") : QStringLiteral("first start"),
                              QStringLiteral("window: ") + window, QStringLiteral("menu")}));
        QCOMPARE(administration, !readOnly);
        if (readOnly) {
            QCOMPARE(boxes.shown().size(), 1);
            QVERIFY2(boxes.last().text.contains(QLatin1String("opened for viewing")),
                     qPrintable(boxes.last().text));
            QCOMPARE(contentsOf(file), before);
        } else {
            QCOMPARE(boxes.shown().size(), 0);
        }
    }

    void readOnlyFileOpensForViewing() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("backoffice.sqlite"));
        {
            host::OpenedDatabase made = host::openDatabase(file);
            rights::UserStore(*made.connection, FewIterations)
                .addUser(QStringLiteral("admin"), QStringLiteral("secret1"), QStringLiteral("0"),
                         true);
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        const QByteArray before = contentsOf(file);
        {
            host::OpenedDatabase opened = host::openDatabase(file);
            QVERIFY(opened.readOnly);
            db::Connection& conn = *opened.connection;
            QVERIFY(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toInt() > 0);
            // Signing in with a weaker hash than the present count leaves it.
            rights::UserStore users(conn, FewIterations * 2);
            QCOMPARE(users.authenticate(QStringLiteral("admin"), QStringLiteral("secret1")), 1);
            try {
                conn.execute(QStringLiteral("DELETE FROM Areas"));
                QFAIL("wrote into a read-only file");
            } catch (const db::Error& e) {
                QVERIFY2(e.text().startsWith(QStringLiteral("The database file %1 is read-only: "
                                                            "nothing can be saved")
                                                 .arg(file)),
                         qPrintable(e.text()));
            }
        }
        QCOMPARE(contentsOf(file), before);
    }

    void throttleWaitsLongerAfterFailures() {
        QList<qint64> waits;
        host::SignInThrottle throttle(
            [&](std::chrono::milliseconds ms) { waits << qint64(ms.count()); });
        for (int i = 0; i < 12; ++i) {
            throttle.beforeAttempt();
            throttle.failed();
        }
        QCOMPARE(waits, (QList<qint64>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
        throttle.succeeded();
        throttle.beforeAttempt();
        QCOMPARE(waits.size(), 7);
    }

    void loginRefusesWithoutHintAndSlowsDown() {
        int tries = 0;
        QList<qint64> waits;
        host::LoginDialog login(
            [&](const QString& name, const QString& password) -> std::optional<int> {
                ++tries;
                if (name == QLatin1String("admin") && password == QLatin1String("secret1"))
                    return 1;
                return std::nullopt;
            },
            [&](std::chrono::milliseconds ms) { waits << qint64(ms.count()); });
        auto* name = login.findChild<QLineEdit*>(QStringLiteral("TxtUserName"));
        auto* password = login.findChild<QLineEdit*>(QStringLiteral("TxtPassword"));
        auto* message = login.findChild<QLabel*>(QStringLiteral("LblMessage"));
        QPushButton* signIn = buttonNamed(login, QStringLiteral("Sign in"));
        QVERIFY(signIn);
        name->setText(QStringLiteral("admin"));
        for (int i = 0; i < 6; ++i) {
            password->setText(QStringLiteral("wrong"));
            signIn->click();
        }
        QCOMPARE(tries, 6);
        QCOMPARE(waits, QList<qint64>{1000}); // the sixth attempt waited
        QVERIFY(!login.userNo());
        QVERIFY(!message->text().isEmpty());
        QVERIFY(password->text().isEmpty()); // never left in the box
        password->setText(QStringLiteral("secret1"));
        signIn->click();
        QCOMPARE(waits, (QList<qint64>{1000, 2000}));
        QCOMPARE(login.userNo(), 1);
    }

    void menuShowsWindowTextsAndPlacesWindows() {
        auto forms = components::createObject(QStringLiteral("Dealdesk.Forms"));
        QVERIFY(forms->property("availableOpeners")
                    .toStringList()
                    .contains(QStringLiteral("InstallmentCustomerForm")));
        Openers openers;
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        host::MenuWindow menu(
            {{QStringLiteral("Dealdesk"),
              &openers,
              {QStringLiteral("InstallmentCustomerForm"), QStringLiteral("BrokenForm")}}});
        auto* button = menu.findChild<QPushButton*>(QStringLiteral("InstallmentCustomerForm"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Installment Customer"));

        QVERIFY(!menu.open(QStringLiteral("NoSuchMember")));
        QVERIFY(menu.open(QStringLiteral("BrokenForm"))); // reports why, the menu goes on
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("no window"));

        button->click();
        button->click();
        QCOMPARE(openers.made.size(), 2);
        QCOMPARE(openers.made[1]->pos() - openers.made[0]->pos(),
                 QPoint(host::MenuWindow::Step, host::MenuWindow::Step));
        for (auto& w : openers.made)
            delete w.data();
    }

    // Past the screen's edge the steps start again at the top left; no
    // window ever stands exactly over another, and each stays on the screen.
    void menuStepsStartAgainAtTheTopLeft() {
        Openers openers;
        host::MenuWindow menu(
            {{QStringLiteral("Dealdesk"), &openers, {QStringLiteral("InstallmentCustomerForm")}}});
        const QRect area = QApplication::primaryScreen()->availableGeometry();
        const int diagonal = std::min(area.width(), area.height()) / host::MenuWindow::Step;
        for (int i = 0; i < diagonal + 3; ++i)
            QVERIFY(menu.open(QStringLiteral("InstallmentCustomerForm")));
        QList<QPoint> places;
        int startedAgain = 0;
        for (qsizetype i = 0; i < openers.made.size(); ++i) {
            const QWidget* w = openers.made[i];
            QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QString::number(i)));
            QVERIFY2(!places.contains(w->pos()), qPrintable(QString::number(i)));
            places << w->pos();
            const QPoint step(host::MenuWindow::Step, host::MenuWindow::Step);
            if (i > 0 && w->pos() != places[i - 1] + step) {
                // Starts again at the top left, or a step right of the
                // places along the top already taken.
                QPoint expected = area.topLeft();
                while (places.indexOf(expected) >= 0 && places.indexOf(expected) < i)
                    expected += QPoint(host::MenuWindow::Step, 0);
                QCOMPARE(w->pos(), expected);
                ++startedAgain;
            }
        }
        QVERIFY(startedAgain > 0);
        for (auto& w : openers.made)
            delete w.data();
    }

    void administratorGivesOneRight_data() { fixtures::addBackendRows(); }
    void administratorGivesOneRight() {
        QFETCH(db::Backend, backend);
        if (!fixtures::TestDatabase::available(backend))
            QSKIP("TEST_PG is not set: no PostgreSQL server to test on");
        fixtures::TestDatabase db(backend);
        rights::UserStore users(db.connection(), FewIterations);
        const int admin = users.addUser(QStringLiteral("admin"), QStringLiteral("secret1"),
                                        QStringLiteral("0"), true);
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        host::UsersWindow window(users, admin);
        window.findChild<QLineEdit*>(QStringLiteral("TxtUserName"))
            ->setText(QStringLiteral("clerk"));
        window.findChild<QLineEdit*>(QStringLiteral("TxtPassword"))
            ->setText(QStringLiteral("pass123"));
        window.findChild<QLineEdit*>(QStringLiteral("TxtBranchCode"))->setText(QStringLiteral("2"));
        window.findChild<QPushButton*>(QStringLiteral("BtnAdd"))->click();
        QCOMPARE(boxes.shown().size(), 0);
        auto* list = window.findChild<QListWidget*>(QStringLiteral("LstUsers"));
        QCOMPARE(list->count(), 2);
        const int clerk = list->currentItem()->data(Qt::UserRole).toInt(); // the one added

        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("GridRights"));
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, host::UsersWindow::CaptionColumn)->data(Qt::UserRole) ==
                QStringLiteral("MniConvertArea"))
                grid->item(row, host::UsersWindow::ModifyColumn)->setCheckState(Qt::Checked);
        window.findChild<QPushButton*>(QStringLiteral("BtnSaveRights"))->click();

        const std::optional<int> signedIn =
            users.authenticate(QStringLiteral("clerk"), QStringLiteral("pass123"));
        QCOMPARE(signedIn, clerk);
        rights::UserRights session(db.connection(), *signedIn);
        QVERIFY(session.HasMenuRight(QStringLiteral("MniConvertArea"), 1));
        QVERIFY(!session.HasMenuRight(QStringLiteral("MniConvertArea"), 0, 1));
        QVERIFY(!session.HasMenuRight(QStringLiteral("MniInstallmentCustomer"), 1));
        QCOMPARE(session.UserBranchCode(), QStringLiteral("2"));

        // The signed-in administrator cannot remove their own login.
        list->setCurrentRow(0);
        window.findChild<QPushButton*>(QStringLiteral("BtnRemove"))->click();
        QCOMPARE(users.users().size(), 2);
        QVERIFY(boxes.last().text.contains(QLatin1String("signed in")));
    }
};

QTEST_MAIN(TstHost)
#include "tst_host.moc"
