#pragma once

#include "db/Backend.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace db {
class Dialect;
}

namespace closing {

// The statements that write the new year's opening stock documents and
// opening balances, for the closing steps and for a client that runs them
// itself. Values travel with their statement, in order.
class OpeningStatements {
public:
    using Statement = std::pair<QString, db::Params>;

    // The documents to write from TempOpeningStock: one per store and
    // organisation (a null organisation is one of its own), in store order,
    // numbered from 1 in this order.
    static QString documentGroups();
    // Document `number` of one group: its header at the closing date, its
    // lines (the group's rows of TempOpeningStock) and their total.
    static QList<Statement> document(const db::Dialect& dialect, int number,
                                     const QDate& closingDate, const QVariant& store,
                                     const QVariant& organisation);
    // OrganizationChartOfAccounts filled from AccountsBalances: one row per
    // balance of a detailed account, "Dr" as the opening debit, "Cr" as the
    // opening credit (its absolute value).
    static QString balances();
};

} // namespace closing
