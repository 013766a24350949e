#include "ui/KeyCodes.h"
#include "ui/OleColor.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QtTest>

class TstUiBasics : public QObject {
    Q_OBJECT
private slots:
    void twipsConvert() {
        QCOMPARE(ui::px(12000), 800);
        QCOMPARE(ui::px(9000), 600);
        QCOMPARE(ui::twips(32), 480);
    }

    void colors_data() {
        QTest::addColumn<quint32>("ole");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red low byte") << quint32(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("blue high byte") << quint32(0x00FF0000) << QColor(0, 0, 255);
        QTest::newRow("mixed") << quint32(0x00C0FFFF) << QColor(255, 255, 192);
        QTest::newRow("window background")
            << quint32(0x80000005) << QApplication::palette().color(QPalette::Base);
        QTest::newRow("window text")
            << quint32(0x80000008) << QApplication::palette().color(QPalette::Text);
        QTest::newRow("button face")
            << quint32(0x8000000F) << QApplication::palette().color(QPalette::Button);
        QTest::newRow("button text")
            << quint32(0x80000012) << QApplication::palette().color(QPalette::ButtonText);
    }
    void colors() {
        QFETCH(quint32, ole);
        QFETCH(QColor, expected);
        QCOMPARE(ui::toQColor(ole), expected);
        if (!ui::isSystemColor(ole))
            QCOMPARE(ui::fromQColor(expected), ole);
    }

    void keys_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("ascii");
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << 13 << 0 << 13;
        QTest::newRow("shift enter")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << 13 << 1 << 13;
        QTest::newRow("esc") << int(Qt::Key_Escape) << 0 << "\x1b" << 27 << 0 << 27;
        QTest::newRow("f1") << int(Qt::Key_F1) << 0 << "" << 112 << 0 << 0;
        QTest::newRow("f5") << int(Qt::Key_F5) << 0 << "" << 116 << 0 << 0;
        QTest::newRow("f12") << int(Qt::Key_F12) << 0 << "" << 123 << 0 << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << "" << 40 << 0 << 0;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "" << 46 << 0 << 0;
        QTest::newRow("a") << int(Qt::Key_A) << 0 << "a" << 65 << 0 << 97;
        QTest::newRow("shift z") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z" << 90 << 1
                                 << 90;
        QTest::newRow("ctrl s") << int(Qt::Key_S) << int(Qt::ControlModifier) << "\x13" << 83 << 2
                                << 19;
        QTest::newRow("ctrl v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << 86 << 2
                                << 22;
        QTest::newRow("alt x") << int(Qt::Key_X) << int(Qt::AltModifier) << "" << 88 << 4 << 0;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8 << 0 << 8;
        QTest::newRow("latin-1 char")
            << int(Qt::Key_unknown) << 0 << QString(QChar(0xE9)) << 0 << 0 << 0xE9;
        QTest::newRow("beyond 8 bits")
            << int(Qt::Key_unknown) << 0 << QString(QChar(0x0628)) << 0 << 0 << 0;
    }
    void keys() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, shift);
        QFETCH(int, ascii);
        QKeyEvent ev(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(ui::keyCode(&ev), code);
        QCOMPARE(ui::shiftMask(ev.modifiers()), shift);
        QCOMPARE(ui::keyAscii(&ev), ascii);
        if (code != 0)
            QCOMPARE(ui::keyCode(ui::qtKey(code)), code);
    }
};

QTEST_MAIN(TstUiBasics)
#include "tst_ui_basics.moc"
