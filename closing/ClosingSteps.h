#pragma once

#include <QDate>

#include <functional>
#include <initializer_list>

namespace db {
class Connection;
}

namespace closing {

class ClosingSink;

// The steps of a year-end closing, without a window: each runs its
// statements one at a time on the connection's current database, outside
// any transaction (each statement takes effect by itself), with the closing
// date as a typed value, and reports its progress message to the sink.
//
// The stock and balance steps end at a statement that fails: the failure
// goes to the sink and the step returns false, so that nothing is built on
// a table it could not empty or fill.
class ClosingSteps {
public:
    ClosingSteps(db::Connection& conn, const QDate& closingDate, ClosingSink& sink);

    // TempOpeningStock refilled with the closing stock at the date (see
    // StockValuation), after SPProductPurchase has refilled the last prices.
    bool InsertStock();
    // OpeningStock and OpeningInvoiceHeader rebuilt from TempOpeningStock:
    // one document per store and organisation (a null organisation is one of
    // its own), numbered from 1 in store order, each with its own lines (the
    // group's rows, OpeningID its number) and their total; then
    // TempOpeningStock is emptied.
    bool RebuildOpeningStock();
    // OrganizationChartOfAccounts rebuilt from SPAccountsBalancesNew at the
    // date: one row per balance of a detailed account, "Dr" as the opening
    // debit, "Cr" as the opening credit (its absolute value).
    bool InsertBalances();

private:
    using Statement = std::function<void()>;
    // Runs the statements in order; the first failure is reported and ends
    // the list (false).
    bool each(std::initializer_list<Statement> statements);

    db::Connection& m_conn;
    QDate m_date;
    ClosingSink& m_sink;
};

} // namespace closing
