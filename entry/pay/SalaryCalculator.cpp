#include "entry/pay/SalaryCalculator.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"

#include <cstdint>
#include <iterator>

namespace dealdesk {

namespace {

// The passes on the month's accounts. Each adds, to its box, the quantity
// of the accounts that name the staff member in a role and are of a kind:
// a commission pass per product at the rate of the product's first rate
// row, a prize pass per prize group at every band of the group that holds
// it. All passes of one sort are summed side by side in one grouped query,
// a column per pass, so the accounts are read once for them all; a column
// is null where no account of the pass had the product or group.
enum class Earning { SaleCommission, SalePrize, OrderCommission, OrderPrize };

struct CommissionPass {
    Earning box;
    const char* role;
    const char* kind;
    const char* table; // the rate table
    const char* rate;
};

// The checking manager is paid on orders only; a driver's order pays by the
// size of the vehicle, and neither size pays the driver nothing.
const CommissionPass CommissionPasses[] = {
    {Earning::SaleCommission, "DriverID", "h.Sale = 1", "SaleCommission", "Driver"},
    {Earning::SaleCommission, "AMStaffID", "h.Sale = 1", "SaleCommission", "AreaManager"},
    {Earning::SaleCommission, "SAMStaffID", "h.Sale = 1", "SaleCommission", "SAreaManager"},
    {Earning::OrderCommission, "DriverID", "h.[Order] = 1 AND h.SmallVehicle = 1",
     "OrderCommission", "DriverSmall"},
    {Earning::OrderCommission, "DriverID", "h.[Order] = 1 AND h.LargeVehicle = 1",
     "OrderCommission", "DriverLarge"},
    {Earning::OrderCommission, "AMStaffID", "h.[Order] = 1", "OrderCommission", "AreaManager"},
    {Earning::OrderCommission, "SAMStaffID", "h.[Order] = 1", "OrderCommission", "SAreaManager"},
    {Earning::OrderCommission, "CMStaffID", "h.[Order] = 1", "OrderCommission", "CheckingManager"},
};

struct PrizePass {
    Earning box;
    const char* condition; // role and kind, the staff code at each ?
    const char* table;     // the prize table
    const char* prize;
};

// One account counts once for the sale prize, whichever of the three roles
// name the staff member on it, at the driver's prize; the order prize
// counts and pays each role apart.
const PrizePass PrizePasses[] = {
    {Earning::SalePrize, "h.Sale = 1 AND (h.DriverID = ? OR h.AMStaffID = ? OR h.SAMStaffID = ?)",
     "SalePrize", "Driver"},
    {Earning::OrderPrize, "h.[Order] = 1 AND h.DriverID = ?", "OrderPrize", "Driver"},
    {Earning::OrderPrize, "h.[Order] = 1 AND h.AMStaffID = ?", "OrderPrize", "AreaManager"},
    {Earning::OrderPrize, "h.[Order] = 1 AND h.SAMStaffID = ?", "OrderPrize", "SAreaManager"},
};

// The month's accounts naming the staff member in any role: %1 a further
// join, %2 the roles, each compared with its own parameter.
const QString AccountsOfMonth =
    QStringLiteral("FROM InsCustomerHeader h INNER JOIN InsCustomerBody b "
                   "ON b.InsCustomerID = h.InsCustomerID %1"
                   "WHERE h.SaleDate >= ? AND h.SaleDate < ? AND (%2) ");
// The roles that commissions, and that prizes, are paid for.
const char* const CommissionRoles =
    "h.DriverID = ? OR h.AMStaffID = ? OR h.SAMStaffID = ? OR h.CMStaffID = ?";
const char* const PrizeRoles = "h.DriverID = ? OR h.AMStaffID = ? OR h.SAMStaffID = ?";

// Per product the quantity of each commission pass (Q0, Q1, ...) with the
// rate of each pass (R0, ...) from the product's first row of the pass's
// rate table; HasSaleCommission / HasOrderCommission 0 when the table has
// no row for the product.
QString commissionSql() {
    QStringList sums;
    QStringList rates;
    for (int i = 0; i < int(std::size(CommissionPasses)); ++i) {
        const CommissionPass& p = CommissionPasses[i];
        sums << QStringLiteral("SUM(CASE WHEN h.%1 = ? AND %2 THEN COALESCE(b.Qty, 0) END) AS Q%3")
                    .arg(QLatin1String(p.role), QLatin1String(p.kind))
                    .arg(i);
        rates << QStringLiteral("t.Q%1 AS Q%1, %2.%3 AS R%1")
                     .arg(i)
                     .arg(QLatin1String(p.table), QLatin1String(p.rate));
    }
    QString sql = QStringLiteral("SELECT t.ProductID AS ProductID, %1").arg(rates.join(u", "));
    QString joins;
    for (const char* table : {"SaleCommission", "OrderCommission"}) {
        const QLatin1String t(table);
        sql += QStringLiteral(", CASE WHEN %1.serialno IS NULL THEN 0 ELSE 1 END AS Has%1").arg(t);
        joins +=
            QStringLiteral(" LEFT JOIN %1 ON %1.serialno = "
                           "(SELECT MIN(x.serialno) FROM %1 x WHERE x.ProductID = t.ProductID)")
                .arg(t);
    }
    return sql +
           QStringLiteral(" FROM (SELECT b.ProductID AS ProductID, %1 ").arg(sums.join(u", ")) +
           AccountsOfMonth.arg(QString(), QLatin1String(CommissionRoles)) +
           QStringLiteral("GROUP BY b.ProductID) t") + joins;
}

// Per prize group and band of either prize table (Kind names the table),
// whether the band holds the quantity of each prize pass (H0, H1, ...),
// with the band's prizes. An empty bound, group or quantity holds nothing.
QString prizeSql() {
    QStringList sums;
    QStringList holds;
    for (int i = 0; i < int(std::size(PrizePasses)); ++i) {
        const PrizePass& p = PrizePasses[i];
        sums << QStringLiteral("SUM(CASE WHEN %1 THEN COALESCE(b.Qty, 0) END) AS Q%2")
                    .arg(QLatin1String(p.condition))
                    .arg(i);
        holds << QStringLiteral("CASE WHEN p.Kind = '%1' AND p.Less <= t.Q%2 AND t.Q%2 <= p.More "
                                "THEN 1 ELSE 0 END AS H%2")
                     .arg(QLatin1String(p.table))
                     .arg(i);
    }
    return QStringLiteral("SELECT t.GroupID AS GroupID, p.Driver AS Driver, p.AreaManager AS "
                          "AreaManager, p.SAreaManager AS SAreaManager, %1 "
                          "FROM (SELECT pr.GroupID AS GroupID, %2 ")
               .arg(holds.join(u", "), sums.join(u", ")) +
           AccountsOfMonth.arg(
               QStringLiteral("INNER JOIN Products pr ON pr.ProductID = b.ProductID "),
               QLatin1String(PrizeRoles)) +
           QStringLiteral(
               "GROUP BY pr.GroupID) t INNER JOIN (SELECT 'SalePrize' AS Kind, GroupID, Less, "
               "More, Driver, NULL AS AreaManager, NULL AS SAreaManager FROM SalePrize "
               "UNION ALL SELECT 'OrderPrize', GroupID, Less, More, Driver, AreaManager, "
               "SAreaManager FROM OrderPrize) p ON p.GroupID = t.GroupID");
}

const QString SupplySql = QStringLiteral(
    "SELECT COUNT(*) AS Lines, SUM(COALESCE(b.OutNewProducts, 0)) AS Qty "
    "FROM GatePassHeader h INNER JOIN GatePassBody b ON b.GatePassID = h.GatePassID "
    "WHERE h.DriverCode = ? AND h.Supply = 1 AND h.GatePassDate >= ? AND h.GatePassDate < ?");
const QString PerItemSql =
    QStringLiteral("SELECT PerItem FROM RecoveryCommissionHeader ORDER BY serialno LIMIT 1");

// The area of a role: that of the first of the month's vouchers naming the
// staff member in it. %1 role column.
const QString RoleAreaSql = QStringLiteral(
    "SELECT AreaCode FROM RecoveryHeader WHERE %1 = ? AND VoucherDate >= ? AND VoucherDate < ? "
    "ORDER BY VoucherID LIMIT 1");
// The procedure's rows on this connection: its own temporary table hides
// the shared one, so another user's refill cannot change the count.
const QString OpenAccountsSql =
    QStringLiteral("select count(*) as total from InstallmentBalances where balance<>0");
// The distinct accounts as a grouped subquery: a server hashes the codes
// where COUNT(DISTINCT) would sort them.
const QString CollectedFromSql =
    QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT b.InsCustomerID FROM RecoveryBody b "
                   "INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
                   "WHERE h.AreaCode = ? AND h.VoucherDate >= ? AND h.VoucherDate < ?) d");
// InsCustomerID is the key: every row is a distinct account.
const QString NewAccountsSql = QStringLiteral(
    "SELECT COUNT(*) FROM InsCustomerHeader h "
    "WHERE h.AreaCode = ? AND h.SaleDate >= ? AND h.SaleDate < ? AND h.Old = 0 "
    "AND EXISTS (SELECT 1 FROM RecoveryBody b WHERE b.InsCustomerID = h.InsCustomerID)");
// What each role collected in the month, read in one pass over the month's
// receipts: the lines and the amount of the area manager's vouchers
// (AMLines, AMAmount), and of the secretary's (SAMLines, SAMAmount).
const QString CollectedSql = QStringLiteral(
    "SELECT COUNT(CASE WHEN h.AMStaffID = ? THEN 1 END) AS AMLines, "
    "SUM(CASE WHEN h.AMStaffID = ? THEN COALESCE(b.Amount, 0) END) AS AMAmount, "
    "COUNT(CASE WHEN h.SAMStaffID = ? THEN 1 END) AS SAMLines, "
    "SUM(CASE WHEN h.SAMStaffID = ? THEN COALESCE(b.Amount, 0) END) AS SAMAmount "
    "FROM RecoveryBody b INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
    "WHERE h.VoucherDate >= ? AND h.VoucherDate < ? AND (h.AMStaffID = ? OR h.SAMStaffID = ?)");
// %1 band table.
const QString BandsSql = QStringLiteral("SELECT Less, More, AreaManager, SAreaManager FROM %1");

// %1 the own pay header table, %2 its lines.
const QString LastPaysSql = QStringLiteral(
    "SELECT (SELECT MAX(SalaryMonth) FROM Salaries WHERE StaffID = ?) AS LastSalary, "
    "(SELECT MAX(SalaryMonth) FROM %1 WHERE StaffID = ?) AS LastWorkshop");
const QString ChequesSql =
    QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM cheque "
                   "WHERE staffid = ? AND ChequeDate >= ? AND ChequeDate < ?");
// A pay whose net cannot be formed (an amount left empty) carries nothing:
// its net is null and fails the test.
const QString SalaryShortfallSql = QStringLiteral(
    "SELECT COALESCE(SUM(n.Net), 0) FROM (SELECT BasicSalary - Advance - Less + RecComm + RecPrize "
    "+ SaleComm + SalePrize + OrderComm + OrderPrize + SupplyComm + Other - RecLoan - GPFund "
    "- KFFund AS Net FROM Salaries WHERE StaffID = ? AND SalaryMonth >= ? AND SalaryMonth < ?) n "
    "WHERE n.Net < 0");
const QString OwnPayShortfallSql = QStringLiteral(
    "SELECT COALESCE(SUM(n.Net), 0) FROM (SELECT w.BasicSalary - w.Advance - w.Less + w.Other "
    "- w.Recloan - w.GPFund - w.KFFund + COALESCE((SELECT SUM(b.Amount) FROM %2 b "
    "WHERE b.StaffID = w.StaffID AND b.SalaryMonth >= ? AND b.SalaryMonth < ?), 0) AS Net "
    "FROM %1 w WHERE w.StaffID = ? AND w.SalaryMonth >= ? "
    "AND w.SalaryMonth < ?) n WHERE n.Net < 0");

// Before any pay was saved, the advance counts from this day on.
const QDate FirstPayDay(2006, 1, 1);

QDate firstOfMonth(const QDate& d) {
    return QDate(d.year(), d.month(), 1);
}

QDate lastOfMonth(const QDate& d) {
    return firstOfMonth(d).addMonths(1).addDays(-1);
}

// Master data kept outside the system may leave a rate empty: that is told,
// naming where it is, rather than paid as nothing.
[[noreturn]] void emptyRate(const QString& table, const QString& column, const QString& what) {
    throw db::Error(QStringLiteral("The %1 rate in %2 is empty for %3. Enter it and calculate "
                                   "again.")
                        .arg(column, table, what));
}

void add(std::optional<double>& box, double amount) {
    box = box.value_or(0) + amount;
}

struct Band {
    QVariant less;
    QVariant more;
    QVariant areaManager;
    QVariant secretary;

    // An empty bound holds nothing.
    bool holds(double v) const {
        return !less.isNull() && !more.isNull() && less.toDouble() <= v && v <= more.toDouble();
    }
};

QList<Band> readBands(db::Connection& conn, const QString& table) {
    db::Recordset rs = conn.execute(BandsSql.arg(table));
    QList<Band> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out.append({rs.value(r, 0), rs.value(r, 1), rs.value(r, 2), rs.value(r, 3)});
    return out;
}

} // namespace

SalaryCalculator::SalaryCalculator(db::Connection& conn, QString staffId, const QDate& month,
                                   OwnPayTables ownPay)
    : m_conn(conn)
    , m_staffId(std::move(staffId).trimmed())
    , m_month(firstOfMonth(month))
    , m_ownPay(ownPay) {}

SalaryFigures SalaryCalculator::calculate() {
    m_figures.clear();
    m_keepFigures = true;
    struct Forget {
        SalaryCalculator& c;
        ~Forget() {
            c.m_keepFigures = false;
            c.m_figures.clear();
        }
    } forget{*this};
    SalaryFigures f;
    payOnAccounts(f);
    f.supplyCommission = CalcSupplyCommission();
    f.recoveryCommission = CalcRecoveryCommission();
    f.recoveryPrize = CalcRecoveryPrize(&f.figures);
    f.advance = CalcAdvance();
    return f;
}

// ---------------------------------------------------------------- accounts

namespace {

std::optional<double>& boxOf(SalaryFigures& f, Earning e) {
    switch (e) {
    case Earning::SaleCommission:
        return f.saleCommission;
    case Earning::SalePrize:
        return f.salePrize;
    case Earning::OrderCommission:
        return f.orderCommission;
    case Earning::OrderPrize:
        return f.orderPrize;
    }
    return f.saleCommission;
}

// Adds the commission passes of one box, pass by pass, each product in the
// order the rows come.
void payCommissions(db::Recordset& rs, Earning which, SalaryFigures& f) {
    for (int i = 0; i < int(std::size(CommissionPasses)); ++i) {
        const CommissionPass& p = CommissionPasses[i];
        if (p.box != which)
            continue;
        const QString qty = QStringLiteral("Q%1").arg(i);
        const QString rate = QStringLiteral("R%1").arg(i);
        const QString has = QStringLiteral("Has%1").arg(QLatin1String(p.table));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            if (rs.isNull(qty) || rs.integer(has) == 0)
                continue;
            if (rs.isNull(rate))
                emptyRate(QLatin1String(p.table), QLatin1String(p.rate),
                          QStringLiteral("product %1").arg(rs.text(QStringLiteral("ProductID"))));
            add(boxOf(f, which), rs.number(qty) * rs.number(rate));
        }
    }
}

// Adds the prize passes of one box: every band that holds a pass's group
// quantity pays its prize, so overlapping bands add up.
void payPrizes(db::Recordset& rs, Earning which, SalaryFigures& f) {
    for (int i = 0; i < int(std::size(PrizePasses)); ++i) {
        const PrizePass& p = PrizePasses[i];
        if (p.box != which)
            continue;
        const QString holds = QStringLiteral("H%1").arg(i);
        const QString prize = QLatin1String(p.prize);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            if (rs.integer(holds) == 0)
                continue;
            if (rs.isNull(prize))
                emptyRate(QLatin1String(p.table), prize,
                          QStringLiteral("group %1").arg(rs.text(QStringLiteral("GroupID"))));
            add(boxOf(f, which), rs.number(prize));
        }
    }
}

} // namespace

void SalaryCalculator::payOnAccounts(SalaryFigures& f) {
    if (m_staffId.isEmpty())
        return;
    // The staff code at every ? of a text, the month's bounds between.
    db::Params params;
    auto staffFor = [&](QLatin1String text) {
        for (qsizetype n = text.count(u'?'); n > 0; --n)
            params << m_staffId;
    };
    for (size_t i = 0; i < std::size(CommissionPasses); ++i) // each pass's sum
        params << m_staffId;
    params << monthStart() << nextMonth();
    staffFor(QLatin1String(CommissionRoles));
    db::Recordset commissions = m_conn.execute(commissionSql(), params);

    params.clear();
    for (const PrizePass& p : PrizePasses)
        staffFor(QLatin1String(p.condition));
    params << monthStart() << nextMonth();
    staffFor(QLatin1String(PrizeRoles));
    db::Recordset prizes = m_conn.execute(prizeSql(), params);

    // In the order the window shows them, so that of two empty rates the
    // same one is told.
    payCommissions(commissions, Earning::SaleCommission, f);
    payPrizes(prizes, Earning::SalePrize, f);
    payCommissions(commissions, Earning::OrderCommission, f);
    payPrizes(prizes, Earning::OrderPrize, f);
}

std::optional<double> SalaryCalculator::CalcSupplyCommission() {
    if (m_staffId.isEmpty())
        return std::nullopt;
    db::Recordset rs = m_conn.execute(SupplySql, {m_staffId, monthStart(), nextMonth()});
    if (rs.integer(QStringLiteral("Lines")) == 0)
        return std::nullopt;
    const double qty = rs.number(QStringLiteral("Qty"));
    db::Recordset rate = m_conn.execute(PerItemSql);
    if (rate.eof())
        return std::nullopt;
    if (rate.isNull(QStringLiteral("PerItem")))
        emptyRate(QStringLiteral("RecoveryCommissionHeader"), QStringLiteral("PerItem"),
                  QStringLiteral("the supply commission"));
    return qty * rate.number(QStringLiteral("PerItem"));
}

// ---------------------------------------------------------------- recovery

std::optional<RecoveryFigures> SalaryCalculator::recoveryFigures(const QString& roleColumn) {
    if (m_staffId.isEmpty())
        return std::nullopt;
    if (m_keepFigures) {
        const auto it = m_figures.constFind(roleColumn);
        if (it != m_figures.constEnd())
            return it.value();
    }
    std::optional<RecoveryFigures> f = formFigures(roleColumn);
    if (m_keepFigures)
        m_figures.insert(roleColumn, f);
    return f;
}

std::optional<RecoveryFigures> SalaryCalculator::formFigures(const QString& roleColumn) {
    db::Recordset area =
        m_conn.execute(RoleAreaSql.arg(roleColumn), {m_staffId, monthStart(), nextMonth()});
    if (area.eof())
        return std::nullopt;
    const QString areaCode = area.text(QStringLiteral("AreaCode"));
    m_conn.callProcedure(QStringLiteral("spRecoveryPrize"), {monthStart(), areaCode});
    RecoveryFigures f;
    f.totalCards = m_conn.scalar(OpenAccountsSql).toLongLong();
    if (f.totalCards == 0)
        return f;
    f.recoveryCards =
        m_conn.scalar(CollectedFromSql, {areaCode, monthStart(), nextMonth()}).toLongLong();
    f.monthlyCards =
        m_conn.scalar(NewAccountsSql, {areaCode, monthStart(), nextMonth()}).toLongLong();
    // The pay rules form the numerator in 32 bits and hold the quotient in
    // single precision; bands are tested against that value.
    const std::int32_t numerator =
        static_cast<std::int32_t>((f.recoveryCards - f.monthlyCards) * 100);
    f.percentage = static_cast<float>(double(numerator) / double(f.totalCards));
    f.hasPercentage = true;
    return f;
}

std::optional<double> SalaryCalculator::CalcRecoveryCommission() {
    std::optional<double> box;
    if (m_staffId.isEmpty())
        return box;
    const QList<Band> bands = readBands(m_conn, QStringLiteral("RecoveryCommission"));
    const db::Recordset collected =
        m_conn.execute(CollectedSql, {m_staffId, m_staffId, m_staffId, m_staffId, monthStart(),
                                      nextMonth(), m_staffId, m_staffId});
    const struct {
        const char* role;
        const char* lines;
        const char* amount;
        bool secretary;
    } roles[] = {{"AMStaffID", "AMLines", "AMAmount", false},
                 {"SAMStaffID", "SAMLines", "SAMAmount", true}};
    for (const auto& r : roles) {
        const QString role = QString::fromLatin1(r.role);
        if (collected.integer(QLatin1String(r.lines)) == 0)
            continue;
        const double amount = collected.number(QLatin1String(r.amount));
        const std::optional<RecoveryFigures> f = recoveryFigures(role);
        if (!f || !f->hasPercentage)
            continue;
        for (const Band& b : bands) {
            if (!b.holds(f->percentage))
                continue;
            const QVariant& rate = r.secretary ? b.secretary : b.areaManager;
            if (rate.isNull())
                emptyRate(QStringLiteral("RecoveryCommission"),
                          r.secretary ? QStringLiteral("SAreaManager")
                                      : QStringLiteral("AreaManager"),
                          QStringLiteral("the band from %1 to %2")
                              .arg(b.less.toString(), b.more.toString()));
            add(box, amount * (rate.toDouble() / 100));
        }
    }
    return box;
}

std::optional<double> SalaryCalculator::CalcRecoveryPrize(RecoveryFigures* shown) {
    std::optional<double> box;
    RecoveryFigures labels;
    if (!m_staffId.isEmpty()) {
        const QList<Band> bands = readBands(m_conn, QStringLiteral("RecoveryPrize"));
        for (bool secretary : {false, true}) {
            const std::optional<RecoveryFigures> f = recoveryFigures(
                secretary ? QStringLiteral("SAMStaffID") : QStringLiteral("AMStaffID"));
            if (!f)
                continue;
            // The later role's figures show where it found an area; its
            // counts only where that area had open accounts.
            labels.totalCards = f->totalCards;
            if (f->totalCards > 0) {
                labels.recoveryCards = f->recoveryCards;
                labels.monthlyCards = f->monthlyCards;
                labels.percentage = f->percentage;
                labels.hasPercentage = true;
            }
            if (!f->hasPercentage)
                continue;
            for (const Band& b : bands) {
                if (!b.holds(f->percentage))
                    continue;
                const QVariant& amount = secretary ? b.secretary : b.areaManager;
                if (amount.isNull())
                    emptyRate(QStringLiteral("RecoveryPrize"),
                              secretary ? QStringLiteral("SAreaManager")
                                        : QStringLiteral("AreaManager"),
                              QStringLiteral("the band from %1 to %2")
                                  .arg(b.less.toString(), b.more.toString()));
                add(box, amount.toDouble());
            }
        }
    }
    if (shown)
        *shown = labels;
    return box;
}

// ---------------------------------------------------------------- advance

double SalaryCalculator::CalcAdvance() {
    // The table names are fixed here, never typed by a user.
    const bool franchiser = m_ownPay == OwnPayTables::Franchiser;
    const QString header = franchiser ? QStringLiteral("FrenchiserSalaryHeader")
                                      : QStringLiteral("WorkShopSalaryHeader");
    const QString body =
        franchiser ? QStringLiteral("FrenchiserSalaryBody") : QStringLiteral("WorkShopSalaryBody");
    db::Recordset last = m_conn.execute(LastPaysSql.arg(header), {m_staffId, m_staffId});
    const QDate salary = last.date(QStringLiteral("LastSalary"));
    const QDate workshop = last.date(QStringLiteral("LastWorkshop"));
    const QDate l1 = salary.isValid() ? lastOfMonth(salary) : FirstPayDay;
    const QDate l2 = workshop.isValid() ? lastOfMonth(workshop) : FirstPayDay;
    // The later of the two pays; on the same day, the workshop's.
    const bool fromSalaries = l1 > l2;
    const QDate l = fromSalaries ? l1 : l2;
    const QDate end = monthEnd();

    // Whole days: a cheque stamped with a time on the month's last day is
    // this pay's.
    const double cheques =
        m_conn.scalar(ChequesSql, {m_staffId, l.addDays(1), end.addDays(1)}).toDouble();
    const QDate lMonth = firstOfMonth(l);
    const QDate lNext = lMonth.addMonths(1);
    const double carried =
        fromSalaries ? m_conn.scalar(SalaryShortfallSql, {m_staffId, lMonth, lNext}).toDouble()
                     : m_conn
                           .scalar(OwnPayShortfallSql.arg(header, body),
                                   {lMonth, lNext, m_staffId, lMonth, lNext})
                           .toDouble();
    return cheques - carried;
}

} // namespace dealdesk
