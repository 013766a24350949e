#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The account search: the accounts the stock windows accept.
class SchAccounts : public CodeNameSearch {
    Q_OBJECT
public:
    SchAccounts();
    static SchAccounts& instance() { return SearchWindow::instance<SchAccounts>(); }

    // The chosen account's number. Empty when nothing was chosen.
    QString ParaOutAccountNo;

protected:
    // The list, in the order shown; a library's own account search offers
    // other accounts under the same contract.
    virtual QString listSql() const;
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
