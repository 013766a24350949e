#include "controls/TextBoxBase.h"

#include "controls/ControlError.h"
#include "controls/FailureReport.h"
#include "controls/InnerTextBox.h"
#include "controls/PropertyBag.h"
#include "controls/VariantConvert.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

namespace inkfield {

TextBoxBase::TextBoxBase(QWidget* parent)
    : QWidget(parent)
    , m_t(new InnerTextBox(this)) {
    m_t->setObjectName(QStringLiteral("T"));
    setFocusProxy(m_t);
    setFixedHeight(ui::px(HeightTwips));
    setInnerGeometry(0, 0, ui::twips(width()) - 15, ui::twips(height()) - 15);

    m_t->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TextBoxBase::focusMoved);

    connect(m_t, &QLineEdit::textChanged, this, &TextBoxBase::Change, Qt::DirectConnection);
    connect(m_t, &InnerTextBox::Click, this, &TextBoxBase::Click, Qt::DirectConnection);
    connect(m_t, &InnerTextBox::DblClick, this, &TextBoxBase::DblClick, Qt::DirectConnection);
    connect(m_t, &InnerTextBox::KeyDown, this, &TextBoxBase::KeyDown, Qt::DirectConnection);
    connect(m_t, &InnerTextBox::KeyUp, this, &TextBoxBase::KeyUp, Qt::DirectConnection);
    connect(
        m_t, &InnerTextBox::KeyPress, this,
        [this](int& keyAscii) {
            // A failing step types nothing; the failure is reported as any
            // handler's is.
            if (!RunReported([&] { KeyStep(keyAscii); }))
                keyAscii = 0;
        },
        Qt::DirectConnection);
}

TextBoxBase::~TextBoxBase() = default;

// ---- properties in T ----

bool TextBoxBase::Enabled() const {
    return m_t->Enabled();
}

void TextBoxBase::SetEnabled(bool enabled) {
    m_t->SetEnabled(enabled);
    QWidget::setEnabled(enabled);
    m_t->SetTabStop(enabled);
    m_t->SetBackColor(enabled ? RestingBackColor() : m_disabledBackColor);
    m_t->SetForeColor(RestingForeColor());
    Notify(QStringLiteral("Enabled"));
}

bool TextBoxBase::Locked() const {
    return m_t->Locked();
}

void TextBoxBase::SetLocked(bool locked) {
    m_t->SetLocked(locked);
    Notify(QStringLiteral("Locked"));
}

int TextBoxBase::MaxLength() const {
    return m_t->MaxLength();
}

void TextBoxBase::SetMaxLength(int length) {
    m_t->SetMaxLength(length);
    Notify(QStringLiteral("MaxLength"));
}

QString TextBoxBase::Text() const {
    return m_t->text();
}

void TextBoxBase::SetText(const QString& text) {
    m_t->setText(text);
    Notify(QStringLiteral("Text"));
}

QFont TextBoxBase::Font() const {
    return m_t->font();
}

void TextBoxBase::SetFont(const QFont& font) {
    m_t->setFont(font);
    Notify(QStringLiteral("Font"));
}

int TextBoxBase::Appearance() const {
    return m_t->Appearance();
}

void TextBoxBase::SetAppearance(int appearance) {
    if (appearance != 0 && appearance != 1)
        throw ControlError(ControlError::Kind::InvalidValue);
    m_t->SetAppearance(appearance);
    Notify(QStringLiteral("Appearance"));
}

// ---- colour members ----

void TextBoxBase::SetActiveBackColor(std::uint32_t color) {
    m_activeBackColor = color;
    Notify(QStringLiteral("ActiveBackColor"));
}

void TextBoxBase::SetActiveForeColor(std::uint32_t color) {
    m_activeForeColor = color;
    Notify(QStringLiteral("ActiveForeColor"));
}

void TextBoxBase::SetDisabledBackColor(std::uint32_t color) {
    m_disabledBackColor = color;
    Notify(QStringLiteral("DisabledBackColor"));
}

void TextBoxBase::SetMandatoryBackColor(std::uint32_t color) {
    m_mandatoryBackColor = color;
    if (MandatoryColorsRepaint())
        PaintRestingBackColor();
    Notify(QStringLiteral("MandatoryBackColor"));
}

void TextBoxBase::SetMandatoryForeColor(std::uint32_t color) {
    m_mandatoryForeColor = color;
    if (MandatoryColorsRepaint())
        PaintRestingForeColor();
    Notify(QStringLiteral("MandatoryForeColor"));
}

void TextBoxBase::SetMandatory(int mandatory) {
    m_mandatory = mandatory;
    PaintRestingBackColor();
    PaintRestingForeColor();
    Notify(QStringLiteral("Mandatory"));
}

std::uint32_t TextBoxBase::RestingBackColor() const {
    return IsRequired() ? m_mandatoryBackColor : BackColorValue();
}

std::uint32_t TextBoxBase::RestingForeColor() const {
    return IsRequired() ? m_mandatoryForeColor : ForeColorValue();
}

void TextBoxBase::PaintRestingBackColor() {
    m_t->SetBackColor(RestingBackColor());
}

void TextBoxBase::PaintRestingForeColor() {
    m_t->SetForeColor(RestingForeColor());
}

void TextBoxBase::InitSharedColors() {
    m_activeBackColor = DefaultActiveBackColor;
    m_activeForeColor = DefaultActiveForeColor;
    m_disabledBackColor = DefaultDisabledBackColor;
    m_mandatoryForeColor = DefaultMandatoryForeColor;
    m_mandatoryBackColor = DefaultMandatoryBackColor;
    m_mandatory = 0;
}

namespace {
QVariant colorValue(std::uint32_t c) {
    return QVariant::fromValue(c);
}
} // namespace

void TextBoxBase::ReadSharedColors(PropertyBag& bag) {
    using convert::toColor;
    const auto read = [&bag](const char* key, std::uint32_t def) {
        return toColor(bag.ReadProperty(QLatin1String(key), colorValue(def)));
    };
    m_activeBackColor = read("ActiveBackColor", DefaultActiveBackColor);
    m_activeForeColor = read("ActiveForeColor", DefaultActiveForeColor);
    m_disabledBackColor = read("DisabledBackColor", DefaultDisabledBackColor);
    m_mandatoryForeColor = read("MandatoryForeColor", DefaultMandatoryForeColor);
    m_mandatoryBackColor = read("MandatoryBackColor", DefaultMandatoryBackColor);
    m_mandatory = convert::toInt32(
        bag.ReadProperty(QStringLiteral("Mandatory"), QVariant::fromValue(std::int16_t(0))));
}

void TextBoxBase::WriteSharedColors(PropertyBag& bag) const {
    const auto write = [&bag](const char* key, std::uint32_t value, std::uint32_t def) {
        bag.WriteProperty(QLatin1String(key), colorValue(value), colorValue(def));
    };
    write("ActiveBackColor", m_activeBackColor, DefaultActiveBackColor);
    write("ActiveForeColor", m_activeForeColor, DefaultActiveForeColor);
    write("DisabledBackColor", m_disabledBackColor, DefaultDisabledBackColor);
    write("MandatoryForeColor", m_mandatoryForeColor, DefaultMandatoryForeColor);
    write("MandatoryBackColor", m_mandatoryBackColor, DefaultMandatoryBackColor);
    bag.WriteProperty(QStringLiteral("Mandatory"), QVariant::fromValue(std::int32_t(m_mandatory)),
                      QVariant::fromValue(std::int32_t(0)));
}

QFont TextBoxBase::AmbientFont() const {
    if (m_ambientFont)
        return *m_ambientFont;
    if (parentWidget())
        return parentWidget()->font();
    return QApplication::font();
}

// ---- late binding ----

void TextBoxBase::AddProperty(int dispId, const QString& name, const QString& description,
                              Getter get, Putter put) {
    m_properties.append({dispId, name, description, std::move(get), std::move(put)});
}

const TextBoxBase::Property& TextBoxBase::property(int dispId) const {
    for (const Property& p : m_properties) {
        if (p.dispId == dispId)
            return p;
    }
    throw ControlError(ControlError::Kind::NoSuchMember);
}

QList<int> TextBoxBase::DispatchIds() const {
    QList<int> ids;
    for (const Property& p : m_properties)
        ids << p.dispId;
    return ids;
}

QString TextBoxBase::PropertyName(int dispId) const {
    return property(dispId).name;
}

QString TextBoxBase::PropertyDescription(int dispId) const {
    return property(dispId).description;
}

std::optional<int> TextBoxBase::DispatchIdOf(const QString& name) const {
    for (const Property& p : m_properties) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.dispId;
    }
    return std::nullopt;
}

QVariant TextBoxBase::GetProperty(int dispId) const {
    return property(dispId).get();
}

void TextBoxBase::PutProperty(int dispId, const QVariant& value) {
    property(dispId).put(value);
}

// ---- geometry and focus look ----

void TextBoxBase::setInnerGeometry(int left, int top, int width, int height) {
    m_t->setGeometry(ui::px(left), ui::px(top), std::max(0, ui::px(width)),
                     std::max(0, ui::px(height)));
}

void TextBoxBase::SetBorderStyle(int style) {
    m_borderStyle = style;
    update();
}

void TextBoxBase::FocusGained() {
    const int w = ui::twips(width());
    const int h = ui::twips(height());
    m_t->SetBackColor(m_activeBackColor);
    m_t->SetForeColor(m_activeForeColor);
    // Inset by two pixels and ending at the control's own edge, so the whole
    // three-dimensional border shows; wider, its right and bottom sides
    // would be cut off by the control.
    setInnerGeometry(30, 30, w - 30, h - 30);
    m_t->SetAppearance(1);
    m_t->SetBorderStyle(1);
    SetBorderStyle(0);
    m_t->setSelection(0, int(m_t->text().size()));
}

void TextBoxBase::FocusLost() {
    const int w = ui::twips(width());
    const int h = ui::twips(height());
    m_t->SetBackColor(RestingBackColor());
    m_t->SetForeColor(RestingForeColor());
    setInnerGeometry(15, 15, w - 15, h - 15);
    m_t->SetAppearance(0);
    m_t->SetBorderStyle(0);
    SetBorderStyle(1);
}

void TextBoxBase::Shown() {
    // The disabled colour is left to the next Enabled write: a box loaded
    // disabled shows its resting colour.
    m_t->SetBackColor(RestingBackColor());
    QWidget::setEnabled(m_t->Enabled());
}

void TextBoxBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setInnerGeometry(0, 0, ui::twips(width()) - 15, ui::twips(height()) - 15);
}

void TextBoxBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        RunReported([this] { Shown(); });
}

void TextBoxBase::paintEvent(QPaintEvent*) {
    if (m_borderStyle != 1)
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TextBoxBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_t) {
        if (event->type() == QEvent::FocusIn && !m_focused) {
            m_focused = true;
            RunReported([this] { FocusGained(); });
        } else if (event->type() == QEvent::FocusOut && m_focused) {
            // Another window or a popup taking the focus for a while is no
            // focus change inside the window.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                m_focused = false;
                RunReported([this] { FocusLost(); });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TextBoxBase::focusMoved() {
    // The focus may move on inside the window while it is inactive; the
    // box then never sees its own focus-out.
    QWidget* now = QApplication::focusWidget();
    if (m_focused && now && now != m_t && now->window() == window()) {
        m_focused = false;
        RunReported([this] { FocusLost(); });
    }
}

} // namespace inkfield
