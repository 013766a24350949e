#include "core/kit/EntryWindow.h"

#include "controls/TextBoxBase.h"
#include "core/kit/ControlLayout.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "ui/CornerImage.h"
#include "ui/KeyCodes.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QScopedValueRollback>

namespace core {

QFont buttonFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

namespace {

void setState(QPushButton* button, InMode state) {
    if (state != InMode::Keep)
        button->setEnabled(state == InMode::On);
}

} // namespace

EntryWindow::EntryWindow(QWidget* parent, int widthTwips, int heightTwips,
                         const QString& windowText)
    : ui::FrameWindow(ui::FrameRules{.enterAsTab = true, .dragByBackground = true}, parent,
                      widthTwips, heightTwips) {
    SetWindowText(windowText);
}

EntryWindow::~EntryWindow() = default;

void EntryWindow::addButtons(const QList<EntryButton>& buttons, const EntryButtonLook& look) {
    for (const EntryButton& def : buttons) {
        auto* b = new QPushButton(QString::fromLatin1(def.caption), this);
        b->setObjectName(QString::fromLatin1(def.name));
        b->setFont(look.font);
        if (look.face) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, *look.face);
            b->setPalette(p);
        }
        b->setGeometry(ui::px(def.leftTwips), ui::px(look.topTwips), ui::px(look.widthTwips),
                       ui::px(look.heightTwips));
        focus().add(b, def.tabIndex, def.causesValidation);
        connect(b, &QPushButton::clicked, this, [click = def.click] { guarded(click); });
        *def.button = b;
        if (def.role == ButtonRole::Save)
            m_save = b;
        else if (def.role == ButtonRole::Remove)
            m_remove = b;
        m_buttons.append(def);
    }
}

void EntryWindow::raiseButtons() {
    for (const EntryButton& def : std::as_const(m_buttons))
        (*def.button)->raise();
    if (ImgExit())
        ImgExit()->raise();
}

bool EntryWindow::viewOnly() const {
    return Declarations::ViewOnly();
}

void EntryWindow::applyViewOnly() {
    if (!viewOnly())
        return;
    for (QPushButton* b : {m_save, m_remove}) {
        if (b)
            b->hide();
    }
}

void EntryWindow::SetMode(Mode mode) {
    // The focus the mode puts somewhere is the program's doing: the box it
    // leaves runs no routine of its own over the document now shown.
    const ui::FocusCoordinator::ProgramMoves programMoves(focus());
    for (const EntryButton& def : std::as_const(m_buttons)) {
        switch (mode) {
        case Mode::New:
            setState(*def.button, def.inNew);
            break;
        case Mode::Changed:
            setState(*def.button, def.inChanged);
            break;
        case Mode::Opened:
            setState(*def.button, def.inOpened);
            break;
        }
    }
    m_mode = mode;
    modeEntered(mode);
}

void EntryWindow::SetMode(int mode) {
    if (mode >= 1 && mode <= 3)
        SetMode(Mode(mode));
}

void EntryWindow::modeEntered(Mode) {}

void EntryWindow::BtnClear_Click() {
    SetMode(Mode::New);
}

void EntryWindow::BtnClose_Click() {
    close();
}

void EntryWindow::focusIfEnabled(QWidget* control, bool mustBeVisible) {
    core::focusIfEnabled(*this, control, mustBeVisible);
}

void EntryWindow::clearBoxes() {
    const QScopedValueRollback clearing(m_clearingBoxes, true);
    for (inkfield::TextBoxBase* box : findChildren<inkfield::TextBoxBase*>()) {
        if (m_clear == ClearRule::KeepTagged &&
            static_cast<const QObject*>(box)->property("Tag").toString() == QLatin1String("NC"))
            continue;
        box->SetText(QString());
    }
}

void EntryWindow::Form_KeyDown(int& keyCode, int shift) {
    if (shift != ui::ShiftMask::Ctrl || keyCode == ui::Key::Return) {
        FrameWindow::Form_KeyDown(keyCode, shift);
        return;
    }
    for (const EntryButton& def : std::as_const(m_buttons)) {
        if (def.ctrlKey == 0 || keyCode != def.ctrlKey)
            continue;
        keyCode = 0;
        QPushButton* b = *def.button;
        auto usable = [&] {
            return b->isVisibleTo(this) && (def.keyWhen == KeyWhen::Visible || b->isEnabled());
        };
        if (!usable())
            return;
        // Save never takes a code typed but not yet checked, even where a
        // click on it leaves the box unchecked.
        if (def.role == ButtonRole::Save && !def.causesValidation && !focus().checkLeave())
            return;
        // As a click would: the focus goes to the button first, so the box
        // left runs its check (where the button validates) and its leave
        // routine, a pending line going into the document the button acts
        // on. A check that refuses stops the key, and so does a button the
        // leave routine disabled. A key that acts while its button is
        // disabled (the page keys) is no click: the focus stays.
        if (def.keyWhen == KeyWhen::VisibleAndEnabled && (!focus().moveFocus(b) || !usable()))
            return;
        def.click();
        return;
    }
}

void EntryWindow::markChanged() {
    if (m_save && !m_save->isEnabled() && !fillingBoxes())
        SetMode(Mode::Changed);
}

void EntryWindow::Form_KeyPress(int& keyAscii) {
    FrameWindow::Form_KeyPress(keyAscii);
    if (keyAscii == 0 || keyAscii == ui::Key::Return)
        return;
    QWidget* active = focus().activeControl();
    if (!active)
        active = focus().controlOf(QApplication::focusWidget());
    if (marksChange(active))
        markChanged();
}

void EntryWindow::Form_QueryUnload(bool& cancel) {
    if (!m_close || !m_save || !m_save->isEnabled())
        return;
    const ui::MsgAnswer answer =
        ui::msgBox(m_close->text, ui::MsgButtons::YesNo, ui::MsgIcon::Question, m_close->title,
                   this, m_close->defaultButton);
    if (answer == ui::MsgAnswer::No)
        cancel = true;
}

} // namespace core
