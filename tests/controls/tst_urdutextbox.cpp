#include "controls/ControlError.h"
#include "controls/FailureReport.h"
#include "controls/InnerTextBox.h"
#include "controls/MemoryPropertyBag.h"
#include "controls/UTxt.h"
#include "ui/OleColor.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QtTest>

using inkfield::ControlError;
using inkfield::MemoryPropertyBag;
using inkfield::UTxt;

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

// A window with the box under test and a plain line edit that holds the
// focus before the box gets it.
struct Window {
    QWidget window;
    QLineEdit* start;
    UTxt* box;

    Window() {
        window.resize(400, 200);
        start = new QLineEdit(&window);
        start->setGeometry(250, 10, 100, 20);
        box = new UTxt(&window);
        box->setGeometry(10, 10, 200, 20);
    }

    bool show() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        start->setFocus();
        return start->hasFocus();
    }

    // Moves the focus into the box, which selects its whole text.
    bool enter() {
        box->T()->setFocus(Qt::TabFocusReason);
        return box->T()->hasFocus();
    }
};

// Types a key script into T: characters as they are; {bs} {del} {enter}
// {^v} {s-ins} {^z} are those keys; {ime:xy} commits xy from an input method.
void type(QWidget* t, const QString& script) {
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c != QLatin1Char('{')) {
            QTest::keyClick(t, char(c.unicode()));
            continue;
        }
        const qsizetype end = script.indexOf(QLatin1Char('}'), i);
        const QString tok = script.mid(i + 1, end - i - 1);
        i = end;
        if (tok.startsWith(QLatin1String("ime:"))) {
            QInputMethodEvent ime;
            ime.setCommitString(tok.mid(4));
            QApplication::sendEvent(t, &ime);
            continue;
        }
        static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {QStringLiteral("bs"), {Qt::Key_Backspace, Qt::NoModifier}},
            {QStringLiteral("del"), {Qt::Key_Delete, Qt::NoModifier}},
            {QStringLiteral("enter"), {Qt::Key_Return, Qt::NoModifier}},
            {QStringLiteral("^v"), {Qt::Key_V, Qt::ControlModifier}},
            {QStringLiteral("s-ins"), {Qt::Key_Insert, Qt::ShiftModifier}},
            {QStringLiteral("^z"), {Qt::Key_Z, Qt::ControlModifier}},
        };
        QVERIFY2(keys.contains(tok), qPrintable(tok));
        QTest::keyClick(t, keys.value(tok).first, keys.value(tok).second);
    }
}

QColor shownBack(const UTxt* box) {
    return box->T()->palette().color(QPalette::Active, QPalette::Base);
}

// Records the order and defaults of the keys a control reads and writes.
class RecordingBag : public inkfield::PropertyBag {
public:
    MemoryPropertyBag store;
    QStringList reads, writes;
    QList<QVariant> readDefaults;

    QVariant ReadProperty(const QString& name, const QVariant& def) override {
        reads << name;
        readDefaults << def;
        return store.ReadProperty(name, def);
    }
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& def) override {
        writes << name;
        store.WriteProperty(name, value, def);
    }
};

const QStringList StoredKeys = {QStringLiteral("Enabled"),
                                QStringLiteral("Font"),
                                QStringLiteral("Appearance"),
                                QStringLiteral("Locked"),
                                QStringLiteral("MaxLength"),
                                QStringLiteral("Text"),
                                QStringLiteral("ToolTipText"),
                                QStringLiteral("ActiveBackColor"),
                                QStringLiteral("ActiveForeColor"),
                                QStringLiteral("DisabledBackColor"),
                                QStringLiteral("MandatoryForeColor"),
                                QStringLiteral("MandatoryBackColor"),
                                QStringLiteral("Mandatory"),
                                QStringLiteral("BackColor"),
                                QStringLiteral("ForeColor")};

} // namespace

class TestUrduTextBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(urdu::registerFont());
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    }

    void init() {
        m_failures.clear();
        inkfield::SetFailureHandler([this](const QString& d) { m_failures << d; });
    }
    void cleanup() { inkfield::SetFailureHandler({}); }

    void newBox() {
        UTxt box;
        QCOMPARE(box.Font().family(), QString::fromLatin1(urdu::FontFamily));
        QCOMPARE(box.Font().pointSizeF(), 9.75);
        QCOMPARE(box.Appearance(), 0);
        QCOMPARE(box.BackColor(), QVariant::fromValue(std::int32_t(0xFFFFFF)));
        QCOMPARE(box.ForeColor(), QVariant::fromValue(std::int32_t(0)));
        QCOMPARE(box.Mandatory(), 0);
    }

    // Real key events into T after the focus entered the box (so the whole
    // text is selected), with a clipboard holding Latin letters.
    void typing_data() {
        QTest::addColumn<Codes>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Codes>("expected");
        QTest::addColumn<bool>("selectionKept");

        QTest::newRow("letters shape") << Codes{} << "bct" << Codes{78, 136, 76} << false;
        QTest::newRow("joined pair") << Codes{} << "bla" << Codes{221, 76} << false;
        QTest::newRow("letter replaces selected text")
            << Codes{78, 136, 76} << "a" << Codes{65} << false;
        QTest::newRow("backspace ignores selection")
            << Codes{78, 136, 76} << "{bs}" << Codes{135, 76} << false;
        QTest::newRow("refused keys keep text and selection")
            << Codes{78, 136, 76} << "B.{enter}" << Codes{78, 136, 76} << true;
        QTest::newRow("no paste, undo or delete")
            << Codes{78, 136, 76} << "{^v}{s-ins}{^z}{del}" << Codes{78, 136, 76} << true;
        QTest::newRow("input method goes through the keyboard")
            << Codes{} << "{ime:bc}" << Codes{135, 76} << false;
    }
    void typing() {
        QFETCH(Codes, start);
        QFETCH(QString, keys);
        QFETCH(Codes, expected);
        QFETCH(bool, selectionKept);

        Window w;
        w.box->SetText(text(start));
        QVERIFY(w.show());
        QVERIFY(w.enter());
        type(w.box->T(), keys);
        QCOMPARE(codes(w.box->Text()), expected);
        if (selectionKept)
            QCOMPARE(w.box->T()->selectedText(), w.box->Text());
        else
            QCOMPARE(w.box->T()->cursorPosition(), 0);
        QVERIFY(m_failures.isEmpty());
    }

    void hostSeesEveryKeyAndChangeFollowsEachRewrite() {
        Window w;
        QVERIFY(w.show());
        QVERIFY(w.enter());
        Codes seen;
        bool refuse = false;
        connect(
            w.box, &UTxt::KeyPress, w.box,
            [&](int& k) {
                seen << k;
                if (refuse)
                    k = 0;
            },
            Qt::DirectConnection);
        QSignalSpy changes(w.box, &UTxt::Change);

        type(w.box->T(), QStringLiteral("bc"));
        QCOMPARE(changes.size(), 2);
        changes.clear();
        type(w.box->T(), QStringLiteral("t")); // the newest letter taken off, then the shaped text
        QCOMPARE(changes.size(), 2);
        QCOMPARE(seen, (Codes{'b', 'c', 't'}));

        refuse = true;
        changes.clear();
        type(w.box->T(), QStringLiteral("a{bs}"));
        QCOMPARE(codes(w.box->Text()), (Codes{78, 136, 76}));
        QCOMPARE(changes.size(), 0);
    }

    void fullBoxAndLockedBoxTakeNothing() {
        Window w;
        w.box->SetText(text({78, 136, 76}));
        w.box->SetMaxLength(3);
        QVERIFY(w.show());
        QVERIFY(w.enter());
        type(w.box->T(), QStringLiteral("a "));
        QCOMPARE(codes(w.box->Text()), (Codes{78, 136, 76}));
        QCOMPARE(w.box->T()->selectedText(), w.box->Text());
        type(w.box->T(), QStringLiteral("{bs}"));
        QCOMPARE(codes(w.box->Text()), (Codes{135, 76}));

        int keyPresses = 0;
        connect(w.box, &UTxt::KeyPress, w.box, [&](int&) { ++keyPresses; });
        w.box->SetLocked(true);
        type(w.box->T(), QStringLiteral("a{bs}"));
        QCOMPARE(codes(w.box->Text()), (Codes{135, 76}));
        QCOMPARE(keyPresses, 2);
    }

    // A text written through Text is kept as written, Latin letters and codes
    // of no key included, and only the codes the next key touches change.
    void textIsKeptAsWritten() {
        Window w;
        const QString written = QStringLiteral("Ab*") + QChar(0x628);
        w.box->SetText(written);
        QCOMPARE(w.box->Text(), written);
        QVERIFY(w.show());
        QCOMPARE(w.box->Text(), written);
        QVERIFY(w.enter());
        w.box->T()->deselect();
        type(w.box->T(), QStringLiteral("c"));
        // 'A' (65) is the alif, which never joins the letter after it.
        QCOMPARE(w.box->Text(), QChar(134) + written);
    }

    void dispatchTable_data() {
        QTest::addColumn<int>("dispId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");

        const auto c = [](std::uint32_t v) { return QVariant::fromValue(v); };
        QTest::newRow("Enabled") << UTxt::DispEnabled << "Enabled" << QVariant(false);
        QTest::newRow("Font") << UTxt::DispFont << "Font" << QVariant::fromValue(urdu::font(12));
        QTest::newRow("Appearance")
            << UTxt::DispAppearance << "Appearance" << QVariant::fromValue(std::int16_t(1));
        QTest::newRow("Locked") << UTxt::DispLocked << "Locked" << QVariant(true);
        QTest::newRow("MaxLength")
            << UTxt::DispMaxLength << "MaxLength" << QVariant::fromValue(std::int32_t(40));
        QTest::newRow("Text") << UTxt::DispText << "Text" << QVariant(text({221, 76}));
        QTest::newRow("ToolTipText")
            << UTxt::DispToolTipText << "ToolTipText" << QVariant(QStringLiteral("Name"));
        QTest::newRow("ActiveBackColor")
            << UTxt::DispActiveBackColor << "ActiveBackColor" << c(0x00FFFF);
        QTest::newRow("ActiveForeColor")
            << UTxt::DispActiveForeColor << "ActiveForeColor" << c(0xFF0000);
        QTest::newRow("DisabledBackColor")
            << UTxt::DispDisabledBackColor << "DisabledBackColor" << c(0x808080);
        QTest::newRow("MandatoryForeColor")
            << UTxt::DispMandatoryForeColor << "MandatoryForeColor" << c(0x0000FF);
        QTest::newRow("MandatoryBackColor")
            << UTxt::DispMandatoryBackColor << "MandatoryBackColor" << c(0xE0E0E0);
        QTest::newRow("Mandatory")
            << UTxt::DispMandatory << "Mandatory" << QVariant::fromValue(std::int32_t(1));
        QTest::newRow("BackColor as double")
            << UTxt::DispBackColor << "BackColor" << QVariant(double(0x00FF00));
        QTest::newRow("ForeColor as text")
            << UTxt::DispForeColor << "ForeColor" << QVariant(QStringLiteral("255"));
    }
    void dispatchTable() {
        QFETCH(int, dispId);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        UTxt box;
        QCOMPARE(box.PropertyName(dispId), name);
        QCOMPARE(box.DispatchIdOf(name.toLower()), std::optional<int>(dispId));
        QSignalSpy notices(&box, &UTxt::PropertyChanged);
        box.PutProperty(dispId, value);
        const QVariant back = box.GetProperty(dispId);
        QCOMPARE(back.metaType(), value.metaType());
        QCOMPARE(back, value);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), name);
    }

    void dispatchNumbersAreTheBoxsOwn() {
        UTxt box;
        QList<int> expected = {UTxt::DispEnabled, UTxt::DispFont};
        for (int n = 12; n >= 0; --n)
            expected << UTxt::DispatchBase + n;
        QCOMPARE(box.DispatchIds(), expected);
        QCOMPARE(box.PropertyName(0x6803000B), QStringLiteral("Locked"));
        QCOMPARE(box.PropertyDescription(UTxt::DispToolTipText),
                 QStringLiteral("Returns/sets the text displayed when the mouse is paused over "
                                "the control."));
        QVERIFY(box.PropertyDescription(UTxt::DispBackColor).isEmpty());
        QVERIFY_THROWS_EXCEPTION(ControlError, box.GetProperty(UTxt::DispatchBase + 14));
    }

    void backColorWhileRequired() {
        UTxt box;
        box.SetMandatory(1);
        box.PutProperty(UTxt::DispBackColor, QVariant::fromValue(std::int32_t(0x00FF00)));
        QCOMPARE(box.GetProperty(UTxt::DispBackColor),
                 QVariant::fromValue(std::uint32_t(UTxt::DefaultMandatoryBackColor)));
    }

    // Mandatory colours wait for the next time the resting colours are
    // applied; the masked box repaints at once.
    void mandatoryColorsDoNotRepaint() {
        Window w;
        w.box->SetMandatory(1);
        QVERIFY(w.show());
        const QColor before = shownBack(w.box);
        w.box->SetMandatoryBackColor(ui::rgbColor(0, 0, 255));
        QCOMPARE(shownBack(w.box), before);
        w.box->SetMandatory(1);
        QCOMPARE(shownBack(w.box), QColor(0, 0, 255));
    }

    // A colour value that is no number fails each time it is applied to T,
    // with the value kept as written.
    void badColorFailsWhereApplied_data() {
        QTest::addColumn<int>("dispId");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("fails");
        for (const auto& [id, prop] :
             {std::pair{UTxt::DispBackColor, "BackColor"}, {UTxt::DispForeColor, "ForeColor"}}) {
            const QString p = QString::fromLatin1(prop);
            QTest::addRow("%s written", prop) << id << "write" << true;
            QTest::addRow("%s at Enabled", prop) << id << "enabled" << true;
            QTest::addRow("%s at Mandatory 0", prop) << id << "optional" << true;
            QTest::addRow("%s at Mandatory 1", prop) << id << "required" << false;
            QTest::addRow("%s at focus lost", prop) << id << "focus lost" << true;
            QTest::addRow("%s when shown", prop)
                << id << "shown" << (p == QStringLiteral("BackColor"));
        }
    }
    void badColorFailsWhereApplied() {
        QFETCH(int, dispId);
        QFETCH(QString, step);
        QFETCH(bool, fails);
        Window w;
        const QVariant bad(QStringLiteral("red"));
        bool threw = false;
        try {
            w.box->PutProperty(dispId, bad);
        } catch (const ControlError& e) {
            threw = true;
            QCOMPARE(e.kind(), ControlError::Kind::TypeMismatch);
        }
        QVERIFY(threw);
        QCOMPARE(w.box->GetProperty(dispId), bad);
        if (step == QStringLiteral("write"))
            return;

        const auto failsIn = [](auto&& f) {
            try {
                f();
            } catch (const ControlError&) {
                return true;
            }
            return false;
        };
        if (step == QStringLiteral("enabled")) {
            QCOMPARE(failsIn([&] { w.box->SetEnabled(true); }), fails);
        } else if (step == QStringLiteral("optional")) {
            QCOMPARE(failsIn([&] { w.box->SetMandatory(0); }), fails);
        } else if (step == QStringLiteral("required")) {
            QCOMPARE(failsIn([&] { w.box->SetMandatory(1); }), fails);
        } else if (step == QStringLiteral("shown")) {
            QVERIFY(w.show());
            QCOMPARE(!m_failures.isEmpty(), fails);
            // The box still types after a failed showing.
            QVERIFY(w.enter());
            type(w.box->T(), QStringLiteral("b"));
            QCOMPARE(codes(w.box->Text()), Codes{73});
        } else if (step == QStringLiteral("focus lost")) {
            QVERIFY(w.show());
            m_failures.clear();
            QVERIFY(w.enter());
            w.start->setFocus(Qt::TabFocusReason);
            QCOMPARE(m_failures.size(), 1);
        }
    }

    void storedProperties() {
        UTxt box;
        RecordingBag bag;
        box.ReadProperties(bag);
        QCOMPARE(bag.reads, StoredKeys);
        QCOMPARE(bag.readDefaults.at(2), QVariant::fromValue(std::int16_t(1)));
        QCOMPARE(bag.readDefaults.at(13), QVariant::fromValue(std::int32_t(0xFFFFFF)));

        UTxt fresh;
        RecordingBag out;
        fresh.WriteProperties(out);
        QCOMPARE(out.writes, StoredKeys);
        // A new box differs from the defaults in its flat look and its font.
        QCOMPARE(out.store.keys(),
                 (QStringList{QStringLiteral("Font"), QStringLiteral("Appearance")}));

        // Values go back in as written, the colour values with their type.
        MemoryPropertyBag stored;
        stored.setValue(QStringLiteral("text"), text({221, 76}));
        stored.setValue(QStringLiteral("tooltiptext"), QStringLiteral("Name"));
        stored.setValue(QStringLiteral("mandatory"), QVariant::fromValue(std::int16_t(1)));
        stored.setValue(QStringLiteral("backcolor"), QVariant(double(0xFF)));
        stored.setValue(QStringLiteral("maxlength"), QVariant::fromValue(std::int16_t(30)));
        UTxt loaded;
        loaded.ReadProperties(stored);
        QCOMPARE(loaded.Text(), text({221, 76}));
        QCOMPARE(loaded.ToolTipText(), QStringLiteral("Name"));
        QCOMPARE(loaded.Mandatory(), 1);
        QCOMPARE(loaded.MaxLength(), 30);
        QCOMPARE(loaded.BackColor(), QVariant(double(0xFF)));
        MemoryPropertyBag again;
        loaded.WriteProperties(again);
        QCOMPARE(again.value(QStringLiteral("BackColor")), QVariant(double(0xFF)));
        QCOMPARE(again.value(QStringLiteral("Mandatory")), QVariant::fromValue(std::int32_t(1)));
    }

private:
    QStringList m_failures;
};

QTEST_MAIN(TestUrduTextBox)
#include "tst_urdutextbox.moc"
