#include "controls/ControlError.h"
#include "controls/FailureReport.h"
#include "controls/InnerTextBox.h"
#include "controls/MemoryPropertyBag.h"
#include "controls/Txt.h"
#include "controls/VariantConvert.h"
#include "ui/FrameWindow.h"
#include "ui/OleColor.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QtTest>

using inkfield::ControlError;
using inkfield::MemoryPropertyBag;
using inkfield::Txt;

namespace {

// A window holding the box under test and a second box to move the focus to;
// the focus starts in a plain line edit before them.
struct Window {
    QWidget window;
    QLineEdit* start;
    Txt* box;
    Txt* other;

    Window() {
        window.resize(400, 200);
        start = new QLineEdit(&window);
        start->setGeometry(250, 10, 100, 20);
        box = new Txt(&window);
        box->setObjectName(QStringLiteral("TxtBox"));
        box->setGeometry(10, 10, 200, 20);
        other = new Txt(&window);
        other->setObjectName(QStringLiteral("TxtOther"));
        other->setGeometry(10, 100, 200, 20);
    }

    bool show() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        start->setFocus();
        return start->hasFocus();
    }
};

// Types a key script into T: plain characters are typed as they are;
// {home} {end} {left} {right} {bs} {del} {enter} {^c} {^v} {^x} {s-ins} are
// those keys; {sel:start,length} selects.
void type(QWidget* t, const QString& script) {
    auto* edit = static_cast<QLineEdit*>(t);
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c != QLatin1Char('{')) {
            QTest::keyClick(t, char(c.unicode()));
            continue;
        }
        const qsizetype end = script.indexOf(QLatin1Char('}'), i);
        const QString tok = script.mid(i + 1, end - i - 1);
        i = end;
        if (tok.startsWith(QLatin1String("sel:"))) {
            const QStringList n = tok.mid(4).split(QLatin1Char(','));
            edit->setSelection(n.at(0).toInt(), n.at(1).toInt());
            continue;
        }
        static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {QStringLiteral("home"), {Qt::Key_Home, Qt::NoModifier}},
            {QStringLiteral("end"), {Qt::Key_End, Qt::NoModifier}},
            {QStringLiteral("left"), {Qt::Key_Left, Qt::NoModifier}},
            {QStringLiteral("right"), {Qt::Key_Right, Qt::NoModifier}},
            {QStringLiteral("bs"), {Qt::Key_Backspace, Qt::NoModifier}},
            {QStringLiteral("del"), {Qt::Key_Delete, Qt::NoModifier}},
            {QStringLiteral("enter"), {Qt::Key_Return, Qt::NoModifier}},
            {QStringLiteral("^c"), {Qt::Key_C, Qt::ControlModifier}},
            {QStringLiteral("^v"), {Qt::Key_V, Qt::ControlModifier}},
            {QStringLiteral("^x"), {Qt::Key_X, Qt::ControlModifier}},
            {QStringLiteral("s-ins"), {Qt::Key_Insert, Qt::ShiftModifier}},
        };
        QVERIFY2(keys.contains(tok), qPrintable(tok));
        QTest::keyClick(t, keys.value(tok).first, keys.value(tok).second);
    }
}

QColor shown(const Txt* box, QPalette::ColorRole role) {
    return box->T()->palette().color(QPalette::Active, role);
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

// An entry window whose key preview turns "a" into "b", holding two
// registered boxes; the first refuses to be left while it is empty.
class EntryWindow : public ui::FrameWindow {
public:
    Txt* first;
    Txt* second;

    EntryWindow()
        : ui::FrameWindow(ui::FrameKind::Entry, nullptr, 6000, 3000) {
        first = new Txt(this);
        first->setObjectName(QStringLiteral("TxtFirst"));
        first->setGeometry(10, 10, 200, 20);
        second = new Txt(this);
        second->setObjectName(QStringLiteral("TxtSecond"));
        second->setGeometry(10, 60, 200, 20);
        focus().add(first, 0);
        focus().add(second, 1);
        focus().onValidate(first, [this](bool& cancel) { cancel = first->Text().isEmpty(); });
    }

protected:
    void Form_KeyPress(int& keyAscii) override {
        if (keyAscii == 'a')
            keyAscii = 'b';
    }
};

} // namespace

class TstTxt : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void focusLook_data();
    void focusLook();
    void keyFilter_data();
    void keyFilter();
    void hostKeyPress_data();
    void hostKeyPress();
    void clipboard_data();
    void clipboard();
    void inputMethodGoesThroughTheFilter_data();
    void inputMethodGoesThroughTheFilter();
    void floatMaxLength_data();
    void floatMaxLength();
    void overflow_data();
    void overflow();
    void colourWrites_data();
    void colourWrites();
    void backColorWhileRequired();
    void loadedDisabled();
    void dispatchRoundTrip_data();
    void dispatchRoundTrip();
    void dispatchTable();
    void maskedKeepsItsWidth();
    void readOrderAndDefaults();
    void readsKeysInAnyCase();
    void writeOmitsDefaults();
    void writeOrderAndRoundTrip();
    void events();
    void keyDownCleared();
    void insideAnEntryWindow();
    void failingHostIsReported();
};

void TstTxt::geometry_data() {
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("low") << 1500 << 150;
    QTest::newRow("exact") << 3000 << 480;
    QTest::newRow("tall") << 4500 << 3000;
}

void TstTxt::geometry() {
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    Window w;
    w.box->resize(ui::px(widthTwips), ui::px(heightTwips));
    QVERIFY(w.show());
    const int wp = ui::px(widthTwips);
    QCOMPARE(ui::twips(w.box->height()), 480);
    QCOMPARE(w.box->T()->geometry(), QRect(0, 0, wp - 1, ui::px(465)));
    w.box->setFocus();
    QCOMPARE(w.box->T()->geometry(), QRect(2, 2, wp - 2, ui::px(450)));
    QVERIFY(w.box->rect().contains(w.box->T()->geometry())); // the whole border shows
    w.other->setFocus();
    QCOMPARE(w.box->T()->geometry(), QRect(1, 1, wp - 1, ui::px(465)));
}

void TstTxt::focusLook_data() {
    QTest::addColumn<int>("mandatory");
    QTest::addColumn<QString>("text");
    QTest::newRow("optional") << 0 << "abc";
    QTest::newRow("required") << 1 << "12345";
    QTest::newRow("other value acts optional") << 7 << "x";
}

void TstTxt::focusLook() {
    QFETCH(int, mandatory);
    QFETCH(QString, text);
    Window w;
    w.box->SetMandatory(mandatory);
    w.box->SetText(text);
    w.box->SetActiveBackColor(0x00FFFF);
    w.box->SetActiveForeColor(0x0000FF);
    QVERIFY(w.show());
    QTest::keyClick(w.start, Qt::Key_Tab);
    QVERIFY(w.box->T()->hasFocus());
    QCOMPARE(w.box->T()->BackColor(), 0x00FFFFu);
    QCOMPARE(w.box->T()->ForeColor(), 0x0000FFu);
    QCOMPARE(shown(w.box, QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(w.box->T()->selectedText(), text);
    QCOMPARE(w.box->T()->Appearance(), 1);
    QCOMPARE(w.box->T()->BorderStyle(), 1);
    QCOMPARE(w.box->BorderStyle(), 0);

    w.other->setFocus();
    const bool required = mandatory == 1;
    QCOMPARE(w.box->T()->BackColor(), required ? 0xFCE4D2u : 0xFFFFFFu);
    QCOMPARE(w.box->T()->ForeColor(), required ? 0x764505u : 0u);
    QCOMPARE(w.box->T()->Appearance(), 0);
    QCOMPARE(w.box->T()->BorderStyle(), 0);
    QCOMPARE(w.box->BorderStyle(), 1);
}

// Each row focuses a box holding `text` (so the whole text is selected),
// then types `keys`.
void TstTxt::keyFilter_data() {
    QTest::addColumn<int>("masked");
    QTest::addColumn<int>("integral");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, int m, int i, int d, const char* text, const char* keys,
                  const char* expected) {
        QTest::newRow(name) << m << i << d << QString::fromLatin1(text) << QString::fromLatin1(keys)
                            << QString::fromLatin1(expected);
    };
    row("normal takes anything", 0, 0, 0, "", "aB-1 .", "aB-1 .");
    row("typing replaces the selection", 0, 0, 0, "old", "n", "n");
    row("backspace removes selection then one more", 0, 0, 0, "abcdef", "{sel:2,2}{bs}", "aef");
    row("num digit replaces the selection", 1, 0, 0, "abc", "5", "5");
    row("num letter deletes the selection only", 1, 0, 0, "abc", "x", "");
    row("num refuses signs and dot", 1, 0, 0, "12", "{end}-.+a", "12");
    row("num backspace and enter pass", 1, 0, 0, "123", "{end}{bs}{enter}4", "124");
    row("float fourth digit refused", 2, 3, 2, "123", "{end}4", "123");
    row("float dot after integral digits", 2, 3, 2, "123", "{end}.45", "123.45");
    row("float decimals full", 2, 3, 2, "123.45", "{end}6", "123.45");
    row("float second dot refused", 2, 3, 2, "12.4", "{end}.", "12.4");
    row("float caret after dot tests decimals", 2, 3, 2, "12.45", "{home}{right}{right}{right}9",
        "12.45");
    row("float caret before dot tests integrals", 2, 3, 2, "123.4", "{home}{right}9", "123.4");
    row("float caret before dot with room", 2, 3, 2, "12.45", "{home}{right}9", "192.45");
    row("float caret after dot with room", 2, 3, 2, "123.4", "{home}{right}{right}{right}{right}9",
        "123.94");
    row("float integral 0 refuses digits", 2, 0, 2, "", "5.5", ".5");
    row("float limits are equalities", 2, 3, 2, "1234", "{end}5", "12345");
    row("float refuses letters", 2, 3, 2, "1", "{end}a-", "1");
    row("upper case", 3, 0, 0, "", "abC1", "ABC1");
    row("lower case", 4, 0, 0, "", "ABc1", "abc1");
    row("proper case words", 5, 0, 0, "", "ali khan", "Ali Khan");
    row("proper case capitals", 5, 0, 0, "", "ALI", "Ali");
    row("proper case after backspace over space", 5, 0, 0, "", "ali {bs}k", "Alik");
    row("mask outside the list acts normal", 6, 0, 0, "", "aB-1", "aB-1");
}

void TstTxt::keyFilter() {
    QFETCH(int, masked);
    QFETCH(int, integral);
    QFETCH(int, decimal);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    Window w;
    // The digit counts set MaxLength under any mask, so only float rows set them.
    if (masked == 2) {
        w.box->SetIntegralPoint(std::uint8_t(integral));
        w.box->SetDecimalPoint(std::uint8_t(decimal));
    }
    w.box->SetMasked(masked);
    w.box->SetText(text);
    QVERIFY(w.show());
    w.box->setFocus();
    type(w.box->T(), keys);
    QCOMPARE(w.box->Text(), expected);
}

void TstTxt::hostKeyPress_data() {
    QTest::addColumn<int>("masked");
    QTest::addColumn<int>("from"); // -1: every key
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cleared key still deletes the selection") << 0 << -1 << 0 << "x"
                                                             << "";
    QTest::newRow("host changes the key") << 0 << int('a') << int('b') << "a"
                                          << "b";
    QTest::newRow("mask runs on the host's key") << 1 << int('1') << int('x') << "12"
                                                 << "2";
    QTest::newRow("host key in proper case") << 5 << int('q') << int('z') << "q"
                                             << "Z";
}

void TstTxt::hostKeyPress() {
    QFETCH(int, masked);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    Window w;
    w.box->SetMasked(masked);
    w.box->SetText(QStringLiteral("old"));
    QList<int> seen;
    connect(
        w.box, &Txt::KeyPress, this,
        [&](int& k) {
            seen << k;
            if (from < 0 || k == from)
                k = to;
        },
        Qt::DirectConnection);
    QVERIFY(w.show());
    w.box->setFocus();
    type(w.box->T(), keys);
    QCOMPARE(w.box->Text(), expected);
    QCOMPARE(seen.size(), keys.size());
    QCOMPARE(seen.first(), int(keys.at(0).unicode()));
}

void TstTxt::clipboard_data() {
    QTest::addColumn<int>("masked");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipAfter");
    // The box holds "hello" with the whole text selected.
    QTest::newRow("paste replaces") << 0 << 0 << "abc"
                                    << "{^v}"
                                    << "abc"
                                    << "abc";
    QTest::newRow("num refuses paste") << 1 << 0 << "abc"
                                       << "{^v}"
                                       << ""
                                       << "abc";
    QTest::newRow("num refuses shift insert") << 1 << 0 << "123"
                                              << "{s-ins}"
                                              << ""
                                              << "123";
    QTest::newRow("paste keeps max length") << 0 << 4 << "abcdef"
                                            << "{^v}"
                                            << "abcd"
                                            << "abcdef";
    QTest::newRow("paste takes one line") << 0 << 0 << "ab\ncd"
                                          << "{^v}"
                                          << "ab"
                                          << "ab\ncd";
    QTest::newRow("copy keeps the text") << 0 << 0 << ""
                                         << "{^c}"
                                         << "hello"
                                         << "hello";
    QTest::newRow("cut moves the text") << 0 << 0 << ""
                                        << "{^x}"
                                        << ""
                                        << "hello";
    QTest::newRow("num refuses copy") << 1 << 0 << "zz"
                                      << "{^c}"
                                      << "hello"
                                      << "zz";
}

void TstTxt::clipboard() {
    QFETCH(int, masked);
    QFETCH(int, maxLength);
    QFETCH(QString, clip);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, clipAfter);
    Window w;
    w.box->SetMaxLength(maxLength);
    w.box->SetText(QStringLiteral("hello"));
    w.box->SetMasked(masked);
    QGuiApplication::clipboard()->setText(clip);
    QVERIFY(w.show());
    w.box->setFocus();
    type(w.box->T(), keys);
    QCOMPARE(w.box->Text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipAfter);
}

void TstTxt::inputMethodGoesThroughTheFilter_data() {
    QTest::addColumn<int>("masked");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("num") << 1 << "1a2"
                         << "12";
    QTest::newRow("upper case") << 3 << "ab"
                                << "AB";
    QTest::newRow("beyond 8 bits") << 0 << QString::fromUtf8("a\u0627b") << "ab";
}

void TstTxt::inputMethodGoesThroughTheFilter() {
    QFETCH(int, masked);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    Window w;
    w.box->SetMasked(masked);
    QVERIFY(w.show());
    w.box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(w.box->T(), &event);
    QCOMPARE(w.box->Text(), expected);
}

void TstTxt::floatMaxLength_data() {
    QTest::addColumn<int>("masked");
    QTest::addColumn<int>("integral");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<int>("lengthBefore");
    QTest::addColumn<int>("lengthAfterWrite"); // after MaxLength := 10
    QTest::newRow("num float") << 2 << 3 << 2 << 6 << 6;
    QTest::newRow("num with integral") << 1 << 3 << 0 << 4 << 10;
    QTest::newRow("normal") << 0 << 0 << 0 << 1 << 10;
    QTest::newRow("largest sum") << 2 << 200 << 54 << 255 << 255;
}

void TstTxt::floatMaxLength() {
    QFETCH(int, masked);
    QFETCH(int, integral);
    QFETCH(int, decimal);
    QFETCH(int, lengthBefore);
    QFETCH(int, lengthAfterWrite);
    Txt box;
    box.SetMasked(masked);
    box.SetIntegralPoint(std::uint8_t(integral));
    box.SetDecimalPoint(std::uint8_t(decimal));
    QCOMPARE(box.MaxLength(), lengthBefore);
    QSignalSpy notices(&box, &Txt::PropertyChanged);
    box.SetMaxLength(10);
    QCOMPARE(box.MaxLength(), lengthAfterWrite);
    QCOMPARE(notices.size(), lengthAfterWrite == 10 ? 1 : 0);
}

void TstTxt::overflow_data() {
    // The digit counts come from a stored definition (reading works nothing
    // out), then one write meets the 8-bit sum.
    QTest::addColumn<int>("integral");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<int>("dispId");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal 200 over integral 100") << 100 << 0 << Txt::DispDecimalPoint << 200;
    QTest::newRow("integral 200 over decimal 100") << 0 << 100 << Txt::DispIntegralPoint << 200;
    QTest::newRow("integral 255 alone") << 0 << 0 << Txt::DispIntegralPoint << 255;
    QTest::newRow("masked 2 over a loaded sum") << 200 << 100 << Txt::DispMasked << 2;
}

void TstTxt::overflow() {
    QFETCH(int, integral);
    QFETCH(int, decimal);
    QFETCH(int, dispId);
    QFETCH(int, value);
    Txt box;
    MemoryPropertyBag bag;
    bag.setValue(QStringLiteral("integralpoint"), QVariant::fromValue(std::int16_t(integral)));
    bag.setValue(QStringLiteral("decimalpoint"), QVariant::fromValue(std::int16_t(decimal)));
    bag.setValue(QStringLiteral("maxlength"), QVariant::fromValue(std::int16_t(7)));
    box.ReadProperties(bag);
    QSignalSpy notices(&box, &Txt::PropertyChanged);
    try {
        box.PutProperty(dispId, value);
        QFAIL("no overflow");
    } catch (const ControlError& e) {
        QCOMPARE(e.kind(), ControlError::Kind::Overflow);
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Overflow"));
    }
    QCOMPARE(box.GetProperty(dispId).toInt(), value);
    QCOMPARE(box.MaxLength(), 7);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), box.PropertyName(dispId));
}

void TstTxt::colourWrites_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("dispId");
    QTest::addColumn<uint>("back"); // T's colours right after the write
    QTest::addColumn<uint>("fore");
    const uint v = 0x123456;
    // A box that has not had the focus keeps T's system text colour.
    const uint text = 0x80000008u;
    QTest::newRow("back colour repaints") << false << Txt::DispBackColor << v << text;
    QTest::newRow("back colour replaces the focus colour")
        << true << Txt::DispBackColor << v << 0x0000FFu;
    QTest::newRow("fore colour replaces the focus colour")
        << true << Txt::DispForeColor << 0x00FFFFu << v;
    QTest::newRow("active colour waits")
        << true << Txt::DispActiveBackColor << 0x00FFFFu << 0x0000FFu;
    QTest::newRow("disabled colour waits")
        << false << Txt::DispDisabledBackColor << 0xFFFFFFu << text;
}

void TstTxt::colourWrites() {
    QFETCH(bool, focused);
    QFETCH(int, dispId);
    QFETCH(uint, back);
    QFETCH(uint, fore);
    Window w;
    w.box->SetActiveBackColor(0x00FFFF);
    w.box->SetActiveForeColor(0x0000FF);
    QVERIFY(w.show());
    if (focused)
        w.box->setFocus();
    w.box->PutProperty(dispId, 0x123456);
    QCOMPARE(w.box->T()->BackColor(), back);
    QCOMPARE(w.box->T()->ForeColor(), fore);
}

void TstTxt::backColorWhileRequired() {
    Window w;
    QVERIFY(w.show());
    w.box->SetMandatory(1);
    QCOMPARE(w.box->T()->BackColor(), 0xFCE4D2u);
    w.box->SetBackColor(0x00FF00);
    QCOMPARE(w.box->BackColor(), 0xFCE4D2u);
    w.box->SetMandatory(0);
    QCOMPARE(w.box->T()->BackColor(), 0xFCE4D2u);
    // A mandatory colour written on a required box shows at once.
    w.box->SetMandatory(1);
    w.box->SetMandatoryForeColor(0x0000FF);
    QCOMPARE(w.box->T()->ForeColor(), 0x0000FFu);
}

void TstTxt::loadedDisabled() {
    Window w;
    MemoryPropertyBag bag;
    bag.setValue(QStringLiteral("enabled"), false);
    w.box->ReadProperties(bag);
    QCOMPARE(w.box->T()->BackColor(), 0x80000005u);
    QVERIFY(w.show());
    QVERIFY(!w.box->isEnabled());
    QVERIFY(!w.box->Enabled());
    QCOMPARE(w.box->T()->BackColor(), 0xFFFFFFu);
    QCOMPARE(w.box->T()->ForeColor(), 0x80000008u);
    w.box->SetEnabled(false);
    QCOMPARE(w.box->T()->BackColor(), 0xF5F5F5u);
    QCOMPARE(w.box->T()->ForeColor(), 0u);
    // Drawn in the normal text colour on the disabled back colour.
    QCOMPARE(w.box->T()->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(w.box->T()->palette().color(QPalette::Disabled, QPalette::Base),
             QColor(0xF5, 0xF5, 0xF5));
    QVERIFY(!w.box->T()->TabStop());
    w.box->SetEnabled(true);
    QVERIFY(w.box->isEnabled());
    QVERIFY(w.box->T()->TabStop());
    QCOMPARE(w.box->T()->BackColor(), 0xFFFFFFu);
}

void TstTxt::dispatchRoundTrip_data() {
    QTest::addColumn<int>("dispId");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QFont font(QStringLiteral("Courier"), 9);
    const auto c = QMetaType::UInt;
    QTest::newRow("Alignment") << Txt::DispAlignment << QVariant(2) << int(QMetaType::Int);
    QTest::newRow("Appearance") << Txt::DispAppearance << QVariant(1) << int(QMetaType::Int);
    QTest::newRow("Enabled") << Txt::DispEnabled << QVariant(false) << int(QMetaType::Bool);
    QTest::newRow("Locked") << Txt::DispLocked << QVariant(true) << int(QMetaType::Bool);
    QTest::newRow("MaxLength") << Txt::DispMaxLength << QVariant(12) << int(QMetaType::Int);
    QTest::newRow("PasswordChar") << Txt::DispPasswordChar << QVariant(QStringLiteral("*"))
                                  << int(QMetaType::QString);
    QTest::newRow("Text") << Txt::DispText << QVariant(QStringLiteral("abc"))
                          << int(QMetaType::QString);
    QTest::newRow("Font") << Txt::DispFont << QVariant(font) << int(QMetaType::QFont);
    QTest::newRow("Masked") << Txt::DispMasked << QVariant(5) << int(QMetaType::Int);
    QTest::newRow("DecimalPoint") << Txt::DispDecimalPoint << QVariant(2) << int(QMetaType::UChar);
    QTest::newRow("IntegralPoint")
        << Txt::DispIntegralPoint << QVariant(7) << int(QMetaType::UChar);
    QTest::newRow("ActiveBackColor") << Txt::DispActiveBackColor << QVariant(0x010203) << int(c);
    QTest::newRow("ActiveForeColor") << Txt::DispActiveForeColor << QVariant(0x040506) << int(c);
    QTest::newRow("DisabledBackColor")
        << Txt::DispDisabledBackColor << QVariant(0x070809) << int(c);
    QTest::newRow("BackColor") << Txt::DispBackColor << QVariant(0x0A0B0C) << int(c);
    QTest::newRow("system colour as signed")
        << Txt::DispForeColor << QVariant(int(0x80000008)) << int(c);
    QTest::newRow("Mandatory") << Txt::DispMandatory << QVariant(1) << int(QMetaType::Int);
    QTest::newRow("MandatoryBackColor")
        << Txt::DispMandatoryBackColor << QVariant(0x0D0E0F) << int(c);
    QTest::newRow("MandatoryForeColor")
        << Txt::DispMandatoryForeColor << QVariant(0x101112) << int(c);
}

void TstTxt::dispatchRoundTrip() {
    QFETCH(int, dispId);
    QFETCH(QVariant, value);
    QFETCH(int, type);
    Txt box;
    QSignalSpy notices(&box, &Txt::PropertyChanged);
    box.PutProperty(dispId, value);
    const QVariant back = box.GetProperty(dispId);
    QCOMPARE(back.metaType().id(), type);
    if (type == QMetaType::UInt)
        QCOMPARE(back.toUInt(), value.toUInt());
    else
        QVERIFY2(inkfield::convert::sameValue(back, value) || back == value,
                 qPrintable(back.toString()));
    QVERIFY(!notices.isEmpty());
    QCOMPARE(notices.last().at(0).toString(),
             QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("system"))
                 ? QStringLiteral("ForeColor")
                 : QString::fromLatin1(QTest::currentDataTag()));
}

void TstTxt::dispatchTable() {
    Txt box;
    QList<int> expected;
    for (int n = 17; n >= 11; --n)
        expected << 0x68030000 + n;
    expected << -512;
    for (int n = 10; n >= 0; --n)
        expected << 0x68030000 + n;
    QCOMPARE(box.DispatchIds(), expected);
    QCOMPARE(box.PropertyName(0x6803000B), QStringLiteral("Text"));
    QCOMPARE(box.PropertyDescription(Txt::DispMasked), QStringLiteral("Fine Feture"));
    QCOMPARE(box.DispatchIdOf(QStringLiteral("mandatory")), std::optional<int>(0x68030002));
    auto kindOf = [&](auto&& f) {
        try {
            f();
        } catch (const ControlError& e) {
            return int(e.kind());
        }
        return -1;
    };
    QCOMPARE(kindOf([&] { box.GetProperty(0x68030012); }), int(ControlError::Kind::NoSuchMember));
    QCOMPARE(kindOf([&] { box.PutProperty(Txt::DispAlignment, 3); }),
             int(ControlError::Kind::InvalidValue));
    QCOMPARE(kindOf([&] { box.PutProperty(Txt::DispDecimalPoint, 256); }),
             int(ControlError::Kind::Overflow));
    QCOMPARE(kindOf([&] { box.PutProperty(Txt::DispMandatory, QStringLiteral("x")); }),
             int(ControlError::Kind::TypeMismatch));
}

void TstTxt::maskedKeepsItsWidth() {
    Txt box;
    QCOMPARE(box.GetProperty(Txt::DispMasked).metaType().id(), int(QMetaType::Short));
    MemoryPropertyBag bag;
    bag.setValue(QStringLiteral("masked"), QVariant::fromValue(std::int16_t(1)));
    box.ReadProperties(bag);
    QCOMPARE(box.GetProperty(Txt::DispMasked).metaType().id(), int(QMetaType::Short));
    QCOMPARE(box.Masked(), 1);
    box.PutProperty(Txt::DispMasked, QVariant::fromValue(std::int16_t(3)));
    QCOMPARE(box.GetProperty(Txt::DispMasked).metaType().id(), int(QMetaType::Int));
    QCOMPARE(box.Masked(), 3);
}

void TstTxt::readOrderAndDefaults() {
    Txt box;
    RecordingBag bag;
    box.ReadProperties(bag);
    const QStringList order = {QStringLiteral("Alignment"),
                               QStringLiteral("Appearance"),
                               QStringLiteral("BackColor"),
                               QStringLiteral("Enabled"),
                               QStringLiteral("ForeColor"),
                               QStringLiteral("Locked"),
                               QStringLiteral("MaxLength"),
                               QStringLiteral("PasswordChar"),
                               QStringLiteral("Text"),
                               QStringLiteral("Font"),
                               QStringLiteral("Masked"),
                               QStringLiteral("DecimalPoint"),
                               QStringLiteral("IntegralPoint"),
                               QStringLiteral("ActiveBackColor"),
                               QStringLiteral("ActiveForeColor"),
                               QStringLiteral("DisabledBackColor"),
                               QStringLiteral("MandatoryForeColor"),
                               QStringLiteral("MandatoryBackColor"),
                               QStringLiteral("Mandatory"),
                               QStringLiteral("BackColor"),
                               QStringLiteral("ForeColor")};
    QCOMPARE(bag.reads, order);
    QCOMPARE(bag.readDefaults.at(2).toUInt(), 0x80000005u);
    QCOMPARE(bag.readDefaults.at(19).toUInt(), 0xFFFFFFu);
    QCOMPARE(bag.readDefaults.at(10).metaType().id(), int(QMetaType::Short));
    QCOMPARE(bag.readDefaults.at(1).toInt(), 1);
    // A box read from an empty store.
    QCOMPARE(box.Appearance(), 1);
    QCOMPARE(box.T()->BackColor(), 0x80000005u);
    QCOMPARE(box.T()->ForeColor(), 0x80000008u);
    QCOMPARE(box.BackColor(), 0xFFFFFFu);
    QCOMPARE(box.ForeColor(), 0u);
    QCOMPARE(box.Font(), box.AmbientFont());
    QCOMPARE(box.MandatoryBackColor(), 0xFCE4D2u);
    QVERIFY(box.Enabled());
}

void TstTxt::readsKeysInAnyCase() {
    Txt box;
    MemoryPropertyBag bag;
    bag.setValue(QStringLiteral("appearance"), QVariant::fromValue(std::int16_t(0)));
    bag.setValue(QStringLiteral("mandatory"), QVariant::fromValue(std::int16_t(1)));
    bag.setValue(QStringLiteral("masked"), QVariant::fromValue(std::int16_t(2)));
    bag.setValue(QStringLiteral("integralpoint"), QVariant::fromValue(std::int16_t(9)));
    bag.setValue(QStringLiteral("MAXLENGTH"), QVariant::fromValue(std::int16_t(3)));
    bag.setValue(QStringLiteral("Text"), QStringLiteral("12345"));
    QSignalSpy notices(&box, &Txt::PropertyChanged);
    box.ReadProperties(bag);
    QCOMPARE(box.Appearance(), 0);
    QVERIFY(box.IsRequired());
    QCOMPARE(box.Masked(), 2);
    QCOMPARE(box.IntegralPoint(), std::uint8_t(9));
    // A stored length is taken as it is, not worked out again.
    QCOMPARE(box.MaxLength(), 3);
    QCOMPARE(box.Text(), QStringLiteral("12345"));
    QCOMPARE(notices.size(), 0);
}

void TstTxt::writeOmitsDefaults() {
    Txt box;
    box.SetAmbientFont(box.Font());
    MemoryPropertyBag bag;
    box.WriteProperties(bag);
    QCOMPARE(bag.keys(), QStringList{QStringLiteral("Appearance")});
    QCOMPARE(bag.value(QStringLiteral("appearance")).toInt(), 0);
}

void TstTxt::writeOrderAndRoundTrip() {
    Txt box;
    box.SetAlignment(inkfield::Aligment::RightAlign);
    box.SetEnabled(false);
    box.SetLocked(true);
    box.SetPasswordChar(QStringLiteral("#"));
    box.SetText(QStringLiteral("99"));
    box.SetFont(QFont(QStringLiteral("Courier"), 8));
    box.SetIntegralPoint(4);
    box.SetDecimalPoint(2);
    box.SetMasked(1);
    box.SetMaxLength(20);
    box.SetActiveBackColor(1);
    box.SetActiveForeColor(2);
    box.SetDisabledBackColor(3);
    box.SetMandatoryForeColor(4);
    box.SetMandatoryBackColor(5);
    box.SetBackColor(6);
    box.SetForeColor(7);
    box.SetMandatory(1);
    RecordingBag bag;
    box.WriteProperties(bag);
    const QStringList order = {QStringLiteral("Alignment"),
                               QStringLiteral("Appearance"),
                               QStringLiteral("Enabled"),
                               QStringLiteral("Locked"),
                               QStringLiteral("MaxLength"),
                               QStringLiteral("PasswordChar"),
                               QStringLiteral("Text"),
                               QStringLiteral("Font"),
                               QStringLiteral("Masked"),
                               QStringLiteral("DecimalPoint"),
                               QStringLiteral("IntegralPoint"),
                               QStringLiteral("ActiveBackColor"),
                               QStringLiteral("ActiveForeColor"),
                               QStringLiteral("DisabledBackColor"),
                               QStringLiteral("MandatoryForeColor"),
                               QStringLiteral("MandatoryBackColor"),
                               QStringLiteral("Mandatory"),
                               QStringLiteral("BackColor"),
                               QStringLiteral("ForeColor")};
    QCOMPARE(bag.writes, order);
    QCOMPARE(bag.store.keys(), order);

    Txt loaded;
    loaded.ReadProperties(bag.store);
    MemoryPropertyBag again;
    loaded.WriteProperties(again);
    QCOMPARE(again.keys(), order);
    for (const QString& key : order)
        QVERIFY2(inkfield::convert::sameValue(again.value(key), bag.store.value(key)) ||
                     again.value(key) == bag.store.value(key),
                 qPrintable(key));
}

void TstTxt::events() {
    Window w;
    int changes = 0, clicks = 0, doubles = 0;
    QList<QList<float>> downs;
    QList<int> keyDowns, keyUps;
    connect(
        w.box, &Txt::Change, this, [&] { ++changes; }, Qt::DirectConnection);
    connect(
        w.box, &Txt::Click, this, [&] { ++clicks; }, Qt::DirectConnection);
    connect(
        w.box, &Txt::DblClick, this, [&] { ++doubles; }, Qt::DirectConnection);
    connect(
        w.box, &Txt::MouseDown, this,
        [&](int& b, int& s, float& x, float& y) {
            downs << QList<float>{float(b), float(s), x, y};
        },
        Qt::DirectConnection);
    connect(
        w.box, &Txt::KeyDown, this, [&](int& k, int&) { keyDowns << k; }, Qt::DirectConnection);
    connect(
        w.box, &Txt::KeyUp, this, [&](int& k, int&) { keyUps << k; }, Qt::DirectConnection);
    QVERIFY(w.show());
    w.box->SetText(QStringLiteral("ab"));
    QCOMPARE(changes, 1);
    w.box->setFocus();
    QTest::keyClick(w.box->T(), 'x');
    QCOMPARE(changes, 3); // the selection removed, then "x" inserted
    QCOMPARE(w.box->Text(), QStringLiteral("x"));
    QTest::keyClick(w.box->T(), Qt::Key_F1);
    QCOMPARE(keyDowns.last(), 112);
    QCOMPARE(keyUps.last(), 112);
    QTest::mouseClick(w.box->T(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 5));
    QCOMPARE(downs.size(), 1);
    QCOMPARE(downs.at(0), (QList<float>{1, 1, 150, 75}));
    QCOMPARE(clicks, 1);
    QTest::mouseDClick(w.box->T(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QCOMPARE(doubles, 1);
}

void TstTxt::keyDownCleared() {
    Window w;
    w.box->SetText(QStringLiteral("abc"));
    connect(
        w.box, &Txt::KeyDown, this,
        [](int& k, int&) {
            if (k == 46)
                k = 0;
        },
        Qt::DirectConnection);
    QVERIFY(w.show());
    w.box->setFocus();
    QTest::keyClick(w.box->T(), Qt::Key_Home);
    QTest::keyClick(w.box->T(), Qt::Key_Delete);
    QCOMPARE(w.box->Text(), QStringLiteral("abc"));
    QTest::keyClick(w.box->T(), 'z');
    QCOMPARE(w.box->Text(), QStringLiteral("zabc"));
}

void TstTxt::insideAnEntryWindow() {
    EntryWindow w;
    w.first->SetMasked(3);
    w.first->SetActiveBackColor(0x00FFFF);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.first->setFocus();
    // The window's key preview changes the key; the mask then sees the new one.
    QTest::keyClick(w.first->T(), 'a');
    QCOMPARE(w.first->Text(), QStringLiteral("B"));
    // A refused Validate keeps the focus and its look in the first box.
    w.first->SetText(QString());
    QTest::keyClick(w.first->T(), Qt::Key_Return);
    QVERIFY(w.first->T()->hasFocus());
    QCOMPARE(w.first->T()->BackColor(), 0x00FFFFu);
    QCOMPARE(w.second->T()->BackColor(), 0xFFFFFFu);
    // Enter moves on as Tab once the box may be left.
    QTest::keyClick(w.first->T(), 'x');
    QTest::keyClick(w.first->T(), Qt::Key_Return);
    QVERIFY(w.second->T()->hasFocus());
    QCOMPARE(w.first->T()->BackColor(), 0xFFFFFFu);
    QCOMPARE(w.second->T()->selectedText(), QString());
}

void TstTxt::failingHostIsReported() {
    QStringList reports;
    inkfield::SetFailureHandler([&](const QString& d) { reports << d; });
    Window w;
    w.box->SetText(QStringLiteral("abc"));
    connect(
        w.box, &Txt::KeyPress, this, [](int&) { throw std::runtime_error("host failed"); },
        Qt::DirectConnection);
    QVERIFY(w.show());
    w.box->setFocus();
    w.box->T()->setCursorPosition(3);
    QTest::keyClick(w.box->T(), 'x');
    inkfield::SetFailureHandler({});
    QCOMPARE(reports, QStringList{QStringLiteral("host failed")});
    QCOMPARE(w.box->Text(), QStringLiteral("abc"));
}

QTEST_MAIN(TstTxt)
#include "tst_txt.moc"
