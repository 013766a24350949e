#include "controls/Txt.h"

#include "controls/ControlError.h"
#include "controls/InnerTextBox.h"
#include "controls/PropertyBag.h"
#include "controls/VariantConvert.h"

namespace inkfield {

namespace {

constexpr std::uint32_t SystemWindowBackground = 0x80000005u;
constexpr std::uint32_t SystemWindowText = 0x80000008u;

QVariant int16(int v) {
    return QVariant::fromValue(std::int16_t(v));
}
QVariant color(std::uint32_t v) {
    return QVariant::fromValue(v);
}
QVariant byte(std::uint8_t v) {
    return QVariant::fromValue(v);
}

bool isDigit(int k) {
    return k >= '0' && k <= '9';
}

} // namespace

Txt::Txt(QWidget* parent)
    : TextBoxBase(parent) {
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    font.setWeight(QFont::Normal);
    T()->setFont(font);
    T()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(T(), &InnerTextBox::MouseDown, this, &Txt::MouseDown, Qt::DirectConnection);
    registerProperties();
    InitProperties();
}

Txt::~Txt() = default;

// ---- typed members ----

Aligment Txt::Alignment() const {
    const Qt::Alignment a = T()->alignment();
    if (a & Qt::AlignRight)
        return Aligment::RightAlign;
    if (a & Qt::AlignHCenter)
        return Aligment::CenterAlign;
    return Aligment::LeftAlign;
}

void Txt::applyAlignment(int alignment) {
    Qt::Alignment h;
    switch (alignment) {
    case 0:
        h = Qt::AlignLeft;
        break;
    case 1:
        h = Qt::AlignRight;
        break;
    case 2:
        h = Qt::AlignHCenter;
        break;
    default:
        throw ControlError(ControlError::Kind::InvalidValue);
    }
    T()->setAlignment(h | Qt::AlignVCenter);
}

void Txt::SetAlignment(Aligment alignment) {
    applyAlignment(int(alignment));
    Notify(QStringLiteral("Alignment"));
}

QString Txt::PasswordChar() const {
    return T()->PasswordChar();
}

void Txt::SetPasswordChar(const QString& passwordChar) {
    T()->SetPasswordChar(passwordChar);
    Notify(QStringLiteral("PasswordChar"));
}

void Txt::SetMaxLength(int length) {
    // Under Num Float the length follows the digit counts.
    if (Masked() == int(inkfield::Masked::NumFloat))
        return;
    TextBoxBase::SetMaxLength(length);
}

int Txt::Masked() const {
    return m_masked.toInt();
}

void Txt::SetMasked(int masked) {
    m_masked = QVariant::fromValue(std::int32_t(masked));
    Notify(QStringLiteral("Masked"));
    if (masked == int(inkfield::Masked::NumFloat))
        applyFloatLength();
}

void Txt::SetDecimalPoint(std::uint8_t digits) {
    m_decimalPoint = digits;
    Notify(QStringLiteral("DecimalPoint"));
    applyFloatLength();
}

void Txt::SetIntegralPoint(std::uint8_t digits) {
    m_integralPoint = digits;
    Notify(QStringLiteral("IntegralPoint"));
    applyFloatLength();
}

void Txt::applyFloatLength() {
    // The sum is an 8-bit number: past 255 it fails and the length stays.
    const int sum = int(m_decimalPoint) + int(m_integralPoint) + 1;
    if (sum > 255)
        throw ControlError(ControlError::Kind::Overflow);
    T()->SetMaxLength(sum);
}

void Txt::SetBackColor(std::uint32_t color) {
    m_backColor = IsRequired() ? MandatoryBackColor() : color;
    PaintRestingBackColor();
    Notify(QStringLiteral("BackColor"));
}

void Txt::SetForeColor(std::uint32_t color) {
    m_foreColor = color;
    PaintRestingForeColor();
    Notify(QStringLiteral("ForeColor"));
}

// ---- key filter ----

void Txt::KeyStep(int& keyAscii) {
    emit KeyPress(keyAscii);
    // Typing replaces the selection, even with a key the mask then refuses.
    // Copy and cut work on the selection, so it stays for them.
    if (keyAscii != 3 && keyAscii != 24)
        T()->RemoveSelection();
    keyAscii = applyMask(keyAscii);
}

int Txt::applyMask(int key) {
    switch (Masked()) {
    case int(inkfield::Masked::Num):
        return isDigit(key) || key == 8 || key == 13 ? key : 0;
    case int(inkfield::Masked::NumFloat):
        return numFloat(key);
    case int(inkfield::Masked::UpperCase):
        return key >= 'a' && key <= 'z' ? key - 32 : key;
    case int(inkfield::Masked::LowerCase):
        return key >= 'A' && key <= 'Z' ? key + 32 : key;
    case int(inkfield::Masked::ProperCase):
        return properCase(key);
    default:
        return key;
    }
}

int Txt::numFloat(int key) const {
    if (key == 8 || key == 13)
        return key;
    if (key != '.' && !isDigit(key))
        return 0;
    const QString text = T()->text();
    const qsizetype dot = text.indexOf(QLatin1Char('.')) + 1; // 1-based, 0 = none
    if (dot > 0) {
        const QStringList parts = text.split(QLatin1Char('.'));
        const qsizetype caret = T()->cursorPosition();
        if (dot <= caret || caret == text.size()) {
            if (parts.at(1).size() == m_decimalPoint)
                key = 0;
        } else if (parts.at(0).size() == m_integralPoint) {
            key = 0;
        }
        // One dot at most.
        return key == '.' ? 0 : key;
    }
    if (text.size() == m_integralPoint && key != '.')
        return 0;
    return key;
}

int Txt::properCase(int key) {
    const bool capital = T()->text().isEmpty() || T()->Tag() != QLatin1String("u");
    if (capital) {
        if (key >= 'a' && key <= 'z')
            key -= 32;
    } else if (key >= 'A' && key <= 'Z') {
        key += 32;
    }
    T()->SetTag(key == ' ' ? QStringLiteral("f") : QStringLiteral("u"));
    return key;
}

// ---- stored properties ----

void Txt::InitProperties() {
    T()->SetAppearance(0);
    m_masked = int16(0);
    m_decimalPoint = 0;
    m_integralPoint = 0;
    InitSharedColors();
    m_backColor = DefaultBackColor;
    m_foreColor = DefaultForeColor;
}

void Txt::ReadProperties(PropertyBag& bag) {
    using namespace convert;
    applyAlignment(toInt32(bag.ReadProperty(QStringLiteral("Alignment"), int16(0))));
    const int appearance = toInt32(bag.ReadProperty(QStringLiteral("Appearance"), int16(1)));
    if (appearance != 0 && appearance != 1)
        throw ControlError(ControlError::Kind::InvalidValue);
    T()->SetAppearance(appearance);
    // T takes the system colours first; the members below take the
    // library's, and being shown paints T's back colour from them.
    T()->SetBackColor(
        toColor(bag.ReadProperty(QStringLiteral("BackColor"), color(SystemWindowBackground))));
    T()->SetEnabled(toBool(bag.ReadProperty(QStringLiteral("Enabled"), true)));
    T()->SetForeColor(
        toColor(bag.ReadProperty(QStringLiteral("ForeColor"), color(SystemWindowText))));
    T()->SetLocked(toBool(bag.ReadProperty(QStringLiteral("Locked"), false)));
    T()->SetMaxLength(toInt32(bag.ReadProperty(QStringLiteral("MaxLength"), int16(0))));
    T()->SetPasswordChar(toText(bag.ReadProperty(QStringLiteral("PasswordChar"), QString())));
    T()->setText(toText(bag.ReadProperty(QStringLiteral("Text"), QString())));
    T()->setFont(toFont(bag.ReadProperty(QStringLiteral("Font"), AmbientFont())));
    m_masked = toIntegerKeepingWidth(bag.ReadProperty(QStringLiteral("Masked"), int16(0)));
    m_decimalPoint = toUInt8(bag.ReadProperty(QStringLiteral("DecimalPoint"), int16(0)));
    m_integralPoint = toUInt8(bag.ReadProperty(QStringLiteral("IntegralPoint"), int16(0)));
    ReadSharedColors(bag);
    m_backColor = toColor(bag.ReadProperty(QStringLiteral("BackColor"), color(DefaultBackColor)));
    m_foreColor = toColor(bag.ReadProperty(QStringLiteral("ForeColor"), color(DefaultForeColor)));
}

void Txt::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Alignment"), int(Alignment()), int16(0));
    bag.WriteProperty(QStringLiteral("Appearance"), Appearance(), int16(1));
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Locked"), Locked(), false);
    bag.WriteProperty(QStringLiteral("MaxLength"), QVariant::fromValue(std::int32_t(MaxLength())),
                      0);
    bag.WriteProperty(QStringLiteral("PasswordChar"), PasswordChar(), QString());
    bag.WriteProperty(QStringLiteral("Text"), Text(), QString());
    bag.WriteProperty(QStringLiteral("Font"), Font(), AmbientFont());
    bag.WriteProperty(QStringLiteral("Masked"), m_masked, int16(0));
    bag.WriteProperty(QStringLiteral("DecimalPoint"), byte(m_decimalPoint), byte(0));
    bag.WriteProperty(QStringLiteral("IntegralPoint"), byte(m_integralPoint), byte(0));
    WriteSharedColors(bag);
    bag.WriteProperty(QStringLiteral("BackColor"), color(m_backColor), color(DefaultBackColor));
    bag.WriteProperty(QStringLiteral("ForeColor"), color(m_foreColor), color(DefaultForeColor));
}

// ---- late binding ----

void Txt::registerProperties() {
    using namespace convert;
    const auto colorProperty = [this](int id, const char* name, auto get, auto set) {
        AddProperty(
            id, QLatin1String(name), QString(), [this, get] { return color((this->*get)()); },
            [this, set](const QVariant& v) { (this->*set)(toColor(v)); });
    };
    AddProperty(
        DispAlignment, QStringLiteral("Alignment"),
        QStringLiteral(
            "Returns/sets the alignment of a CheckBox or OptionButton, or a control's text."),
        [this] { return QVariant(int(Alignment())); },
        [this](const QVariant& v) {
            const int a = toInt32(v);
            if (a < 0 || a > 2)
                throw ControlError(ControlError::Kind::InvalidValue);
            SetAlignment(Aligment(a));
        });
    AddProperty(
        DispAppearance, QStringLiteral("Appearance"),
        QStringLiteral(
            "Returns/sets whether or not an object is painted at run time with 3-D effects."),
        [this] { return QVariant(Appearance()); },
        [this](const QVariant& v) { SetAppearance(toInt32(v)); });
    AddProperty(
        DispEnabled, QStringLiteral("Enabled"),
        QStringLiteral("Returns/sets a value that determines whether an object can respond to "
                       "user-generated events."),
        [this] { return QVariant(Enabled()); },
        [this](const QVariant& v) { SetEnabled(toBool(v)); });
    AddProperty(
        DispLocked, QStringLiteral("Locked"),
        QStringLiteral("Determines whether a control can be edited."),
        [this] { return QVariant(Locked()); }, [this](const QVariant& v) { SetLocked(toBool(v)); });
    AddProperty(
        DispMaxLength, QStringLiteral("MaxLength"),
        QStringLiteral(
            "Returns/sets the maximum number of characters that can be entered in a control."),
        [this] { return QVariant::fromValue(std::int32_t(MaxLength())); },
        [this](const QVariant& v) { SetMaxLength(toInt32(v)); });
    AddProperty(
        DispPasswordChar, QStringLiteral("PasswordChar"),
        QStringLiteral("Returns/sets a value that determines whether characters typed by a user "
                       "or placeholder characters are displayed in a control."),
        [this] { return QVariant(PasswordChar()); },
        [this](const QVariant& v) { SetPasswordChar(toText(v)); });
    AddProperty(
        DispText, QStringLiteral("Text"),
        QStringLiteral("Returns/sets the text contained in the control."),
        [this] { return QVariant(Text()); }, [this](const QVariant& v) { SetText(toText(v)); });
    AddProperty(
        DispFont, QStringLiteral("Font"), QStringLiteral("Returns a Font object."),
        [this] { return QVariant::fromValue(Font()); },
        [this](const QVariant& v) { SetFont(toFont(v)); });
    AddProperty(
        DispMasked, QStringLiteral("Masked"), QStringLiteral("Fine Feture"),
        [this] { return m_masked; }, [this](const QVariant& v) { SetMasked(toInt32(v)); });
    AddProperty(
        DispDecimalPoint, QStringLiteral("DecimalPoint"), QString(),
        [this] { return byte(m_decimalPoint); },
        [this](const QVariant& v) { SetDecimalPoint(toUInt8(v)); });
    AddProperty(
        DispIntegralPoint, QStringLiteral("IntegralPoint"), QString(),
        [this] { return byte(m_integralPoint); },
        [this](const QVariant& v) { SetIntegralPoint(toUInt8(v)); });
    colorProperty(DispActiveBackColor, "ActiveBackColor", &Txt::ActiveBackColor,
                  &Txt::SetActiveBackColor);
    colorProperty(DispActiveForeColor, "ActiveForeColor", &Txt::ActiveForeColor,
                  &Txt::SetActiveForeColor);
    colorProperty(DispDisabledBackColor, "DisabledBackColor", &Txt::DisabledBackColor,
                  &Txt::SetDisabledBackColor);
    AddProperty(
        DispBackColor, QStringLiteral("BackColor"),
        QStringLiteral(
            "Returns/sets the background color used to display text and graphics in an object."),
        [this] { return color(m_backColor); },
        [this](const QVariant& v) { SetBackColor(toColor(v)); });
    AddProperty(
        DispForeColor, QStringLiteral("ForeColor"),
        QStringLiteral(
            "Returns/sets the foreground color used to display text and graphics in an object."),
        [this] { return color(m_foreColor); },
        [this](const QVariant& v) { SetForeColor(toColor(v)); });
    AddProperty(
        DispMandatory, QStringLiteral("Mandatory"), QString(),
        [this] { return QVariant::fromValue(std::int32_t(Mandatory())); },
        [this](const QVariant& v) { SetMandatory(toInt32(v)); });
    colorProperty(DispMandatoryBackColor, "MandatoryBackColor", &Txt::MandatoryBackColor,
                  &Txt::SetMandatoryBackColor);
    colorProperty(DispMandatoryForeColor, "MandatoryForeColor", &Txt::MandatoryForeColor,
                  &Txt::SetMandatoryForeColor);
}

} // namespace inkfield
