#include "db/Connection.h"
#include "rights/PasswordHash.h"
#include "rights/UserRights.h"
#include "rights/UserStore.h"
#include "tests/fixtures/TestDatabase.h"

#include <QtTest>

namespace {
// Far below the real count: these tests are about the stored count, not
// the cost.
constexpr int OldCount = 1000;
constexpr int NewCount = 2000;

QString storedHash(db::Connection& conn, int userNo) {
    return conn.scalar(QStringLiteral("SELECT PasswordHash FROM Logins WHERE UserNo = ?"), {userNo})
        .toString();
}
} // namespace

class TstRights : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void passwordsAreSaltedHashes() {
        const QString a = rights::hashPassword(QStringLiteral("secret1"), OldCount);
        const QString b = rights::hashPassword(QStringLiteral("secret1"), OldCount);
        QVERIFY(a != b); // a salt of its own each time
        QVERIFY(!a.contains(QLatin1String("secret1")));
        QVERIFY(rights::verifyPassword(QStringLiteral("secret1"), a));
        QVERIFY(!rights::verifyPassword(QStringLiteral("secret2"), a));
        QVERIFY(!rights::verifyPassword(QStringLiteral("secret1"), QStringLiteral("secret1")));
        QVERIFY(!rights::verifyPassword(QString(), QString()));
        QCOMPARE(rights::iterationsOf(a), OldCount);
        QCOMPARE(rights::iterationsOf(rights::hashPassword(QStringLiteral("x"))), 600000);
    }

    // Hashes as stored before: each must go on verifying, whatever derives
    // them now (the Urdu password shows the text is hashed as UTF-8).
    void storedHashesVerify_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("present count")
            << QStringLiteral("pass123")
            << QStringLiteral("pbkdf2-sha256$600000$c2FsdCBvZiAxNiBieXRlcw==$"
                              "5g7iFN1rE5po3sSMD2rapK2JjJ37n7Oz9IY2thJpxGY=");
        QTest::newRow("urdu") << QStringLiteral("\u0648\u0635\u0648\u0644\u06cc 9")
                              << QStringLiteral("pbkdf2-sha256$600000$c2FsdCBvZiAxNiBieXRlcw==$"
                                                "KfTcCl5zgOhcPd065r9zMS7SbSPA7lkA7WOUdS3Cy9E=");
        QTest::newRow("older count")
            << QStringLiteral("secret1")
            << QStringLiteral("pbkdf2-sha256$1000$c2FsdCBvZiAxNiBieXRlcw==$"
                              "HrR41GxznbVkh0rADk7kIIdta5/0mc5AMZaSBl695eg=");
    }
    void storedHashesVerify() {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QVERIFY(rights::verifyPassword(password, stored));
        QVERIFY(!rights::verifyPassword(password + u'x', stored));
    }

    void olderCountVerifiesAndIsUpgradedAtSignIn() {
        FIXTURE_BACKEND(backend);
        fixtures::TestDatabase db(backend);
        const int clerk = rights::UserStore(db.connection(), OldCount)
                              .addUser(QStringLiteral("clerk"), QStringLiteral("pass123"),
                                       QStringLiteral("1"), false);
        QCOMPARE(rights::iterationsOf(storedHash(db.connection(), clerk)), OldCount);

        rights::UserStore users(db.connection(), NewCount);
        QVERIFY(!users.authenticate(QStringLiteral("clerk"), QStringLiteral("wrong12")));
        QCOMPARE(rights::iterationsOf(storedHash(db.connection(), clerk)), OldCount);
        QCOMPARE(users.authenticate(QStringLiteral("clerk"), QStringLiteral("pass123")), clerk);
        const QString upgraded = storedHash(db.connection(), clerk);
        QCOMPARE(rights::iterationsOf(upgraded), NewCount);
        QCOMPARE(users.authenticate(QStringLiteral("clerk"), QStringLiteral("pass123")), clerk);
        QCOMPARE(storedHash(db.connection(), clerk), upgraded); // not hashed again
        QVERIFY(!users.authenticate(QStringLiteral("nobody"), QStringLiteral("pass123")));
    }

    void secondUserHoldsOnlyTheRightGiven() {
        FIXTURE_BACKEND(backend);
        fixtures::TestDatabase db(backend);
        rights::UserStore users(db.connection(), OldCount);
        const int admin = users.addUser(QStringLiteral("admin"), QStringLiteral("secret1"),
                                        QStringLiteral("0"), true);
        const int clerk = users.addUser(QStringLiteral("clerk"), QStringLiteral("pass123"),
                                        QStringLiteral("2"), false);
        users.setMenuRight(clerk, QStringLiteral("MniConvertArea"), true, false);

        const std::optional<int> signedIn =
            users.authenticate(QStringLiteral("CLERK"), QStringLiteral("pass123"));
        QCOMPARE(signedIn, clerk);
        rights::UserRights session(db.connection(), *signedIn);
        QVERIFY(!session.HasAllRights());
        QCOMPARE(session.UserBranchCode(), QStringLiteral("2"));
        QVERIFY(session.HasMenuRight(QStringLiteral("mniconvertarea"), 1));
        QVERIFY(!session.HasMenuRight(QStringLiteral("MniConvertArea"), 0, 1));
        QVERIFY(!session.HasMenuRight(QStringLiteral("MniInstallmentCustomer"), 1));

        // A change made meanwhile holds from the next sign-in.
        users.setMenuRight(clerk, QStringLiteral("MniInstallmentCustomer"), true, true);
        users.setMenuRight(clerk, QStringLiteral("MniConvertArea"), false, false);
        QVERIFY(session.HasMenuRight(QStringLiteral("MniConvertArea"), 1));
        QVERIFY(!session.HasMenuRight(QStringLiteral("MniInstallmentCustomer"), 1));
        rights::UserRights next(db.connection(), clerk);
        QVERIFY(!next.HasMenuRight(QStringLiteral("MniConvertArea"), 1));
        QVERIFY(next.HasMenuRight(QStringLiteral("MniInstallmentCustomer"), 0, 1));

        users.resetPassword(clerk, QStringLiteral("fresh12"));
        QVERIFY(!users.authenticate(QStringLiteral("clerk"), QStringLiteral("pass123")));
        QCOMPARE(users.authenticate(QStringLiteral("clerk"), QStringLiteral("fresh12")), clerk);

        users.removeUser(clerk);
        QVERIFY(!users.authenticate(QStringLiteral("clerk"), QStringLiteral("fresh12")));
        QVERIFY(users.menuRights(clerk).isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, users.removeUser(admin));
        QCOMPARE(users.users().size(), 1);
    }

    void badLoginsAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("short password") << QStringLiteral("clerk") << QStringLiteral("12345");
        QTest::newRow("no name") << QStringLiteral("  ") << QStringLiteral("pass123");
        QTest::newRow("name taken") << QStringLiteral("ADMIN") << QStringLiteral("pass123");
        QTest::newRow("no such branch") << QStringLiteral("clerk") << QStringLiteral("pass123");
    }
    void badLoginsAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        FIXTURE_BACKEND(backend);
        fixtures::TestDatabase db(backend);
        rights::UserStore users(db.connection(), OldCount);
        users.addUser(QStringLiteral("admin"), QStringLiteral("secret1"), QStringLiteral("0"),
                      true);
        const QString branch =
            QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("no such branch")
                ? QStringLiteral("9")
                : QStringLiteral("1");
        QVERIFY_THROWS_EXCEPTION(std::exception, users.addUser(name, password, branch, false));
        QCOMPARE(users.users().size(), 1);
    }
};

QTEST_MAIN(TstRights)
#include "tst_rights.moc"
