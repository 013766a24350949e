#include "urdu/UrduFont.h"
#include "urdu/UrduKeyboard.h"
#include "urdu/UrduText.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class TestUrduFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(urdu::registerFont());
        QVERIFY(urdu::registerFont()); // again: no second copy, still fine
        QVERIFY(QFontDatabase::families().contains(QString::fromLatin1(urdu::FontFamily)));
        m_keyboard.BuildKeyTables();
    }

    // Every code the keyboard can put into a text has a picture of its own
    // in the font, so nothing falls back to another font or shows a box.
    void everyTableCodeHasAGlyph() {
        const QRawFont raw = QRawFont::fromFont(urdu::font(24));
        QCOMPARE(raw.familyName(), QString::fromLatin1(urdu::FontFamily));
        int codes = 0;
        for (int code = 0; code < inkfield::UrduKeyboard::CodeCount; ++code) {
            if (m_keyboard.GlyphBase()[code] == 0)
                continue;
            ++codes;
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(code)));
            QVERIFY2(glyphs.size() == 1 && glyphs.first() != 0, qPrintable(QString::number(code)));
            const QPointF advance = raw.advancesForGlyphIndexes(glyphs).value(0);
            QVERIFY2(advance.x() > 0, qPrintable(QString::number(code)));
            if (code != ' ')
                QVERIFY2(!raw.pathForGlyph(glyphs.first()).isEmpty(),
                         qPrintable(QString::number(code)));
        }
        QCOMPARE(codes, 153);
    }

    // Each code has a picture of its own (a shape shown for two codes would
    // be a letter drawn in the wrong form), except where two letters share a
    // form: D's letter never joins the letter after it, so its middle and
    // start codes show its end and alone shapes, and noon ghunna joined to the
    // letter after it is written as noon.
    void codesHaveTheirOwnGlyphs() {
        const QRawFont raw = QRawFont::fromFont(urdu::font(24));
        const auto glyph = [&](int code) {
            return raw.glyphIndexesForString(QString(QChar(code))).value(0);
        };
        const QHash<int, int> shared = {{150, 149}, {151, 148}, {230, 197}, {231, 198}};
        QHash<quint32, int> codeOfGlyph;
        for (int code = 0; code < inkfield::UrduKeyboard::CodeCount; ++code) {
            if (m_keyboard.GlyphBase()[code] == 0 || shared.contains(code))
                continue;
            QVERIFY2(!codeOfGlyph.contains(glyph(code)),
                     qPrintable(QString(QStringLiteral("%1 and %2"))
                                    .arg(codeOfGlyph.value(glyph(code)))
                                    .arg(code)));
            codeOfGlyph.insert(glyph(code), code);
        }
        for (auto it = shared.begin(); it != shared.end(); ++it)
            QCOMPARE(glyph(it.key()), glyph(it.value()));
    }

    // Laid out as a widget lays it out, every code of a typed word is drawn by
    // the font itself, in stored order, none of them hidden: the middle shape
    // at 173 is the character U+00AD, which text engines otherwise hide as a
    // soft hyphen.
    void typedWordIsDrawnInStoredOrder_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("joined letters") << "bct";
        QTest::newRow("lam-alif") << "bla";
        QTest::newRow("middle ghain") << "bGb";
        QTest::newRow("words and digits") << "xiK 12 pvA";
        QTest::newRow("control-range codes") << "pTDRyv";
    }
    void typedWordIsDrawnInStoredOrder() {
        QFETCH(QString, keys);
        const QString word = urdu::type(keys);
        QTextLayout layout(word, urdu::font(24));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QCOMPARE(line.textLength(), word.size());
        for (const QGlyphRun& run : layout.glyphRuns())
            QCOMPARE(run.rawFont().familyName(), QString::fromLatin1(urdu::FontFamily));
        for (int i = 0; i < word.size(); ++i) {
            QVERIFY2(
                line.cursorToX(i + 1) > line.cursorToX(i),
                qPrintable(
                    QString(QStringLiteral("code %1 at %2")).arg(word.at(i).unicode()).arg(i)));
        }
    }

    // A label in the font shows a typed word offscreen.
    void labelShowsTypedWord() {
        QLabel label;
        label.setFont(urdu::font(24));
        label.setText(urdu::type(u"bct"));
        label.adjustSize();
        label.show();
        const QImage image = label.grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        QVERIFY(ink > 50);

        QLabel single;
        single.setFont(urdu::font(24));
        single.setText(urdu::type(u"b"));
        single.adjustSize();
        QVERIFY(label.width() > single.width());
    }

private:
    inkfield::UrduKeyboard m_keyboard;
};

QTEST_MAIN(TestUrduFont)
#include "tst_urdufont.moc"
