#include "server/Routines.h"

#include "db/Connection.h"
#include "db/Dialect.h"

#include <QString>
#include <QStringList>

namespace server {

namespace {

// The balance subtracts, for the account, what was carried over from a
// converted account, collected, conceded and credited for returns. The
// dated balances count only rows dated on or before their date: before the
// day after it, so that a row stamped with a time on the day counts too.
const char* const kBalanceTables[] = {"PreviousBalances", "RecoveryBody", "ConcessionBody",
                                      "ReturnBody"};
const char* const kBalanceDates[] = {"PreviousDate", "VoucherDate", "VoucherDate", "VoucherDate"};

// The balance as an expression of the account h: four lookups by its
// number, each dated before `dayAfter` when one is given.
QString balanceExpression(const QString& dayAfter = {}) {
    QString expr = QStringLiteral("h.TotalAmount");
    for (int i = 0; i < 4; ++i) {
        QString term = QStringLiteral("%1 x WHERE x.InsCustomerID = h.InsCustomerID")
                           .arg(QLatin1String(kBalanceTables[i]));
        if (!dayAfter.isEmpty())
            term += QStringLiteral(" AND x.%1 < %2").arg(QLatin1String(kBalanceDates[i]), dayAfter);
        expr += QStringLiteral("\n - COALESCE((SELECT SUM(x.Amount) FROM %1), 0)").arg(term);
    }
    return expr;
}

// The dated balances of many accounts, as the backend reads them fastest.
// SQLite, in-process, runs the four lookups an account quickest. PostgreSQL
// sums each table once per account in a grouped pass and joins the sums;
// `area`, when given, narrows those passes to that area's accounts, so that
// one area's balances do not sum every area's rows.
enum class Balances { ByLookups, ByGroupedPasses };

QString balancesOfMany(Balances how, const QString& dayAfter, const QString& area,
                       const QString& where) {
    const QString filter = where.isEmpty() ? QString() : QStringLiteral("\nWHERE ") + where;
    if (how == Balances::ByLookups)
        return QStringLiteral("SELECT h.InsCustomerID, %1\nFROM InsCustomerHeader h%2")
            .arg(balanceExpression(dayAfter), filter);
    QString expr = QStringLiteral("h.TotalAmount");
    QString joins;
    for (int i = 0; i < 4; ++i) {
        const QLatin1String table(kBalanceTables[i]);
        const QString inArea =
            area.isEmpty() ? QString()
                           : QStringLiteral(" JOIN InsCustomerHeader a ON a.InsCustomerID = "
                                            "x.InsCustomerID AND a.AreaCode = %1")
                                 .arg(area);
        joins += QStringLiteral("\nLEFT JOIN (SELECT x.InsCustomerID AS InsCustomerID, "
                                "SUM(x.Amount) AS Amount FROM %1 x%2 WHERE x.%3 < %4 "
                                "GROUP BY x.InsCustomerID) t%5 ON t%5.InsCustomerID = "
                                "h.InsCustomerID")
                     .arg(table, inArea, QLatin1String(kBalanceDates[i]), dayAfter)
                     .arg(i);
        expr += QStringLiteral(" - COALESCE(t%1.Amount, 0)").arg(i);
    }
    return QStringLiteral("SELECT h.InsCustomerID, %1\nFROM InsCustomerHeader h%2%3")
        .arg(expr, joins, filter);
}

// Bodies in portable SQL; {ARG1} is the argument, {NEXT1} the day after it
// (a date), {AGG} the text aggregate, {TEMP} the schema of the connection's
// temporary tables.
QString currentBalanceBody() {
    return QStringLiteral("SELECT %1\nFROM InsCustomerHeader h WHERE h.InsCustomerID = {ARG1}")
        .arg(balanceExpression());
}

QString productsBody() {
    // The ordered inner query hands the aggregate its rows in line order.
    return QStringLiteral("SELECT {AGG}(n.ProductName, ',') FROM (\n"
                          "  SELECT p.ProductName AS ProductName FROM InsCustomerBody b\n"
                          "  JOIN Products p ON p.ProductID = b.ProductID\n"
                          "  WHERE b.InsCustomerID = {ARG1} ORDER BY b.serialno) n");
}

QString customerBody() {
    // An empty number would match every line without one. A converted
    // account's lines sit on both accounts: the newest line comes first.
    return QStringLiteral("SELECT b.InsCustomerID AS InsCustomerID FROM InsCustomerBody b\n"
                          "WHERE {ARG1} <> '' AND (b.EngineNo = {ARG1} OR b.ChasisNo = {ARG1})\n"
                          "GROUP BY b.InsCustomerID ORDER BY MAX(b.serialno) DESC");
}

QStringList balancesSteps(Balances how) {
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS InstallmentBalances "
                       "(InsCustomerID {CODE}, Balance {AMOUNT})"),
        QStringLiteral("DELETE FROM {TEMP}InstallmentBalances"),
        QStringLiteral("INSERT INTO {TEMP}InstallmentBalances (InsCustomerID, Balance)\n") +
            balancesOfMany(how, QStringLiteral("{NEXT1}"), {}, {}),
    };
}

// What a staff member still owes of the advances paid by cheque: the
// cheques less what the pays of every kind took back as loan recovery.
QString currentAdvanceBody() {
    return QStringLiteral(
        "SELECT COALESCE((SELECT SUM(c.amount) FROM cheque c WHERE c.staffid = {ARG1}), 0)\n"
        " - COALESCE((SELECT SUM(s.RecLoan) FROM Salaries s WHERE s.StaffID = {ARG1}), 0)\n"
        " - COALESCE((SELECT SUM(w.Recloan) FROM WorkShopSalaryHeader w "
        "WHERE w.StaffID = {ARG1}), 0)\n"
        " - COALESCE((SELECT SUM(f.Recloan) FROM FrenchiserSalaryHeader f "
        "WHERE f.StaffID = {ARG1}), 0)");
}

// The open accounts of one area at the start of a pay month: the accounts
// sold in the area on or before that day, with their balances as of it.
// {ARG1} is the month's first day, {ARG2} the area.
QStringList recoveryPrizeSteps(Balances how) {
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS InstallmentBalances "
                       "(InsCustomerID {CODE}, Balance {AMOUNT})"),
        QStringLiteral("DELETE FROM {TEMP}InstallmentBalances"),
        QStringLiteral("INSERT INTO {TEMP}InstallmentBalances (InsCustomerID, Balance)\n") +
            balancesOfMany(how, QStringLiteral("{NEXT1}"), QStringLiteral("{ARG2}"),
                           QStringLiteral("h.AreaCode = {ARG2} AND h.SaleDate < {NEXT1}")),
    };
}

// The defaulters of the two bases. Both take the accounts sold on or before
// the period's end whose balance in the connection's InstallmentBalances is
// above zero and at least the balance limit, with at least one product line,
// both managers on the staff list and a known area; an account is a
// defaulter when what was collected on it within the period (from {ARG1} to
// {ARG2}, both days counted) falls short of one monthly installment
// (installment basis) or is nothing at all (recovery basis). Each filter left
// null selects every account: product (a line of it), area, sector, promise
// day, city and address (the text between the pattern's leading and
// trailing "%", found anywhere in the column byte for byte), the number range
// (the numbered card, AutoCard, from and to both counted; both numbers or
// neither), staff (the area manager or the secretary area manager) and
// checking manager. One row per account, by account number, in the columns
// the defaulter list and notice print; ClearDate and ClearMonths carry the
// same fixed values as in the hand-picked list ("01-01-1990" and 0), which
// has no clearing either.
enum class DefaulterBasis { Installment, Recovery };

struct DefaulterColumn {
    const char* name;
    const char* expr;
    const char* pgType;
};

const DefaulterColumn kDefaulterColumns[] = {
    {"Rec", "1", "integer"},
    {"voucherdate", "COALESCE(l.LastDate, h.SaleDate)", "date"},
    {"ReceiptNo", "lr.ReceiptNo", "integer"},
    {"Amount", "lr.Amount", "numeric"},
    {"cast", "h.[Cast]", "varchar"},
    {"Order", "h.[Order]", "smallint"},
    {"Sale", "h.Sale", "smallint"},
    {"balance", "ib.Balance", "numeric"},
    {"areacode", "h.AreaCode", "citext"},
    {"CardNo", "h.CardNo", "citext"},
    {"Name", "h.Name", "varchar"},
    {"Fname", "h.FName", "varchar"},
    {"PAddress", "h.PAddress", "varchar"},
    {"JobAddress", "h.JobAddress", "varchar"},
    {"City", "h.City", "varchar"},
    {"AreaName", "ar.AreaName", "varchar"},
    {"PromiseDate", "h.PromiseDate", "smallint"},
    {"Product", "FunGetProduct(h.InsCustomerID)", "text"},
    {"ClearDate", "'01-01-1990'", "text"},
    {"SaleDate", "h.SaleDate", "date"},
    {"ClearMonths", "0", "integer"},
    {"CMName", "cm.Name", "varchar"},
    {"AMName", "am.Name", "varchar"},
    {"SamName", "sam.Name", "varchar"},
    {"GName", "COALESCE(h.GName, '')", "varchar"},
    {"GFName", "COALESCE(h.GFName, '')", "varchar"},
    {"GCast", "COALESCE(h.GCast, '')", "varchar"},
    {"GDOB", "h.GDOB", "date"},
    {"GPAddress", "COALESCE(h.GPAddress, '')", "varchar"},
    {"GCity", "COALESCE(h.GCity, '')", "varchar"},
    {"GJobAddress", "COALESCE(h.GJobAddress, '')", "varchar"},
};

// The partners' monthly profit: each area's vouchers summed by the month
// they are for, written as the first day of that month, and every partner of
// the area given his share (Per percent) of the income, the less and the
// expenses. A voucher line left blank counts as 0.
QStringList profitSteps(db::Backend backend) {
    const QString month = backend == db::Backend::Postgres
                              ? QStringLiteral("CAST(date_trunc('month', h.[Month]) AS date)")
                              : QStringLiteral("date(h.[Month], 'start of month')");
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS PartnershipProfit (Per {AMOUNT}, "
                       "MonthDate DATE, AreaCode {CODE}, Income {AMOUNT}, Less {AMOUNT}, "
                       "Expense {AMOUNT}, AccountNo {CODE})"),
        QStringLiteral("DELETE FROM {TEMP}PartnershipProfit"),
        QStringLiteral(
            "INSERT INTO {TEMP}PartnershipProfit (Per, MonthDate, AreaCode, Income, Less, "
            "Expense, AccountNo)\n"
            "SELECT p.Per, m.MonthDate, m.AreaCode, m.Income * p.Per / 100, "
            "m.Less * p.Per / 100, m.Expense * p.Per / 100, p.AccountNo\n"
            "FROM (SELECT %1 AS MonthDate, h.AreaCode, SUM(COALESCE(b.Income, 0)) AS Income, "
            "SUM(COALESCE(b.Less, 0)) AS Less, SUM(COALESCE(b.Expense, 0)) AS Expense\n"
            " FROM PartnershipProfitHeader h "
            "INNER JOIN PartnershipProfitBody b ON b.VoucherID = h.VoucherID\n"
            " GROUP BY %1, h.AreaCode) m\n"
            "INNER JOIN Partnerships p ON p.AreaCode = m.AreaCode")
            .arg(month),
    };
}

QStringList defaulterColumnNames() {
    QStringList names;
    for (const DefaulterColumn& c : kDefaulterColumns)
        names << QString::fromLatin1(c.name);
    return names;
}

// {ARGn} marks stand in the order of the basis's own parameter list.
QString defaulterBody(DefaulterBasis basis, db::Backend backend) {
    const bool pg = backend == db::Backend::Postgres;
    const bool installment = basis == DefaulterBasis::Installment;
    // Positions after the eighth differ between the two bases.
    const QString numberFrom = installment ? QStringLiteral("{ARG9}") : QStringLiteral("{ARG12}");
    const QString numberTo = installment ? QStringLiteral("{ARG10}") : QStringLiteral("{ARG13}");
    const QString staff = installment ? QStringLiteral("{ARG11}") : QStringLiteral("{ARG9}");
    const QString manager = installment ? QStringLiteral("{ARG12}") : QStringLiteral("{ARG10}");
    const QString limit = installment ? QStringLiteral("{ARG13}") : QStringLiteral("{ARG11}");
    const db::Dialect dialect(backend);
    const auto inner = [](const QString& pattern) {
        return QStringLiteral("substr(%1, 2, length(%1) - 2)").arg(pattern);
    };
    QStringList columns;
    for (const DefaulterColumn& c : kDefaulterColumns) {
        const QString expr = QLatin1String(c.expr);
        columns << (pg ? QStringLiteral("CAST(%1 AS %2)").arg(expr, QLatin1String(c.pgType))
                       : expr) +
                       QStringLiteral(" AS ") + dialect.quote(QLatin1String(c.name));
    }
    const QString collected = QStringLiteral(
        "COALESCE((SELECT SUM(p.Amount) FROM RecoveryBody p WHERE p.InsCustomerID "
        "= h.InsCustomerID AND p.VoucherDate >= {ARG1} AND p.VoucherDate < {NEXT2}), "
        "0)");
    const QString shortfall =
        installment ? collected + QStringLiteral(" < COALESCE(h.MonthlyInstallment, 0)")
                    : collected + QStringLiteral(" = 0");
    return QStringLiteral(
               "SELECT %1\n"
               "FROM InsCustomerHeader h\n"
               "JOIN {TEMP}InstallmentBalances ib ON ib.InsCustomerID = h.InsCustomerID\n"
               "JOIN Areas ar ON ar.AreaCode = h.AreaCode\n"
               "JOIN Staff am ON am.StaffID = h.AMStaffID\n"
               "JOIN Staff sam ON sam.StaffID = h.SAMStaffID\n"
               "LEFT JOIN Staff cm ON cm.StaffID = h.CMStaffID\n"
               "LEFT JOIN (SELECT r.InsCustomerID AS InsCustomerID, MAX(r.VoucherDate) AS "
               "LastDate, "
               "MAX(r.serialno) AS LastSerial FROM RecoveryBody r GROUP BY r.InsCustomerID) l "
               "ON l.InsCustomerID = h.InsCustomerID\n"
               "LEFT JOIN RecoveryBody lr ON lr.serialno = l.LastSerial\n"
               "WHERE ib.Balance > 0 AND ib.Balance >= COALESCE(%2, 0)\n"
               " AND h.SaleDate < {NEXT2}\n"
               " AND EXISTS (SELECT 1 FROM InsCustomerBody b WHERE b.InsCustomerID = "
               "h.InsCustomerID AND ({ARG3} IS NULL OR b.ProductID = {ARG3}))\n"
               " AND ({ARG4} IS NULL OR h.AreaCode = {ARG4})\n"
               " AND ({ARG5} IS NULL OR h.SectorID = {ARG5})\n"
               " AND ({ARG6} IS NULL OR h.PromiseDate = {ARG6})\n"
               " AND ({ARG7} IS NULL OR %3)\n"
               " AND ({ARG8} IS NULL OR %4)\n"
               " AND (%5 IS NULL OR %6 IS NULL OR h.AutoCard BETWEEN %5 AND %6)\n"
               " AND (%7 IS NULL OR h.AMStaffID = %7 OR h.SAMStaffID = %7)\n"
               " AND (%8 IS NULL OR h.CMStaffID = %8)\n"
               " AND %9\n"
               "ORDER BY h.InsCustomerID")
        .arg(columns.join(QStringLiteral(", ")), limit,
             dialect.containsExact(QStringLiteral("h.City"), inner(QStringLiteral("{ARG7}"))),
             dialect.containsExact(QStringLiteral("h.PAddress"), inner(QStringLiteral("{ARG8}"))),
             numberFrom, numberTo, staff, manager, shortfall);
}

// The parameter types of the two bases on PostgreSQL, in their order.
QString defaulterSignature(DefaulterBasis basis) {
    const QString head = QStringLiteral("p1 date, p2 date, p3 citext, p4 citext, p5 integer, "
                                        "p6 integer, p7 text, p8 text, ");
    if (basis == DefaulterBasis::Installment)
        return head +
               QStringLiteral("p9 integer, p10 integer, p11 citext, p12 citext DEFAULT NULL, "
                              "p13 numeric DEFAULT 0");
    return head + QStringLiteral("p9 citext, p10 citext, p11 numeric, p12 integer, p13 integer");
}

QString forBackend(QString body, db::Backend backend, const QString& arg) {
    const bool pg = backend == db::Backend::Postgres;
    body.replace(QLatin1String("{NEXT1}"),
                 pg ? QLatin1String("({ARG1} + 1)") : QLatin1String("date({ARG1}, '+1 day')"));
    body.replace(QLatin1String("{NEXT2}"),
                 pg ? QLatin1String("({ARG2} + 1)") : QLatin1String("date({ARG2}, '+1 day')"));
    body.replace(QLatin1String("{ARG1}"), arg);
    body.replace(QLatin1String("{AGG}"),
                 pg ? QLatin1String("string_agg") : QLatin1String("group_concat"));
    body.replace(QLatin1String("{TEMP}"), pg ? QLatin1String("pg_temp.") : QLatin1String("temp."));
    return body;
}

// A body of many arguments: {ARGn} becomes $n on PostgreSQL, ?n on SQLite.
QString numberedArguments(QString body, db::Backend backend, int count) {
    const bool pg = backend == db::Backend::Postgres;
    body = forBackend(std::move(body), backend, pg ? QStringLiteral("$1") : QStringLiteral("?1"));
    for (int n = count; n >= 2; --n)
        body.replace(QStringLiteral("{ARG%1}").arg(n),
                     (pg ? QStringLiteral("$%1") : QStringLiteral("?%1")).arg(n));
    return body;
}

void installDefaulters(db::Connection& conn) {
    const db::Dialect& dialect = conn.dialect();
    QStringList returned;
    for (const DefaulterColumn& c : kDefaulterColumns)
        returned << dialect.quote(QLatin1String(c.name)) + u' ' + QLatin1String(c.pgType);
    const std::pair<const char*, DefaulterBasis> bases[] = {
        {"SPDefaulter", DefaulterBasis::Installment},
        {"SPDefaulterCurrent", DefaulterBasis::Recovery}};
    for (const auto& [name, basis] : bases) {
        // The work table is the calling connection's own and need not exist
        // yet: a plpgsql body is checked only when it runs. Result names
        // equal column names, so the columns win.
        conn.execute(
            QStringLiteral(
                "CREATE OR REPLACE FUNCTION %1(%2) RETURNS TABLE (%3) LANGUAGE plpgsql "
                "VOLATILE AS $$\n#variable_conflict use_column\nBEGIN\nRETURN QUERY %4;\n"
                "END\n$$")
                .arg(QLatin1String(name), defaulterSignature(basis),
                     returned.join(QStringLiteral(", ")),
                     dialect.translate(numberedArguments(
                         defaulterBody(basis, db::Backend::Postgres), db::Backend::Postgres, 13))));
    }
}

void installPostgres(db::Connection& conn) {
    const db::Dialect& dialect = conn.dialect();
    auto body = [&](const QString& text) {
        return dialect.translate(forBackend(text, db::Backend::Postgres, QStringLiteral("$1")));
    };
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION FunCurrentBalance(p1 citext) "
                                "RETURNS numeric LANGUAGE sql STABLE AS $$%1$$")
                     .arg(body(currentBalanceBody())));
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION FunGetProduct(p1 citext) "
                                "RETURNS text LANGUAGE sql STABLE AS $$%1$$")
                     .arg(body(productsBody())));
    // Engine and chassis numbers are codes: the number is taken as one, so
    // that it compares as the columns do. The earlier text version goes.
    conn.execute(QStringLiteral("DROP FUNCTION IF EXISTS FunGetCustomer(text)"));
    conn.execute(
        QStringLiteral("CREATE OR REPLACE FUNCTION FunGetCustomer(p1 citext) "
                       "RETURNS TABLE (InsCustomerID citext) LANGUAGE sql STABLE AS $$%1$$")
            .arg(body(customerBody())));
    QStringList steps;
    for (const QString& step : balancesSteps(Balances::ByGroupedPasses))
        steps << dialect.translate(forBackend(step, db::Backend::Postgres, QStringLiteral("p1"))) +
                     u';';
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION SPInstallmentBalances(p1 date) "
                                "RETURNS void LANGUAGE plpgsql VOLATILE AS $$\nBEGIN\n%1\nEND\n$$")
                     .arg(steps.join(u'\n')));
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION FunCurrentAdvance(p1 citext) "
                                "RETURNS numeric LANGUAGE sql STABLE AS $$%1$$")
                     .arg(body(currentAdvanceBody())));
    QStringList prize;
    for (QString step : recoveryPrizeSteps(Balances::ByGroupedPasses)) {
        step.replace(QLatin1String("{ARG2}"), QLatin1String("p2"));
        prize << dialect.translate(forBackend(step, db::Backend::Postgres, QStringLiteral("p1"))) +
                     u';';
    }
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION spRecoveryPrize(p1 date, p2 citext) "
                                "RETURNS void LANGUAGE plpgsql VOLATILE AS $$\nBEGIN\n%1\nEND\n$$")
                     .arg(prize.join(u'\n')));
    QStringList profit;
    for (const QString& step : profitSteps(db::Backend::Postgres))
        profit << dialect.translate(forBackend(step, db::Backend::Postgres, {})) + u';';
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION ProdProfit() "
                                "RETURNS void LANGUAGE plpgsql VOLATILE AS $$\nBEGIN\n%1\nEND\n$$")
                     .arg(profit.join(u'\n')));
    installDefaulters(conn);
}

// A step's text for SQLite with each argument mark made a plain "?", and
// the values in the order the marks stand.
std::pair<QString, db::Params> sqliteStep(const QString& step, const db::Params& args) {
    QString text = forBackend(step, db::Backend::Sqlite, QStringLiteral("{ARG1}"));
    db::Params bound;
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'{' && text.mid(i, 4) == QLatin1String("{ARG") && i + 5 < text.size() &&
            text.at(i + 5) == u'}') {
            bound << args.value(text.at(i + 4).digitValue() - 1);
            out += u'?';
            i += 6;
        } else {
            out += text.at(i++);
        }
    }
    return {out, bound};
}

} // namespace

void Routines::install(db::Connection& conn) {
    if (conn.backend() == db::Backend::Postgres)
        installPostgres(conn);
    else
        attach(conn);
}

void Routines::attach(db::Connection& conn) {
    if (conn.backend() != db::Backend::Sqlite)
        return;
    const auto sqlite = [](const QString& text) {
        return forBackend(text, db::Backend::Sqlite, QStringLiteral("?1"));
    };
    conn.registerFunction(QStringLiteral("FunCurrentBalance"), 1, sqlite(currentBalanceBody()));
    conn.registerFunction(QStringLiteral("FunGetProduct"), 1, sqlite(productsBody()));
    conn.registerFunction(QStringLiteral("FunCurrentAdvance"), 1, sqlite(currentAdvanceBody()));
    conn.registerProcedure(QStringLiteral("spRecoveryPrize"),
                           [](db::Connection& c, const db::Params& params) {
                               for (const QString& step : recoveryPrizeSteps(Balances::ByLookups)) {
                                   const auto [text, bound] = sqliteStep(step, params);
                                   c.execute(text, bound);
                               }
                           });
    for (const auto& [name, basis] : {std::pair{"SPDefaulter", DefaulterBasis::Installment},
                                      std::pair{"SPDefaulterCurrent", DefaulterBasis::Recovery}})
        conn.registerTableFunction(
            QLatin1String(name), 13, defaulterColumnNames(),
            numberedArguments(defaulterBody(basis, db::Backend::Sqlite), db::Backend::Sqlite, 13));
    conn.registerProcedure(QStringLiteral("ProdProfit"), [](db::Connection& c, const db::Params&) {
        for (const QString& step : profitSteps(db::Backend::Sqlite))
            c.execute(forBackend(step, db::Backend::Sqlite, {}));
    });
    conn.registerTableFunction(QStringLiteral("FunGetCustomer"), 1,
                               {QStringLiteral("InsCustomerID")}, sqlite(customerBody()));
    conn.registerProcedure(
        QStringLiteral("SPInstallmentBalances"), [](db::Connection& c, const db::Params& params) {
            const QVariant asOf = params.value(0);
            for (const QString& step : balancesSteps(Balances::ByLookups)) {
                // The date stands once per dated sum; bind it at each.
                const QString text = forBackend(step, db::Backend::Sqlite, QStringLiteral("?"));
                db::Params bound;
                for (qsizetype i = 0; i < text.count(u'?'); ++i)
                    bound << asOf;
                c.execute(text, bound);
            }
        });
}

} // namespace server
