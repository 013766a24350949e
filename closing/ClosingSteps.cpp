#include "closing/ClosingSteps.h"

#include "closing/ClosingDeletes.h"
#include "closing/ClosingSink.h"
#include "closing/PartyHistory.h"
#include "closing/StockValuation.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Transaction.h"

#include <QDateTime>

#include <QStringList>

namespace closing {

namespace {

const QString GroupsSql =
    QStringLiteral("SELECT StoreID, OrganizationID FROM TempOpeningStock "
                   "GROUP BY StoreID, OrganizationID ORDER BY StoreID, "
                   "CASE WHEN OrganizationID IS NULL THEN 0 ELSE 1 END, OrganizationID");

const QString OpeningColumns =
    QStringLiteral("ProductID, StoreID, OrganizationID, QtyLoose, PurPrice, Amount, PackingID, "
                   "QtyPack, Multiplier, BatchNo, ExpiryDate, SessionID, OpeningDate, DiscPC, "
                   "DiscPer, DiscVal");

// A group's rows of TempOpeningStock: its store and its organisation, where
// a null matches only null (a store's stock may belong to no organisation).
struct GroupRows {
    QString condition;
    db::Params values;

    GroupRows(const QVariant& store, const QVariant& organisation) {
        QStringList parts;
        for (const auto& [column, value] :
             {std::pair{"StoreID", store}, std::pair{"OrganizationID", organisation}}) {
            if (value.isNull()) {
                parts << QLatin1String(column) + QStringLiteral(" IS NULL");
            } else {
                parts << QLatin1String(column) + QStringLiteral(" = ?");
                values << value;
            }
        }
        condition = parts.join(QStringLiteral(" AND "));
    }
};

} // namespace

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
            [&] { groups = m_conn.execute(GroupsSql); },
        }))
        return false;
    int number = 1;
    for (groups.moveFirst(); !groups.eof(); groups.moveNext(), ++number) {
        const QVariant store = groups.value(QStringLiteral("StoreID"));
        const QVariant organisation = groups.value(QStringLiteral("OrganizationID"));
        const GroupRows rows(store, organisation);
        const bool written = each({
            [&] {
                m_conn.execute(QStringLiteral("INSERT INTO OpeningInvoiceHeader (OpeningID, "
                                              "OpeningDate, StoreID, TotalAmount, Description, "
                                              "UserNo, ServerEntry, OrganizationID, SessionID) "
                                              "VALUES (?, ?, ?, 0, 'Closing', 1, %1, ?, NULL)")
                                   .arg(m_conn.dialect().now()),
                               {number, m_date, store, organisation});
            },
            [&] {
                m_conn.execute(QStringLiteral("INSERT INTO OpeningStock (OpeningID, %1) "
                                              "SELECT ?, %1 FROM TempOpeningStock WHERE %2")
                                   .arg(OpeningColumns, rows.condition),
                               db::Params{number} + rows.values);
            },
            [&] {
                m_conn.execute(QStringLiteral("UPDATE OpeningInvoiceHeader SET TotalAmount = "
                                              "(SELECT COALESCE(SUM(Amount), 0) FROM OpeningStock "
                                              "WHERE OpeningID = ?) WHERE OpeningID = ?"),
                               {number, number});
            },
        });
        if (!written)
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
        [this] {
            m_conn.execute(QStringLiteral(
                "INSERT INTO OrganizationChartOfAccounts (OrganizationID, AccountNo, "
                "OpeningDebit, OpeningCredit, Narration, UserNo, PLFlag, BalFlag) "
                "SELECT b.OrganizationID, c.AccountNo, "
                "CASE WHEN b.BalType = 'Dr' THEN b.Bal ELSE 0 END, "
                "CASE WHEN b.BalType = 'Cr' THEN ABS(b.Bal) ELSE 0 END, '', 1, 0, 0 "
                "FROM Chartofaccounts c JOIN AccountsBalances b ON b.accountno = c.AccountNo "
                "WHERE c.isdetailed = 1"));
        },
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
