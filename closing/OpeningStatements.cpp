#include "closing/OpeningStatements.h"

#include "db/Dialect.h"

#include <QStringList>

namespace closing {

namespace {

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

QString OpeningStatements::documentGroups() {
    return QStringLiteral("SELECT StoreID, OrganizationID FROM TempOpeningStock "
                          "GROUP BY StoreID, OrganizationID ORDER BY StoreID, "
                          "CASE WHEN OrganizationID IS NULL THEN 0 ELSE 1 END, OrganizationID");
}

QList<OpeningStatements::Statement>
OpeningStatements::document(const db::Dialect& dialect, int number, const QDate& closingDate,
                            const QVariant& store, const QVariant& organisation) {
    const GroupRows rows(store, organisation);
    return {
        {QStringLiteral("INSERT INTO OpeningInvoiceHeader (OpeningID, OpeningDate, StoreID, "
                        "TotalAmount, Description, UserNo, ServerEntry, OrganizationID, "
                        "SessionID) VALUES (?, ?, ?, 0, 'Closing', 1, %1, ?, NULL)")
             .arg(dialect.now()),
         {number, closingDate, store, organisation}},
        {QStringLiteral("INSERT INTO OpeningStock (OpeningID, %1) "
                        "SELECT ?, %1 FROM TempOpeningStock WHERE %2")
             .arg(OpeningColumns, rows.condition),
         db::Params{number} + rows.values},
        {QStringLiteral("UPDATE OpeningInvoiceHeader SET TotalAmount = "
                        "(SELECT COALESCE(SUM(Amount), 0) FROM OpeningStock "
                        "WHERE OpeningID = ?) WHERE OpeningID = ?"),
         {number, number}},
    };
}

QString OpeningStatements::balances() {
    return QStringLiteral(
        "INSERT INTO OrganizationChartOfAccounts (OrganizationID, AccountNo, "
        "OpeningDebit, OpeningCredit, Narration, UserNo, PLFlag, BalFlag) "
        "SELECT b.OrganizationID, c.AccountNo, "
        "CASE WHEN b.BalType = 'Dr' THEN b.Bal ELSE 0 END, "
        "CASE WHEN b.BalType = 'Cr' THEN ABS(b.Bal) ELSE 0 END, '', 1, 0, 0 "
        "FROM Chartofaccounts c JOIN AccountsBalances b ON b.accountno = c.AccountNo "
        "WHERE c.isdetailed = 1");
}

} // namespace closing
