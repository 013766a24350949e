#pragma once

#include "controls/InkfieldExport.h"

#include <QLineEdit>
#include <QPointer>
#include <cstdint>

class QProxyStyle;

namespace inkfield {

// The inner single-line box `T` of the text boxes, with the state the boxes
// work on in their own terms: colour numbers, MaxLength (0 = no limit, and
// only typing and pasting are limited, never a program's text), Locked,
// TabStop, Appearance and BorderStyle, PasswordChar and a free Tag.
//
// Every typed character goes through one path: the box derives its 8-bit
// code, raises KeyPress(keyAscii) (the owning control changes or clears the
// code there), then handles the code as a text box does: 0 does nothing,
// Backspace deletes, Ctrl+C/V/X/Z (3, 22, 24, 26) copy, paste, cut and undo,
// codes 32-255 are inserted at the caret. Clipboard shortcuts of any form
// (Ctrl+Insert, Shift+Insert, Shift+Delete, the context menu) and input
// method commits take the same path, so nothing reaches the text unfiltered.
class INKFIELD_EXPORT InnerTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InnerTextBox(QWidget* parent = nullptr);
    ~InnerTextBox() override;

    std::uint32_t BackColor() const { return m_backColor; }
    void SetBackColor(std::uint32_t color);
    std::uint32_t ForeColor() const { return m_foreColor; }
    void SetForeColor(std::uint32_t color);

    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);

    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }

    // T's own enabled flag, whatever its parent's state.
    bool Enabled() const;
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);

    int Appearance() const { return m_appearance; }
    void SetAppearance(int appearance) { m_appearance = appearance; }
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    QString PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(const QString& passwordChar);

    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }

    // Replaces the selected text by nothing (a locked box keeps its text).
    void RemoveSelection();
    // Runs one character code through KeyPress and handles what is left.
    void TypeCharacter(int keyAscii);
    // The text box's own handling of a code, after KeyPress.
    void HandleCharacter(int keyAscii);

signals:
    void KeyDown(int& keyCode, int& shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int& shift);
    // X and Y in twips, in T's own coordinates.
    void MouseDown(int& button, int& shift, float& x, float& y);
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyColors();
    void paste();

    std::uint32_t m_backColor;
    std::uint32_t m_foreColor;
    int m_maxLength = 0;
    bool m_tabStop = true;
    int m_appearance = 1;
    int m_borderStyle = 1;
    QString m_passwordChar;
    QString m_tag;
    QPointer<QProxyStyle> m_passwordStyle;
    bool m_pressed = false; // a press began in the box; its release clicks
    bool m_doubled = false; // the press was the second of a double click
};

} // namespace inkfield
