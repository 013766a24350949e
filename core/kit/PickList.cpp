#include "core/kit/PickList.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/state/Common.h"
#include "ui/FrameWindow.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"

namespace core {

namespace {

const QString CardKey = QStringLiteral("ID");
const QString NameKey = QStringLiteral("Name");
const QString Blank = QStringLiteral(" ");

} // namespace

PickList::PickList(ui::FrameWindow& window, PickListDef def)
    : m_window(window)
    , m_def(std::move(def)) {
    m_window.focus().onLostFocus(m_def.card, [this] { guarded([this] { pick(); }); });
    // A pick goes at once, without the grid's own question.
    QObject::connect(m_def.grid, &ui::LineGrid::BeforeDelete, &m_window,
                     [](bool&, bool& dispPromptMsg) { dispPromptMsg = false; });
}

void PickList::addBlankRow() {
    m_def.grid->appendRow({{CardKey, Blank}, {NameKey, QString()}});
}

void PickList::clear() {
    m_def.grid->removeAll();
    addBlankRow();
}

void PickList::clearLine() {
    m_def.card->SetText(QString());
    m_def.name->SetText(QString());
    m_def.grid->moveLast();
}

void PickList::removeCurrent() {
    ui::LineGrid* grid = m_def.grid;
    if (grid->currentRow() < 0 || grid->cellText(CardKey).trimmed().isEmpty())
        return;
    grid->clearSelectedRows();
    grid->addSelectedRow(grid->bookmark());
    grid->deleteSelected();
}

QStringList PickList::accounts() const {
    ui::LineGrid* grid = m_def.grid;
    QStringList accounts;
    const int current = grid->currentRow();
    grid->setRedraw(false);
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setCurrentRow(row);
        const QString card = grid->cellText(CardKey);
        if (!card.trimmed().isEmpty())
            accounts << m_def.area->Text() + Blank + card;
    }
    grid->setCurrentRow(current);
    grid->setRedraw(true);
    return accounts;
}

bool PickList::keyDown(int& keyCode, int shift) {
    if (keyCode != ui::Key::Delete || !(shift & ui::ShiftMask::Ctrl))
        return false;
    keyCode = 0;
    guarded([this] { removeCurrent(); });
    return true;
}

void PickList::pick() {
    if (!m_def.lookup())
        return;
    ui::LineGrid* grid = m_def.grid;
    grid->moveLast();
    grid->setCell(CardKey, m_def.card->Text());
    grid->setCell(NameKey, m_def.name->Text());
    addBlankRow();
    clearLine();
    focusIfEnabled(m_window, m_def.card, true);
}

} // namespace core
