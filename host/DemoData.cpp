#include "DemoData.h"

#include "Connection.h"
#include "Transaction.h"
#include "UrduText.h" // platform/urdu

#include <QDate>

namespace host {

namespace {
struct Row {
    const char* sql;
    QVariantList values;
};
} // namespace

void addDemoData(db::Connection& conn) {
    auto urdu = [](const char* keys) { return urdu::type(QString::fromLatin1(keys)); };
    const QDate today = QDate::currentDate();
    const QList<Row> rows = {
        {"INSERT INTO Branches (BranchCode, BranchName) VALUES (?, ?)", {1, urdu("lahoR")}},
        {"INSERT INTO Branches (BranchCode, BranchName) VALUES (?, ?)", {2, urdu("mltan")}},
        {"INSERT INTO Staff (StaffID, Name, FName, Designation, BranchCode, FieldWorker, "
         "Machenic, Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         {"S01", urdu("asLm"), urdu("krim"), "AM", 1, 1, 0, 0}},
        {"INSERT INTO Staff (StaffID, Name, FName, Designation, BranchCode, FieldWorker, "
         "Machenic, Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         {"S02", urdu("jmil"), urdu("nasr"), "SAM", 1, 1, 0, 0}},
        {"INSERT INTO Staff (StaffID, Name, FName, Designation, BranchCode, FieldWorker, "
         "Machenic, Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         {"S03", urdu("kaLd"), urdu("rSid"), "Driver", 1, 1, 0, 0}},
        {"INSERT INTO Staff (StaffID, Name, FName, Designation, BranchCode, FieldWorker, "
         "Machenic, Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         {"S04", urdu("tariq"), urdu("aHmd"), "Mechanic", 2, 0, 1, 0}},
        {"INSERT INTO Staff (StaffID, Name, FName, Designation, BranchCode, FieldWorker, "
         "Machenic, Frenchiser) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         {"F01", urdu("naSr"), urdu("iusf"), "Frenchiser", 2, 1, 0, 1}},
        {"INSERT INTO Areas (AreaCode, AreaName, AMStaffID, SAMStaffID, BranchCode) "
         "VALUES (?, ?, ?, ?, ?)",
         {"K12", urdu("kot"), "S01", "S02", 1}},
        {"INSERT INTO Areas (AreaCode, AreaName, AMStaffID, SAMStaffID, BranchCode) "
         "VALUES (?, ?, ?, ?, ?)",
         {"M03", urdu("mal"), "S01", "S02", 1}},
        {"INSERT INTO Areas (AreaCode, AreaName, AMStaffID, SAMStaffID, BranchCode) "
         "VALUES (?, ?, ?, ?, ?)",
         {"B07", urdu("bsti"), "F01", "F01", 2}},
        {"INSERT INTO Products (ProductID, ProductName, InstallmentRate, PurchaseRate, GroupID) "
         "VALUES (?, ?, ?, ?, ?)",
         {"P70", urdu("mowr saikl"), 95000.0, 80000.0, 1}},
        {"INSERT INTO Products (ProductID, ProductName, InstallmentRate, PurchaseRate, GroupID) "
         "VALUES (?, ?, ?, ?, ?)",
         {"F10", urdu("fric"), 60000.0, 48000.0, 2}},
        {"INSERT INTO Products (ProductID, ProductName, InstallmentRate, PurchaseRate, GroupID) "
         "VALUES (?, ?, ?, ?, ?)",
         {"T20", urdu("tiwi"), 40000.0, 31000.0, 2}},
        {"INSERT INTO Sectors (SectorID, SectorName) VALUES (?, ?)", {1, urdu("Srqi")}},
        {"INSERT INTO Sectors (SectorID, SectorName) VALUES (?, ?)", {2, urdu("Grbi")}},
        {"INSERT INTO Parts (PartID, PartName, PartRate) VALUES (?, ?, ?)",
         {1, urdu("plg"), 250.0}},
        {"INSERT INTO Parts (PartID, PartName, PartRate) VALUES (?, ?, ?)",
         {2, urdu("cin"), 1800.0}},
        {"INSERT INTO Parties (PartyCode, PartyName) VALUES (?, ?)", {"PT1", urdu("hnda")}},
        {"INSERT INTO Accounts (AccountNo, AccountName) VALUES (?, ?)", {"1001", urdu("kiS")}},
        {"INSERT INTO StockInHeader (StockID, [Date], BranchCode, AccountNo, Description) "
         "VALUES (?, ?, ?, ?, ?)",
         {1, today, 1, "1001", QString()}},
        {"INSERT INTO StockInBody (StockID, ProductID, Qty, Price, Amount) VALUES (?, ?, ?, ?, ?)",
         {1, "P70", 10.0, 80000.0, 800000.0}},
        {"INSERT INTO StockInBody (StockID, ProductID, Qty, Price, Amount) VALUES (?, ?, ?, ?, ?)",
         {1, "F10", 5.0, 48000.0, 240000.0}},
        {"INSERT INTO StockInHeader (StockID, [Date], BranchCode, AccountNo, Description) "
         "VALUES (?, ?, ?, ?, ?)",
         {2, today, 2, "1001", QString()}},
        {"INSERT INTO StockInBody (StockID, ProductID, Qty, Price, Amount) VALUES (?, ?, ?, ?, ?)",
         {2, "P70", 4.0, 80000.0, 320000.0}},
    };
    db::Transaction tx(conn);
    for (const Row& r : rows)
        conn.execute(QString::fromLatin1(r.sql), r.values);
    tx.commit();
}

} // namespace host
