#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The branch search: the asking user's branch, or every branch for a user
// of all branches.
class SchBranch final : public CodeNameSearch {
    Q_OBJECT
public:
    SchBranch();
    static SchBranch& instance() { return SearchWindow::instance<SchBranch>(); }

    // The user's branch code; "0" lists every branch.
    QString ParaInBranchCode;
    // The chosen branch's code, as text. Empty when nothing was chosen.
    QString ParaOutBranchCode;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
