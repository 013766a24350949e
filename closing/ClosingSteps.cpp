#include "closing/ClosingSteps.h"

#include "closing/ClosingDeletes.h"
#include "closing/ClosingSink.h"
#include "closing/OpeningStatements.h"
#include "closing/PartyHistory.h"
#include "closing/StockValuation.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Transaction.h"

#include <QDateTime>

namespace closing {

ClosingSteps::ClosingSteps(db::Connection& conn, const QDate& closingDate, ClosingSink& sink)
    : m_conn(conn)
    , m_date(closingDate)
    , m_sink(sink) {}

bool ClosingSteps::each(std::initializer_list<Statement> statements) {
    for (const Statement& statement : statements) {
        try {
            statement();
        } catch (const db::Error& e) {
            m_sink.failure(e.text());
            return false;
        }
    }
    return true;
}

bool ClosingSteps::all(const QStringList& statements) {
    bool ran = true;
    for (const QString& statement : statements) {
        try {
            m_conn.execute(statement, {dayStart()});
        } catch (const db::Error& e) {
            m_sink.failure(e.text());
            ran = false;
        }
    }
    return ran;
}

QVariant ClosingSteps::dayStart() const {
    return QDateTime(m_date, QTime(0, 0));
}

bool ClosingSteps::InsertStock() {
    m_sink.progress(QStringLiteral("Processing Insert Stock"));
    return each({
        [this] { m_conn.callProcedure(QStringLiteral("SPProductPurchase"), {m_date}); },
        [this] { m_conn.execute(QStringLiteral("DELETE FROM TempOpeningStock")); },
        [this] { m_conn.execute(StockValuation::insertText(), StockValuation::params(m_date)); },
    });
}

bool ClosingSteps::RebuildOpeningStock() {
    m_sink.progress(QStringLiteral("Processing Delete Stock"));
    db::Recordset groups;
    if (!each({
            [this] { m_conn.execute(QStringLiteral("DELETE FROM OpeningStock")); },
            [this] { m_conn.execute(QStringLiteral("DELETE FROM OpeningInvoiceHeader")); },
            [&] { groups = m_conn.execute(OpeningStatements::documentGroups()); },
        }))
        return false;
    int number = 1;
    for (groups.moveFirst(); !groups.eof(); groups.moveNext(), ++number) {
        const QList<OpeningStatements::Statement> document = OpeningStatements::document(
            m_conn.dialect(), number, m_date, groups.value(QStringLiteral("StoreID")),
            groups.value(QStringLiteral("OrganizationID")));
        for (const OpeningStatements::Statement& statement : document)
            if (!each({[&] { m_conn.execute(statement.first, statement.second); }}))
                return false;
    }
    return each({[this] { m_conn.execute(QStringLiteral("DELETE FROM TempOpeningStock")); }});
}

bool ClosingSteps::InsertBalances() {
    m_sink.progress(QStringLiteral("Processing insert Ballance"));
    return each({
        [this] {
            m_conn.callProcedure(QStringLiteral("SPAccountsBalancesNew"), {m_date, m_date});
        },
        [this] { m_conn.execute(QStringLiteral("DELETE FROM OrganizationChartOfAccounts")); },
        [this] { m_conn.execute(OpeningStatements::balances()); },
    });
}

bool ClosingSteps::DeleteTransactionsUpTo() {
    m_sink.progress(QStringLiteral("Processing Delete Transections"));
    return all(ClosingDeletes::transactions(DeleteRange::UpTo));
}

bool ClosingSteps::DeleteTransactionsAfter() {
    return all(ClosingDeletes::transactions(DeleteRange::After));
}

bool ClosingSteps::DeleteBinAndLog() {
    const bool ran = all(ClosingDeletes::binAndLog());
    m_sink.progress(QStringLiteral("Bin Transaction Deleted or Activity Log Deleted"));
    return ran;
}

bool ClosingSteps::BuildCustomerHistory() {
    return buildHistory(PartyHistory(PartyHistory::Party::Customer));
}

bool ClosingSteps::BuildVendorHistory() {
    return buildHistory(PartyHistory(PartyHistory::Party::Vendor));
}

bool ClosingSteps::buildHistory(const PartyHistory& history) {
    m_sink.progress(history.started());
    try {
        for (const QString& statement : history.prepare())
            m_conn.execute(statement);
        m_conn.execute(history.fillGroups(), {dayStart()});
        const int groups = m_conn.scalar(history.groupCount()).toInt();
        if (groups == 0) {
            m_sink.message(history.nothingToKeep());
            return false;
        }
        m_conn.execute(history.pick(), {dayStart()});
        const QString documents = history.copyDocuments();
        const QString lines = history.copyLines();
        for (int group = 1; group <= groups; ++group) {
            m_conn.execute(documents, {group});
            m_conn.execute(lines, {group});
            m_sink.counter(QStringLiteral("%1 / %2").arg(group).arg(groups));
        }
        m_conn.execute(history.dropRepeated());
        db::Transaction transaction(m_conn);
        for (const QString& statement : history.replace())
            m_conn.execute(statement);
        transaction.commit();
    } catch (const db::Error& e) {
        m_sink.message(history.failed(e.text()));
        return false;
    }
    m_sink.progress(history.completed());
    return true;
}

} // namespace closing
