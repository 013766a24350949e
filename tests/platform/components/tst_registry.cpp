#include "components/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TstRegistry : public QObject {
    Q_OBJECT
private slots:
    void corruptFileIsToldAndKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray(R"({"Other.Thing": "/opt/lib/libother.so")");
        QTest::newRow("not an object") << QByteArray(R"(["Other.Thing"])");
        QTest::newRow("entry without a file") << QByteArray(R"({"Other.Thing": 3})");
    }
    void corruptFileIsToldAndKept() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("components.json"));
        write(path, bytes);
        components::Registry registry(path);
        try {
            registry.libraryFor(QStringLiteral("Dealdesk.Forms"));
            QFAIL("a corrupt registry read as empty");
        } catch (const components::RegistryFileError& e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(path) && text.contains(QLatin1String("corrupt")), e.what());
        }
        // Registering would have written the file anew, without its entries.
        QVERIFY_THROWS_EXCEPTION(components::RegistryFileError,
                                 registry.registerLibrary(QStringLiteral(DEALDESK_PATH)));
        QVERIFY_THROWS_EXCEPTION(components::RegistryFileError,
                                 registry.unregisterLibrary(QStringLiteral(DEALDESK_PATH)));
        QCOMPARE(contentsOf(path), bytes);
    }

    void registeringKeepsOtherEntries() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("components.json"));
        write(path, R"({"Other.Thing": "/opt/lib/libother.so"})");
        components::Registry registry(path);
        registry.registerLibrary(QStringLiteral(DEALDESK_PATH));
        QCOMPARE(registry.libraryFor(QStringLiteral("other.thing")),
                 QStringLiteral("/opt/lib/libother.so"));
        QVERIFY(!registry.libraryFor(QStringLiteral("Dealdesk.Forms")).isEmpty());
    }

    void unreadablePathIsTold() {
        QTemporaryDir dir; // a folder where the file should be
        components::Registry registry(dir.path());
        QVERIFY_THROWS_EXCEPTION(components::RegistryFileError,
                                 registry.libraryFor(QStringLiteral("Dealdesk.Forms")));
    }
};

QTEST_MAIN(TstRegistry)
#include "tst_registry.moc"
