#include "db/Connection.h"
#include "rights/PasswordHash.h"
#include "rights/UserRights.h"
#include "rights/UserStore.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QtTest>

class TstRights : public QObject {
    Q_OBJECT
private slots:
    void passwordsAreSaltedHashes() {
        const QString a = rights::hashPassword(QStringLiteral("secret1"));
        const QString b = rights::hashPassword(QStringLiteral("secret1"));
        QVERIFY(a != b); // a salt of its own each time
        QVERIFY(!a.contains(QLatin1String("secret1")));
        QVERIFY(rights::verifyPassword(QStringLiteral("secret1"), a));
        QVERIFY(!rights::verifyPassword(QStringLiteral("secret2"), a));
        QVERIFY(!rights::verifyPassword(QStringLiteral("secret1"), QStringLiteral("secret1")));
        QVERIFY(!rights::verifyPassword(QString(), QString()));
    }
};

QTEST_MAIN(TstRights)
#include "tst_rights.moc"
