#include "closing/ClosingRun.h"

#include "closing/ClosingSink.h"
#include "closing/ClosingSteps.h"
#include "db/Error.h"
#include "dbserver/DatabaseServer.h"

#include <vector>

namespace closing {

namespace {

// A step, and whether its failure stops the run: a step whose table the
// next ones build on does; a list of independent statements goes on.
struct Step {
    bool (ClosingSteps::*run)();
    bool stopsRun;
};

// The steps of each button, in order.
std::vector<Step> stepsOf(ClosingButton button) {
    switch (button) {
    case ClosingButton::Current:
        // Order matters: the stock, the documents and the balances are
        // computed from the transactions before anything deletes them.
        return {{&ClosingSteps::InsertStock, true},
                {&ClosingSteps::RebuildOpeningStock, true},
                {&ClosingSteps::InsertBalances, true},
                {&ClosingSteps::DeleteTransactionsUpTo, false},
                {&ClosingSteps::DeleteTransactionsUpTo, false},
                {&ClosingSteps::DeleteBinAndLog, false}};
    case ClosingButton::Previous:
        return {{&ClosingSteps::DeleteTransactionsAfter, false},
                {&ClosingSteps::DeleteTransactionsAfter, false}};
    case ClosingButton::History:
        return {{&ClosingSteps::BuildVendorHistory, false},
                {&ClosingSteps::BuildCustomerHistory, false}};
    }
    return {};
}

bool stopped(ClosingSink& sink) {
    sink.progress(QStringLiteral("Closing Failed"));
    return false;
}

} // namespace

bool ClosingRun::run(ClosingButton button, dbserver::DatabaseServer& server,
                     const QString& database, const QDate& closingDate, ClosingSink& sink) {
    if (!closingDate.isValid()) {
        sink.failure(QStringLiteral("The closing date is not a valid date."));
        return stopped(sink);
    }
    try {
        server.use(database);
    } catch (const db::Error& e) {
        sink.failure(e.text());
        return stopped(sink);
    }
    ClosingSteps steps(server.connection(), closingDate, sink);
    for (const Step& step : stepsOf(button))
        if (!(steps.*step.run)() && step.stopsRun)
            return stopped(sink);
    if (button == ClosingButton::History)
        return true;
    if (button == ClosingButton::Current)
        sink.progress(QStringLiteral("Processing Shrink Database"));
    try {
        server.shrink();
    } catch (const db::Error& e) {
        sink.failure(e.text());
    }
    if (button == ClosingButton::Current)
        sink.progress(QStringLiteral("Closing Completed"));
    return true;
}

} // namespace closing
