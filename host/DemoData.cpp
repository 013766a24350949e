#include "host/DemoData.h"

#include "db/Connection.h"
#include "db/Transaction.h"
#include "urdu/UrduText.h"

#include <QDate>

namespace host {

namespace {
const QString InsertBranch =
    QStringLiteral("INSERT INTO Branches (BranchCode, BranchName) VALUES (?, ?)");
const QString InsertStaff = QStringLiteral(
    "INSERT INTO Staff (StaffID, Name, FName, Designation, BranchCode, FieldWorker, Machenic, "
    "Frenchiser, BasicSalary, GPFund, KFFund, Advance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?)");
const QString InsertArea = QStringLiteral("INSERT INTO Areas (AreaCode, AreaName, AMStaffID, "
                                          "SAMStaffID, BranchCode) VALUES (?, ?, ?, ?, ?)");
const QString InsertProduct = QStringLiteral(
    "INSERT INTO Products (ProductID, ProductName, InstallmentRate, PurchaseRate, GroupID) "
    "VALUES (?, ?, ?, ?, ?)");
const QString InsertSector =
    QStringLiteral("INSERT INTO Sectors (SectorID, SectorName) VALUES (?, ?)");
const QString InsertPart =
    QStringLiteral("INSERT INTO Parts (PartID, PartName, PartRate) VALUES (?, ?, ?)");
const QString InsertParty =
    QStringLiteral("INSERT INTO Parties (PartyCode, PartyName) VALUES (?, ?)");
const QString InsertLedger =
    QStringLiteral("INSERT INTO Accounts (AccountNo, AccountName) VALUES (?, ?)");
const QString InsertStockIn =
    QStringLiteral("INSERT INTO StockInHeader (StockID, [Date], BranchCode, AccountNo, "
                   "Description) VALUES (?, ?, ?, ?, ?)");
const QString InsertStockInLine = QStringLiteral(
    "INSERT INTO StockInBody (StockID, ProductID, Qty, Price, Amount) VALUES (?, ?, ?, ?, ?)");
const QString InsertAccount = QStringLiteral(
    "INSERT INTO InsCustomerHeader (InsCustomerID, EntryDate, isPosted, [Order], Sale, Old, "
    "CardNo, AutoCard, Name, FName, AreaCode, SectorID, FStaffID, AMStaffID, SAMStaffID, "
    "CMStaffID, DriverID, ReceivingCode, TAddress, City, Mobile, SaleDate, PromiseDate, "
    "MonthlyInstallment, TotalAmount, UserNo, Product) "
    "VALUES (?, ?, 0, 0, 1, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)");
const QString InsertAccountLine = QStringLiteral(
    "INSERT INTO InsCustomerBody (InsCustomerID, ProductID, EngineNo, ChasisNo, VehicleNo, "
    "Colour, Price, Qty, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

// One account already moved to another area, as the conversion window
// leaves it: the old account points at the new, the new is a copy marked old
// with the old one's lines, and the conversion and its balance are kept.
const QString PointToNew =
    QStringLiteral("UPDATE InsCustomerHeader SET PreviousAccount = ? WHERE InsCustomerID = ?");
const QString CopyAsConverted = QStringLiteral(
    "INSERT INTO InsCustomerHeader (InsCustomerID, EntryDate, isPosted, [Order], Sale, Old, "
    "CardNo, AutoCard, Name, FName, AreaCode, SectorID, FStaffID, AMStaffID, SAMStaffID, "
    "CMStaffID, DriverID, ReceivingCode, TAddress, City, Mobile, SaleDate, PromiseDate, "
    "MonthlyInstallment, TotalAmount, UserNo, Product, PreviousAccount, ChangeDate) "
    "SELECT ?, EntryDate, isPosted, 0, 0, 1, ?, AutoCard, Name, FName, ?, SectorID, FStaffID, "
    "AMStaffID, SAMStaffID, CMStaffID, DriverID, ReceivingCode, TAddress, City, Mobile, SaleDate, "
    "PromiseDate, MonthlyInstallment, TotalAmount, UserNo, Product, ?, ? "
    "FROM InsCustomerHeader WHERE InsCustomerID = ?");
const QString CopyLines = QStringLiteral(
    "INSERT INTO InsCustomerBody (InsCustomerID, ProductID, EngineNo, ChasisNo, VehicleNo, "
    "Colour, Price, Qty, Amount) SELECT ?, ProductID, EngineNo, ChasisNo, VehicleNo, Colour, "
    "Price, Qty, Amount FROM InsCustomerBody WHERE InsCustomerID = ?");
const QString InsertConversion =
    QStringLiteral("INSERT INTO ConvertArea (FromInsCustomerID, FromAmount, TotalAmount, "
                   "ToInsCustomerID, ToAmount, ToDate) VALUES (?, ?, ?, ?, ?, ?)");
const QString InsertPreviousBalance =
    QStringLiteral("INSERT INTO PreviousBalances (InsCustomerID, PreviousDate, Amount, Previous, "
                   "ConvertAccount) VALUES (?, ?, ?, 0, 1)");
const QString InsertGatePass = QStringLiteral(
    "INSERT INTO GatePassHeader (GatePassID, EntryDate, isPosted, GatePassDate, DriverCode, "
    "ReceivingCode, AreaCode, BranchCode, Supply, Sale, [Order], UserNo) "
    "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
const QString InsertGatePassLine = QStringLiteral(
    "INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts, ReturnOldProducts, "
    "ReturnNewProducts) VALUES (?, ?, ?, ?, ?)");
const QString InsertRecovery = QStringLiteral(
    "INSERT INTO RecoveryHeader (VoucherID, EntryDate, isPosted, VoucherDate, AreaCode, "
    "AMStaffID, SAMStaffID, StaffID, UserNo) VALUES (?, ?, 0, ?, ?, ?, ?, ?, 1)");
const QString InsertAreaCash = QStringLiteral(
    "INSERT INTO AreaCash (CashDate, AreaCode, StaffID, Amount) VALUES (?, ?, ?, ?)");
const QString InsertRecoveryLine = QStringLiteral(
    "INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, CardNo, ReceiptNo, Amount) "
    "VALUES (?, ?, ?, ?, ?, ?)");

const QString InsertStockOut =
    QStringLiteral("INSERT INTO StockOutHeader (StockID, [Date], BranchCode, AccountNo, "
                   "Description) VALUES (?, ?, ?, ?, ?)");
const QString InsertStockOutLine = QStringLiteral(
    "INSERT INTO StockOutBody (StockID, ProductID, Qty, Price, Amount) VALUES (?, ?, ?, ?, ?)");
const QString InsertUnitStockIn =
    QStringLiteral("INSERT INTO StockInDetailHeader (StockID, [Date], ReceivingCode, Description) "
                   "VALUES (?, ?, ?, ?)");
const QString InsertUnit = QStringLiteral(
    "INSERT INTO StockInDetailBody (StockID, ProductID, EngineNo, ChasisNo) VALUES (?, ?, ?, ?)");

// Pay: the advances paid by cheque, the commission and prize rates, a saved
// salary, the workshop's parts vouchers and a saved mechanic's pay.
const QString InsertPartnership =
    QStringLiteral("INSERT INTO Partnerships (AccountNo, AreaCode, Per) VALUES (?, ?, ?)");
const QString InsertProfitVoucher = QStringLiteral(
    "INSERT INTO PartnershipProfitHeader (VoucherID, AreaCode, [Month]) VALUES (?, ?, ?)");
const QString InsertProfitLine = QStringLiteral(
    "INSERT INTO PartnershipProfitBody (VoucherID, Income, Less, Expense) VALUES (?, ?, ?, ?)");
const QString InsertCheque = QStringLiteral(
    "INSERT INTO cheque (staffid, ChequeDate, amount, BranchCode) VALUES (?, ?, ?, ?)");
const QString InsertSaleCommission =
    QStringLiteral("INSERT INTO SaleCommission (ProductID, Driver, AreaManager, SAreaManager, "
                   "Frenchiser) VALUES (?, ?, ?, ?, ?)");
const QString InsertOrderCommission = QStringLiteral(
    "INSERT INTO OrderCommission (ProductID, DriverSmall, DriverLarge, AreaManager, SAreaManager, "
    "CheckingManager, Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?)");
const QString InsertSalePrize =
    QStringLiteral("INSERT INTO SalePrize (GroupID, Less, More, Driver) VALUES (?, ?, ?, ?)");
const QString InsertOrderPrize =
    QStringLiteral("INSERT INTO OrderPrize (GroupID, Less, More, Driver, AreaManager, "
                   "SAreaManager) VALUES (?, ?, ?, ?, ?, ?)");
const QString InsertRecoveryCommission = QStringLiteral(
    "INSERT INTO RecoveryCommission (Less, More, AreaManager, SAreaManager) VALUES (?, ?, ?, ?)");
const QString InsertRecoveryPrize = QStringLiteral(
    "INSERT INTO RecoveryPrize (Less, More, AreaManager, SAreaManager) VALUES (?, ?, ?, ?)");
const QString InsertSupplyCommission =
    QStringLiteral("INSERT INTO RecoveryCommissionHeader (PerItem) VALUES (?)");
const QString InsertSalary = QStringLiteral(
    "INSERT INTO Salaries (StaffID, SalaryMonth, BasicSalary, SaleComm, SalePrize, OrderComm, "
    "OrderPrize, RecComm, RecPrize, SupplyComm, GPFund, KFFund, RecLoan, Other, Advance, Less) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertPartsVoucher =
    QStringLiteral("INSERT INTO WorkShopPartsHeader (VoucherID, VoucherDate, StaffID, TotalAmount) "
                   "VALUES (?, ?, ?, ?)");
const QString InsertPartsLine = QStringLiteral(
    "INSERT INTO WorkShopPartsBody (VoucherID, PartID, Rate, Qty, Amount) VALUES (?, ?, ?, ?, ?)");
const QString InsertWorkshopPay = QStringLiteral(
    "INSERT INTO WorkShopSalaryHeader (StaffID, SalaryMonth, BasicSalary, GPFund, KFFund, "
    "Recloan, Other, Less, Advance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertWorkshopPayLine = QStringLiteral(
    "INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, PartID, Amount) VALUES (?, ?, ?, ?)");

const QString InsertConcession = QStringLiteral(
    "INSERT INTO ConcessionHeader (VoucherID, VoucherDate, AreaCode) VALUES (?, ?, ?)");
const QString InsertConcessionLine = QStringLiteral(
    "INSERT INTO ConcessionBody (VoucherID, VoucherDate, InsCustomerID, CardNo, Remarks, Amount) "
    "VALUES (?, ?, ?, ?, ?, ?)");
const QString InsertReturn =
    QStringLiteral("INSERT INTO ReturnHeader (VoucherID, VoucherDate, AreaCode) VALUES (?, ?, ?)");
const QString InsertReturnLine = QStringLiteral(
    "INSERT INTO ReturnBody (VoucherID, VoucherDate, InsCustomerID, CardNo, Remarks, "
    "TotalRecovery, TotalAmount, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertReturnProduct = QStringLiteral(
    "INSERT INTO ReturnProducts (VoucherID, InsCustomerID, ProductID, Qty) VALUES (?, ?, ?, ?)");

// One demo account and its product line.
struct DemoAccount {
    const char* area;
    int card;
    const char* name;
    const char* father;
    int sector;
    const char* franchiser; // empty: none
    const char* am;
    const char* sam;
    const char* product;
    double price;
    int monthsAgo;
};

QString urduOf(const char* keys) {
    return urdu::type(QString::fromLatin1(keys));
}

// Urdu written as it reads, stored as the display font's codes like every
// Urdu column.
QString urduWord(const char16_t* word) {
    return urdu::fromUnicode(QStringView(word));
}
} // namespace

void addDemoData(db::Connection& conn) {
    const QDate today = QDate::currentDate();
    const QList<std::pair<const QString&, db::Params>> rows = {
        {InsertBranch, {1, urduOf("lahoR")}},
        {InsertBranch, {2, urduOf("mltan")}},
        {InsertStaff,
         {QStringLiteral("S01"), urduOf("asLm"), urduOf("krim"), urduWord(u"ایریا مینیجر"), 1, 1, 0,
          0, 15000.0, 500.0, 300.0, 1000.0}},
        {InsertStaff,
         {QStringLiteral("S02"), urduOf("jmil"), urduOf("nasr"), urduWord(u"سیکرٹری ایریا مینیجر"),
          1, 1, 0, 0, 12000.0, 400.0, 200.0, 0.0}},
        {InsertStaff,
         {QStringLiteral("S03"), urduOf("kaLd"), urduOf("rSid"), urduWord(u"ڈرائیور"), 1, 1, 0, 0,
          10000.0, 300.0, 200.0, 500.0}},
        {InsertStaff,
         {QStringLiteral("S04"), urduOf("tariq"), urduOf("aHmd"), urduWord(u"مکینک"), 2, 0, 1, 0,
          9000.0, 300.0, 150.0, 0.0}},
        {InsertStaff,
         {QStringLiteral("F01"), urduOf("naSr"), urduOf("iusf"), urduWord(u"فرنچائزر"), 2, 1, 0, 1,
          5000.0, 0.0, 0.0, 0.0}},
        // Manages every franchiser's account: the customer window puts this
        // code in both manager boxes of such an account.
        {InsertStaff,
         {QStringLiteral("6210"), urduOf("frnCaiz"), urduOf("mnijr"), urduWord(u"فرنچائز مینیجر"),
          2, 1, 0, 0, 20000.0, 600.0, 400.0, 0.0}},
        {InsertStaff,
         {QStringLiteral("C01"), urduOf("Sakr"), urduOf("Hmid"), urduWord(u"چیکنگ مینیجر"), 1, 0, 0,
          0, 14000.0, 450.0, 250.0, 0.0}},
        {InsertArea,
         {QStringLiteral("K12"), urduOf("kot"), QStringLiteral("S01"), QStringLiteral("S02"), 1}},
        {InsertArea,
         {QStringLiteral("M03"), urduOf("mal"), QStringLiteral("S01"), QStringLiteral("S02"), 1}},
        {InsertArea,
         {QStringLiteral("B07"), urduOf("bsti"), QStringLiteral("F01"), QStringLiteral("F01"), 2}},
        {InsertProduct, {QStringLiteral("P70"), urduOf("mowr saikl"), 95000.0, 80000.0, 1}},
        {InsertProduct, {QStringLiteral("F10"), urduOf("fric"), 60000.0, 48000.0, 2}},
        {InsertProduct, {QStringLiteral("T20"), urduOf("tiwi"), 40000.0, 31000.0, 2}},
        {InsertSector, {1, urduOf("Srqi")}},
        {InsertSector, {2, urduOf("Grbi")}},
        {InsertPart, {1, urduOf("plg"), 250.0}},
        {InsertPart, {2, urduOf("cin"), 1800.0}},
        {InsertParty, {QStringLiteral("PT1"), urduOf("hnda")}},
        {InsertLedger, {QStringLiteral("1001"), urduOf("kiS")}},
        {InsertStockIn, {1, today, 1, QStringLiteral("1001"), QVariant()}},
        {InsertStockInLine, {1, QStringLiteral("P70"), 10.0, 80000.0, 800000.0}},
        {InsertStockInLine, {1, QStringLiteral("F10"), 5.0, 48000.0, 240000.0}},
        {InsertStockIn, {2, today, 2, QStringLiteral("1001"), QVariant()}},
        {InsertStockInLine, {2, QStringLiteral("P70"), 4.0, 80000.0, 320000.0}},
    };
    // Two accounts in each area, one of them a franchiser's, each with its
    // product line, so that the customer and conversion windows and their
    // searches have something to show.
    const DemoAccount accounts[] = {
        {"K12", 1, "aLi", "aHmd", 1, "", "S01", "S02", "P70", 95000.0, 3},
        {"K12", 2, "bilal", "kaLd", 2, "", "S01", "S02", "T20", 40000.0, 1},
        {"M03", 1, "zahd", "krim", 1, "", "S01", "S02", "F10", 60000.0, 5},
        {"M03", 2, "usman", "tariq", 2, "", "S01", "S02", "P70", 95000.0, 2},
        {"B07", 1, "hamd", "rSid", 1, "F01", "6210", "6210", "P70", 95000.0, 4},
        {"B07", 2, "samr", "nasr", 2, "", "F01", "F01", "T20", 40000.0, 0},
        {"B07", 3, "nvid", "aLi", 1, "F01", "6210", "6210", "P70", 95000.0, 0},
    };
    db::Transaction tx(conn);
    for (const auto& [sql, values] : rows)
        conn.execute(sql, values);
    int serial = 0;
    for (const DemoAccount& a : accounts) {
        const QString area = QString::fromLatin1(a.area);
        const QString id = QStringLiteral("%1 %2").arg(area).arg(a.card);
        const QString franchiser = QString::fromLatin1(a.franchiser);
        const QDate sold = today.addMonths(-a.monthsAgo);
        ++serial;
        conn.execute(InsertAccount, {id,
                                     sold.startOfDay(),
                                     QString::number(a.card),
                                     a.card,
                                     urduOf(a.name),
                                     urduOf(a.father),
                                     area,
                                     a.sector,
                                     franchiser.isEmpty() ? QVariant() : QVariant(franchiser),
                                     QString::fromLatin1(a.am),
                                     QString::fromLatin1(a.sam),
                                     QStringLiteral("C01"),
                                     QStringLiteral("S03"),
                                     QStringLiteral("S03"),
                                     urduOf("gli nmbr 4"),
                                     urduOf("lahoR"),
                                     QStringLiteral("0300-1234567"),
                                     sold,
                                     10,
                                     a.price / 12.0,
                                     a.price,
                                     QString::fromLatin1(a.product)});
        conn.execute(InsertAccountLine,
                     {id, QString::fromLatin1(a.product),
                      QStringLiteral("EN%1").arg(serial, 5, 10, QLatin1Char('0')),
                      QStringLiteral("CH%1").arg(serial, 5, 10, QLatin1Char('0')), QVariant(),
                      urduOf("kala"), a.price, 1.0, a.price});
    }
    // K12 2 moved to M03 as card 3, nothing collected before the move.
    const QString from = QStringLiteral("K12 2");
    const QString to = QStringLiteral("M03 3");
    conn.execute(PointToNew, {QStringLiteral("3 M03"), from});
    conn.execute(CopyAsConverted, {to, QStringLiteral("3"), QStringLiteral("M03"),
                                   QStringLiteral("2 K12"), today, from});
    conn.execute(CopyLines, {to, from});
    conn.execute(InsertConversion, {from, 0.0, 40000.0, to, 40000.0, today});
    conn.execute(InsertPreviousBalance, {to, today, 0.0});

    // Documents over those accounts and the stock: three gate passes and a
    // stock out within the stock of branch 1, units received by number and
    // two recovery vouchers, all within the 30 days the searches list first,
    // so that the document windows open on something and their searches are
    // not empty.
    const QVariant none;
    const QList<std::pair<const QString&, db::Params>> documents = {
        {InsertGatePass,
         {1, today.addDays(-2).startOfDay(), today.addDays(-2), QStringLiteral("S03"),
          QStringLiteral("S02"), QStringLiteral("K12"), 1, 0, 1, 0}},
        {InsertGatePassLine, {1, QStringLiteral("P70"), 2.0, none, none}},
        {InsertGatePassLine, {1, QStringLiteral("F10"), 1.0, none, none}},
        {InsertGatePass,
         {2, today.addDays(-1).startOfDay(), today.addDays(-1), QStringLiteral("S03"), none,
          QStringLiteral("M03"), 1, 1, 0, 0}},
        {InsertGatePassLine, {2, QStringLiteral("P70"), 3.0, 1.0, none}},
        {InsertGatePass,
         {3, today.startOfDay(), today, QStringLiteral("S03"), QStringLiteral("S01"),
          QStringLiteral("K12"), 1, 0, 0, 1}},
        {InsertGatePassLine, {3, QStringLiteral("F10"), 1.0, none, 1.0}},
        {InsertRecovery,
         {1, today.startOfDay(), today, QStringLiteral("K12"), QStringLiteral("S01"),
          QStringLiteral("S02"), QStringLiteral("S03")}},
        {InsertRecoveryLine, {1, today, QStringLiteral("K12 1"), QStringLiteral("1"), 101, 7900.0}},
        {InsertRecovery,
         {2, today.addDays(-20).startOfDay(), today.addDays(-20), QStringLiteral("M03"),
          QStringLiteral("S01"), QStringLiteral("S02"), QStringLiteral("S03")}},
        {InsertRecoveryLine,
         {2, today.addDays(-20), QStringLiteral("M03 1"), QStringLiteral("1"), 201, 5000.0}},
        {InsertRecoveryLine,
         {2, today.addDays(-20), QStringLiteral("M03 2"), QStringLiteral("2"), 202, 7900.0}},
        // Cash handed in today and on the same day a month before.
        {InsertAreaCash, {today, QStringLiteral("K12"), QStringLiteral("S01"), 15000.0}},
        {InsertAreaCash,
         {today.addMonths(-1), QStringLiteral("K12"), QStringLiteral("S01"), 12000.0}},
        // A later receipt short of the installment, for the checking report.
        {InsertRecovery,
         {3, today.addDays(-10).startOfDay(), today.addDays(-10), QStringLiteral("M03"),
          QStringLiteral("S01"), QStringLiteral("S02"), QStringLiteral("S03")}},
        {InsertRecoveryLine,
         {3, today.addDays(-10), QStringLiteral("M03 1"), QStringLiteral("1"), 203, 3000.0}},
        // Branch 1 keeps stock of both after the gate passes: 10 - 5 - 1
        // motorcycles and 5 - 1 - 1 + 1 - 1 fridges.
        {InsertStockOut, {1, today.addDays(-3), 1, QStringLiteral("1001"), urduOf("pTi ko wapsi")}},
        {InsertStockOutLine, {1, QStringLiteral("P70"), 1.0, 80000.0, 80000.0}},
        {InsertStockOutLine, {1, QStringLiteral("F10"), 1.0, 48000.0, 48000.0}},
        // Units received by S01, so they count in branch 1.
        {InsertUnitStockIn, {1, today.addDays(-4), QStringLiteral("S01"), none}},
        {InsertUnit,
         {1, QStringLiteral("T20"), QStringLiteral("TE1001"), QStringLiteral("TC1001")}},
        {InsertUnit,
         {1, QStringLiteral("T20"), QStringLiteral("TE1002"), QStringLiteral("TC1002")}},
        {InsertUnit,
         {1, QStringLiteral("P70"), QStringLiteral("PE2001"), QStringLiteral("PC2001")}},
        // Account 1001 holds the partnership of K12, which made a profit
        // this month.
        {InsertPartnership, {QStringLiteral("1001"), QStringLiteral("K12"), 100.0}},
        {InsertProfitVoucher, {1, QStringLiteral("K12"), today}},
        {InsertProfitLine, {1, 25000.0, 2000.0, 3000.0}},
    };
    // A concession on K12 1 and the motorcycle of M03 2 taken back, so that
    // the concession and return windows and their searches show something.
    const QDate returned = today.addDays(-5);
    const QList<std::pair<const QString&, db::Params>> vouchers = {
        {InsertConcession, {1, today, QStringLiteral("K12")}},
        {InsertConcessionLine,
         {1, today, QStringLiteral("K12 1"), QStringLiteral("1"), none, 500.0}},
        {InsertReturn, {1, returned, QStringLiteral("M03")}},
        {InsertReturnLine,
         {1, returned, QStringLiteral("M03 2"), QStringLiteral("2"), none, 7900.0, 95000.0,
          95000.0}},
        {InsertReturnProduct, {1, QStringLiteral("M03 2"), QStringLiteral("P70"), 1.0}},
    };
    for (const auto& [sql, values] : vouchers)
        conn.execute(sql, values);
    for (const auto& [sql, values] : documents)
        conn.execute(sql, values);

    // The pay searches list the months from the one 30 days back: the saved
    // pays are of that month (the last one, but on a 31st this one). The
    // cheques fall after it, as advances the next pay deducts. The saved
    // mechanic's pay sums voucher 1; the vouchers of this month are what his
    // next pay sums, two of them with the same part.
    const QDate thisMonth(today.year(), today.month(), 1);
    const QDate back = today.addDays(-30);
    const QDate payMonth(back.year(), back.month(), 1);
    const QList<std::pair<const QString&, db::Params>> pay = {
        {InsertCheque, {QStringLiteral("S03"), today, 2000.0, 1}},
        {InsertCheque, {QStringLiteral("S01"), today, 3000.0, 1}},
        {InsertCheque, {QStringLiteral("S04"), today, 1500.0, 2}},
        {InsertSaleCommission, {QStringLiteral("P70"), 500.0, 300.0, 200.0, 400.0}},
        {InsertSaleCommission, {QStringLiteral("F10"), 300.0, 200.0, 100.0, 250.0}},
        {InsertSaleCommission, {QStringLiteral("T20"), 200.0, 150.0, 100.0, 150.0}},
        {InsertOrderCommission, {QStringLiteral("P70"), 150.0, 300.0, 200.0, 100.0, 100.0, 250.0}},
        {InsertOrderCommission, {QStringLiteral("F10"), 100.0, 200.0, 150.0, 75.0, 75.0, 150.0}},
        {InsertOrderCommission, {QStringLiteral("T20"), 75.0, 150.0, 100.0, 50.0, 50.0, 100.0}},
        {InsertSalePrize, {1, 1.0, 4.0, 500.0}},
        {InsertSalePrize, {1, 5.0, 1000.0, 1500.0}},
        {InsertSalePrize, {2, 1.0, 1000.0, 300.0}},
        {InsertOrderPrize, {1, 1.0, 4.0, 400.0, 300.0, 200.0}},
        {InsertOrderPrize, {1, 5.0, 1000.0, 1200.0, 900.0, 600.0}},
        {InsertOrderPrize, {2, 1.0, 1000.0, 250.0, 200.0, 100.0}},
        {InsertRecoveryCommission, {0.0, 49.0, 1.0, 0.5}},
        {InsertRecoveryCommission, {50.0, 79.0, 2.0, 1.0}},
        {InsertRecoveryCommission, {80.0, 100.0, 3.0, 1.5}},
        {InsertRecoveryPrize, {80.0, 89.0, 1000.0, 500.0}},
        {InsertRecoveryPrize, {90.0, 100.0, 2000.0, 1000.0}},
        {InsertSupplyCommission, {100.0}},
        // The driver's sale of last month: one television, its commission
        // and its group's prize.
        {InsertSalary,
         {QStringLiteral("S03"), payMonth, 10000.0, 200.0, 300.0, 0.0, 0.0, 0.0, 0.0, 0.0, 300.0,
          200.0, 0.0, 0.0, 500.0, 0.0}},
        {InsertPartsVoucher, {1, payMonth, QStringLiteral("S04"), 2300.0}},
        {InsertPartsLine, {1, 1, 250.0, 2.0, 500.0}},
        {InsertPartsLine, {1, 2, 1800.0, 1.0, 1800.0}},
        {InsertWorkshopPay,
         {QStringLiteral("S04"), payMonth, 9000.0, 300.0, 150.0, 0.0, 0.0, 0.0, 0.0}},
        {InsertWorkshopPayLine, {QStringLiteral("S04"), payMonth, 1, 500.0}},
        {InsertWorkshopPayLine, {QStringLiteral("S04"), payMonth, 2, 1800.0}},
        {InsertPartsVoucher, {2, thisMonth, QStringLiteral("S04"), 2300.0}},
        {InsertPartsLine, {2, 1, 250.0, 2.0, 500.0}},
        {InsertPartsLine, {2, 2, 1800.0, 1.0, 1800.0}},
        {InsertPartsVoucher, {3, today, QStringLiteral("S04"), 250.0}},
        {InsertPartsLine, {3, 1, 250.0, 1.0, 250.0}},
    };
    for (const auto& [sql, values] : pay)
        conn.execute(sql, values);
    tx.commit();
}

} // namespace host
