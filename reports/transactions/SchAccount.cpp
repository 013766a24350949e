#include "reports/transactions/SchAccount.h"

namespace tallybook {

QString SchAccount::listSql() const {
    return QStringLiteral("SELECT a.AccountNo, a.AccountName FROM Accounts a WHERE a.AccountNo IN "
                          "(SELECT p.AccountNo FROM Partnerships p) ORDER BY a.AccountNo");
}

} // namespace tallybook
