#include "entry/pay/SalaryCalculator.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"

#include <cstdint>

namespace dealdesk {

namespace {

// An account "in the month": its sale date from the month's first day up to,
// not including, the next month's.
const QString InMonth = QStringLiteral("h.SaleDate >= ? AND h.SaleDate < ?");

// Per product, the quantity of the month's accounts that name the staff
// member in a role, with the rate of the product's first rate row (none:
// HasRate 0). %1 role column, %2 kind condition, %3 rate table, %4 rate
// column.
const QString CommissionSql = QStringLiteral(
    "SELECT t.ProductID AS ProductID, t.Qty AS Qty, r.%4 AS Rate, "
    "CASE WHEN r.serialno IS NULL THEN 0 ELSE 1 END AS HasRate "
    "FROM (SELECT b.ProductID AS ProductID, SUM(COALESCE(b.Qty, 0)) AS Qty "
    "FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
    "WHERE h.%1 = ? AND %2 AND h.SaleDate >= ? AND h.SaleDate < ? GROUP BY b.ProductID) t "
    "LEFT JOIN %3 r ON r.serialno = "
    "(SELECT MIN(r2.serialno) FROM %3 r2 WHERE r2.ProductID = t.ProductID)");

// Per prize group, the quantity of the month's accounts that meet the role
// condition, joined with every band of the group that holds it. A null
// group or bound joins nothing. %1 role condition, %2 kind condition, %3
// prize table, %4 prize column.
const QString PrizeSql = QStringLiteral(
    "SELECT t.GroupID AS GroupID, t.Qty AS Qty, p.%4 AS Prize "
    "FROM (SELECT pr.GroupID AS GroupID, SUM(COALESCE(b.Qty, 0)) AS Qty "
    "FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
    "INNER JOIN Products pr ON pr.ProductID = b.ProductID "
    "WHERE (%1) AND %2 AND h.SaleDate >= ? AND h.SaleDate < ? GROUP BY pr.GroupID) t "
    "INNER JOIN %3 p ON p.GroupID = t.GroupID AND p.Less <= t.Qty AND t.Qty <= p.More");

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
const QString CollectedFromSql =
    QStringLiteral("SELECT COUNT(DISTINCT b.InsCustomerID) FROM RecoveryBody b "
                   "INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
                   "WHERE h.AreaCode = ? AND h.VoucherDate >= ? AND h.VoucherDate < ?");
const QString NewAccountsSql = QStringLiteral(
    "SELECT COUNT(DISTINCT h.InsCustomerID) FROM InsCustomerHeader h "
    "WHERE h.AreaCode = ? AND h.SaleDate >= ? AND h.SaleDate < ? AND h.Old = 0 "
    "AND EXISTS (SELECT 1 FROM RecoveryBody b WHERE b.InsCustomerID = h.InsCustomerID)");
// What a role collected in the month. %1 role column.
const QString CollectedSql = QStringLiteral(
    "SELECT COUNT(*) AS Lines, SUM(COALESCE(b.Amount, 0)) AS Amount FROM RecoveryBody b "
    "INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
    "WHERE h.%1 = ? AND h.VoucherDate >= ? AND h.VoucherDate < ?");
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

struct Pass {
    const char* role;
    const char* kind;
    const char* rate;
};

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
    f.saleCommission = CalcSaleCommission();
    f.salePrize = CalcSalePrize();
    f.orderCommission = CalcOrderCommission();
    f.orderPrize = CalcOrderPrize();
    f.supplyCommission = CalcSupplyCommission();
    f.recoveryCommission = CalcRecoveryCommission();
    f.recoveryPrize = CalcRecoveryPrize(&f.figures);
    f.advance = CalcAdvance();
    return f;
}

// ---------------------------------------------------------------- commissions

namespace {

std::optional<double> commission(db::Connection& conn, const QString& staff, const QDate& from,
                                 const QDate& to, const QString& table,
                                 std::initializer_list<Pass> passes) {
    std::optional<double> box;
    if (staff.isEmpty())
        return box;
    for (const Pass& p : passes) {
        const QString rate = QString::fromLatin1(p.rate);
        db::Recordset rs = conn.execute(
            CommissionSql.arg(QLatin1String(p.role), QLatin1String(p.kind), table, rate),
            {staff, from, to});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            if (rs.integer(QStringLiteral("HasRate")) == 0)
                continue;
            if (rs.isNull(QStringLiteral("Rate")))
                emptyRate(table, rate,
                          QStringLiteral("product %1").arg(rs.text(QStringLiteral("ProductID"))));
            add(box, rs.number(QStringLiteral("Qty")) * rs.number(QStringLiteral("Rate")));
        }
    }
    return box;
}

std::optional<double> prize(db::Connection& conn, const QString& staff, const QDate& from,
                            const QDate& to, const QString& table, const QString& roleCondition,
                            int staffParams, const QString& kind, const QString& column) {
    std::optional<double> box;
    if (staff.isEmpty())
        return box;
    db::Params params;
    for (int i = 0; i < staffParams; ++i)
        params << staff;
    params << from << to;
    db::Recordset rs = conn.execute(PrizeSql.arg(roleCondition, kind, table, column), params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.isNull(QStringLiteral("Prize")))
            emptyRate(table, column,
                      QStringLiteral("group %1").arg(rs.text(QStringLiteral("GroupID"))));
        add(box, rs.number(QStringLiteral("Prize")));
    }
    return box;
}

} // namespace

std::optional<double> SalaryCalculator::CalcSaleCommission() {
    return commission(m_conn, m_staffId, monthStart(), nextMonth(),
                      QStringLiteral("SaleCommission"),
                      {{"DriverID", "h.Sale = 1", "Driver"},
                       {"AMStaffID", "h.Sale = 1", "AreaManager"},
                       {"SAMStaffID", "h.Sale = 1", "SAreaManager"}});
}

std::optional<double> SalaryCalculator::CalcOrderCommission() {
    // The checking manager is paid on orders only; a driver's order pays by
    // the size of the vehicle, and neither size pays the driver nothing.
    return commission(m_conn, m_staffId, monthStart(), nextMonth(),
                      QStringLiteral("OrderCommission"),
                      {{"DriverID", "h.[Order] = 1 AND h.SmallVehicle = 1", "DriverSmall"},
                       {"DriverID", "h.[Order] = 1 AND h.LargeVehicle = 1", "DriverLarge"},
                       {"AMStaffID", "h.[Order] = 1", "AreaManager"},
                       {"SAMStaffID", "h.[Order] = 1", "SAreaManager"},
                       {"CMStaffID", "h.[Order] = 1", "CheckingManager"}});
}

std::optional<double> SalaryCalculator::CalcSalePrize() {
    // One account counts once, whichever of the three roles name the staff
    // member on it, at the driver's prize.
    return prize(m_conn, m_staffId, monthStart(), nextMonth(), QStringLiteral("SalePrize"),
                 QStringLiteral("h.DriverID = ? OR h.AMStaffID = ? OR h.SAMStaffID = ?"), 3,
                 QStringLiteral("h.Sale = 1"), QStringLiteral("Driver"));
}

std::optional<double> SalaryCalculator::CalcOrderPrize() {
    std::optional<double> box;
    const struct {
        const char* role;
        const char* column;
    } roles[] = {
        {"DriverID", "Driver"}, {"AMStaffID", "AreaManager"}, {"SAMStaffID", "SAreaManager"}};
    for (const auto& r : roles) {
        const std::optional<double> part =
            prize(m_conn, m_staffId, monthStart(), nextMonth(), QStringLiteral("OrderPrize"),
                  QStringLiteral("h.%1 = ?").arg(QLatin1String(r.role)), 1,
                  QStringLiteral("h.[Order] = 1"), QString::fromLatin1(r.column));
        if (part)
            add(box, *part);
    }
    return box;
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
    const struct {
        const char* role;
        bool secretary;
    } roles[] = {{"AMStaffID", false}, {"SAMStaffID", true}};
    for (const auto& r : roles) {
        const QString role = QString::fromLatin1(r.role);
        db::Recordset collected =
            m_conn.execute(CollectedSql.arg(role), {m_staffId, monthStart(), nextMonth()});
        if (collected.integer(QStringLiteral("Lines")) == 0)
            continue;
        const double amount = collected.number(QStringLiteral("Amount"));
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
