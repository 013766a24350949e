#include "closing/ClosingSteps.h"

#include "closing/ClosingSink.h"
#include "closing/StockValuation.h"
#include "db/Connection.h"
#include "db/Error.h"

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

} // namespace closing
