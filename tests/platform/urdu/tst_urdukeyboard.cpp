#include "urdu/UrduKeyboard.h"

#include <QTest>
#include <functional>

using inkfield::UrduKeyboard;

namespace {

using Codes = QList<int>;

QString text(const Codes& codes) {
    QString s;
    for (int c : codes)
        s += QChar(char16_t(c));
    return s;
}

Codes codes(const QString& s) {
    Codes c;
    for (QChar ch : s)
        c << ch.unicode();
    return c;
}

// A box as the key step sees it: a text with a selection and a limit, a host
// that may change each key, and the count of rewrites that changed the text.
class FakeBox final : public UrduKeyboard::Box {
public:
    std::function<void(int&)> host;
    QString text;
    int selStart = 0;
    int selLength = 0;
    int maxLength = 0;
    int changes = 0;
    int keyPresses = 0;

    void RaiseKeyPress(int& keyAscii) override {
        ++keyPresses;
        if (host)
            host(keyAscii);
    }
    QString Text() const override { return text; }
    int MaxLength() const override { return maxLength; }
    void RemoveSelection() override {
        WriteText(text.left(selStart) + text.mid(selStart + selLength));
        selLength = 0;
    }
    void WriteText(const QString& t) override {
        if (t != text)
            ++changes;
        text = t;
        selStart = 0;
        selLength = 0;
    }
};

} // namespace

class TestUrduKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init() { m_keyboard.BuildKeyTables(); }

    void tables() {
        const UrduKeyboard& kb = m_keyboard;
        QCOMPARE(kb.KeyTable()['b'].base, 73);
        QCOMPARE(kb.KeyTable()['b'].forms, 4);
        QCOMPARE(kb.KeyTable()['L'].base, 220);
        QCOMPARE(kb.KeyTable()['B'].base, 0);
        QCOMPARE(kb.KeyTable()['.'].base, 0);
        QCOMPARE(kb.Key(200).base, 0);
        QCOMPARE(kb.Key(-1).base, 0);
        for (int code : {187, 188, 189, 190})
            QCOMPARE(kb.GlyphBase()[code], 187);
        QCOMPARE(kb.GlyphBase()[150], 148);
        QCOMPARE(kb.GlyphBase()[151], 148);
        QCOMPARE(kb.GlyphBase()[90], 0);
        QCOMPARE(kb.BaseKey()[187], 'l');
        QCOMPARE(kb.BaseKey()[103], 'Z');
        QCOMPARE(kb.BaseKey()[32], ' ');
        QCOMPARE(kb.BaseKey()[48], '0');
        QCOMPARE(kb.BaseKey()[150], 0);

        // No two letters share a code, and building again changes nothing.
        int used[UrduKeyboard::CodeCount] = {};
        for (int key = 0; key < UrduKeyboard::KeyCount; ++key) {
            const auto e = kb.KeyTable()[key];
            for (int code = e.base; e.base && code < e.base + e.forms; ++code)
                QVERIFY2(++used[code] == 1, qPrintable(QString::number(code)));
        }
        UrduKeyboard again = kb;
        again.BuildKeyTables();
        QVERIFY(again.KeyTable() == kb.KeyTable());
        QVERIFY(again.GlyphBase() == kb.GlyphBase());
        QVERIFY(again.BaseKey() == kb.BaseKey());
    }

    // Keys typed one by one into a box; '\b' is Backspace, '\r' Enter.
    void keyStep_data() {
        QTest::addColumn<Codes>("start");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Codes>("expected");

        QTest::newRow("b c") << Codes{} << false << 0 << "bc" << Codes{135, 76};
        QTest::newRow("b c t") << Codes{} << false << 0 << "bct" << Codes{78, 136, 76};
        QTest::newRow("b a") << Codes{} << false << 0 << "ba" << Codes{66, 76};
        QTest::newRow("b a b: a never joins after")
            << Codes{} << false << 0 << "bab" << Codes{73, 66, 76};
        QTest::newRow("a b") << Codes{} << false << 0 << "ab" << Codes{73, 65};
        QTest::newRow("l a joined") << Codes{} << false << 0 << "la" << Codes{220};
        QTest::newRow("b l a joined end") << Codes{} << false << 0 << "bla" << Codes{221, 76};
        QTest::newRow("digit after letter") << Codes{} << false << 0 << "b5" << Codes{53, 73};
        QTest::newRow("space after letter") << Codes{} << false << 0 << "b " << Codes{32, 73};
        QTest::newRow("letter after digit") << Codes{} << false << 0 << "b5c" << Codes{134, 53, 73};

        QTest::newRow("bs after b c") << Codes{135, 76} << false << 0 << "\b" << Codes{73};
        QTest::newRow("bs after b c t")
            << Codes{78, 136, 76} << false << 0 << "\b" << Codes{135, 76};
        QTest::newRow("bs after b a b") << Codes{73, 66, 76} << false << 0 << "\b" << Codes{66, 76};
        QTest::newRow("bs one letter") << Codes{73} << false << 0 << "\b" << Codes{};
        QTest::newRow("bs empty") << Codes{} << false << 0 << "\b" << Codes{};
        QTest::newRow("bs joined pair goes whole")
            << Codes{221, 76} << false << 0 << "\b" << Codes{73};
        QTest::newRow("bs keeps code of no letter")
            << Codes{73, '*'} << false << 0 << "\b" << Codes{'*'};
        QTest::newRow("bs keeps code of no letter in front")
            << Codes{73, '*', 76} << false << 0 << "\b" << Codes{'*', 76};
        QTest::newRow("bs keeps code above 255")
            << Codes{73, 0x628} << false << 0 << "\b" << Codes{0x628};
        QTest::newRow("letter after code of no letter")
            << Codes{'*'} << false << 0 << "b" << Codes{73, '*'};

        QTest::newRow("selection replaced by letter")
            << Codes{78, 136, 76} << true << 0 << "a" << Codes{65};
        QTest::newRow("bs ignores selection")
            << Codes{78, 136, 76} << true << 0 << "\b" << Codes{135, 76};

        QTest::newRow("full box swallows letters")
            << Codes{78, 136, 76} << true << 3 << "a5 " << Codes{78, 136, 76};
        QTest::newRow("full box takes bs")
            << Codes{78, 136, 76} << true << 3 << "\b" << Codes{135, 76};
        QTest::newRow("joined pair counts as one")
            << Codes{} << false << 2 << "labc" << Codes{73, 220};

        QTest::newRow("refused capitals") << Codes{73} << true << 0 << "BEFIMOPQUWY" << Codes{73};
        QTest::newRow("refused punctuation and Enter")
            << Codes{73} << true << 0 << ".,;'-\r\x1b" << Codes{73};
        QTest::newRow("refused clipboard and control codes")
            << Codes{73} << true << 0 << "\x16\x03\x18\x1a\x7f" << Codes{73};
        QTest::newRow("refused above 126")
            << Codes{73} << true << 0 << QString(QChar(0xe9)) << Codes{73};
    }
    void keyStep() {
        QFETCH(Codes, start);
        QFETCH(bool, selectAll);
        QFETCH(int, maxLength);
        QFETCH(QString, keys);
        QFETCH(Codes, expected);

        FakeBox box;
        box.text = text(start);
        box.maxLength = maxLength;
        if (selectAll)
            box.selLength = box.text.size();
        for (QChar key : keys) {
            int k = key.unicode();
            m_keyboard.KeyStep(k, box);
            QCOMPARE(k, 0);
        }
        QCOMPARE(codes(box.text), expected);
        QCOMPARE(box.keyPresses, keys.size());
        // Refused and swallowed keys leave even the selection alone.
        if (box.text == text(start) && selectAll && !keys.contains(u'\b'))
            QCOMPARE(box.selLength, box.text.size());
    }

    // Change is raised once for each rewrite that alters the text: removing
    // the newest letter, writing the shaped text, each joined pair.
    void changesPerKey_data() {
        QTest::addColumn<Codes>("start");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("changes");
        QTest::newRow("into empty box") << Codes{} << "b" << 1;
        QTest::newRow("after one letter") << Codes{73} << "c" << 1;
        QTest::newRow("after two letters") << Codes{135, 76} << "t" << 2;
        QTest::newRow("joining a pair") << Codes{188, 76} << "a" << 3;
        QTest::newRow("bs of three") << Codes{78, 136, 76} << "\b" << 2;
        QTest::newRow("refused") << Codes{73} << "B" << 0;
    }
    void changesPerKey() {
        QFETCH(Codes, start);
        QFETCH(QString, key);
        QFETCH(int, changes);
        FakeBox box;
        box.text = text(start);
        int k = key.at(0).unicode();
        m_keyboard.KeyStep(k, box);
        QCOMPARE(box.changes, changes);
    }

    void hostDecidesTheKey() {
        FakeBox box;
        box.host = [](int& k) { k = 0; };
        for (QChar key : QString(QStringLiteral("bca\b "))) {
            int k = key.unicode();
            m_keyboard.KeyStep(k, box);
        }
        QVERIFY(box.text.isEmpty());
        QCOMPARE(box.keyPresses, 5);

        box.host = [](int& k) { k = k == 'x' ? 'b' : k; };
        int k = 'x';
        m_keyboard.KeyStep(k, box);
        QCOMPARE(codes(box.text), Codes{73});
    }

private:
    UrduKeyboard m_keyboard;
};

QTEST_APPLESS_MAIN(TestUrduKeyboard)
#include "tst_urdukeyboard.moc"
