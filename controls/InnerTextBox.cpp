#include "controls/InnerTextBox.h"

#include "ui/KeyCodes.h"
#include "ui/OleColor.h"
#include "ui/Twips.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QRegularExpression>

namespace inkfield {

namespace {

// The platform draws the password character from a style hint; this style
// hands it the box's own character.
class PasswordStyle final : public QProxyStyle {
public:
    char16_t character = u'*';

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return character;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Clipboard and undo shortcuts in any of their forms, as the character code
// that Ctrl plus the letter types.
int editingCode(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        return 3;
    if (event->matches(QKeySequence::Paste))
        return 22;
    if (event->matches(QKeySequence::Cut))
        return 24;
    if (event->matches(QKeySequence::Undo))
        return 26;
    return 0;
}

int mouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

InnerTextBox::InnerTextBox(QWidget* parent)
    : QLineEdit(parent)
    , m_backColor(ui::systemColor(ui::SystemColor::WindowBackground))
    , m_foreColor(ui::systemColor(ui::SystemColor::WindowText)) {
    // Dropped text would reach the box without passing its key filter.
    setAcceptDrops(false);
    setDragEnabled(false);
    setFrame(true);
    applyColors();
}

InnerTextBox::~InnerTextBox() = default;

void InnerTextBox::SetBackColor(std::uint32_t color) {
    m_backColor = color;
    applyColors();
}

void InnerTextBox::SetForeColor(std::uint32_t color) {
    m_foreColor = color;
    applyColors();
}

void InnerTextBox::applyColors() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ui::toQColor(m_backColor));
    // Every group, the disabled one too: a disabled name box shows what it
    // holds in the normal text colour on its disabled back colour, not greyed
    // out beyond reading.
    pal.setColor(QPalette::Text, ui::toQColor(m_foreColor));
    setPalette(pal);
}

void InnerTextBox::SetMaxLength(int length) {
    m_maxLength = length;
}

bool InnerTextBox::Enabled() const {
    return parentWidget() ? isEnabledTo(parentWidget()) : isEnabled();
}

void InnerTextBox::SetTabStop(bool tabStop) {
    m_tabStop = tabStop;
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void InnerTextBox::SetBorderStyle(int style) {
    m_borderStyle = style;
    setFrame(style == 1);
}

void InnerTextBox::SetPasswordChar(const QString& passwordChar) {
    m_passwordChar = passwordChar;
    if (passwordChar.isEmpty()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    if (!m_passwordStyle) {
        auto* style = new PasswordStyle;
        style->setParent(this);
        m_passwordStyle = style;
    }
    static_cast<PasswordStyle*>(m_passwordStyle.data())->character = passwordChar.at(0).unicode();
    setStyle(m_passwordStyle);
    // The echo character is taken when the mode is set.
    setEchoMode(QLineEdit::Normal);
    setEchoMode(QLineEdit::Password);
}

void InnerTextBox::RemoveSelection() {
    // A locked box is never edited from the keyboard, so it keeps its text.
    if (!isReadOnly() && hasSelectedText())
        del();
}

void InnerTextBox::TypeCharacter(int keyAscii) {
    int code = keyAscii;
    emit KeyPress(code);
    HandleCharacter(code);
}

void InnerTextBox::HandleCharacter(int keyAscii) {
    switch (keyAscii) {
    case 0:
        return;
    case 3:
        copy();
        return;
    case 8:
        if (!isReadOnly())
            backspace();
        return;
    case 22:
        paste();
        return;
    case 24:
        if (!isReadOnly())
            cut();
        return;
    case 26:
        if (!isReadOnly())
            undo();
        return;
    default:
        break;
    }
    if (keyAscii < 32 || keyAscii > 255 || keyAscii == 127 || isReadOnly())
        return;
    if (m_maxLength > 0 && text().size() - selectedText().size() >= m_maxLength)
        return;
    insert(QString(QChar(char16_t(keyAscii))));
}

void InnerTextBox::paste() {
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text();
    // One line only: the box holds no line breaks.
    const qsizetype eol = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (eol >= 0)
        clip.truncate(eol);
    if (m_maxLength > 0) {
        const qsizetype room = m_maxLength - (text().size() - selectedText().size());
        if (room <= 0)
            return;
        clip.truncate(room);
    }
    if (clip.isEmpty())
        return;
    insert(clip);
}

void InnerTextBox::keyPressEvent(QKeyEvent* event) {
    int shift = ui::shiftMask(event->modifiers());
    bool keyKept = true;
    if (const int code = ui::keyCode(event); code != 0) {
        int c = code;
        emit KeyDown(c, shift);
        // A key code cleared by the host cancels the key's own action
        // (Delete, the arrows); a character it types still comes below.
        keyKept = c != 0;
    }
    int ascii = editingCode(event);
    if (ascii == 0)
        ascii = ui::keyAscii(event);
    if (ascii == ui::Key::Tab) {
        event->ignore();
        return;
    }
    if (ascii != 0) {
        TypeCharacter(ascii);
        // Enter and Esc still travel on to the window, as from any line edit.
        if (ascii == ui::Key::Return || ascii == ui::Key::Escape)
            event->ignore();
        else
            event->accept();
        return;
    }
    if (!keyKept) {
        event->accept();
        return;
    }
    // A character beyond the 8-bit codes cannot be held by the box.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InnerTextBox::keyReleaseEvent(QKeyEvent* event) {
    if (const int code = ui::keyCode(event); code != 0) {
        int c = code;
        int shift = ui::shiftMask(event->modifiers());
        emit KeyUp(c, shift);
    }
    QLineEdit::keyReleaseEvent(event);
}

void InnerTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text is typed character by character through the filter; the
    // composition itself is not shown in the box.
    const QString commit = event->commitString();
    for (const QChar ch : commit) {
        if (ch.unicode() <= 255)
            TypeCharacter(ch.unicode());
    }
    event->accept();
}

void InnerTextBox::mousePressEvent(QMouseEvent* event) {
    int button = mouseButton(event->button());
    int shift = ui::shiftMask(event->modifiers());
    float x = float(event->position().x() * ui::TwipsPerPixel);
    float y = float(event->position().y() * ui::TwipsPerPixel);
    emit MouseDown(button, shift, x, y);
    m_pressed = event->button() == Qt::LeftButton;
    m_doubled = false;
    QLineEdit::mousePressEvent(event);
}

void InnerTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    m_doubled = true;
    if (event->button() == Qt::LeftButton)
        emit DblClick();
    QLineEdit::mouseDoubleClickEvent(event);
}

void InnerTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button would paste the selection clipboard straight into the
    // line edit, past the key filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_pressed && !m_doubled && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Click();
}

void InnerTextBox::contextMenuEvent(QContextMenuEvent* event) {
    // The usual edit menu, with its clipboard items typed as their keys so
    // that they meet the same filter.
    QMenu menu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const bool plain = echoMode() == QLineEdit::Normal;
    menu.addAction(tr("&Undo"), this, [this] { TypeCharacter(26); })
        ->setEnabled(editable && isUndoAvailable());
    menu.addSeparator();
    menu.addAction(tr("Cu&t"), this, [this] { TypeCharacter(24); })
        ->setEnabled(editable && selected && plain);
    menu.addAction(tr("&Copy"), this, [this] { TypeCharacter(3); })->setEnabled(selected && plain);
    menu.addAction(tr("&Paste"), this, [this] { TypeCharacter(22); })
        ->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(tr("Delete"), this, [this] { RemoveSelection(); })
        ->setEnabled(editable && selected);
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
    event->accept();
}

} // namespace inkfield
