#pragma once

#include "closing/ClosingButton.h"

#include <QDate>
#include <QString>

namespace dbserver {
class DatabaseServer;
}

namespace closing {

class ClosingSink;

// One button's run: its database made current, then its steps in the
// button's order, then (Current, Previous) the shrink.
//
//   Current   InsertStock, RebuildOpeningStock, InsertBalances,
//             DeleteTransactionsUpTo twice, DeleteBinAndLog, shrink
//   Previous  DeleteTransactionsAfter twice, shrink
//   History   BuildVendorHistory, BuildCustomerHistory
//
// The second run of a delete list tries again what failed in the first (a
// row that a later table of the list still referred to).
//
// A run stops at a failure the next steps would build on: a closing date
// that is no date, a database that cannot be made current (its steps never
// run on whichever database the connection was on), a stock or balance step
// that failed (nothing is then deleted). Each failure goes to the sink; a
// stopped run sets the progress message "Closing Failed" and returns false.
// The deletes, the history steps and the shrink report their failures and
// the run goes on. Current ends with "Closing Completed".
class ClosingRun {
public:
    static bool run(ClosingButton button, dbserver::DatabaseServer& server, const QString& database,
                    const QDate& closingDate, ClosingSink& sink);
};

} // namespace closing
