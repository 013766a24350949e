#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The account search: the accounts the stock windows accept.
class SchAccounts final : public CodeNameSearch {
    Q_OBJECT
public:
    SchAccounts();
    static SchAccounts& instance() { return SearchWindow::instance<SchAccounts>(); }

    // The chosen account's number. Empty when nothing was chosen.
    QString ParaOutAccountNo;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
