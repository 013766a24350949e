#include "tools/common/ConfigFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// The database's name as the first item (the query window) and as the first
// line (the version viewer) of Config.ini.
class TstConfigFile : public QObject {
    Q_OBJECT

private slots:
    void namesTheDatabase_data();
    void namesTheDatabase();
    void unusableFileIsTold_data();
    void unusableFileIsTold();
};

void TstConfigFile::namesTheDatabase_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("line");
    QTest::newRow("a name") << QByteArray("shop\nother\n") << "shop"
                            << "shop";
    QTest::newRow("no line break") << QByteArray("shop") << "shop"
                                   << "shop";
    QTest::newRow("a Windows line") << QByteArray("shop\r\nother\r\n") << "shop"
                                    << "shop";
    QTest::newRow("blanks around") << QByteArray("  \tshop  \n") << "shop"
                                   << "  \tshop  ";
    QTest::newRow("a comma") << QByteArray("shop, 2021\n") << "shop"
                             << "shop, 2021";
    QTest::newRow("quotes") << QByteArray(" \"my shop, old\",2021\n") << "my shop, old"
                            << " \"my shop, old\",2021";
    QTest::newRow("an open quote") << QByteArray("\"shop\n") << "shop"
                                   << "\"shop";
    QTest::newRow("a blank first line") << QByteArray("\nshop\n") << ""
                                        << "";
}

void TstConfigFile::namesTheDatabase() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, item);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Config.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    const tools::ConfigFile config(dir.path());
    QCOMPARE(config.firstItem(), item);
    QCOMPARE(config.firstLine(), line);
}

void TstConfigFile::unusableFileIsTold_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("told");
    QTest::newRow("missing") << false << "cannot be read";
    QTest::newRow("empty") << true << "is empty";
}

void TstConfigFile::unusableFileIsTold() {
    QFETCH(bool, exists);
    QFETCH(QString, told);
    QTemporaryDir dir;
    if (exists) {
        QFile file(dir.filePath(QStringLiteral("Config.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const tools::ConfigFile config(dir.path());
    for (const auto& read : {&tools::ConfigFile::firstItem, &tools::ConfigFile::firstLine}) {
        try {
            (config.*read)();
            QFAIL("an unusable Config.ini named a database");
        } catch (const std::runtime_error& e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(told) && text.contains(config.path()), e.what());
        }
    }
}

QTEST_GUILESS_MAIN(TstConfigFile)
#include "tst_configfile.moc"
