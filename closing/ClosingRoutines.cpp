#include "closing/ClosingRoutines.h"

#include "db/Connection.h"

#include <QDate>
#include <QDateTime>

namespace closing {

namespace {

// The steps are written for SQLite (?1, ?2 the arguments, temp. the
// connection's own tables); PostgreSQL takes them with the arguments and
// the schema of its own.
QString forPostgres(QString step) {
    step.replace(QLatin1String("?1"), QLatin1String("p1"));
    step.replace(QLatin1String("?2"), QLatin1String("p2"));
    step.replace(QLatin1String("temp."), QLatin1String("pg_temp."));
    return step;
}

QStringList productPurchase() {
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS TempPurchase (productid {CODE}, "
                       "price {AMOUNT})"),
        QStringLiteral("DELETE FROM temp.TempPurchase"),
        QStringLiteral(
            "INSERT INTO temp.TempPurchase (productid, price) "
            "SELECT ProductID, Price FROM (SELECT b.ProductID AS ProductID, b.Price AS Price, "
            "ROW_NUMBER() OVER (PARTITION BY b.ProductID ORDER BY b.PurchaseDate DESC, "
            "b.PurID DESC, b.SerialNo DESC) AS Latest "
            "FROM PurchaseBody b JOIN PurchaseHeader h ON h.PurID = b.PurID AND "
            "h.PurchaseDate = b.PurchaseDate WHERE b.PurchaseDate <= ?1) purchases "
            "WHERE Latest = 1"),
    };
}

// One voucher kind's share of the balances: its lines' accounts on one
// side, its header's account on the other.
QString voucherSides(const char* header, const char* lines, bool linesDebited) {
    const QString from = QStringLiteral("FROM %1 b JOIN %2 h ON h.VoucherNo = b.VoucherNo "
                                        "WHERE h.VoucherDate <= ?2")
                             .arg(QLatin1String(lines), QLatin1String(header));
    const QString amount = QStringLiteral("COALESCE(b.Amount, 0)");
    const QString zero = QStringLiteral("0");
    return QStringLiteral(" UNION ALL SELECT h.OrganizationID, b.AccountNo, %1, %2 %5"
                          " UNION ALL SELECT h.OrganizationID, h.AccountNo, %3, %4 %5")
        .arg(linesDebited ? amount : zero, linesDebited ? zero : amount,
             linesDebited ? zero : amount, linesDebited ? amount : zero, from);
}

QStringList accountsBalances() {
    const QString movements =
        QStringLiteral("SELECT OrganizationID, AccountNo, COALESCE(OpeningDebit, 0) AS Dr, "
                       "COALESCE(OpeningCredit, 0) AS Cr FROM OrganizationChartOfAccounts "
                       "UNION ALL SELECT h.OrganizationID, b.AccountNo, COALESCE(b.Debit, 0), "
                       "COALESCE(b.Credit, 0) FROM JournalVouchersBody b JOIN JournalVouchers h "
                       "ON h.VoucherNo = b.VoucherNo WHERE h.VoucherDate <= ?2") +
        voucherSides("DebitVouchers", "DebitVouchersBody", true) +
        voucherSides("AdvanceVouchers", "AdvanceVouchersBody", true) +
        voucherSides("CreditVouchers", "CreditVouchersBody", false);
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS AccountsBalances (OrganizationID "
                       "INTEGER, accountno {CODE}, Bal {AMOUNT}, BalType VARCHAR(2))"),
        QStringLiteral("DELETE FROM temp.AccountsBalances"),
        QStringLiteral("INSERT INTO temp.AccountsBalances (OrganizationID, accountno, Bal, "
                       "BalType) SELECT OrganizationID, AccountNo, SUM(Dr) - SUM(Cr), "
                       "CASE WHEN SUM(Dr) - SUM(Cr) < 0 THEN 'Cr' ELSE 'Dr' END "
                       "FROM (%1) movements GROUP BY OrganizationID, AccountNo")
            .arg(movements),
    };
}

struct Routine {
    const char* name;
    const char* arguments; // PostgreSQL's parameter list
    QStringList (*steps)();
};

const Routine Routines[] = {
    {"SPProductPurchase", "p1 date", productPurchase},
    {"SPAccountsBalancesNew", "p1 date, p2 date", accountsBalances},
};

} // namespace

QStringList ClosingRoutines::productPurchaseSteps() {
    return productPurchase();
}

QStringList ClosingRoutines::accountsBalancesSteps() {
    return accountsBalances();
}

void ClosingRoutines::install(db::Connection& conn) {
    if (conn.backend() != db::Backend::Postgres) {
        attach(conn);
        return;
    }
    for (const Routine& routine : Routines) {
        QStringList body;
        for (const QString& step : routine.steps())
            body << conn.dialect().translate(forPostgres(step)) + u';';
        conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2) RETURNS void LANGUAGE "
                                    "plpgsql VOLATILE AS $$\nBEGIN\n%3\nEND\n$$")
                         .arg(QLatin1String(routine.name), QLatin1String(routine.arguments),
                              body.join(u'\n')));
    }
}

void ClosingRoutines::attach(db::Connection& conn) {
    if (conn.backend() != db::Backend::Sqlite)
        return;
    for (const Routine& routine : Routines) {
        conn.registerProcedure(
            QLatin1String(routine.name),
            [steps = routine.steps()](db::Connection& c, const db::Params& params) {
                // Stamps are compared with the day's first moment, so that a
                // date alone and a stamp at midnight both count as the day.
                db::Params days;
                for (const QVariant& p : params)
                    days << QVariant(QDateTime(p.toDate(), QTime(0, 0)));
                for (const QString& step : steps) {
                    const int used = step.contains(QLatin1String("?2"))   ? 2
                                     : step.contains(QLatin1String("?1")) ? 1
                                                                          : 0;
                    c.execute(step, days.mid(0, used));
                }
            });
    }
}

} // namespace closing
