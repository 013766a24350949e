#pragma once

#include "ui/FrameWindow.h"
#include "ui/MessageBoxService.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QPushButton;

namespace core {

// The mode of an entry window: a fresh entry, an entry the user changed, a
// document opened from its search.
enum class Mode { New = 1, Changed = 2, Opened = 3 };

// How a button of the row stands in a mode.
enum class InMode { Keep, On, Off };

// What a button stands for, where the kit treats it apart: Save and Remove
// are hidden in a view-only installation; Save enabled means changes not
// yet saved.
enum class ButtonRole { Other, Save, Remove };

// When a Ctrl key acts through its button.
enum class KeyWhen { VisibleAndEnabled, Visible };

// One button of an entry window's row, declared once: its look and place,
// its state in each mode, its Ctrl key.
struct EntryButton {
    QPushButton** button; // where the window keeps it
    const char* name;
    const char* caption;
    int leftTwips;
    int tabIndex;
    bool causesValidation;
    std::function<void()> click;
    InMode inNew = InMode::Keep;
    InMode inChanged = InMode::Keep;
    InMode inOpened = InMode::Keep;
    char ctrlKey = 0; // 'S', 'W', ...; 0 for none
    KeyWhen keyWhen = KeyWhen::VisibleAndEnabled;
    ButtonRole role = ButtonRole::Other;
};

// The font of every entry window's button row.
QFont buttonFont();

struct EntryButtonLook {
    int topTwips = 8280;
    int widthTwips = 1215;
    int heightTwips = 495;
    QFont font = buttonFont();
    std::optional<QColor> face{};
};

// The question asked before the window closes while Save is enabled.
struct CloseQuestion {
    QString text;
    QString title;
    int defaultButton = 1;
};

// What Clear empties: every text box, or every box not tagged "NC".
enum class ClearRule { EveryBox, KeepTagged };

// The base of every entry window: the frame (Enter as Tab, dragged by the
// background, centred on the screen), the modes with the window's table of
// button states, typing marking a change, the view-only installation, the
// Ctrl keys of the button row, the close question and the Clear rule.
//
// Typing a character (not Enter) into a box whose row marks changes (every
// box, unless its row says otherwise) enters Mode::Changed while Save is
// disabled; the key goes on to the box.
//
// The Ctrl keys count only with Ctrl alone held; a declared key is consumed
// whether or not its button acts, and acts only while its button can be
// used. A key acts as a click on its button would: the focus goes to the
// button first, so the box left runs its check (where the button validates)
// and its leave routine, then the button acts; a check that refuses stops
// the key, and a line pending in the line row goes into the document being
// saved. A code typed but not yet checked is never saved unchecked, even by
// a Save whose click does not validate. A key declared KeyWhen::Visible acts
// even while its button is disabled, so it is no click: the focus stays.
//
// The focus moves SetMode makes (the window's modeEntered included) are the
// program's: they run no Validate and no LostFocus of the box left, so a
// new document never gets a routine of the one before.
class EntryWindow : public ui::FrameWindow {
    Q_OBJECT
public:
    // The window text names the window to the window manager (there is no
    // title bar); it is set as the window is built, before it loads.
    explicit EntryWindow(QWidget* parent = nullptr, int widthTwips = 12000, int heightTwips = 9000,
                         const QString& windowText = {});
    ~EntryWindow() override;

    Mode GetMode() const { return m_mode; }
    // Applies the button table, then the window's own settings of the mode
    // (modeEntered). Failures are the caller's to report.
    void SetMode(Mode mode);
    // The same by number (1 new, 2 changed, 3 opened); others do nothing.
    void SetMode(int mode);

    // Moves the focus to a control, if it is enabled (and, when asked,
    // visible); a window still hidden gets it once shown.
    void focusIfEnabled(QWidget* control, bool mustBeVisible = false);

    // Empties the text boxes under the window's Clear rule.
    void clearBoxes();
    // True while clearBoxes empties them: a box's change handler that fills
    // another box (a total) must leave it to be emptied too.
    bool clearingBoxes() const { return m_clearingBoxes; }

    // The entry now differs from what was loaded or started: Mode::Changed,
    // unless Save is enabled already or the window is filling its boxes
    // itself.
    void markChanged();

    // True in a view-only installation: Save and Remove then refuse, even
    // when called straight, and write nothing.
    bool viewOnly() const;

    // What Clear and Close do in every entry window: Clear starts a new
    // document (mode 1), Close unloads the window, asking first where the
    // window has a close question.
    void BtnClear_Click();
    void BtnClose_Click();

protected:
    // The window's button row, laid out on one line, registered with the
    // focus rule, each click run under the error report.
    void addButtons(const QList<EntryButton>& buttons, const EntryButtonLook& look = {});
    void setCloseQuestion(std::optional<CloseQuestion> question) { m_close = std::move(question); }
    void setClearRule(ClearRule rule) { m_clear = rule; }
    // Hides Save and Remove when the installation is view-only; the load
    // step calls it.
    void applyViewOnly();
    // The window's own boxes in a mode, after the buttons were set.
    virtual void modeEntered(Mode mode);
    // Raises the button row in front of the pages.
    void raiseButtons();
    // True while the window writes its own boxes (a document shown, a line
    // chosen): nothing it writes then counts as a change.
    virtual bool fillingBoxes() const { return false; }

    QPushButton* saveButton() const { return m_save; }

    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(bool& cancel) override;

private:
    QList<EntryButton> m_buttons;
    QPushButton* m_save = nullptr;
    QPushButton* m_remove = nullptr;
    Mode m_mode = Mode::New;
    std::optional<CloseQuestion> m_close;
    ClearRule m_clear = ClearRule::EveryBox;
    bool m_clearingBoxes = false;
};

} // namespace core
