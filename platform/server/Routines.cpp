#include "server/Routines.h"

#include "db/Connection.h"
#include "db/Dialect.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>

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

// The duty card's work tables: the accounts of every area sold on or
// before the date ({ARG1}) whose balance as of that day is above zero
// (current) or has come down to zero or below (closed). Every account sold
// by then is in exactly one of the two.
enum class AccountState { Current, Closed };

QStringList accountStateSteps(AccountState state) {
    const QLatin1String table(state == AccountState::Current ? "CurrentCustomers"
                                                             : "CloseCustomers");
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (AreaCode {CODE}, InsCustomerID {CODE})")
            .arg(table),
        QStringLiteral("DELETE FROM {TEMP}%1").arg(table),
        QStringLiteral("INSERT INTO {TEMP}%1 (AreaCode, InsCustomerID)\n"
                       "SELECT h.AreaCode, h.InsCustomerID FROM InsCustomerHeader h\n"
                       "WHERE h.SaleDate < {NEXT1} AND (%2) %3 0")
            .arg(table, balanceExpression(QStringLiteral("{NEXT1}")),
                 state == AccountState::Current ? QLatin1String(">") : QLatin1String("<=")),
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

// A column of a routine's result: its name, the expression that gives it
// and its type on PostgreSQL.
struct ResultColumn {
    const char* name;
    const char* expr;
    const char* pgType;
};

const ResultColumn kDefaulterColumns[] = {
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

QStringList columnNames(std::span<const ResultColumn> columns) {
    QStringList names;
    for (const ResultColumn& c : columns)
        names << QString::fromLatin1(c.name);
    return names;
}

// The select list of a result: each expression under its column's name,
// cast to the column's type on PostgreSQL.
QString selectList(std::span<const ResultColumn> columns, db::Backend backend) {
    const db::Dialect dialect(backend);
    QStringList out;
    for (const ResultColumn& c : columns) {
        const QString expr = QLatin1String(c.expr);
        out << (backend == db::Backend::Postgres
                    ? QStringLiteral("CAST(%1 AS %2)").arg(expr, QLatin1String(c.pgType))
                    : expr) +
                   QStringLiteral(" AS ") + dialect.quote(QLatin1String(c.name));
    }
    return out.join(QStringLiteral(", "));
}

// The RETURNS TABLE list of a PostgreSQL function.
QString returnedColumns(std::span<const ResultColumn> columns, const db::Dialect& dialect) {
    QStringList returned;
    for (const ResultColumn& c : columns)
        returned << dialect.quote(QLatin1String(c.name)) + u' ' + QLatin1String(c.pgType);
    return returned.join(QStringLiteral(", "));
}

// The text between a contains-pattern's leading and trailing "%".
QString innerOfPattern(const QString& pattern) {
    return QStringLiteral("substr(%1, 2, length(%1) - 2)").arg(pattern);
}

// {ARGn} marks stand in the order of the basis's own parameter list.
QString defaulterBody(DefaulterBasis basis, db::Backend backend) {
    const bool installment = basis == DefaulterBasis::Installment;
    // Positions after the eighth differ between the two bases.
    const QString numberFrom = installment ? QStringLiteral("{ARG9}") : QStringLiteral("{ARG12}");
    const QString numberTo = installment ? QStringLiteral("{ARG10}") : QStringLiteral("{ARG13}");
    const QString staff = installment ? QStringLiteral("{ARG11}") : QStringLiteral("{ARG9}");
    const QString manager = installment ? QStringLiteral("{ARG12}") : QStringLiteral("{ARG10}");
    const QString limit = installment ? QStringLiteral("{ARG13}") : QStringLiteral("{ARG11}");
    const db::Dialect dialect(backend);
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
        .arg(selectList(kDefaulterColumns, backend), limit,
             dialect.containsExact(QStringLiteral("h.City"),
                                   innerOfPattern(QStringLiteral("{ARG7}"))),
             dialect.containsExact(QStringLiteral("h.PAddress"),
                                   innerOfPattern(QStringLiteral("{ARG8}"))),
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
                     returnedColumns(kDefaulterColumns, dialect),
                     dialect.translate(numberedArguments(
                         defaulterBody(basis, db::Backend::Postgres), db::Backend::Postgres, 13))));
    }
}

// The month's field activities, one row per day, area and staff member:
// the receipts entered on the area's recovery vouchers by the voucher's
// worker, the accounts sold in the area (counted for their area manager) and
// the debit vouchers charged to the area for their staff member. {FROM} and
// {TO} are the month's first day and the next month's; {ARG3} the area and
// {ARG4} the staff member, each null for all.
const ResultColumn kMonthlyFieldColumns[] = {
    {"voucherdate", "m.Day", "date"},
    {"AreaCode", "m.AreaCode", "citext"},
    {"AreaName", "COALESCE(a.AreaName, '')", "varchar"},
    {"StaffID", "m.StaffID", "citext"},
    {"StaffName", "COALESCE(s.Name, '')", "varchar"},
    {"Receipts", "SUM(m.Receipts)", "bigint"},
    {"Amount", "SUM(m.Amount)", "numeric"},
    {"Sales", "SUM(m.Sales)", "bigint"},
    {"SaleAmount", "SUM(m.SaleAmount)", "numeric"},
    {"Debit", "SUM(m.Debit)", "numeric"},
};

QString monthlyFieldBody(db::Backend backend) {
    const bool pg = backend == db::Backend::Postgres;
    const QString from = pg ? QStringLiteral("make_date({ARG2}, {ARG1}, 1)")
                            : QStringLiteral("printf('%04d-%02d-01', {ARG2}, {ARG1})");
    const QString to = pg ? QStringLiteral("CAST(make_date({ARG2}, {ARG1}, 1) + "
                                           "interval '1 month' AS date)")
                          : QStringLiteral("date(printf('%04d-%02d-01', {ARG2}, {ARG1}), "
                                           "'+1 month')");
    const auto within = [&](const QString& column) {
        return QStringLiteral("%1 >= %2 AND %1 < %3").arg(column, from, to);
    };
    return QStringLiteral(
               "SELECT %1\n"
               "FROM (\n"
               " SELECT h.VoucherDate AS Day, h.AreaCode AS AreaCode, h.StaffID AS StaffID, "
               "1 AS Receipts, COALESCE(b.Amount, 0) AS Amount, 0 AS Sales, 0 AS SaleAmount, "
               "0 AS Debit\n"
               " FROM RecoveryHeader h JOIN RecoveryBody b ON b.VoucherID = h.VoucherID\n"
               " WHERE %2\n"
               " UNION ALL\n"
               " SELECT c.SaleDate, c.AreaCode, c.AMStaffID, 0, 0, 1, COALESCE(c.TotalAmount, 0), "
               "0\n"
               " FROM InsCustomerHeader c WHERE %3\n"
               " UNION ALL\n"
               " SELECT v.voucherdate, v.groupid, v.staffid, 0, 0, 0, 0, COALESCE(l.amount, 0)\n"
               " FROM DebitVouchers v JOIN DebitVouchersBody l ON l.voucherno = v.voucherno\n"
               " WHERE %4\n"
               ") m\n"
               "LEFT JOIN Areas a ON a.AreaCode = m.AreaCode\n"
               "LEFT JOIN Staff s ON s.StaffID = m.StaffID\n"
               "WHERE ({ARG3} IS NULL OR m.AreaCode = {ARG3})\n"
               " AND ({ARG4} IS NULL OR m.StaffID = {ARG4})\n"
               "GROUP BY m.Day, m.AreaCode, a.AreaName, m.StaffID, s.Name\n"
               "ORDER BY m.Day, m.AreaCode, m.StaffID")
        .arg(selectList(kMonthlyFieldColumns, backend), within(QStringLiteral("h.VoucherDate")),
             within(QStringLiteral("c.SaleDate")), within(QStringLiteral("v.voucherdate")));
}

// The day after a date expression, as each backend adds a day.
QString dayAfter(const QString& date, db::Backend backend) {
    return backend == db::Backend::Postgres ? QStringLiteral("(%1 + 1)").arg(date)
                                            : QStringLiteral("date(%1, '+1 day')").arg(date);
}

// The account a unit was sold on. The engine number counts first, then the
// chassis number, then the vehicle number: the first of them given that
// some line holds decides, and a number left out (null or empty) is no
// condition. A number that two accounts share (a converted account's lines
// stand on the old and the new account) gives the account of the newest
// line. No match: an empty text, never null.
QString customerIdBody() {
    return QStringLiteral(
        "SELECT CAST(COALESCE((SELECT b.InsCustomerID FROM InsCustomerBody b\n"
        " WHERE ({ARG1} <> '' AND b.EngineNo = {ARG1}) OR ({ARG2} <> '' AND b.ChasisNo = {ARG2})"
        " OR ({ARG3} <> '' AND b.VehicleNo = {ARG3})\n"
        " ORDER BY CASE WHEN {ARG1} <> '' AND b.EngineNo = {ARG1} THEN 0"
        " WHEN {ARG2} <> '' AND b.ChasisNo = {ARG2} THEN 1 ELSE 2 END, b.serialno DESC"
        " LIMIT 1), '') AS TEXT)");
}

// The ledger of one account: the sale first, then in date order what was
// carried over from a converted account, the receipts, the concessions and
// the returns, each lowering the running balance; on one day in that order.
// An account without a header gives no row.
const ResultColumn kLedgerColumns[] = {
    {"InsCustomerID", "h.InsCustomerID", "citext"},
    {"CardNo", "h.CardNo", "citext"},
    {"Name", "h.Name", "varchar"},
    {"FName", "h.FName", "varchar"},
    {"PAddress", "h.PAddress", "varchar"},
    {"Product", "FunGetProduct(h.InsCustomerID)", "text"},
    {"SaleDate", "h.SaleDate", "date"},
    {"TotalAmount", "h.TotalAmount", "numeric"},
    {"EntryDate", "e.EntryDate", "date"},
    {"Particular", "e.Particular", "text"},
    {"ReceiptNo", "e.ReceiptNo", "integer"},
    {"Debit", "e.Debit", "numeric"},
    {"Credit", "e.Credit", "numeric"},
    {"Balance",
     "SUM(e.Debit - e.Credit) OVER (ORDER BY e.Kind = 0 DESC, e.EntryDate, e.Kind, "
     "e.Seq ROWS UNBOUNDED PRECEDING)",
     "numeric"},
};

QString ledgerBody(db::Backend backend) {
    const QString entries = QStringLiteral(
        "SELECT h.SaleDate AS EntryDate, 0 AS Kind, 0 AS Seq, 'Sale' AS Particular, "
        "CAST(NULL AS INTEGER) AS ReceiptNo, h.TotalAmount AS Debit, 0 AS Credit\n"
        " FROM InsCustomerHeader h WHERE h.InsCustomerID = {ARG1}\n"
        "UNION ALL SELECT x.PreviousDate, 1, 0, 'Previous Account', NULL, 0, x.Amount\n"
        " FROM PreviousBalances x WHERE x.InsCustomerID = {ARG1}\n"
        "UNION ALL SELECT x.VoucherDate, 2, x.serialno, 'Receipt', x.ReceiptNo, 0, x.Amount\n"
        " FROM RecoveryBody x WHERE x.InsCustomerID = {ARG1}\n"
        "UNION ALL SELECT x.VoucherDate, 3, x.VoucherID, 'Concession', NULL, 0, x.Amount\n"
        " FROM ConcessionBody x WHERE x.InsCustomerID = {ARG1}\n"
        "UNION ALL SELECT x.VoucherDate, 4, x.VoucherID, 'Return', NULL, 0, x.Amount\n"
        " FROM ReturnBody x WHERE x.InsCustomerID = {ARG1}");
    return QStringLiteral("SELECT %1\nFROM (%2) e\nJOIN InsCustomerHeader h ON h.InsCustomerID = "
                          "{ARG1}\nORDER BY e.Kind = 0 DESC, e.EntryDate, e.Kind, e.Seq")
        .arg(selectList(kLedgerColumns, backend), entries);
}

// The accounts found by the customer's name, address and identity card:
// the name and address patterns are the text between their leading and
// trailing "%", found anywhere in Name or PAddress byte for byte; the card
// number matches NICNew whole. A null argument is no condition. Balance is
// the account's in InstallmentBalances (the connection's own when it
// refilled them), null for an account the table does not hold.
const ResultColumn kHistoryColumns[] = {
    {"AreaCode", "h.AreaCode", "citext"},  {"CardNo", "h.CardNo", "citext"},
    {"Name", "h.Name", "varchar"},         {"FName", "h.FName", "varchar"},
    {"PAddress", "h.PAddress", "varchar"}, {"NICNew", "h.NICNew", "varchar"},
    {"Balance", "ib.Balance", "numeric"},  {"InsCustomerID", "h.InsCustomerID", "citext"},
};

QString historyBody(db::Backend backend) {
    const db::Dialect dialect(backend);
    return QStringLiteral("SELECT %1\nFROM InsCustomerHeader h\n"
                          "LEFT JOIN InstallmentBalances ib ON ib.InsCustomerID = h.InsCustomerID\n"
                          "WHERE ({ARG1} IS NULL OR %2)\n AND ({ARG2} IS NULL OR %3)\n"
                          " AND ({ARG3} IS NULL OR h.NICNew = {ARG3})\n"
                          "ORDER BY h.AreaCode, h.CardNo")
        .arg(selectList(kHistoryColumns, backend),
             dialect.containsExact(QStringLiteral("h.Name"),
                                   innerOfPattern(QStringLiteral("{ARG1}"))),
             dialect.containsExact(QStringLiteral("h.PAddress"),
                                   innerOfPattern(QStringLiteral("{ARG2}"))));
}

// The conditions the closed-account and return lists share: {ARG3} a
// product, {ARG4} the account's area, {ARG5} its promise day, {ARG6} an
// address pattern (found byte for byte); null: no condition.
QString accountFilters(db::Backend backend, const QString& productCondition) {
    const db::Dialect dialect(backend);
    return QStringLiteral(" AND ({ARG3} IS NULL OR %1)\n"
                          " AND ({ARG4} IS NULL OR h.AreaCode = {ARG4})\n"
                          " AND ({ARG5} IS NULL OR h.PromiseDate = {ARG5})\n"
                          " AND ({ARG6} IS NULL OR %2)\n")
        .arg(productCondition, dialect.containsExact(QStringLiteral("h.PAddress"),
                                                     innerOfPattern(QStringLiteral("{ARG6}"))));
}

// An account is closed within the period when its balance in the
// connection's InstallmentBalances (refilled as of the period's end) is at
// or below zero and the receipt, concession or return that brought it there
// is dated within the period (both days counted). Only the sale adds to what
// is owed, so that entry is the earliest of them after which the balance as
// of its day is at or below zero; its day is ClearDate.
const ResultColumn kClosedColumns[] = {
    {"InsCustomerID", "h.InsCustomerID", "citext"},
    {"AreaCode", "h.AreaCode", "citext"},
    {"AreaName", "ar.AreaName", "varchar"},
    {"CardNo", "h.CardNo", "citext"},
    {"Name", "h.Name", "varchar"},
    {"FName", "h.FName", "varchar"},
    {"PAddress", "h.PAddress", "varchar"},
    {"Product", "FunGetProduct(h.InsCustomerID)", "text"},
    {"SaleDate", "h.SaleDate", "date"},
    {"TotalAmount", "h.TotalAmount", "numeric"},
    {"ClearDate", "cl.ClearDate", "date"},
};

QString closedBody(db::Backend backend) {
    const QString credits =
        QStringLiteral("SELECT InsCustomerID, VoucherDate AS D FROM RecoveryBody\n"
                       " UNION ALL SELECT InsCustomerID, VoucherDate FROM ConcessionBody\n"
                       " UNION ALL SELECT InsCustomerID, VoucherDate FROM ReturnBody");
    const QString clearing =
        QStringLiteral("SELECT c.InsCustomerID AS InsCustomerID, MIN(c.D) AS ClearDate\n"
                       " FROM (%1) c\n"
                       // Only the accounts paid off by the period's end are
                       // worth the balance of each day.
                       " JOIN {TEMP}InstallmentBalances paid ON paid.InsCustomerID = "
                       "c.InsCustomerID AND paid.Balance <= 0\n"
                       " WHERE c.D < %2 AND (SELECT %3 FROM InsCustomerHeader h "
                       "WHERE h.InsCustomerID = c.InsCustomerID) <= 0\n"
                       " GROUP BY c.InsCustomerID")
            .arg(credits, dayAfter(QStringLiteral("{ARG2}"), backend),
                 balanceExpression(dayAfter(QStringLiteral("c.D"), backend)));
    return QStringLiteral(
               "SELECT %1\nFROM InsCustomerHeader h\n"
               "JOIN {TEMP}InstallmentBalances ib ON ib.InsCustomerID = h.InsCustomerID\n"
               "JOIN (%2) cl ON cl.InsCustomerID = h.InsCustomerID\n"
               "LEFT JOIN Areas ar ON ar.AreaCode = h.AreaCode\n"
               "WHERE ib.Balance <= 0 AND cl.ClearDate >= {ARG1} AND cl.ClearDate < "
               "%3\n%4ORDER BY h.AreaCode, h.CardNo")
        .arg(selectList(kClosedColumns, backend), clearing,
             dayAfter(QStringLiteral("{ARG2}"), backend),
             accountFilters(backend, QStringLiteral("EXISTS (SELECT 1 FROM InsCustomerBody b "
                                                    "WHERE b.InsCustomerID = h.InsCustomerID "
                                                    "AND b.ProductID = {ARG3})")));
}

// The goods taken back within the period (both days counted), from the
// return vouchers: one row per product taken back. A voucher credits an
// account one amount for all its products, so the amount stands on the
// first product row of that account in the voucher and the others carry 0,
// and a total counts it once.
const ResultColumn kReturnColumns[] = {
    {"ReturnID", "rb.VoucherID", "integer"},
    {"ReturnDate", "rb.VoucherDate", "date"},
    {"AreaCode", "h.AreaCode", "citext"},
    {"CardNo", "h.CardNo", "citext"},
    {"Name", "h.Name", "varchar"},
    {"FName", "h.FName", "varchar"},
    {"PAddress", "h.PAddress", "varchar"},
    {"ProductID", "rp.ProductID", "citext"},
    {"ProductName", "p.ProductName", "varchar"},
    {"Qty", "rp.Qty", "numeric"},
    {"Amount",
     "CASE WHEN ROW_NUMBER() OVER (PARTITION BY rb.VoucherID, rb.InsCustomerID ORDER BY "
     "rp.ProductID) = 1 THEN rb.Amount ELSE 0 END",
     "numeric"},
};

QString returnBody(db::Backend backend) {
    return QStringLiteral("SELECT %1\nFROM ReturnBody rb\n"
                          "JOIN InsCustomerHeader h ON h.InsCustomerID = rb.InsCustomerID\n"
                          "LEFT JOIN ReturnProducts rp ON rp.VoucherID = rb.VoucherID AND "
                          "rp.InsCustomerID = rb.InsCustomerID\n"
                          "LEFT JOIN Products p ON p.ProductID = rp.ProductID\n"
                          "WHERE rb.VoucherDate >= {ARG1} AND rb.VoucherDate < %2\n%3"
                          "ORDER BY rb.VoucherDate, rb.VoucherID, h.AreaCode, h.CardNo, "
                          "rp.ProductID")
        .arg(selectList(kReturnColumns, backend), dayAfter(QStringLiteral("{ARG2}"), backend),
             accountFilters(backend, QStringLiteral("rp.ProductID = {ARG3}")));
}

// The month (1 to 12) of a date column, and the first day of the calendar
// year `year` (an integer expression), as each backend reads them.
QString monthOf(const QString& date, db::Backend backend) {
    return backend == db::Backend::Postgres
               ? QStringLiteral("EXTRACT(MONTH FROM ") + date + u')'
               : QStringLiteral("CAST(strftime('%m', ") + date + QStringLiteral(") AS INTEGER)");
}

QString firstDayOfYear(const QString& year, db::Backend backend) {
    return backend == db::Backend::Postgres
               ? QStringLiteral("make_date(") + year + QStringLiteral(", 1, 1)")
               : QStringLiteral("printf('%04d-01-01', ") + year + u')';
}

// A code argument as a code column compares it: trimmed, and on
// PostgreSQL taken as a code again (trim gives plain text, which would
// compare with regard to case).
QString codeArgument(const QString& arg, db::Backend backend) {
    const QString trimmed = QStringLiteral("trim(") + arg + u')';
    return backend == db::Backend::Postgres
               ? QStringLiteral("CAST(") + trimmed + QStringLiteral(" AS citext)")
               : trimmed;
}

// The month columns of the yearly reports, January first.
const char* const kMonthColumns[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};

// The yearly recovery: the receipts (RecoveryBody) on the installment
// accounts dated within the calendar year {ARG1}, summed by the month of
// the receipt's date into jan .. dec, with the year's Total. Area-wise, one
// row per area of the accounts (the account's AreaCode) with the area's
// name, its manager (Areas.AMStaffID) and its branch; staff-wise, one row
// per area manager of the accounts (the account's AMStaffID) with the
// manager's name and branch (Staff.BranchCode), and no area. A receipt on
// an account that names no area (area-wise) or no manager (staff-wise)
// counts nowhere; an area or manager the master tables lack keeps its row,
// without name or branch. The rows fill the connection's own
// TempRecoveryCards, emptied first, so that it holds that year's rows and
// no others and two users never read each other's year.
enum class RecoveryBy { Area, Manager };

QStringList recoveryYearlySteps(RecoveryBy by, db::Backend backend) {
    QStringList declared, names, sums, picked;
    const QString month = monthOf(QStringLiteral("b.VoucherDate"), backend);
    for (int m = 0; m < 12; ++m) {
        const QLatin1String column(kMonthColumns[m]);
        declared << column + QStringLiteral(" {AMOUNT}");
        names << column;
        sums << QStringLiteral("SUM(CASE WHEN ") + month + QStringLiteral(" = ") +
                    QString::number(m + 1) +
                    QStringLiteral(" THEN COALESCE(b.Amount, 0) ELSE 0 END) AS ") + column;
        picked << QStringLiteral("r.") + column;
    }
    const bool byArea = by == RecoveryBy::Area;
    const QString code = byArea ? QStringLiteral("h.AreaCode") : QStringLiteral("h.AMStaffID");
    // Who the row is: the area with its manager and branch, or the manager
    // with the manager's own branch.
    const QString who =
        byArea
            ? QStringLiteral("r.Code, COALESCE(a.AreaName, ''), a.AMStaffID, COALESCE(s.Name, ''), "
                             "a.BranchCode, COALESCE(br.BranchName, '')")
            : QStringLiteral("NULL, '', r.Code, COALESCE(s.Name, ''), s.BranchCode, "
                             "COALESCE(br.BranchName, '')");
    const QString joins =
        byArea ? QStringLiteral("LEFT JOIN Areas a ON a.AreaCode = r.Code\n"
                                "LEFT JOIN Staff s ON s.StaffID = a.AMStaffID\n"
                                "LEFT JOIN Branches br ON br.BranchCode = a.BranchCode")
               : QStringLiteral("LEFT JOIN Staff s ON s.StaffID = r.Code\n"
                                "LEFT JOIN Branches br ON br.BranchCode = s.BranchCode");
    return {
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS TempRecoveryCards (AreaCode {CODE}, "
                       "AreaName VARCHAR(100), AMStaffID {CODE}, AMName VARCHAR(100), "
                       "BranchCode INTEGER, BranchName VARCHAR(100), ") +
            declared.join(QStringLiteral(", ")) + QStringLiteral(", Total {AMOUNT})"),
        QStringLiteral("DELETE FROM {TEMP}TempRecoveryCards"),
        QStringLiteral("INSERT INTO {TEMP}TempRecoveryCards (AreaCode, AreaName, AMStaffID, "
                       "AMName, BranchCode, BranchName, ") +
            names.join(QStringLiteral(", ")) + QStringLiteral(", Total)\nSELECT ") + who +
            QStringLiteral(", ") + picked.join(QStringLiteral(", ")) +
            QStringLiteral(", r.Total\nFROM (SELECT ") + code + QStringLiteral(" AS Code, ") +
            sums.join(QStringLiteral(", ")) +
            QStringLiteral(", SUM(COALESCE(b.Amount, 0)) AS Total\n"
                           " FROM RecoveryBody b\n"
                           " JOIN InsCustomerHeader h ON h.InsCustomerID = b.InsCustomerID\n"
                           " WHERE b.VoucherDate >= ") +
            firstDayOfYear(QStringLiteral("{ARG1}"), backend) +
            QStringLiteral(" AND b.VoucherDate < ") +
            firstDayOfYear(QStringLiteral("{ARG1} + 1"), backend) + QStringLiteral(" AND ") + code +
            QStringLiteral(" <> ''\n GROUP BY ") + code + QStringLiteral(") r\n") + joins,
    };
}

const std::pair<const char*, RecoveryBy> kRecoveryYearly[] = {
    {"SPRecoveryYearlyAreaWise", RecoveryBy::Area},
    {"SPRecoveryYearlyStaffWise", RecoveryBy::Manager},
};

// The sales of one staff member over a period: the accounts sold (Sale)
// from the start day to the end day, both counted, on which the staff
// member is the area manager or the secretary area manager, in one area or,
// when the area is null, in every area. Codes are trimmed before they are
// compared; an empty staff code is nobody's. Detail: one row per product
// line, by sale date, area, card and line. Summary: per area and product,
// the accounts, the units and their amount.
enum class SaleStaffView { Detail, Summary };

const ResultColumn kSaleStaffDetailColumns[] = {
    {"StaffID", "COALESCE(s.StaffID, {STAFF})", "citext"},
    {"StaffName", "COALESCE(s.Name, '')", "varchar"},
    {"SaleDate", "h.SaleDate", "date"},
    {"InsCustomerID", "h.InsCustomerID", "citext"},
    {"AreaCode", "h.AreaCode", "citext"},
    {"AreaName", "COALESCE(a.AreaName, '')", "varchar"},
    {"CardNo", "h.CardNo", "citext"},
    {"Name", "h.Name", "varchar"},
    {"FName", "h.FName", "varchar"},
    {"ProductID", "b.ProductID", "citext"},
    {"ProductName", "COALESCE(p.ProductName, '')", "varchar"},
    {"Qty", "COALESCE(b.Qty, 0)", "numeric"},
    {"Amount", "COALESCE(b.Amount, 0)", "numeric"},
};

const ResultColumn kSaleStaffSummaryColumns[] = {
    {"StaffID", "COALESCE(s.StaffID, {STAFF})", "citext"},
    {"StaffName", "COALESCE(s.Name, '')", "varchar"},
    {"AreaCode", "h.AreaCode", "citext"},
    {"AreaName", "COALESCE(a.AreaName, '')", "varchar"},
    {"ProductID", "b.ProductID", "citext"},
    {"ProductName", "COALESCE(p.ProductName, '')", "varchar"},
    {"Accounts", "COUNT(DISTINCT h.InsCustomerID)", "bigint"},
    {"Qty", "SUM(COALESCE(b.Qty, 0))", "numeric"},
    {"Amount", "SUM(COALESCE(b.Amount, 0))", "numeric"},
};

QString saleStaffBody(SaleStaffView view, db::Backend backend) {
    const bool detail = view == SaleStaffView::Detail;
    // The arguments' places: staff, from, to, area (detail); area, staff,
    // from, to (summary).
    const QString staff = detail ? QStringLiteral("{ARG1}") : QStringLiteral("{ARG2}");
    const QString from = detail ? QStringLiteral("{ARG2}") : QStringLiteral("{ARG3}");
    const QString to = detail ? QStringLiteral("{ARG3}") : QStringLiteral("{ARG4}");
    const QString area = detail ? QStringLiteral("{ARG4}") : QStringLiteral("{ARG1}");
    QString body =
        QStringLiteral("SELECT ") +
        selectList(detail ? std::span<const ResultColumn>(kSaleStaffDetailColumns)
                          : std::span<const ResultColumn>(kSaleStaffSummaryColumns),
                   backend) +
        QStringLiteral("\nFROM InsCustomerHeader h\n"
                       "JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID\n"
                       "LEFT JOIN Products p ON p.ProductID = b.ProductID\n"
                       "LEFT JOIN Areas a ON a.AreaCode = h.AreaCode\n"
                       "LEFT JOIN Staff s ON s.StaffID = {STAFF}\n"
                       "WHERE h.Sale = 1 AND h.SaleDate >= ") +
        from + QStringLiteral(" AND h.SaleDate < ") + dayAfter(to, backend) +
        QStringLiteral("\n AND {STAFF} <> '' AND (h.AMStaffID = {STAFF} OR h.SAMStaffID = "
                       "{STAFF})\n AND (") +
        area + QStringLiteral(" IS NULL OR h.AreaCode = ") + codeArgument(area, backend) +
        QStringLiteral(")\n") +
        (detail ? QStringLiteral("ORDER BY h.SaleDate, h.AreaCode, h.CardNo, b.serialno")
                : QStringLiteral("GROUP BY h.AreaCode, a.AreaName, b.ProductID, p.ProductName, "
                                 "s.StaffID, s.Name\nORDER BY h.AreaCode, b.ProductID"));
    body.replace(QLatin1String("{STAFF}"), codeArgument(staff, backend));
    return body;
}

QString saleStaffDetailBody(db::Backend backend) {
    return saleStaffBody(SaleStaffView::Detail, backend);
}

QString saleStaffSummaryBody(db::Backend backend) {
    return saleStaffBody(SaleStaffView::Summary, backend);
}

// The table functions of the report lists: name, PostgreSQL signature,
// columns and body.
struct ReportFunction {
    const char* name;
    const char* signature;
    std::span<const ResultColumn> columns;
    QString (*body)(db::Backend);
};

const char* const kPeriodFilters = "p1 date, p2 date, p3 citext, p4 citext, p5 integer, p6 text";

const ReportFunction kReportFunctions[] = {
    {"SPCustomerLedger", "p1 citext", kLedgerColumns, ledgerBody},
    {"SPCustomerHistory", "p1 text, p2 text, p3 text", kHistoryColumns, historyBody},
    {"SPClosedCustomer", kPeriodFilters, kClosedColumns, closedBody},
    {"SPReturnReport", kPeriodFilters, kReturnColumns, returnBody},
    {"ProdRptMonthlyFieldActivities", "p1 integer, p2 integer, p3 citext, p4 citext",
     kMonthlyFieldColumns, monthlyFieldBody},
    {"SPSaleStaffDetail", "p1 text, p2 date, p3 date, p4 text", kSaleStaffDetailColumns,
     saleStaffDetailBody},
    {"SPSaleStaffSummary", "p1 text, p2 text, p3 date, p4 date", kSaleStaffSummaryColumns,
     saleStaffSummaryBody},
};

int argumentCount(const ReportFunction& f) {
    return int(QLatin1String(f.signature).count(u',')) + 1;
}

void installReportFunctions(db::Connection& conn) {
    const db::Dialect& dialect = conn.dialect();
    conn.execute(
        QStringLiteral("CREATE OR REPLACE FUNCTION FunGetCustomerID(p1 citext, p2 citext, p3 text) "
                       "RETURNS text LANGUAGE sql STABLE AS $$%1$$")
            .arg(dialect.translate(numberedArguments(customerIdBody(), db::Backend::Postgres, 3))));
    for (const ReportFunction& f : kReportFunctions) {
        conn.execute(
            QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2) RETURNS TABLE (%3) "
                           "LANGUAGE plpgsql VOLATILE AS $$\n#variable_conflict "
                           "use_column\nBEGIN\nRETURN QUERY %4;\nEND\n$$")
                .arg(QLatin1String(f.name), QLatin1String(f.signature),
                     returnedColumns(f.columns, dialect),
                     dialect.translate(numberedArguments(
                         f.body(db::Backend::Postgres), db::Backend::Postgres, argumentCount(f)))));
    }
}

void attachReportFunctions(db::Connection& conn) {
    conn.registerFunction(QStringLiteral("FunGetCustomerID"), 3,
                          numberedArguments(customerIdBody(), db::Backend::Sqlite, 3));
    for (const ReportFunction& f : kReportFunctions)
        conn.registerTableFunction(
            QLatin1String(f.name), argumentCount(f), columnNames(f.columns),
            numberedArguments(f.body(db::Backend::Sqlite), db::Backend::Sqlite, argumentCount(f)));
}

// A procedure of steps of one argument on PostgreSQL, {ARG1} its p1.
void installSteps(db::Connection& conn, const char* name, const char* signature,
                  const QStringList& steps) {
    QStringList text;
    for (const QString& step : steps)
        text << conn.dialect().translate(
                    forBackend(step, db::Backend::Postgres, QStringLiteral("p1"))) +
                    u';';
    conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2) RETURNS void "
                                "LANGUAGE plpgsql VOLATILE AS $$\nBEGIN\n%3\nEND\n$$")
                     .arg(QLatin1String(name), QLatin1String(signature), text.join(u'\n')));
}

// The yearly sale and order reports. For one calendar year ({ARG1}) each
// counts the units (the lines' Qty) of the accounts of one kind, sales or
// orders, per staff member in one role of the account, the branch of the
// account's area and the product, in each month of the sale date, with the
// year's total. Codes are trimmed before they are compared, as codes always
// are; an empty staff ({ARG2}), branch ({ARG3}) or product ({ARG4}) code means
// every one, and a branch that is no branch number matches none. An account
// that names nobody in the role, or a line without a product, counts
// nowhere. The rows come highest first by the ordering ({ARG5}), then by
// staff, branch and product.
enum class YearlyKind { Sale, Order };

struct YearlyReport {
    const char* name;
    const char* role; // the account's column naming the staff member
    YearlyKind kind;
};

const YearlyReport kYearlyReports[] = {
    {"SPSaleYearlyAMStaff", "AMStaffID", YearlyKind::Sale},
    {"SPSaleYearlySAMStaff", "SAMStaffID", YearlyKind::Sale},
    {"SPSaleYearlyDriver", "DriverID", YearlyKind::Sale},
    {"SPOrderYearlyAMStaff", "AMStaffID", YearlyKind::Order},
    {"SPOrderYearlySAMStaff", "SAMStaffID", YearlyKind::Order},
    {"SPOrderYearlyDriver", "DriverID", YearlyKind::Order},
};

const ResultColumn kYearlyColumns[] = {
    {"StaffID", "g.StaffID", "citext"},
    {"StaffName", "COALESCE(s.Name, '')", "varchar"},
    {"BranchCode", "g.BranchCode", "integer"},
    {"BranchName", "COALESCE(br.BranchName, '')", "varchar"},
    {"ProductID", "g.ProductID", "citext"},
    {"ProductName", "COALESCE(p.ProductName, '')", "varchar"},
    {"jan", "g.jan", "numeric"},
    {"feb", "g.feb", "numeric"},
    {"mar", "g.mar", "numeric"},
    {"apr", "g.apr", "numeric"},
    {"may", "g.may", "numeric"},
    {"jun", "g.jun", "numeric"},
    {"jul", "g.jul", "numeric"},
    {"aug", "g.aug", "numeric"},
    {"sep", "g.sep", "numeric"},
    {"oct", "g.oct", "numeric"},
    {"nov", "g.nov", "numeric"},
    {"dec", "g.dec", "numeric"},
    {"Total", "g.Total", "numeric"},
};

// The orderings the reports know, in lower case: each month highest first,
// then the year's total (the twelve months added up) highest first. The
// ordering argument only ever picks one of them; its text never becomes
// part of a query.
QStringList yearlyOrderings() {
    QStringList months;
    QStringList out;
    for (const char* month : kMonthColumns) {
        months << QLatin1String(month);
        out << QLatin1String(month) + QStringLiteral(" desc");
    }
    out << months.join(u'+') + QStringLiteral(" desc");
    return out;
}

// Why an ordering argument is refused, or nothing when it is one of the
// list, in whatever letter case.
QString yearlyRefusal(const QVariant& ordering) {
    const QString text = ordering.toString();
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (!ordering.isNull() && ascii && yearlyOrderings().contains(text.toLower()))
        return {};
    return QStringLiteral("The yearly report cannot be ordered by \"%1\".").arg(text);
}

QString yearlyBody(const YearlyReport& report, db::Backend backend) {
    // A null code argument counts as the empty one.
    const auto code = [backend](const char* arg) {
        return codeArgument(QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(arg)), backend);
    };
    const auto blank = [](const char* arg) {
        return QStringLiteral("trim(COALESCE(%1, '')) = ''").arg(QLatin1String(arg));
    };
    const QString month = monthOf(QStringLiteral("h.SaleDate"), backend);
    const QString yearStart = firstDayOfYear(QStringLiteral("{ARG1}"), backend);
    const QString nextYear = firstDayOfYear(QStringLiteral("{ARG1} + 1"), backend);
    QStringList sums;
    QStringList ordering;
    const QStringList orderings = yearlyOrderings();
    for (int m = 0; m < 12; ++m) {
        const QLatin1String column(kMonthColumns[m]);
        sums << QStringLiteral(
                    "SUM(CASE WHEN {MONTH} = %1 THEN COALESCE(b.Qty, 0) ELSE 0 END) AS %2")
                    .arg(m + 1)
                    .arg(column);
        ordering << QStringLiteral("WHEN '%1' THEN g.%2").arg(orderings.at(m), column);
    }
    sums << QStringLiteral("SUM(COALESCE(b.Qty, 0)) AS Total");
    ordering << QStringLiteral("WHEN '%1' THEN g.Total").arg(orderings.last());
    // Branch numbers compare as their digits without leading zeros, so that
    // "012" is branch 12 and a text that is no number finds no branch.
    QString body = QStringLiteral(
        "SELECT {COLUMNS}\n"
        "FROM (SELECT h.{ROLE} AS StaffID, a.BranchCode AS BranchCode, b.ProductID AS ProductID,\n"
        "  {SUMS}\n"
        " FROM InsCustomerHeader h\n"
        " JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID\n"
        " LEFT JOIN Areas a ON a.AreaCode = h.AreaCode\n"
        " WHERE h.{KIND} = 1 AND h.SaleDate >= {FROM} AND h.SaleDate < {TO}\n"
        "  AND h.{ROLE} <> '' AND b.ProductID <> ''\n"
        "  AND ({STAFFBLANK} OR h.{ROLE} = {STAFF})\n"
        "  AND ({BRANCHBLANK} OR ltrim(CAST(a.BranchCode AS TEXT), '0') = "
        "ltrim(trim({ARG3}), '0'))\n"
        "  AND ({PRODUCTBLANK} OR b.ProductID = {PRODUCT})\n"
        " GROUP BY h.{ROLE}, a.BranchCode, b.ProductID) g\n"
        "LEFT JOIN Staff s ON s.StaffID = g.StaffID\n"
        "LEFT JOIN Branches br ON br.BranchCode = g.BranchCode\n"
        "LEFT JOIN Products p ON p.ProductID = g.ProductID\n"
        "ORDER BY CASE lower({ARG5}) {ORDERING} END DESC, g.StaffID, g.BranchCode, g.ProductID");
    // Named marks, so that no text put in is read again as a mark.
    const std::pair<const char*, QString> marks[] = {
        {"{COLUMNS}", selectList(kYearlyColumns, backend)},
        {"{SUMS}", sums.join(QStringLiteral(",\n  "))},
        {"{MONTH}", month},
        {"{ROLE}", QLatin1String(report.role)},
        {"{KIND}",
         report.kind == YearlyKind::Sale ? QStringLiteral("Sale") : QStringLiteral("[Order]")},
        {"{FROM}", yearStart},
        {"{TO}", nextYear},
        {"{STAFFBLANK}", blank("{ARG2}")},
        {"{STAFF}", code("{ARG2}")},
        {"{BRANCHBLANK}", blank("{ARG3}")},
        {"{PRODUCTBLANK}", blank("{ARG4}")},
        {"{PRODUCT}", code("{ARG4}")},
        {"{ORDERING}", ordering.join(u' ')},
    };
    for (const auto& [mark, text] : marks)
        body.replace(QLatin1String(mark), text);
    return body;
}

void installYearlyReports(db::Connection& conn) {
    const db::Dialect& dialect = conn.dialect();
    QStringList known;
    for (const QString& ordering : yearlyOrderings())
        known << u'\'' + ordering + u'\'';
    for (const YearlyReport& report : kYearlyReports) {
        // Planned afresh for each call's values: a plan kept for any values
        // would test every blank code on every row.
        QString text = QStringLiteral(
            "CREATE OR REPLACE FUNCTION {NAME}(p1 integer, p2 text, p3 text, p4 text, p5 text) "
            "RETURNS TABLE ({RETURNED}) LANGUAGE plpgsql STABLE SET plan_cache_mode = "
            "force_custom_plan AS $$\n"
            "#variable_conflict use_column\nBEGIN\n"
            "IF NOT COALESCE(lower($5) IN ({KNOWN}), false) THEN\n"
            " RAISE EXCEPTION 'The yearly report cannot be ordered by \"%\".', COALESCE($5, '');\n"
            "END IF;\nRETURN QUERY {BODY};\nEND\n$$");
        text.replace(QLatin1String("{NAME}"), QLatin1String(report.name));
        text.replace(QLatin1String("{RETURNED}"), returnedColumns(kYearlyColumns, dialect));
        text.replace(QLatin1String("{KNOWN}"), known.join(QStringLiteral(", ")));
        text.replace(QLatin1String("{BODY}"),
                     dialect.translate(numberedArguments(yearlyBody(report, db::Backend::Postgres),
                                                         db::Backend::Postgres, 5)));
        conn.execute(text);
    }
}

void attachYearlyReports(db::Connection& conn) {
    for (const YearlyReport& report : kYearlyReports)
        conn.registerTableFunction(
            QLatin1String(report.name), 5, columnNames(kYearlyColumns),
            numberedArguments(yearlyBody(report, db::Backend::Sqlite), db::Backend::Sqlite, 5),
            [](const db::Params& args) { return yearlyRefusal(args.value(4)); });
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
    for (const auto& [name, state] : {std::pair{"SPCurrentCustomers", AccountState::Current},
                                      std::pair{"SPCloseCustomers", AccountState::Closed}})
        installSteps(conn, name, "p1 date", accountStateSteps(state));
    for (const auto& [name, by] : kRecoveryYearly)
        installSteps(conn, name, "p1 integer", recoveryYearlySteps(by, db::Backend::Postgres));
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
    installReportFunctions(conn);
    installYearlyReports(conn);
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

// Runs a procedure's steps on SQLite, each argument mark bound to its value.
void runSqliteSteps(db::Connection& conn, const QStringList& steps, const db::Params& params) {
    for (const QString& step : steps) {
        const auto [text, bound] = sqliteStep(step, params);
        conn.execute(text, bound);
    }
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
                               runSqliteSteps(c, recoveryPrizeSteps(Balances::ByLookups), params);
                           });
    for (const auto& [name, basis] : {std::pair{"SPDefaulter", DefaulterBasis::Installment},
                                      std::pair{"SPDefaulterCurrent", DefaulterBasis::Recovery}})
        conn.registerTableFunction(
            QLatin1String(name), 13, columnNames(kDefaulterColumns),
            numberedArguments(defaulterBody(basis, db::Backend::Sqlite), db::Backend::Sqlite, 13));
    conn.registerProcedure(QStringLiteral("ProdProfit"), [](db::Connection& c, const db::Params&) {
        for (const QString& step : profitSteps(db::Backend::Sqlite))
            c.execute(forBackend(step, db::Backend::Sqlite, {}));
    });
    for (const auto& [name, by] : kRecoveryYearly) {
        const QStringList steps = recoveryYearlySteps(by, db::Backend::Sqlite);
        conn.registerProcedure(QLatin1String(name),
                               [steps](db::Connection& c, const db::Params& params) {
                                   runSqliteSteps(c, steps, params);
                               });
    }
    conn.registerTableFunction(QStringLiteral("FunGetCustomer"), 1,
                               {QStringLiteral("InsCustomerID")}, sqlite(customerBody()));
    attachReportFunctions(conn);
    attachYearlyReports(conn);
    // Procedures of one date: the date stands once per dated sum; it is
    // bound at each.
    const auto datedSteps = [&conn](const char* name, QStringList steps) {
        conn.registerProcedure(
            QLatin1String(name), [steps](db::Connection& c, const db::Params& params) {
                const QVariant asOf = params.value(0);
                for (const QString& step : steps) {
                    const QString text = forBackend(step, db::Backend::Sqlite, QStringLiteral("?"));
                    db::Params bound;
                    for (qsizetype i = 0; i < text.count(u'?'); ++i)
                        bound << asOf;
                    c.execute(text, bound);
                }
            });
    };
    datedSteps("SPInstallmentBalances", balancesSteps(Balances::ByLookups));
    datedSteps("SPCurrentCustomers", accountStateSteps(AccountState::Current));
    datedSteps("SPCloseCustomers", accountStateSteps(AccountState::Closed));
}

} // namespace server
