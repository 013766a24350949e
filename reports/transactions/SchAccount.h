#pragma once

#include "core/search/SchAccounts.h"

namespace tallybook {

// The account search of the partnership reports: the contract of the shared
// account search, listing only partner accounts (an account held by at
// least one partnership), each once.
class SchAccount final : public core::SchAccounts {
    Q_OBJECT
public:
    static SchAccount& instance() { return core::SearchWindow::instance<SchAccount>(); }

protected:
    QString listSql() const override;
};

} // namespace tallybook
