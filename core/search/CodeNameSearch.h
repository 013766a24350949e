#pragma once

#include "core/search/SearchBoxes.h"
#include "core/search/SearchWindow.h"

#include <optional>

namespace core {

// A list search with a code box `TxtID` and an Urdu name box `TxtName`
// above the grid, each under its Urdu caption ("code", "name"). A letter or digit typed in the grid
// goes into the code box. By default each box's change runs a quick find with its rule; the
// searches whose name box narrows the query reload instead.
class CodeNameSearch : public SearchWindow {
    Q_OBJECT
public:
    CodeBox* TxtID() const { return m_txtID; }
    NameBox* TxtName() const { return m_txtName; }

protected:
    // idRule: the code box's find; nameRule: the name box's find, none when
    // the name box reloads (TxtName_Change overridden).
    CodeNameSearch(FindRule idRule, std::optional<FindRule> nameRule);

    virtual void TxtID_Change();
    virtual void TxtName_Change();

    // Empties both boxes without running their handlers, focus to the code
    // box: the start of every load.
    void resetBoxes();

private:
    CodeBox* m_txtID;
    NameBox* m_txtName;
    FindRule m_idRule;
    std::optional<FindRule> m_nameRule;
};

} // namespace core
