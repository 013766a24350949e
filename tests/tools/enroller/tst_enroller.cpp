#include "components/Registry.h"
#include "tools/common/FileChooser.h"
#include "tools/enroller/Form1.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering and unregistering the component libraries of a folder through
// the registration tool, each library's outcome told.
class TstEnroller : public QObject {
    Q_OBJECT

private slots:
    void registersEveryLibraryOfTheFolder();
    void nothingToDoTellsNothing_data();
    void nothingToDoTellsNothing();
};

namespace {

// A folder (its name with blanks, which reach the tool as one argument) of
// libraries and other files, a registry of its own and the window.
struct Bench {
    QTemporaryDir folder{QDir::tempPath() + u"/enroller test XXXXXX"_s};
    QTemporaryDir own;
    ui::ScriptedMessageBoxes boxes;
    tools::ScriptedFileChooser chooser;
    enroller::Form1 window{{.regcomp = QStringLiteral(REGCOMP_PATH)}};

    Bench() {
        // The tool is another process: it reads these from its environment.
        qputenv("BACKOFFICE_REGISTRY", registry().toLocal8Bit());
        qputenv("SAMPLE_LOAD_MARK", mark().toLocal8Bit());
        write(u"readme.txt"_s, "not a library");
    }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString registry() const { return own.filePath(u"components.json"_s); }
    QString mark() const { return own.filePath(u"loaded"_s); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
    }
    void copy(const QString& from, const QString& name) const {
        if (!QFile::copy(from, file(name)))
            qFatal("cannot copy the test library");
    }
};

} // namespace

void TstEnroller::registersEveryLibraryOfTheFolder() {
    Bench b;
    b.copy(QStringLiteral(SAMPLE_COMPONENT), u"libsample.so"_s);
    b.copy(QStringLiteral(PLAIN_LIBRARY), u"libplain.so"_s);
    b.write(u"notes.so"_s, "a text, named like a library");
    b.chooser.answer(b.file(u"readme.txt"_s));
    QTest::mouseClick(b.window.BtnRegister, Qt::LeftButton);

    QCOMPARE(b.chooser.requests().size(), 1);
    QCOMPARE(b.chooser.requests().first().filter, u"Component libraries (*.so)"_s);
    QCOMPARE(b.boxes.shown().size(), 1);
    QCOMPARE(b.boxes.last().title, u"Register"_s);
    QCOMPARE(b.boxes.last().icon, ui::MsgIcon::Exclamation);
    // One line a library, in name order; the text file is not one.
    const QStringList lines = b.boxes.last().text.split(u'\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].contains(b.file(u"libplain.so"_s)) &&
                 lines[0].contains(u"not a component library"_s),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(u"Registered "_s) && lines[1].contains(b.file(u"libsample.so"_s)),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].contains(b.file(u"notes.so"_s)) &&
                 lines[2].contains(u"not a component library"_s),
             qPrintable(lines[2]));
    const components::Registry registry(b.registry());
    QCOMPARE(registry.entries().keys(), (QStringList{u"Sample.Other"_s, u"Sample.Thing"_s}));
    QCOMPARE(registry.libraryFor(u"sample.thing"_s), b.file(u"libsample.so"_s));
    // Its names were read from the file: its code never ran.
    QVERIFY(!QFile::exists(b.mark()));

    b.boxes.clear();
    b.chooser.answer(b.file(u"libsample.so"_s));
    QTest::mouseClick(b.window.BtnUnregister, Qt::LeftButton);
    QCOMPARE(b.boxes.last().title, u"Unregister"_s);
    QVERIFY2(b.boxes.last().text.split(u'\n').at(1).startsWith(u"Unregistered "_s),
             qPrintable(b.boxes.last().text));
    QVERIFY(registry.entries().isEmpty());
    QVERIFY(!QFile::exists(b.mark()));
}

void TstEnroller::nothingToDoTellsNothing_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancel in the dialog") << true;
    QTest::newRow("a folder without libraries") << false;
}

void TstEnroller::nothingToDoTellsNothing() {
    QFETCH(bool, cancel);
    Bench b;
    if (cancel)
        b.copy(QStringLiteral(SAMPLE_COMPONENT), u"libsample.so"_s);
    b.chooser.answer(cancel ? QString() : b.file(u"readme.txt"_s));
    QTest::mouseClick(b.window.BtnRegister, Qt::LeftButton);
    QCOMPARE(b.chooser.requests().size(), 1);
    QVERIFY(b.boxes.shown().isEmpty());
    QVERIFY(!QFile::exists(b.registry()));
}

QTEST_MAIN(TstEnroller)
#include "tst_enroller.moc"
