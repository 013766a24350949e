#include "closing/PartyHistory.h"

namespace closing {

namespace {

// What the sale and the purchase side each name.
struct Side {
    const char* documents;       // the headers
    const char* lines;           // their lines
    const char* documentKey;     // a header's row key
    const char* party;           // the customer or vendor column
    const char* date;            // the document date, on headers and lines
    const char* number;          // the document number
    const char* groupJoin;       // lines to headers when the groups are read
    const char* copyJoin;        // lines to headers when the lines are chosen
    const char* excludedParty;   // a party that never gets history, or none
    const char* documentHistory; // the kept copies of the headers
    const char* historyKey;      // their row key, numbered by the database
    const char* lineHistory;     // the kept copies of the lines
    const char* documentColumns; // copied from the headers, in order
    const char* lineColumns;     // copied from the lines, in order
    const char* name;            // in the progress messages
    const char* failure;         // the message of a failed build
    bool failureDescribed;       // the failure's description follows it
    const char* documentsName;   // what there may be none of
};

const Side Customers{
    "SaleHeader",
    "SaleBody",
    "SID",
    "CustomerID",
    "BillDate",
    "BillID",
    "l.SID = h.SID AND l.BillDate = h.BillDate",
    "l.BillID = h.BillID AND l.BillDate = h.BillDate",
    "621",
    "SaleHeaderHistory",
    "SHHID",
    "SalebodyHistory",
    "BillID, BillDate, CustomerID, TotalAmount, BillDisc, CashReceived, UserNo, "
    "StoreID, BankCard, Credit, Cash, BankMachineID, InvoiceNo, CustomerName, "
    "BillDiscPer, Commision, EmpComm, EmpID, isReplace, isPosted, MemberID, "
    "BillTime, Tag, ManualBillNo, Remarks, OrganizationID, BillNO, BILTYNO, "
    "DESCRIPTION, PAIDAMOUNT, EntryDate, PreviousAmount, OtherCharges, SaleManID, "
    "TotalExpense, OrderID, OrderDate, Freight, IsCustomerFreight, VehicleNo, "
    "ServiceCharges, ServiceChargesPer, STax, STaxPer, TableID, ServerEntry, "
    "InvType, DeliveryDate, DeliveryTime, isPrinted, RemarksUrdu, isTransfer, "
    "PromiseDate, SyllabusID, Modified_On, SessionID, ExpiryInvoice, SID, AdvTaxVal, "
    "AdvTaxPer, ExtraTaxVal, ExtraTaxPer, CNIC, MobileNo, SumDiscAmount, "
    "DispatchDate, Terms",
    "SerialNo, BillID, BillDate, ProductID, Qty, Price, DiscPC, Amount, Code, "
    "DiscPer, DiscVal, Cost, isProduct, PackingID, QtyPack, Multiplier, Bonus, "
    "Offer, SaleTaxPer, SaleTaxVal, TokenVal, RetailPrice, IsWSSaleTax, "
    "IsRetailSaleTax, IsWSDiscb4ST, SC, EmpComm, BatchNo, StoreID, EmpID, ColourID, "
    "SizeID, GrossQty, GrossUnit, HeaderStoreID, Modified_On, isDiscB4TradeOffer, "
    "isDiscB4ExtraScheme, isDiscB4SaleTax, TradeOffer1, TradeOffer2, ExtraSchemePer, "
    "TradeValue, ExtraSchemeValue, SID, DiscAmount, isLastPrice",
    "Customer",
    "Error SubCustomerHistory(",
    true,
    "sales",
};

const Side Vendors{
    "PurchaseHeader",
    "PurchaseBody",
    "PurID",
    "VendorID",
    "PurchaseDate",
    "PurID",
    "l.PurID = h.PurID AND l.PurchaseDate = h.PurchaseDate",
    "l.PurID = h.PurID AND l.PurchaseDate = h.PurchaseDate",
    nullptr,
    "PurchaseHeaderHistory",
    "PHHID",
    "purchasebodyHistory",
    "PurID, PurchaseDate, VendorID, BillNo, BiltyNo, TotalAmount, BillDisc, "
    "PaidAmount, UserNo, Description, StoreID, EntryDate, PreviousAmount, "
    "BillDiscPer, OtherCharges, Tag, OrganizationID, TotalExpense, OrderID, "
    "OrderDate, Freight, IsVenderFreight, VehicleNo, ServerEntry, IsExpense, "
    "IsOurFreight, PromiseDate, Remarks, SessionID, AdvTaxVal, AdvTaxPer, "
    "ExtraTaxVal, ExtraTaxPer, SumDiscAmount",
    "SerialNo, PurID, PurchaseDate, ProductID, QtyLoose, Price, DiscPC, Amount, "
    "Code, DiscPer, DiscVal, PackingID, QtyPack, Multiplier, Bonus, Offer, "
    "SaleTaxPer, SaleTaxVal, RetailPrice, IsWSSaleTax, IsRetailSaleTax, "
    "IsWSDiscb4ST, BatchNo, ExpiryDate, ColourID, SizeID, GrossQty, GrossUnit, SC, "
    "TradeOffer1, TradeOffer2, ExtraSchemePer, TradeValue, ExtraSchemeValue, "
    "isDiscB4TradeOffer, isDiscB4ExtraScheme, isDiscB4SaleTax, DiscAmount, Cost",
    "Vendor",
    "Error SubVendorHistroy",
    false,
    "purchases",
};

const Side& sideOf(PartyHistory::Party party) {
    return party == PartyHistory::Party::Customer ? Customers : Vendors;
}

// The build's own tables: the documents' copies, shaped as the kept ones.
QString building(const char* history) {
    return QLatin1String(history) + QStringLiteral("Build");
}

// A list's columns, each of the given table of the statement.
QString of(const char* table, const char* list) {
    QStringList out;
    for (const QString& column : QString::fromLatin1(list).split(QStringLiteral(", ")))
        out << QLatin1String(table) + u'.' + column;
    return out.join(QStringLiteral(", "));
}

} // namespace

PartyHistory::PartyHistory(Party party)
    : m_party(party) {}

QString PartyHistory::started() const {
    return QStringLiteral("Processing %1 History").arg(QLatin1String(sideOf(m_party).name));
}

QString PartyHistory::completed() const {
    return QStringLiteral("%1 History Completed").arg(QLatin1String(sideOf(m_party).name));
}

QString PartyHistory::failed(const QString& description) const {
    const Side& s = sideOf(m_party);
    return QLatin1String(s.failure) + (s.failureDescribed ? description : QString());
}

QString PartyHistory::nothingToKeep() const {
    const Side& s = sideOf(m_party);
    return QStringLiteral("There are no %1 up to the closing date, so the %2 history is kept as "
                          "it was.")
        .arg(QLatin1String(s.documentsName), QString::fromLatin1(s.name).toLower());
}

QStringList PartyHistory::prepare() const {
    const Side& s = sideOf(m_party);
    QStringList out{
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS HistoryGroups (GroupNo INTEGER, "
                       "OrganizationID INTEGER, PartyID {CODE}, ProductID {CODE})"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS HistoryGroupsParty ON HistoryGroups "
                       "(PartyID, ProductID)"),
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS HistoryPick (GroupNo INTEGER, "
                       "DocumentKey INTEGER, SerialNo INTEGER, Latest INTEGER)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS HistoryPickGroup ON HistoryPick (GroupNo)"),
        QStringLiteral("DELETE FROM HistoryGroups"),
        QStringLiteral("DELETE FROM HistoryPick"),
    };
    for (const char* history : {s.documentHistory, s.lineHistory})
        out << QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 AS SELECT * FROM %2 WHERE 1 = 0")
                   .arg(building(history), QLatin1String(history))
            << QStringLiteral("DELETE FROM %1").arg(building(history));
    return out;
}

QString PartyHistory::fillGroups() const {
    const Side& s = sideOf(m_party);
    // Numbered in one order on both backends, a missing value first.
    QStringList order;
    for (const char* column : {"OrganizationID", "PartyID", "ProductID"})
        order << QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1")
                     .arg(QLatin1String(column));
    return QStringLiteral(
               "INSERT INTO HistoryGroups (GroupNo, OrganizationID, PartyID, ProductID) "
               "SELECT ROW_NUMBER() OVER (ORDER BY %1), OrganizationID, PartyID, ProductID "
               "FROM (SELECT h.OrganizationID AS OrganizationID, h.%2 AS PartyID, "
               "l.ProductID AS ProductID FROM %3 l JOIN %4 h ON %5 WHERE h.%6 <= ?%7 "
               "GROUP BY h.OrganizationID, h.%2, l.ProductID) found")
        .arg(order.join(QStringLiteral(", ")), QLatin1String(s.party), QLatin1String(s.lines),
             QLatin1String(s.documents), QLatin1String(s.groupJoin), QLatin1String(s.date),
             s.excludedParty ? QStringLiteral(" AND h.%1 <> '%2'")
                                   .arg(QLatin1String(s.party), QLatin1String(s.excludedParty))
                             : QString());
}

QString PartyHistory::groupCount() const {
    return QStringLiteral("SELECT COUNT(*) FROM HistoryGroups");
}

QString PartyHistory::pick() const {
    const Side& s = sideOf(m_party);
    return QStringLiteral(
               "INSERT INTO HistoryPick (GroupNo, DocumentKey, SerialNo, Latest) "
               "SELECT GroupNo, DocumentKey, SerialNo, Latest FROM (SELECT g.GroupNo AS GroupNo, "
               "h.%1 AS DocumentKey, l.SerialNo AS SerialNo, ROW_NUMBER() OVER (PARTITION BY "
               "g.GroupNo ORDER BY h.%2 DESC, h.%3 DESC, l.SerialNo DESC) AS Latest "
               "FROM %4 h JOIN %5 l ON %6 JOIN HistoryGroups g ON g.PartyID = h.%7 AND "
               "g.ProductID = l.ProductID AND (g.OrganizationID IS NULL OR g.OrganizationID = "
               "h.OrganizationID) WHERE h.%2 <= ?) picked WHERE Latest <= 3")
        .arg(QLatin1String(s.documentKey), QLatin1String(s.date), QLatin1String(s.number),
             QLatin1String(s.documents), QLatin1String(s.lines), QLatin1String(s.copyJoin),
             QLatin1String(s.party));
}

QString PartyHistory::copyDocuments() const {
    const Side& s = sideOf(m_party);
    // The build's key orders the copies as they were chosen: by group, then
    // the latest first.
    return QStringLiteral("INSERT INTO %1 (%2, %3) SELECT p.GroupNo * 3 + p.Latest, %4 "
                          "FROM HistoryPick p JOIN %5 h ON h.%6 = p.DocumentKey "
                          "WHERE p.GroupNo = ?")
        .arg(building(s.documentHistory), QLatin1String(s.historyKey),
             QLatin1String(s.documentColumns), of("h", s.documentColumns),
             QLatin1String(s.documents), QLatin1String(s.documentKey));
}

QString PartyHistory::copyLines() const {
    const Side& s = sideOf(m_party);
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM HistoryPick p JOIN %4 l ON "
                          "l.SerialNo = p.SerialNo WHERE p.GroupNo = ?")
        .arg(building(s.lineHistory), QLatin1String(s.lineColumns), of("l", s.lineColumns),
             QLatin1String(s.lines));
}

QString PartyHistory::dropRepeated() const {
    const Side& s = sideOf(m_party);
    return QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN (SELECT MIN(%2) FROM %1 "
                          "GROUP BY OrganizationID, %3, %4)")
        .arg(building(s.documentHistory), QLatin1String(s.historyKey), QLatin1String(s.number),
             QLatin1String(s.date));
}

QStringList PartyHistory::replace() const {
    const Side& s = sideOf(m_party);
    const QString documents = QLatin1String(s.documentColumns);
    const QString lines = QLatin1String(s.lineColumns);
    // The kept rows are numbered afresh, in the order they were chosen.
    return {
        QStringLiteral("DELETE FROM %1").arg(QLatin1String(s.lineHistory)),
        QStringLiteral("DELETE FROM %1").arg(QLatin1String(s.documentHistory)),
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY %4")
            .arg(QLatin1String(s.documentHistory), documents, building(s.documentHistory),
                 QLatin1String(s.historyKey)),
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
            .arg(QLatin1String(s.lineHistory), lines, building(s.lineHistory)),
    };
}

} // namespace closing
