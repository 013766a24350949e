#pragma once

#include "db/Backend.h"

#include <QStringList>

namespace db {
class Connection;
}

namespace closing {

// The closing database's two server procedures, written once and installed
// on both backends; each refills a work table of the connection that calls
// it (a temporary table that hides the permanent one of the same name for
// that connection only). Dates are compared as the closing compares them: a
// stamp after midnight of the day is after it.
//
//   SPProductPurchase(date)   TempPurchase (productid, price): each
//       product's last purchase price up to the date: of its purchase lines
//       with a purchase header, the one of the latest PurchaseDate, among
//       those the one of the highest PurID, then of the highest SerialNo;
//       one row per product.
//   SPAccountsBalancesNew(from, to)   AccountsBalances (OrganizationID,
//       accountno, Bal, BalType): per organisation and account, the
//       balance at the end of the second date: its opening balance in
//       OrganizationChartOfAccounts (debit less credit), plus the debits
//       less the credits of the vouchers dated up to that date (journal
//       lines as they stand; a debit or an advance voucher debits its lines'
//       accounts and credits its header's account, a credit voucher the
//       other way round). Bal is that balance, BalType "Cr" when it is
//       below zero, else "Dr". A balance at a period's end does not depend
//       on where the period began, so the first date changes nothing.
//
// Call them alike on both: conn.callProcedure("SPProductPurchase", {date}).
class ClosingRoutines {
public:
    // PostgreSQL: creates the functions in the database (the schema first
    // on the search path). SQLite: the same as attach().
    static void install(db::Connection& conn);
    // SQLite keeps no routines in the file: registers them on this
    // connection, as every SQLite connection on a closing database needs.
    // PostgreSQL: nothing.
    static void attach(db::Connection& conn);

    // The statements SPProductPurchase and SPAccountsBalancesNew run on
    // SQLite, ?1 and ?2 the dates as the day's first moment, for a client
    // that runs them itself.
    static QStringList productPurchaseSteps();
    static QStringList accountsBalancesSteps();
};

} // namespace closing
