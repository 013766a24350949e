#include "core/search/CodeNameSearch.h"

#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace core {

CodeNameSearch::CodeNameSearch(FindRule idRule, std::optional<FindRule> nameRule)
    : m_txtID(new CodeBox(this))
    , m_txtName(new NameBox(this))
    , m_idRule(std::move(idRule))
    , m_nameRule(std::move(nameRule)) {
    m_txtID->setObjectName(QStringLiteral("TxtID"));
    m_txtName->setObjectName(QStringLiteral("TxtName"));
    m_txtID->setGeometry(ui::px(240), ui::px(960), ui::px(1800), ui::px(480));
    m_txtName->setGeometry(ui::px(2160), ui::px(960), ui::px(4200), ui::px(480));
    addCaption(m_txtID, urduCaption("kwD", u"کوڈ"));
    addCaption(m_txtName, urduCaption("nam", u"نام"));
    focus().add(m_txtID, 0);
    focus().add(m_txtName, 1);
    focus().add(Grid(), 2);
    focus().add(BtnSelect(), 3);
    focus().add(BtnClose(), 4);
    onBoxChange(m_txtID, this, [this] {
        if (!settingUp())
            guarded([this] { TxtID_Change(); });
    });
    onBoxChange(m_txtName, this, [this] {
        if (!settingUp())
            guarded([this] { TxtName_Change(); });
    });
    setGridTypingBox(m_txtID, [this](const QString& t) { setBoxText(m_txtID, t); });
}

void CodeNameSearch::TxtID_Change() {
    quickFind(boxText(m_txtID), m_idRule);
}

void CodeNameSearch::TxtName_Change() {
    if (m_nameRule)
        quickFind(boxText(m_txtName), *m_nameRule);
}

void CodeNameSearch::resetBoxes() {
    SetUp quiet(*this);
    setBoxText(m_txtID, QString());
    setBoxText(m_txtName, QString());
    m_txtID->setFocus(Qt::OtherFocusReason);
}

} // namespace core
