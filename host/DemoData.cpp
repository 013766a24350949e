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
    "Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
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
const QString InsertRecoveryLine = QStringLiteral(
    "INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, CardNo, ReceiptNo, Amount) "
    "VALUES (?, ?, ?, ?, ?, ?)");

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
} // namespace

void addDemoData(db::Connection& conn) {
    const QDate today = QDate::currentDate();
    const QList<std::pair<const QString&, db::Params>> rows = {
        {InsertBranch, {1, urduOf("lahoR")}},
        {InsertBranch, {2, urduOf("mltan")}},
        {InsertStaff,
         {QStringLiteral("S01"), urduOf("asLm"), urduOf("krim"), QStringLiteral("AM"), 1, 1, 0, 0}},
        {InsertStaff,
         {QStringLiteral("S02"), urduOf("jmil"), urduOf("nasr"), QStringLiteral("SAM"), 1, 1, 0,
          0}},
        {InsertStaff,
         {QStringLiteral("S03"), urduOf("kaLd"), urduOf("rSid"), QStringLiteral("Driver"), 1, 1, 0,
          0}},
        {InsertStaff,
         {QStringLiteral("S04"), urduOf("tariq"), urduOf("aHmd"), QStringLiteral("Mechanic"), 2, 0,
          1, 0}},
        {InsertStaff,
         {QStringLiteral("F01"), urduOf("naSr"), urduOf("iusf"), QStringLiteral("Frenchiser"), 2, 1,
          0, 1}},
        // Manages every franchiser's account: the customer window puts this
        // code in both manager boxes of such an account.
        {InsertStaff,
         {QStringLiteral("6210"), urduOf("frnCaiz"), urduOf("mnijr"),
          QStringLiteral("Franchise Manager"), 2, 1, 0, 0}},
        {InsertStaff,
         {QStringLiteral("C01"), urduOf("Sakr"), urduOf("Hmid"), QStringLiteral("Checking Manager"),
          1, 0, 0, 0}},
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

    // Documents over those accounts and the stock: three gate passes within
    // the stock of branch 1 and two recovery vouchers, so that the document
    // windows open on something and their searches are not empty.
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
    };
    for (const auto& [sql, values] : documents)
        conn.execute(sql, values);
    tx.commit();
}

} // namespace host
