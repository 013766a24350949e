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
const QString InsertAccount =
    QStringLiteral("INSERT INTO Accounts (AccountNo, AccountName) VALUES (?, ?)");
const QString InsertStockIn =
    QStringLiteral("INSERT INTO StockInHeader (StockID, [Date], BranchCode, AccountNo, "
                   "Description) VALUES (?, ?, ?, ?, ?)");
const QString InsertStockInLine = QStringLiteral(
    "INSERT INTO StockInBody (StockID, ProductID, Qty, Price, Amount) VALUES (?, ?, ?, ?, ?)");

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
        {InsertAccount, {QStringLiteral("1001"), urduOf("kiS")}},
        {InsertStockIn, {1, today, 1, QStringLiteral("1001"), QVariant()}},
        {InsertStockInLine, {1, QStringLiteral("P70"), 10.0, 80000.0, 800000.0}},
        {InsertStockInLine, {1, QStringLiteral("F10"), 5.0, 48000.0, 240000.0}},
        {InsertStockIn, {2, today, 2, QStringLiteral("1001"), QVariant()}},
        {InsertStockInLine, {2, QStringLiteral("P70"), 4.0, 80000.0, 320000.0}},
    };
    db::Transaction tx(conn);
    for (const auto& [sql, values] : rows)
        conn.execute(sql, values);
    tx.commit();
}

} // namespace host
