#include "db/Connection.h"
#include "tests/fixtures/ServerDatabases.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/tools/common/GridText.h"
#include "tools/common/ResultGrid.h"
#include "tools/version/FrmVersion.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::ServerDatabases;
using version::FrmVersion;

// The version viewer over a database with a version table and an update
// history, on both backends.
class TstVersion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void startsOnTheUpdateHistory();
    void showsTheChosenView();
    void badNarrationFailsTheView();
    void failedLoading_data();
    void failedLoading();
};

namespace {

struct Program {
    ServerDatabases dbs;
    QTemporaryDir folder;
    ui::ScriptedMessageBoxes boxes;
    std::unique_ptr<FrmVersion> window;

    // `firstLine` null: the database's own name, then a comma and more.
    explicit Program(db::Backend backend, const QByteArray& firstLine = {})
        : dbs(backend, {QStringLiteral("shop")}) {
        const auto conn = shop();
        conn->execute(
            QStringLiteral("CREATE TABLE Version (VersionNo VARCHAR(10), Build INTEGER)"));
        conn->execute(QStringLiteral("INSERT INTO Version VALUES ('1.4', 22)"));
        conn->execute(QStringLiteral("CREATE TABLE sysindexs (RegistryKey VARCHAR(50), "
                                     "Value VARCHAR(50), Narration VARCHAR(50))"));
        conn->execute(
            QStringLiteral("INSERT INTO sysindexs VALUES ('UpdateDatabase', '15-03-2021', ' 7'), "
                           "('UpdateDatabase', 'ab', '8'), ('Other', 'x', 'not a number')"));
        QFile file(folder.filePath(QStringLiteral("Config.ini")));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("no Config.ini");
        file.write(firstLine.isNull() ? dbs.name(QStringLiteral("shop")).toUtf8() : firstLine);
        file.write("\nsecond line\n");
        file.close();
        window = std::make_unique<FrmVersion>(FrmVersion::Options{
            .folder = folder.path(), .dataFolder = dbs.folder(), .login = dbs.login()});
        window->Form_Load();
        window->show();
    }

    std::unique_ptr<db::Connection> shop() const { return dbs.open(QStringLiteral("shop")); }
    QList<QStringList> rows() const { return fixtures::gridRows(*window->DataGrid1); }
};

} // namespace

void TstVersion::startsOnTheUpdateHistory() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    QVERIFY2(p.boxes.shown().isEmpty(), qPrintable(p.boxes.last().text));
    QCOMPARE(p.window->windowTitle(), QStringLiteral("Version"));
    QCOMPARE(p.window->Cmbtable->currentText(), QStringLiteral("Last Update"));
    QCOMPARE(p.window->LblDataBaseName->text(), p.dbs.name(QStringLiteral("shop")));
    QCOMPARE(fixtures::gridCaptions(*p.window->DataGrid1),
             (QStringList{u"SrNo"_s, u"VersionNo"_s, u"RegistryKey"_s, u"Value"_s}));
    QList<QStringList> rows = p.rows();
    std::sort(rows.begin(), rows.end());
    // The number: the last four characters, the first two, the fourth and
    // fifth, however short the value.
    QCOMPARE(rows,
             (QList<QStringList>{{u"7"_s, u"20211503"_s, u"UpdateDatabase"_s, u"15-03-2021"_s},
                                 {u"8"_s, u"abab"_s, u"UpdateDatabase"_s, u"ab"_s}}));
    const QModelIndex cell = p.window->DataGrid1->model()->index(0, 1);
    QVERIFY(!(p.window->DataGrid1->model()->flags(cell) & Qt::ItemIsEditable));
}

void TstVersion::showsTheChosenView() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    // The user picks "Version": the list's own click, not a programmatic one.
    p.window->Cmbtable->setFocus();
    QTest::keyClick(p.window->Cmbtable, Qt::Key_Up);
    QCOMPARE(p.window->Cmbtable->currentText(), QStringLiteral("Version"));
    QCOMPARE(p.rows(), (QList<QStringList>{{u"1.4"_s, u"22"_s}}));
    p.shop()->execute(QStringLiteral("UPDATE Version SET Build = 23"));
    QTest::mouseClick(p.window->CmdRefresh, Qt::LeftButton);
    QCOMPARE(p.rows(), (QList<QStringList>{{u"1.4"_s, u"23"_s}}));
    QVERIFY(p.boxes.shown().isEmpty());
}

// SQLite would read "x" as 0 without a word: the view fails on both.
void TstVersion::badNarrationFailsTheView() {
    FIXTURE_BACKEND(backend);
    Program p(backend);
    p.shop()->execute(QStringLiteral("UPDATE sysindexs SET Narration = '7b' WHERE Value = 'ab'"));
    QTest::mouseClick(p.window->CmdRefresh, Qt::LeftButton);
    QCOMPARE(p.boxes.shown().size(), 1);
    QCOMPARE(p.boxes.last().title, QStringLiteral("Error occured"));
    QVERIFY2(p.boxes.last().text.contains(QLatin1String("\"7b\"")),
             qPrintable(p.boxes.last().text));
    // The grid is not bound to a new result.
    QCOMPARE(p.rows().size(), 2);
}

void TstVersion::failedLoading_data() {
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<int>("boxes");
    // The whole line names the database: there is none of that name. The
    // failed connection is told, then the loading's next step fails too.
    QTest::newRow("a comma and more") << QByteArray("shop,old") << 2;
    QTest::newRow("an empty first line") << QByteArray("") << 2;
}

void TstVersion::failedLoading() {
    FIXTURE_BACKEND(backend);
    QFETCH(QByteArray, firstLine);
    QFETCH(int, boxes);
    Program p(backend, firstLine);
    QCOMPARE(p.boxes.shown().size(), boxes);
    for (const ui::MessageRequest& box : p.boxes.shown())
        QCOMPARE(box.title, QStringLiteral("Error occured"));
    QCOMPARE(p.window->LblDataBaseName->text(), QStringLiteral("Data Base Name"));
    QCOMPARE(p.window->DataGrid1->model()->columnCount(), 0);
}

QTEST_MAIN(TstVersion)
#include "tst_version.moc"
