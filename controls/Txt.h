#pragma once

#include "controls/InkfieldEnums.h"
#include "controls/InkfieldExport.h"
#include "controls/TextBoxBase.h"

#include <QVariant>
#include <cstdint>

namespace inkfield {

// The masked text box (`Inkfield.Txt`): a one-line box with an input mask,
// the required-field colouring, the focus look and the fixed height of
// TextBoxBase.
//
// Every typed character runs the key filter: the host's KeyPress sees the
// code first and may change it or set it to 0; then the selected text is
// removed (copy and cut excepted, which work on it); then the mask:
//   Normal       no change (also any value outside 0-5)
//   Num          digits, Backspace and Enter only
//   Num Float    digits and one ".", at most IntegralPoint digits before the
//                dot and DecimalPoint after it (tested for equality)
//   Upper Case / Lower Case   letters changed to that case
//   Proper Case  the first letter and every letter after a space capital,
//                the others small (the state is kept in T's Tag)
// What is left is handled by T: 0 does nothing, any other code is inserted
// at the caret under MaxLength. The clipboard keys arrive as 3, 22 and 24, so
// a mask that refuses them refuses the paste.
//
// Under Num Float, MaxLength follows IntegralPoint + DecimalPoint + 1 and
// writes of MaxLength are ignored.
class INKFIELD_EXPORT Txt : public TextBoxBase {
    Q_OBJECT
public:
    // The late-bound interface; the numbers are fixed.
    static constexpr int DispAlignment = DispatchBase + 17;
    static constexpr int DispAppearance = DispatchBase + 16;
    static constexpr int DispEnabled = DispatchBase + 15;
    static constexpr int DispLocked = DispatchBase + 14;
    static constexpr int DispMaxLength = DispatchBase + 13;
    static constexpr int DispPasswordChar = DispatchBase + 12;
    static constexpr int DispText = DispatchBase + 11;
    static constexpr int DispFont = DispatchFont;
    static constexpr int DispMasked = DispatchBase + 10;
    static constexpr int DispDecimalPoint = DispatchBase + 9;
    static constexpr int DispIntegralPoint = DispatchBase + 8;
    static constexpr int DispActiveBackColor = DispatchBase + 7;
    static constexpr int DispActiveForeColor = DispatchBase + 6;
    static constexpr int DispDisabledBackColor = DispatchBase + 5;
    static constexpr int DispBackColor = DispatchBase + 4;
    static constexpr int DispForeColor = DispatchBase + 3;
    static constexpr int DispMandatory = DispatchBase + 2;
    static constexpr int DispMandatoryBackColor = DispatchBase + 1;
    static constexpr int DispMandatoryForeColor = DispatchBase + 0;

    // A new box: "MS Sans Serif" 12 point, left aligned, enabled, the
    // library's colours, no mask.
    explicit Txt(QWidget* parent = nullptr);
    ~Txt() override;

    Aligment Alignment() const;
    void SetAlignment(Aligment alignment);
    QString PasswordChar() const;
    void SetPasswordChar(const QString& passwordChar);
    // Ignored while Masked is 2 ("Num Float").
    void SetMaxLength(int length) override;

    // The mask number, read as a 32-bit integer.
    int Masked() const;
    // The mask as held: 16-bit after loading, 32-bit after a write.
    QVariant MaskedValue() const { return m_masked; }
    // Writing 2 sets MaxLength to IntegralPoint + DecimalPoint + 1; a sum
    // above 255 fails with Overflow after the value is stored and notified.
    void SetMasked(int masked);
    std::uint8_t DecimalPoint() const { return m_decimalPoint; }
    void SetDecimalPoint(std::uint8_t digits);
    std::uint8_t IntegralPoint() const { return m_integralPoint; }
    void SetIntegralPoint(std::uint8_t digits);

    std::uint32_t BackColor() const { return m_backColor; }
    // Stores MandatoryBackColor instead while the box is Required.
    void SetBackColor(std::uint32_t color);
    std::uint32_t ForeColor() const { return m_foreColor; }
    void SetForeColor(std::uint32_t color);

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

signals:
    // X and Y are twips in T's coordinates.
    void MouseDown(int& button, int& shift, float& x, float& y);

protected:
    std::uint32_t BackColorValue() const override { return m_backColor; }
    std::uint32_t ForeColorValue() const override { return m_foreColor; }
    bool MandatoryColorsRepaint() const override { return true; }
    void KeyStep(int& keyAscii) override;

private:
    void registerProperties();
    void applyAlignment(int alignment);
    void applyFloatLength();
    int applyMask(int key);
    int numFloat(int key) const;
    int properCase(int key);

    std::uint32_t m_backColor = DefaultBackColor;
    std::uint32_t m_foreColor = DefaultForeColor;
    QVariant m_masked;
    std::uint8_t m_decimalPoint = 0;
    std::uint8_t m_integralPoint = 0;
};

} // namespace inkfield
