#include "urdu/UrduText.h"

#include <QTest>
#include <stdexcept>

namespace {

QString codes(std::initializer_list<int> list) {
    QString s;
    for (int c : list)
        s += QChar(char16_t(c));
    return s;
}

} // namespace

class TestUrduText : public QObject {
    Q_OBJECT

private slots:
    // The helpers agree with the keyboard: typing gives the stored codes,
    // the stored codes read back as the letters in reading order, and the
    // letters give the same codes again.
    void roundTrip_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("glyphs");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("ali") << "ali" << codes({206, 190, 65})
                             << QString::fromUtf16(u"\u0627\u0644\u06CC");
        QTest::newRow("lam-alif joined to b")
            << "bla" << codes({221, 76}) << QString::fromUtf16(u"\u0628\u0644\u0627");
        QTest::newRow("digits in typing order")
            << "b 12" << codes({50, 49, 32, 73}) << QString::fromUtf16(u"\u0628 12");
        QTest::newRow("noon ghunna and dal")
            << "DN" << codes({228, 148}) << QString::fromUtf16(u"\u0688\u06BA");
    }
    void roundTrip() {
        QFETCH(QString, keys);
        QFETCH(QString, glyphs);
        QFETCH(QString, unicode);
        QCOMPARE(urdu::type(keys), glyphs);
        QCOMPARE(urdu::toUnicode(glyphs), unicode);
        QCOMPARE(urdu::fromUnicode(unicode), glyphs);
    }

    void typeTakesBackspaceAndRefusesOtherKeys() {
        QCOMPARE(urdu::type(u"bct\b"), codes({135, 76}));
        QCOMPARE(urdu::type(u"bB.c"), codes({135, 76}));
    }

    void codesOfNoLetterReadAsThemselves() {
        QCOMPARE(urdu::toUnicode(codes({'*', 73})), QString::fromUtf16(u"\u0628*"));
    }

    void unicodeWithoutAKeyIsRefused() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, urdu::fromUnicode(u"\u0628\u060C"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, urdu::fromUnicode(u"abc"));
    }
};

QTEST_APPLESS_MAIN(TestUrduText)
#include "tst_urdutext.moc"
