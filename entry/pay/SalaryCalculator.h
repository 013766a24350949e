#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace dealdesk {

// The recovery figures of an area manager's area in a month: open accounts
// at the start of the month (T), accounts collected from in it (R), new
// accounts of the month that were ever collected from (N), and the
// recovery percentage ((R - N) x 100 / T).
struct RecoveryFigures {
    qint64 totalCards = 0;      // T
    qint64 recoveryCards = 0;   // R
    qint64 monthlyCards = 0;    // N
    float percentage = 0;       // held as the pay rules hold it, in single precision
    bool hasPercentage = false; // false when the area has no open account
};

// What Calculate gives for one staff member and month: each earning is
// empty when nothing at all was earned under it (not even 0), the advance
// is always a number, and the figures are those the recovery prize shows.
struct SalaryFigures {
    std::optional<double> saleCommission;
    std::optional<double> salePrize;
    std::optional<double> orderCommission;
    std::optional<double> orderPrize;
    std::optional<double> supplyCommission;
    std::optional<double> recoveryCommission;
    std::optional<double> recoveryPrize;
    double advance = 0;
    RecoveryFigures figures;
};

// The pay tables that the advance weighs against Salaries: the last pay is
// the later of the two, and on the same month this one's.
enum class OwnPayTables {
    Workshop,  // WorkShopSalaryHeader / WorkShopSalaryBody
    Franchiser // FrenchiserSalaryHeader / FrenchiserSalaryBody
};

// The field staff pay rules, free of any window: commissions and prizes on
// the accounts sold and ordered, the supply commission on gate passes, the
// recovery commission and prize of an area manager's area, and the advance
// to take back. Every value reaches the server as a parameter; each step
// runs a fixed number of aggregate queries, whatever the number of
// accounts, products or bands.
//
// A rate, prize or band amount that is missing (null) where it would be
// paid stops the whole calculation with a db::Error naming the table and
// the product or group; quantities and amounts that are null count as 0.
class SalaryCalculator {
public:
    // month: any day of the pay month; its first day is used.
    SalaryCalculator(db::Connection& conn, QString staffId, const QDate& month,
                     OwnPayTables ownPay = OwnPayTables::Workshop);

    // All eight at once: nothing is handed back unless every step succeeded.
    // The recovery figures of a role are formed once for the commission and
    // the prize: nothing is written between the two.
    SalaryFigures calculate();

    std::optional<double> CalcSupplyCommission();
    std::optional<double> CalcRecoveryCommission();
    // The prize, and the figures shown beside it.
    std::optional<double> CalcRecoveryPrize(RecoveryFigures* shown = nullptr);
    double CalcAdvance();

    // The figures of one recovery role ("AMStaffID" or "SAMStaffID"); none
    // when the staff member named no voucher of the month in that role.
    std::optional<RecoveryFigures> recoveryFigures(const QString& roleColumn);

private:
    // The sale and order commissions and prizes, read in two grouped
    // queries whatever the number of passes.
    void payOnAccounts(SalaryFigures& f);
    std::optional<RecoveryFigures> formFigures(const QString& roleColumn);
    QDate monthStart() const { return m_month; }
    QDate monthEnd() const { return m_month.addMonths(1).addDays(-1); }
    QDate nextMonth() const { return m_month.addMonths(1); }

    db::Connection& m_conn;
    QString m_staffId;
    QDate m_month;
    OwnPayTables m_ownPay;
    // The figures of each role while calculate() runs.
    bool m_keepFigures = false;
    QHash<QString, std::optional<RecoveryFigures>> m_figures;
};

} // namespace dealdesk
