#pragma once

#include "controls/InkfieldExport.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

namespace inkfield {

class InnerTextBox;
class PropertyBag;

// What the text boxes of this library share: a surface of their own with
// the inner box `T` laid over it, the fixed height, the focus look, the
// required-field colouring, the enabled rule, the property-changed notice,
// the late-bound property table and the events raised from T.
//
// Sizes are twips (15 a pixel). The control is 480 twips high whatever it
// is resized to; T sits at 0,0 (W-15 by H-15) after a resize, at 30,30
// (W-30 by H-30), three-dimensional with a border and the whole text
// selected while it has the focus, and at 15,15 flat without a border,
// inside the control's own fixed single border, once it has lost it.
//
// The members named like the control's properties (Text(), SetText(), ...)
// are its interface; the QWidget members of the same meaning (setEnabled,
// setFont) are the surface's and leave the control's rules out.
//
// Events go to the host synchronously; connect with Qt::DirectConnection.
// A failure inside a step the toolkit started goes to ReportFailure.
// Whatever the host leaves in a by-reference argument goes back to T.
class INKFIELD_EXPORT TextBoxBase : public QWidget {
    Q_OBJECT
public:
    // Dispatch numbers of the late-bound interface.
    static constexpr int DispatchBase = 0x68030000;
    static constexpr int DispatchFont = -512;
    static constexpr int HeightTwips = 480;

    // The library's colour defaults (0x00BBGGRR).
    static constexpr std::uint32_t DefaultBackColor = 0xFFFFFF;
    static constexpr std::uint32_t DefaultForeColor = 0;
    static constexpr std::uint32_t DefaultActiveBackColor = 0xF5F5F5;
    static constexpr std::uint32_t DefaultActiveForeColor = 0;
    static constexpr std::uint32_t DefaultDisabledBackColor = 0xF5F5F5;
    static constexpr std::uint32_t DefaultMandatoryBackColor = 0xFCE4D2;
    static constexpr std::uint32_t DefaultMandatoryForeColor = 0x764505;

    ~TextBoxBase() override;

    // The inner box.
    InnerTextBox* T() const { return m_t; }

    // The control's own border: 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }

    // Properties that live in T.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Locked() const;
    void SetLocked(bool locked);
    int MaxLength() const;
    virtual void SetMaxLength(int length);
    QString Text() const;
    void SetText(const QString& text);
    QFont Font() const;
    void SetFont(const QFont& font);
    int Appearance() const; // 0 flat, 1 three-dimensional
    void SetAppearance(int appearance);

    // The colour members both boxes hold as 32-bit colours.
    std::uint32_t ActiveBackColor() const { return m_activeBackColor; }
    void SetActiveBackColor(std::uint32_t color);
    std::uint32_t ActiveForeColor() const { return m_activeForeColor; }
    void SetActiveForeColor(std::uint32_t color);
    std::uint32_t DisabledBackColor() const { return m_disabledBackColor; }
    void SetDisabledBackColor(std::uint32_t color);
    std::uint32_t MandatoryBackColor() const { return m_mandatoryBackColor; }
    void SetMandatoryBackColor(std::uint32_t color);
    std::uint32_t MandatoryForeColor() const { return m_mandatoryForeColor; }
    void SetMandatoryForeColor(std::uint32_t color);
    // 1 Required; any other value acts as Optional.
    int Mandatory() const { return m_mandatory; }
    void SetMandatory(int mandatory);
    bool IsRequired() const { return m_mandatory == 1; }

    // The colours the box shows while it has no focus, evaluated now.
    std::uint32_t RestingBackColor() const;
    std::uint32_t RestingForeColor() const;

    // The font a stored definition without "Font" gives the box: the one
    // set here, else the container's (the parent's), else the application's.
    QFont AmbientFont() const;
    void SetAmbientFont(const QFont& font) { m_ambientFont = font; }

    // Late binding: dispatch numbers in slot order, and the generic read and
    // write. An unknown number fails with NoSuchMember.
    QList<int> DispatchIds() const;
    QString PropertyName(int dispId) const;
    QString PropertyDescription(int dispId) const;
    // The dispatch number of a property name (any case), if it has one.
    std::optional<int> DispatchIdOf(const QString& name) const;
    QVariant GetProperty(int dispId) const;
    void PutProperty(int dispId, const QVariant& value);

    // The stored-property cycle: a new control initialises its members; a
    // loaded one reads them; a designed window writes them back.
    virtual void InitProperties() = 0;
    virtual void ReadProperties(PropertyBag& bag) = 0;
    virtual void WriteProperties(PropertyBag& bag) const = 0;

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(int& keyCode, int& shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int& shift);
    // A property was written: the container marks a designed window changed.
    void PropertyChanged(const QString& name);

protected:
    explicit TextBoxBase(QWidget* parent = nullptr);

    // The back and fore colour members, as 32-bit colours (the Urdu box
    // converts its values here, and may fail).
    virtual std::uint32_t BackColorValue() const = 0;
    virtual std::uint32_t ForeColorValue() const = 0;
    // Whether writing a mandatory colour repaints T at once.
    virtual bool MandatoryColorsRepaint() const = 0;
    // The key step: runs on T's KeyPress; whatever is left in keyAscii is
    // handled by T afterwards (0 does nothing).
    virtual void KeyStep(int& keyAscii) = 0;
    // Runs each time the control becomes visible.
    virtual void Shown();

    // The focus rules.
    void FocusGained();
    void FocusLost();

    void PaintRestingBackColor();
    void PaintRestingForeColor();
    void Notify(const QString& name) { emit PropertyChanged(name); }

    using Getter = std::function<QVariant()>;
    using Putter = std::function<void(const QVariant&)>;
    void AddProperty(int dispId, const QString& name, const QString& description, Getter get,
                     Putter put);

    // The stored form of the shared members, in the order both boxes keep
    // them: "ActiveBackColor", "ActiveForeColor", "DisabledBackColor",
    // "MandatoryForeColor", "MandatoryBackColor", "Mandatory". Reading sets
    // the members only (no repaint, no notice).
    void ReadSharedColors(PropertyBag& bag);
    void WriteSharedColors(PropertyBag& bag) const;
    // Sets the shared members to the library's defaults, without repaint.
    void InitSharedColors();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Property {
        int dispId;
        QString name;
        QString description;
        Getter get;
        Putter put;
    };
    const Property& property(int dispId) const;
    void SetBorderStyle(int style);
    void setInnerGeometry(int left, int top, int width, int height);
    void focusMoved();

    InnerTextBox* m_t;
    int m_borderStyle = 0;
    std::uint32_t m_activeBackColor = DefaultActiveBackColor;
    std::uint32_t m_activeForeColor = DefaultActiveForeColor;
    std::uint32_t m_disabledBackColor = DefaultDisabledBackColor;
    std::uint32_t m_mandatoryBackColor = DefaultMandatoryBackColor;
    std::uint32_t m_mandatoryForeColor = DefaultMandatoryForeColor;
    int m_mandatory = 0;
    std::optional<QFont> m_ambientFont;
    QList<Property> m_properties;
    bool m_focused = false;
};

} // namespace inkfield
