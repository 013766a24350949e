// The field staff pay rules on a fixture month, on both backends. Every
// expected figure is worked out by hand in the data tables below.

#include "db/Connection.h"
#include "db/Error.h"
#include "entry/pay/SalaryCalculator.h"
#include "tests/fixtures/TestDatabase.h"

#include <QtTest>

#include <optional>

using dealdesk::RecoveryFigures;
using dealdesk::SalaryCalculator;

namespace {

const QDate May(2024, 5, 1);

// An empty box: nothing was earned under it.
constexpr double None = -1e300;

double shown(const std::optional<double>& v) {
    return v ? *v : None;
}

void run(db::Connection& c, const QStringList& statements) {
    for (const QString& s : statements)
        c.execute(s);
}

// May 2024, area K12 (products 101 and 102 in prize group 1, 103 in none):
//  K12 1 sale  05-03  driver D01, area manager D01, secretary SAM1: 101 x2, 102 x3
//  K12 2 sale  05-20  driver D01: 103 x1 (no rates), 102 with no quantity
//  K12 3 order 05-10  small vehicle; D01, AM1, SAM1, checking CM1: 101 x1
//  K12 4 order 05-11  large vehicle; D01, checking CM1: 102 x2
//  K12 5 order 05-12  neither vehicle; D01, AM1: 101 x4
//  K12 6 sale  04-30  driver D01: 101 x100 (the month before)
//  K12 7 sale  01-10  old account, collected from in May
// Every account totals 1000. Rates: 101 has two SaleCommission rows (the
// first, 10/20/30, counts); 102 5/6/7; 103 none.
// Recovery voucher 1 (05-15, K12, AM1 and SAM1) collects from K12 1 200,
// K12 3 100, K12 7 50 and K12 7 once more with no amount: R = 3 (K12 1, 3,
// 7), N = 2 (K12 1, 3 sold in May and collected from), open at the start
// of May T = 2 (K12 6, 7), so the percentage is (3 - 2) x 100 / 2 = 50.
// Voucher 2 (05-16, M03, AM2) collects in an area without accounts: T = 0.
QStringList fixtureMonth() {
    QStringList s;
    s << QStringLiteral("UPDATE Products SET GroupID = 1 WHERE ProductID IN ('101', '102')")
      << QStringLiteral("UPDATE Products SET GroupID = NULL WHERE ProductID = '103'");
    struct Account {
        const char* id;
        const char* kind; // "S" sale, "O" order
        const char* date;
        int small, large;
        const char* driver;
        const char* am;
        const char* sam;
        const char* cm;
    };
    const Account accounts[] = {
        {"K12 1", "S", "2024-05-03", 0, 0, "D01", "D01", "SAM1", ""},
        {"K12 2", "S", "2024-05-20", 0, 0, "D01", "", "", ""},
        {"K12 3", "O", "2024-05-10", 1, 0, "D01", "AM1", "SAM1", "CM1"},
        {"K12 4", "O", "2024-05-11", 0, 1, "D01", "", "", "CM1"},
        {"K12 5", "O", "2024-05-12", 0, 0, "D01", "AM1", "", ""},
        {"K12 6", "S", "2024-04-30", 0, 0, "D01", "", "", ""},
        {"K12 7", "S", "2024-01-10", 0, 0, "", "", "", ""},
    };
    for (const Account& a : accounts) {
        const bool sale = QLatin1String(a.kind) == QLatin1String("S");
        s << QStringLiteral(
                 "INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, Sale, [Order], "
                 "SmallVehicle, LargeVehicle, Old, SaleDate, DriverID, AMStaffID, SAMStaffID, "
                 "CMStaffID, TotalAmount) VALUES ('%1', 'K12', %2, %3, %4, %5, 0, '%6', '%7', "
                 "'%8', '%9', '%10', 1000)")
                 .arg(QLatin1String(a.id))
                 .arg(sale ? 1 : 0)
                 .arg(sale ? 0 : 1)
                 .arg(a.small)
                 .arg(a.large)
                 .arg(QLatin1String(a.date), QLatin1String(a.driver), QLatin1String(a.am),
                      QLatin1String(a.sam), QLatin1String(a.cm));
    }
    const char* lines[][3] = {
        {"K12 1", "101", "2"},    {"K12 1", "102", "3"},   {"K12 2", "103", "1"},
        {"K12 2", "102", "NULL"}, {"K12 3", "101", "1"},   {"K12 4", "102", "2"},
        {"K12 5", "101", "4"},    {"K12 6", "101", "100"}, {"K12 7", "101", "1"},
    };
    for (const auto& l : lines)
        s << QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                            "VALUES ('%1', '%2', %3)")
                 .arg(QLatin1String(l[0]), QLatin1String(l[1]), QLatin1String(l[2]));
    s << QStringLiteral("INSERT INTO SaleCommission (ProductID, Driver, AreaManager, SAreaManager) "
                        "VALUES ('101', 10, 20, 30)")
      << QStringLiteral("INSERT INTO SaleCommission (ProductID, Driver, AreaManager, SAreaManager) "
                        "VALUES ('101', 99, 99, 99)")
      << QStringLiteral("INSERT INTO SaleCommission (ProductID, Driver, AreaManager, SAreaManager) "
                        "VALUES ('102', 5, 6, 7)")
      << QStringLiteral("INSERT INTO OrderCommission (ProductID, DriverSmall, DriverLarge, "
                        "AreaManager, SAreaManager, CheckingManager) VALUES ('101', 11, 12, 13, "
                        "14, 15)")
      << QStringLiteral("INSERT INTO OrderCommission (ProductID, DriverSmall, DriverLarge, "
                        "AreaManager, SAreaManager, CheckingManager) VALUES ('102', 21, 22, 23, "
                        "24, 25)")
      // Group 1 sale bands: 5 is on the bound of two overlapping bands; a
      // band with an empty bound never pays.
      << QStringLiteral("INSERT INTO SalePrize (GroupID, Less, More, Driver) VALUES (1, 1, 5, 100)")
      << QStringLiteral("INSERT INTO SalePrize (GroupID, Less, More, Driver) VALUES (1, 5, 10, 50)")
      << QStringLiteral(
             "INSERT INTO SalePrize (GroupID, Less, More, Driver) VALUES (1, NULL, 10, 1000)")
      << QStringLiteral("INSERT INTO SalePrize (GroupID, Less, More, Driver) VALUES (1, 6, 9, 7)")
      << QStringLiteral("INSERT INTO OrderPrize (GroupID, Less, More, Driver, AreaManager, "
                        "SAreaManager) VALUES (1, 1, 3, 10, 20, 30)")
      << QStringLiteral("INSERT INTO OrderPrize (GroupID, Less, More, Driver, AreaManager, "
                        "SAreaManager) VALUES (1, 4, 10, 40, 50, 60)")
      // Supply: D01's supply pass of May sends out 3 new and brings back
      // only returns on its other line; a sale pass does not count.
      << QStringLiteral("INSERT INTO GatePassHeader (GatePassID, GatePassDate, DriverCode, Supply) "
                        "VALUES (1, '2024-05-05', 'D01', 1)")
      << QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts, "
                        "ReturnOldProducts) VALUES (1, '101', 3, 0)")
      << QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts, "
                        "ReturnOldProducts) VALUES (1, '102', NULL, 2)")
      << QStringLiteral("INSERT INTO GatePassHeader (GatePassID, GatePassDate, DriverCode, Supply) "
                        "VALUES (2, '2024-05-06', 'D01', 0)")
      << QStringLiteral("INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts) "
                        "VALUES (2, '101', 100)")
      << QStringLiteral("INSERT INTO RecoveryCommissionHeader (PerItem) VALUES (2.5)")
      << QStringLiteral("INSERT INTO RecoveryCommissionHeader (PerItem) VALUES (9)")
      << QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, VoucherDate, AreaCode, AMStaffID, "
                        "SAMStaffID) VALUES (1, '2024-05-15', 'K12', 'AM1', 'SAM1')")
      << QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, VoucherDate, AreaCode, AMStaffID, "
                        "SAMStaffID) VALUES (2, '2024-05-16', 'M03', 'AM2', '')");
    const char* receipts[][2] = {
        {"K12 1", "200"}, {"K12 3", "100"}, {"K12 7", "50"}, {"K12 7", "NULL"}};
    for (const auto& r : receipts)
        s << QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, "
                            "Amount) VALUES (1, '2024-05-15', '%1', %2)")
                 .arg(QLatin1String(r[0]), QLatin1String(r[1]));
    s << QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, Amount) "
                        "VALUES (2, '2024-05-16', 'M03 1', 80)")
      // Percentage bands: 50 lies on the top of the first and inside the
      // second commission band, on the top of the first prize band.
      << QStringLiteral("INSERT INTO RecoveryCommission (Less, More, AreaManager, SAreaManager) "
                        "VALUES (0, 50, 2, 1)")
      << QStringLiteral("INSERT INTO RecoveryCommission (Less, More, AreaManager, SAreaManager) "
                        "VALUES (40, 60, 1, 0.5)")
      << QStringLiteral("INSERT INTO RecoveryCommission (Less, More, AreaManager, SAreaManager) "
                        "VALUES (60.5, 100, 10, 10)")
      << QStringLiteral("INSERT INTO RecoveryPrize (Less, More, AreaManager, SAreaManager) "
                        "VALUES (0, 50, 500, 250)")
      << QStringLiteral("INSERT INTO RecoveryPrize (Less, More, AreaManager, SAreaManager) "
                        "VALUES (50.5, 100, 1000, 1000)");
    return s;
}

} // namespace

class TstSalaryCalculator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void earnings_data();
    void earnings();
    void recoveryFigures_data();
    void recoveryFigures();
    void advance_data();
    void advance();
    void emptyRateStopsCalculation_data();
    void emptyRateStopsCalculation();
    void workTableIsTheConnectionsOwn();
};

void TstSalaryCalculator::earnings_data() {
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QStringList>("change"); // statements run on the fixture first
    // sale commission, sale prize, order commission, order prize, supply,
    // recovery commission, recovery prize
    QTest::addColumn<QList<double>>("expected");
    // Driver passes: K12 1 101 2 x 10 + 102 3 x 5 and K12 2 nothing (103
    // has no rate, 102 no quantity) = 35; as area manager of K12 1 101 2 x
    // 20 + 102 3 x 6 = 58: 93. Sale prize: K12 1 and 2 once each, group 1
    // holds 5 (two bands: 100 + 50). Orders: small 101 1 x 11, large 102 2
    // x 22, the one without a vehicle nothing: 55; order prize 1 + 2 + 4 =
    // 7 in the 4-10 band: 40. Supply 3 x 2.5.
    QTest::newRow("driver and area manager")
        << "D01" << QStringList{} << QList<double>{93, 150, 55, 40, 7.5, None, None};
    QTest::newRow("code in other case, blanks")
        << " d01 " << QStringList{} << QList<double>{93, 150, 55, 40, 7.5, None, None};
    QTest::newRow("no supply commission row")
        << "D01" << QStringList{QStringLiteral("DELETE FROM RecoveryCommissionHeader")}
        << QList<double>{93, 150, 55, 40, None, None, None};
    // Orders K12 3 (1) and K12 5 (4) at 13; order prize 5 in the 4-10
    // band; recovery 350 collected at 2 % + 1 %, prize 500.
    QTest::newRow("area manager") << "AM1" << QStringList{}
                                  << QList<double>{None, None, 65, 50, None, 10.5, 500};
    // K12 1 as secretary: 2 x 30 + 3 x 7; its sale prize counts group 1
    // once; order K12 3 1 x 14, prize 1 in the 1-3 band; recovery 350 at
    // 1 % + 0.5 %, prize 250.
    QTest::newRow("secretary area manager")
        << "SAM1" << QStringList{} << QList<double>{81, 150, 14, 30, None, 5.25, 250};
    // Checking manager: orders only, no prize: 1 x 15 + 2 x 25.
    QTest::newRow("checking manager")
        << "CM1" << QStringList{} << QList<double>{None, None, 65, None, None, None, None};
    // An area without open accounts: no percentage, nothing paid.
    QTest::newRow("no open account")
        << "AM2" << QStringList{} << QList<double>{None, None, None, None, None, None, None};
    QTest::newRow("nothing in the month")
        << "W01" << QStringList{} << QList<double>{None, None, None, None, None, None, None};
    QTest::newRow("empty code") << "" << QStringList{}
                                << QList<double>{None, None, None, None, None, None, None};
}

void TstSalaryCalculator::earnings() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, staff);
    QFETCH(QStringList, change);
    QFETCH(QList<double>, expected);
    fixtures::TestDatabase db(backend);
    run(db.connection(), fixtureMonth());
    run(db.connection(), change);
    SalaryCalculator calc(db.connection(), staff, May.addDays(14));
    const dealdesk::SalaryFigures f = calc.calculate();
    const QList<double> got{shown(f.saleCommission),   shown(f.salePrize),
                            shown(f.orderCommission),  shown(f.orderPrize),
                            shown(f.supplyCommission), shown(f.recoveryCommission),
                            shown(f.recoveryPrize)};
    QCOMPARE(got, expected);
    // A second run gives the same, not doubled sums.
    const dealdesk::SalaryFigures again = calc.calculate();
    QCOMPARE(shown(again.saleCommission), expected.at(0));
    QCOMPARE(shown(again.recoveryPrize), expected.at(6));
}

void TstSalaryCalculator::recoveryFigures_data() {
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QList<qint64>>("counts"); // T, R, N
    QTest::addColumn<double>("percentage");
    QTest::newRow("area manager") << "AM1" << QStringList{} << QList<qint64>{2, 3, 2} << 50.0;
    QTest::newRow("secretary") << "SAM1" << QStringList{} << QList<qint64>{2, 3, 2} << 50.0;
    // More new accounts than accounts collected from: negative, and only a
    // band reaching below 0 pays.
    QTest::newRow("negative")
        << "AM1"
        << QStringList{QStringLiteral("DELETE FROM RecoveryBody WHERE InsCustomerID = 'K12 7'"),
                       QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, "
                                      "InsCustomerID, Amount) VALUES (9, '2023-01-01', 'K12 5', "
                                      "10)")}
        << QList<qint64>{2, 2, 3} << -50.0;
    QTest::newRow("no open account") << "AM2" << QStringList{} << QList<qint64>{0, 0, 0} << 0.0;
    QTest::newRow("no voucher") << "D01" << QStringList{} << QList<qint64>{0, 0, 0} << 0.0;
}

void TstSalaryCalculator::recoveryFigures() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, staff);
    QFETCH(QStringList, change);
    QFETCH(QList<qint64>, counts);
    QFETCH(double, percentage);
    fixtures::TestDatabase db(backend);
    run(db.connection(), fixtureMonth());
    run(db.connection(), change);
    SalaryCalculator calc(db.connection(), staff, May);
    RecoveryFigures f;
    const std::optional<double> prize = calc.CalcRecoveryPrize(&f);
    QCOMPARE((QList<qint64>{f.totalCards, f.recoveryCards, f.monthlyCards}), counts);
    QCOMPARE(double(f.percentage), percentage);
    if (percentage < 0)
        QVERIFY(!prize); // no band reaches below 0
}

void TstSalaryCalculator::advance_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("advance");
    auto cheque = [](const char* date, double amount) {
        return QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount, BranchCode) "
                              "VALUES ('W01', '%1', %2, 1)")
            .arg(QLatin1String(date))
            .arg(amount);
    };
    // A field pay whose net is `net` (all of it in the advance column).
    auto salary = [](const char* month, double net) {
        return QStringLiteral(
                   "INSERT INTO Salaries (StaffID, SalaryMonth, BasicSalary, SaleComm, SalePrize, "
                   "OrderComm, OrderPrize, RecComm, RecPrize, SupplyComm, GPFund, KFFund, RecLoan, "
                   "Other, Advance, Less) VALUES ('W01', '%1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                   "%2, 0)")
            .arg(QLatin1String(month))
            .arg(-net);
    };
    auto workshop = [](const char* month, double basic, double advance, double lines) {
        return QStringList{
            QStringLiteral("INSERT INTO WorkShopSalaryHeader (StaffID, SalaryMonth, BasicSalary, "
                           "GPFund, KFFund, Recloan, Other, Less, Advance) VALUES ('W01', '%1', "
                           "%2, 0, 0, 0, 0, 0, %3)")
                .arg(QLatin1String(month))
                .arg(basic)
                .arg(advance),
            QStringLiteral("INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, PartID, Amount) "
                           "VALUES ('W01', '%1', 1, %2)")
                .arg(QLatin1String(month))
                .arg(lines)};
    };
    // Cheques from 2 January 2006 through the end of May.
    QTest::newRow("no pay of either kind")
        << QStringList{cheque("2006-01-01", 100), cheque("2006-01-02", 50),
                       cheque("2024-05-31", 25), cheque("2024-06-01", 1000)}
        << 75.0;
    // The field pay of March is the latest; it left 200 owing.
    QTest::newRow("latest pay a field pay")
        << (QStringList{salary("2024-03-01", -200), cheque("2024-03-31", 10),
                        cheque("2024-04-01", 40), cheque("2024-05-31", 60)}
            << workshop("2024-02-01", 0, 1000, 0))
        << 300.0;
    // The workshop pay of April is the latest: 100 - 300 + 80 lines.
    QTest::newRow("latest pay a workshop pay")
        << (QStringList{salary("2024-03-01", -500), cheque("2024-04-30", 5),
                        cheque("2024-05-02", 70)}
            << workshop("2024-04-01", 100, 300, 80))
        << 190.0;
    // Both end on the same day: the workshop pay's net counts, here none.
    QTest::newRow("equal ends")
        << (QStringList{salary("2024-04-01", -500), cheque("2024-05-02", 70)}
            << workshop("2024-04-01", 1000, 0, 0))
        << 70.0;
    QTest::newRow("positive net carries nothing")
        << QStringList{salary("2024-04-01", 300), cheque("2024-05-02", 70)} << 70.0;
    // The month itself was paid: no cheque period, only the shortfall.
    QTest::newRow("month already paid")
        << QStringList{salary("2024-05-01", -80), cheque("2024-05-02", 70)} << 80.0;
    // A cheque stamped with a time counts by its day: the month's last day
    // is this pay's, the last pay's last day was that pay's.
    QTest::newRow("cheques stamped with a time")
        << QStringList{salary("2024-03-01", 0), cheque("2024-03-31 09:00:00", 10),
                       cheque("2024-04-01 08:00:00", 40), cheque("2024-05-31 16:45:00", 60)}
        << 100.0;
    QTest::newRow("net with an empty amount")
        << QStringList{salary("2024-04-01", -80),
                       QStringLiteral("UPDATE Salaries SET Other = NULL"), cheque("2024-05-02", 70)}
        << 70.0;
}

void TstSalaryCalculator::advance() {
    FIXTURE_BACKEND(backend);
    QFETCH(QStringList, rows);
    QFETCH(double, advance);
    fixtures::TestDatabase db(backend);
    run(db.connection(), rows);
    SalaryCalculator calc(db.connection(), QStringLiteral("W01"), May);
    QCOMPARE(calc.CalcAdvance(), advance);
}

void TstSalaryCalculator::emptyRateStopsCalculation_data() {
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named"); // in the message
    QTest::newRow("sale commission")
        << "D01"
        << "UPDATE SaleCommission SET Driver = NULL WHERE ProductID = '102'"
        << "SaleCommission";
    QTest::newRow("order prize") << "AM1"
                                 << "UPDATE OrderPrize SET AreaManager = NULL"
                                 << "OrderPrize";
    QTest::newRow("recovery prize") << "AM1"
                                    << "UPDATE RecoveryPrize SET AreaManager = NULL"
                                    << "RecoveryPrize";
}

void TstSalaryCalculator::emptyRateStopsCalculation() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, staff);
    QFETCH(QString, change);
    QFETCH(QString, named);
    fixtures::TestDatabase db(backend);
    run(db.connection(), fixtureMonth());
    db.connection().execute(change);
    SalaryCalculator calc(db.connection(), staff, May);
    try {
        calc.calculate();
        QFAIL("an empty rate was paid as nothing");
    } catch (const db::Error& e) {
        QVERIFY2(e.text().contains(named), qPrintable(e.text()));
    }
}

void TstSalaryCalculator::workTableIsTheConnectionsOwn() {
    // Another user refilling the work table between the procedure and the
    // count must not change this user's figures.
    FIXTURE_BACKEND(backend);
    fixtures::TestDatabase db(backend, fixtures::TestDatabase::Storage::File);
    run(db.connection(), fixtureMonth());
    std::unique_ptr<db::Connection> other = db.openAnother();
    other->callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate(2030, 1, 1)});
    SalaryCalculator calc(db.connection(), QStringLiteral("AM1"), May);
    const std::optional<RecoveryFigures> mine = calc.recoveryFigures(QStringLiteral("AMStaffID"));
    QVERIFY(mine);
    other->callProcedure(QStringLiteral("spRecoveryPrize"), {May, QStringLiteral("M03")});
    QCOMPARE(db.connection()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM InstallmentBalances "
                                        "WHERE Balance <> 0"))
                 .toLongLong(),
             mine->totalCards);
    QCOMPARE(mine->totalCards, 2);
}

QTEST_GUILESS_MAIN(TstSalaryCalculator)
#include "tst_salarycalculator.moc"
