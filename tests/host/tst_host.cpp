#include "components/CreateObject.h"
#include "db/Connection.h"
#include "host/FirstStartDialog.h"
#include "host/LoginDialog.h"
#include "host/MenuWindow.h"
#include "host/Startup.h"
#include "rights/UserRights.h"
#include "rights/UserStore.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class Failing final : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void BrokenForm() { throw std::runtime_error("no window"); }
};

class TstHost : public QObject {
    Q_OBJECT
private slots:
    void firstStartInstallsOnceWithDemoData() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("backoffice.sqlite"));
        {
            auto conn = host::openDatabase(file);
            QVERIFY(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM Areas")).toInt() > 0);
            QVERIFY(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM VuCurrentStock")).toInt() >
                    0);
            rights::UserStore users(*conn);
            QVERIFY(!users.hasUsers());
            users.addUser(QStringLiteral("admin"), QStringLiteral("secret1"), QStringLiteral("0"),
                          true);
        }
        auto again = host::openDatabase(file); // not installed twice
        rights::UserStore users(*again);
        QVERIFY(users.hasUsers());
        QCOMPARE(users.authenticate(QStringLiteral("ADMIN"), QStringLiteral("secret1")), 1);
        QVERIFY(!users.authenticate(QStringLiteral("admin"), QStringLiteral("secret2")));
        QVERIFY(!users.authenticate(QStringLiteral("nobody"), QStringLiteral("secret1")));
        const QString stored =
            again->scalar(QStringLiteral("SELECT PasswordHash FROM Logins")).toString();
        QVERIFY(!stored.contains(QLatin1String("secret1")));
        rights::UserRights admin(*again, 1);
        QVERIFY(admin.HasAllRights());
        QCOMPARE(admin.UserBranchCode(), QStringLiteral("0"));
    }

    void menuRights() {
        QTemporaryDir dir;
        auto conn = host::openDatabase(dir.filePath(QStringLiteral("db.sqlite")));
        rights::UserStore users(*conn);
        const int clerk = users.addUser(QStringLiteral("clerk"), QStringLiteral("pass123"),
                                        QStringLiteral("1"), false);
        users.setMenuRight(clerk, QStringLiteral("MniGatePass"), true, false);
        rights::UserRights r(*conn, clerk);
        QVERIFY(r.HasMenuRight(QStringLiteral("MniGatePass"), 1));
        QVERIFY(!r.HasMenuRight(QStringLiteral("MniGatePass"), 0, 1));
        QVERIFY(!r.HasMenuRight(QStringLiteral("MniSalary"), 1));
        QVERIFY(!r.HasAllRights());
        QCOMPARE(r.UserBranchCode(), QStringLiteral("1"));
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Yes);
        r.AskPostedChange();
        QVERIFY(r.PostedChangeAllowed());
    }

    void loginRefusesWithoutHint() {
        int tries = 0;
        host::LoginDialog login(
            [&](const QString& name, const QString& password) -> std::optional<int> {
                ++tries;
                if (name == QLatin1String("admin") && password == QLatin1String("secret1"))
                    return 1;
                return std::nullopt;
            });
        auto* name = login.findChild<QLineEdit*>(QStringLiteral("TxtUserName"));
        auto* password = login.findChild<QLineEdit*>(QStringLiteral("TxtPassword"));
        auto* message = login.findChild<QLabel*>(QStringLiteral("LblMessage"));
        QPushButton* signIn = nullptr;
        for (auto* b : login.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Sign in"))
                signIn = b;
        QVERIFY(signIn);
        name->setText(QStringLiteral("admin"));
        password->setText(QStringLiteral("wrong"));
        signIn->click();
        QCOMPARE(tries, 1);
        QVERIFY(!login.userNo());
        QVERIFY(!message->text().isEmpty());
        QVERIFY(password->text().isEmpty()); // never left in the box
        password->setText(QStringLiteral("secret1"));
        signIn->click();
        QCOMPARE(login.userNo(), 1);
    }

    void entryClassByNameAndMenu() {
        auto forms = components::createObject(QStringLiteral("Dealdesk.Forms"));
        QVERIFY(forms->property("availableOpeners").isValid());
        Failing failing;
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        host::MenuWindow menu(
            {{QStringLiteral("Entry"), &failing, {QStringLiteral("BrokenForm")}}});
        QVERIFY(!menu.open(QStringLiteral("NoSuchMember")));
        QVERIFY(menu.open(QStringLiteral("BrokenForm"))); // reports why, the menu goes on
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("no window"));
    }
};

QTEST_MAIN(TstHost)
#include "tst_host.moc"
