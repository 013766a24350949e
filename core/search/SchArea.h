#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The area search: the areas of the asking user's branch, or every area
// for a user of all branches.
class SchArea final : public CodeNameSearch {
    Q_OBJECT
public:
    SchArea();
    static SchArea& instance() { return SearchWindow::instance<SchArea>(); }

    // The user's branch code; "0" lists every area.
    QString ParaInBranchCode;
    // The chosen area's code. Empty when nothing was chosen.
    QString ParaOutAID;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
