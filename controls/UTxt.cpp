#include "controls/UTxt.h"

#include "controls/ControlError.h"
#include "controls/InnerTextBox.h"
#include "controls/PropertyBag.h"
#include "controls/VariantConvert.h"
#include "ui/KeyCodes.h"
#include "urdu/UrduFont.h"

#include <QMouseEvent>

namespace inkfield {

namespace {

QVariant int16(int v) {
    return QVariant::fromValue(std::int16_t(v));
}
QVariant int32(std::int32_t v) {
    return QVariant::fromValue(v);
}
QVariant color(std::uint32_t v) {
    return QVariant::fromValue(v);
}

constexpr std::int32_t DefaultBack = 0xFFFFFF;
constexpr std::int32_t DefaultFore = 0;

// The box as the Urdu keyboard sees it. Each rewrite puts the caret at the
// start of the text; T raises Change for each one that alters it.
class KeyTarget final : public UrduKeyboard::Box {
public:
    explicit KeyTarget(UTxt& box)
        : m_box(box) {}

    void RaiseKeyPress(int& keyAscii) override { emit m_box.KeyPress(keyAscii); }
    QString Text() const override { return m_box.T()->text(); }
    int MaxLength() const override { return m_box.T()->MaxLength(); }
    void RemoveSelection() override {
        m_box.T()->RemoveSelection();
        m_box.T()->setCursorPosition(0);
    }
    void WriteText(const QString& text) override {
        m_box.T()->setText(text);
        m_box.T()->setCursorPosition(0);
    }

private:
    UTxt& m_box;
};

} // namespace

UTxt::UTxt(QWidget* parent)
    : TextBoxBase(parent) {
    // Urdu boxes show their codes only in the display font; make sure it is
    // there even when the host did not register it.
    urdu::registerFont();
    T()->setFont(urdu::font(urdu::DefaultPointSize));
    // Edits that would bypass the keyboard: the edit menu (its Delete works
    // on the text directly), and Delete, whose key code is cleared once the
    // host has seen it.
    T()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(
        T(), &InnerTextBox::KeyDown, this,
        [](int& keyCode, int&) {
            if (keyCode == ui::Key::Delete)
                keyCode = 0;
        },
        Qt::DirectConnection);
    registerProperties();
    InitProperties();
}

UTxt::~UTxt() = default;

QString UTxt::ToolTipText() const {
    return T()->toolTip();
}

void UTxt::SetToolTipText(const QString& text) {
    T()->setToolTip(text);
    Notify(QStringLiteral("ToolTipText"));
}

void UTxt::SetBackColor(const QVariant& value) {
    m_backColor = IsRequired() ? color(MandatoryBackColor()) : value;
    PaintRestingBackColor();
    Notify(QStringLiteral("BackColor"));
}

void UTxt::SetForeColor(const QVariant& value) {
    m_foreColor = value;
    PaintRestingForeColor();
    Notify(QStringLiteral("ForeColor"));
}

std::uint32_t UTxt::BackColorValue() const {
    return convert::toColor(m_backColor);
}

std::uint32_t UTxt::ForeColorValue() const {
    return convert::toColor(m_foreColor);
}

// ---- keys ----

void UTxt::KeyStep(int& keyAscii) {
    if (T()->Locked()) {
        // The host still hears the key; the text stays as it is.
        emit KeyPress(keyAscii);
        keyAscii = 0;
        return;
    }
    KeyTarget target(*this);
    m_keyboard.KeyStep(keyAscii, target);
}

void UTxt::Shown() {
    // The tables are built even when applying a colour fails, so that the
    // box can still be typed into once the failure is reported.
    try {
        TextBoxBase::Shown();
    } catch (...) {
        m_keyboard.BuildKeyTables();
        throw;
    }
    m_keyboard.BuildKeyTables();
}

// ---- stored properties ----

void UTxt::InitProperties() {
    T()->SetAppearance(0);
    InitSharedColors();
    m_backColor = int32(DefaultBack);
    m_foreColor = int32(DefaultFore);
}

void UTxt::ReadProperties(PropertyBag& bag) {
    using namespace convert;
    T()->SetEnabled(toBool(bag.ReadProperty(QStringLiteral("Enabled"), true)));
    T()->setFont(toFont(bag.ReadProperty(QStringLiteral("Font"), AmbientFont())));
    const int appearance = toInt16(bag.ReadProperty(QStringLiteral("Appearance"), int16(1)));
    if (appearance != 0 && appearance != 1)
        throw ControlError(ControlError::Kind::InvalidValue);
    T()->SetAppearance(appearance);
    T()->SetLocked(toBool(bag.ReadProperty(QStringLiteral("Locked"), false)));
    T()->SetMaxLength(toInt32(bag.ReadProperty(QStringLiteral("MaxLength"), int16(0))));
    T()->setText(toText(bag.ReadProperty(QStringLiteral("Text"), QString())));
    T()->setToolTip(toText(bag.ReadProperty(QStringLiteral("ToolTipText"), QString())));
    ReadSharedColors(bag);
    m_backColor = bag.ReadProperty(QStringLiteral("BackColor"), int32(DefaultBack));
    m_foreColor = bag.ReadProperty(QStringLiteral("ForeColor"), int32(DefaultFore));
}

void UTxt::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), Font(), AmbientFont());
    bag.WriteProperty(QStringLiteral("Appearance"), int16(Appearance()), int16(1));
    bag.WriteProperty(QStringLiteral("Locked"), Locked(), false);
    bag.WriteProperty(QStringLiteral("MaxLength"), int32(MaxLength()), int32(0));
    bag.WriteProperty(QStringLiteral("Text"), Text(), QString());
    bag.WriteProperty(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    WriteSharedColors(bag);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, int32(DefaultBack));
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColor, int32(DefaultFore));
}

// ---- late binding ----

void UTxt::registerProperties() {
    using namespace convert;
    const auto colorProperty = [this](int id, const char* name, auto get, auto set) {
        AddProperty(
            id, QLatin1String(name), QString(), [this, get] { return color((this->*get)()); },
            [this, set](const QVariant& v) { (this->*set)(toColor(v)); });
    };
    AddProperty(
        DispEnabled, QStringLiteral("Enabled"),
        QStringLiteral("Returns/sets a value that determines whether an object can respond to "
                       "user-generated events."),
        [this] { return QVariant(Enabled()); },
        [this](const QVariant& v) { SetEnabled(toBool(v)); });
    AddProperty(
        DispFont, QStringLiteral("Font"), QStringLiteral("Returns a Font object."),
        [this] { return QVariant::fromValue(Font()); },
        [this](const QVariant& v) { SetFont(toFont(v)); });
    AddProperty(
        DispAppearance, QStringLiteral("Appearance"),
        QStringLiteral(
            "Returns/sets whether or not an object is painted at run time with 3-D effects."),
        [this] { return int16(Appearance()); },
        [this](const QVariant& v) { SetAppearance(toInt16(v)); });
    AddProperty(
        DispLocked, QStringLiteral("Locked"),
        QStringLiteral("Determines whether a control can be edited."),
        [this] { return QVariant(Locked()); }, [this](const QVariant& v) { SetLocked(toBool(v)); });
    AddProperty(
        DispMaxLength, QStringLiteral("MaxLength"),
        QStringLiteral(
            "Returns/sets the maximum number of characters that can be entered in a control."),
        [this] { return int32(MaxLength()); },
        [this](const QVariant& v) { SetMaxLength(toInt32(v)); });
    AddProperty(
        DispText, QStringLiteral("Text"),
        QStringLiteral("Returns/sets the text contained in the control."),
        [this] { return QVariant(Text()); }, [this](const QVariant& v) { SetText(toText(v)); });
    AddProperty(
        DispToolTipText, QStringLiteral("ToolTipText"),
        QStringLiteral(
            "Returns/sets the text displayed when the mouse is paused over the control."),
        [this] { return QVariant(ToolTipText()); },
        [this](const QVariant& v) { SetToolTipText(toText(v)); });
    colorProperty(DispActiveBackColor, "ActiveBackColor", &UTxt::ActiveBackColor,
                  &UTxt::SetActiveBackColor);
    colorProperty(DispActiveForeColor, "ActiveForeColor", &UTxt::ActiveForeColor,
                  &UTxt::SetActiveForeColor);
    colorProperty(DispDisabledBackColor, "DisabledBackColor", &UTxt::DisabledBackColor,
                  &UTxt::SetDisabledBackColor);
    colorProperty(DispMandatoryForeColor, "MandatoryForeColor", &UTxt::MandatoryForeColor,
                  &UTxt::SetMandatoryForeColor);
    colorProperty(DispMandatoryBackColor, "MandatoryBackColor", &UTxt::MandatoryBackColor,
                  &UTxt::SetMandatoryBackColor);
    AddProperty(
        DispMandatory, QStringLiteral("Mandatory"), QString(),
        [this] { return int32(Mandatory()); },
        [this](const QVariant& v) { SetMandatory(toInt32(v)); });
    AddProperty(
        DispBackColor, QStringLiteral("BackColor"), QString(), [this] { return m_backColor; },
        [this](const QVariant& v) { SetBackColor(v); });
    AddProperty(
        DispForeColor, QStringLiteral("ForeColor"), QString(), [this] { return m_foreColor; },
        [this](const QVariant& v) { SetForeColor(v); });
}

} // namespace inkfield
