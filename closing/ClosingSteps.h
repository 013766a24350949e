#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

namespace db {
class Connection;
}

namespace closing {

class ClosingSink;
class PartyHistory;

// The steps of a year-end closing, without a window: each runs its
// statements one at a time on the connection's current database, outside
// any transaction (each statement takes effect by itself), with the closing
// date as a typed value, and reports its progress message to the sink.
//
// The stock and balance steps end at a statement that fails: the failure
// goes to the sink and the step returns false, so that nothing is built on
// a table it could not empty or fill. The deletes run every statement of
// their list: a failure goes to the sink and the list goes on (the step then
// returns false). The history steps end at a failure and tell the user.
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

    // The closed period's transactions deleted (see ClosingDeletes), after
    // the progress message "Processing Delete Transections".
    bool DeleteTransactionsUpTo();
    // The transactions after the closing date deleted, with no message.
    bool DeleteTransactionsAfter();
    // The bin tables and the activity log emptied up to the date; the
    // message "Bin Transaction Deleted or Activity Log Deleted" comes at the
    // end, whatever failed.
    bool DeleteBinAndLog();

    // The history of the latest sales and purchases rebuilt (see
    // PartyHistory), the counter showing the groups done ("1 / 40"). A
    // failure ends the step with a message and the kept history as it was;
    // without documents up to the date the step refuses, and says why.
    bool BuildCustomerHistory();
    bool BuildVendorHistory();

private:
    using Statement = std::function<void()>;
    // Runs the statements in order; the first failure is reported and ends
    // the list (false).
    bool each(std::initializer_list<Statement> statements);
    // Runs every statement with the closing day's first moment; each failure
    // is reported and the list goes on (false when any failed).
    bool all(const QStringList& statements);
    bool buildHistory(const PartyHistory& history);
    // What a stamp of the closing day is compared with: the day's first
    // moment, so that a date alone and midnight are the day, a later time
    // after it.
    QVariant dayStart() const;

    db::Connection& m_conn;
    QDate m_date;
    ClosingSink& m_sink;
};

} // namespace closing
