#pragma once

#include "controls/InkfieldExport.h"
#include "controls/TextBoxBase.h"
#include "urdu/UrduKeyboard.h"

#include <QVariant>

namespace inkfield {

// The Urdu text box (`Inkfield.UTxt`): a one-line box in which Urdu is typed
// on a Latin keyboard. The text is glyph codes of the KhatUrdu font in
// display order, newest letter first (see UrduKeyboard); a text written
// through Text goes in unchanged and is never re-shaped.
//
// It has the look, focus colouring, Required colouring, enabled rule and
// fixed height of TextBoxBase, no input mask, and:
// - every key goes through the Urdu key step, which raises KeyPress first,
//   works on the text itself and swallows the key; clipboard keys, the
//   context menu, dropped text, input methods and Delete never edit the
//   text on their own, and a Locked box takes no typing at all;
// - BackColor and ForeColor hold a value of any type, turned into a colour
//   each time it is applied to T (written, focus lost, Enabled or Mandatory
//   written, and BackColor when shown); a value that is no colour number
//   fails there with a conversion error;
// - writing a mandatory colour does not repaint T;
// - the key tables are built anew each time the box is shown.
class INKFIELD_EXPORT UTxt : public TextBoxBase {
    Q_OBJECT
public:
    // The late-bound interface; the numbers are this box's own and fixed.
    static constexpr int DispEnabled = DispatchBase + 13;
    static constexpr int DispFont = DispatchFont;
    static constexpr int DispAppearance = DispatchBase + 12;
    static constexpr int DispLocked = DispatchBase + 11;
    static constexpr int DispMaxLength = DispatchBase + 10;
    static constexpr int DispText = DispatchBase + 9;
    static constexpr int DispToolTipText = DispatchBase + 8;
    static constexpr int DispActiveBackColor = DispatchBase + 7;
    static constexpr int DispActiveForeColor = DispatchBase + 6;
    static constexpr int DispDisabledBackColor = DispatchBase + 5;
    static constexpr int DispMandatoryForeColor = DispatchBase + 4;
    static constexpr int DispMandatoryBackColor = DispatchBase + 3;
    static constexpr int DispMandatory = DispatchBase + 2;
    static constexpr int DispBackColor = DispatchBase + 1;
    static constexpr int DispForeColor = DispatchBase + 0;

    // Member numbers of the event interface.
    static constexpr int EventClick = 1;
    static constexpr int EventDblClick = 2;
    static constexpr int EventKeyDown = 3;
    static constexpr int EventKeyPress = 4;
    static constexpr int EventKeyUp = 5;
    static constexpr int EventChange = 6;

    // A new box: KhatUrdu 9.75 point, the library's colours, flat.
    explicit UTxt(QWidget* parent = nullptr);
    ~UTxt() override;

    QString ToolTipText() const;
    void SetToolTipText(const QString& text);

    // The values as held, in the type they were given.
    QVariant BackColor() const { return m_backColor; }
    // Stores MandatoryBackColor instead while the box is Required.
    void SetBackColor(const QVariant& color);
    QVariant ForeColor() const { return m_foreColor; }
    void SetForeColor(const QVariant& color);

    const UrduKeyboard& Keyboard() const { return m_keyboard; }

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    std::uint32_t BackColorValue() const override;
    std::uint32_t ForeColorValue() const override;
    bool MandatoryColorsRepaint() const override { return false; }
    void KeyStep(int& keyAscii) override;
    void Shown() override;

private:
    void registerProperties();

    QVariant m_backColor;
    QVariant m_foreColor;
    UrduKeyboard m_keyboard;
};

} // namespace inkfield
