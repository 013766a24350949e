#include "closing/StockValuation.h"

#include <QDateTime>
#include <QStringList>

namespace closing {

namespace {

// How a line's quantity counts, in loose units. With a default, a null loose
// quantity counts as 0; strictly, it makes the line's quantity null, so the
// line adds nothing, its packs included.
enum class Count { Nothing, Loose, Packs, PacksAndBonus, StrictPacks };

struct Quantity {
    Count count = Count::Nothing;
    const char* loose = "QtyLoose";
    const char* packs = "QtyPack";
};

// How a movement kind's lines count; l is the lines table, h its header.
struct MovementKind {
    const char* lines;
    const char* header; // nullptr: the lines stand alone
    const char* join;
    const char* dated; // nullptr: counted whatever their dates
    const char* store;
    Quantity in;  // into the store
    Quantity out; // out of the store
    bool discounts;
};

constexpr Quantity None{};
constexpr Quantity Loose{Count::Loose};
constexpr Quantity Packs{Count::Packs};
constexpr Quantity Strict{Count::StrictPacks};
constexpr Quantity QtyWithBonus{Count::PacksAndBonus, "Qty"};
constexpr Quantity LooseWithBonus{Count::PacksAndBonus};

const MovementKind Kinds[] = {
    {"OpeningStock", nullptr, nullptr, nullptr, "l.StoreID", Packs, None, true},
    {"SaleBody", "SaleHeader", "h.SID = l.SID", "l.BillDate", "h.StoreID", None, QtyWithBonus,
     true},
    {"SaleUnionUsed", "SaleHeader", "h.BillID = l.BillID AND h.BillDate = l.BillDate", "l.BillDate",
     "h.StoreID", None, Loose, false},
    {"SaleReturnBody", "SaleReturnHeader", "h.SID = l.SID", "l.ReturnDate", "h.StoreID",
     QtyWithBonus, None, true},
    {"SaleReturnUnionUsed", "SaleReturnHeader",
     "h.ReturnID = l.ReturnID AND h.ReturnDate = l.ReturnDate", "l.ReturnDate", "h.StoreID", Loose,
     None, false},
    {"PurchaseBody", "PurchaseHeader", "h.PurID = l.PurID AND h.PurchaseDate = l.PurchaseDate",
     "l.PurchaseDate", "h.StoreID", LooseWithBonus, None, true},
    {"PurchaseReturnBody", "PurchaseReturnHeader",
     "h.ReturnID = l.ReturnID AND h.ReturnDate = l.ReturnDate", "l.ReturnDate", "h.StoreID", None,
     Packs, true},
    {"StockAdjustmentBody",
     "StockAdjustmentHeader",
     "h.AdjustmentID = l.AdjustmentID",
     "h.AdjustmentDate",
     "h.StoreID",
     {Count::StrictPacks, "OQtyLoose", "OQtyPack"},
     {Count::StrictPacks, "UQtyLoose", "UQtyPack"},
     false},
    {"StockTransferBody", "StockTransferHeader",
     "h.TransferID = l.TransferID AND h.TransferDate = l.TransferDate", "l.TransferDate",
     "h.FromStoreID", None, Strict, false},
    {"StockTransferBody", "StockTransferHeader",
     "h.TransferID = l.TransferID AND h.TransferDate = l.TransferDate", "l.TransferDate",
     "h.ToStoreID", Strict, None, false},
    {"ManufacturedProductsBody", "ManufacturedProductsHeader",
     "h.ManufacturedID = l.ManufacturedID", "h.ManufacturedDate", "h.StoreID", Loose, None, false},
    {"ManufacturedProductsUsed", "ManufacturedProductsHeader",
     "h.ManufacturedID = l.ManufacturedID", "h.ManufacturedDate", "h.StoreID", None, Loose, false},
    {"ManufacturedReturnBody", "ManufacturedReturnHeader", "h.ReturnID = l.ReturnID",
     "h.ReturnDate", "h.StoreID", None, Loose, false},
    {"ManufacturedReturnUsed", "ManufacturedReturnHeader", "h.ReturnID = l.ReturnID",
     "h.ReturnDate", "h.StoreID", Loose, None, false},
    {"ProductionInBody", "ProductionInHeader", "h.PINID = l.PINID", "h.PINDate", "h.FromStoreID",
     None, Strict, false},
    {"ProductionOutBody", "ProductionOutHeader", "h.POutID = l.POutID", "h.POutDate", "h.ToStoreID",
     Strict, None, false},
    {"StockWastageBody", "StockWastageHeader",
     "h.WastageID = l.WastageID AND h.WastageDate = l.WastageDate", "l.WastageDate", "h.StoreID",
     None, Strict, false},
    {"LiftInvoiceBody", "LiftInvoiceHeader", "h.LiftID = l.LiftID AND h.LiftDate = l.LiftDate",
     "l.LiftDate", "h.StoreID", None, Strict, false},
};

// A kind's quantity summed over a group's lines.
QString sum(const Quantity& q) {
    const QString loose = QStringLiteral("l.") + QLatin1String(q.loose);
    const QString packs =
        QStringLiteral("COALESCE(l.Multiplier, 0) * COALESCE(l.%1, 0)").arg(QLatin1String(q.packs));
    switch (q.count) {
    case Count::Nothing:
        return QStringLiteral("0");
    case Count::Loose:
        return QStringLiteral("SUM(%1)").arg(loose);
    case Count::Packs:
        return QStringLiteral("SUM(COALESCE(%1, 0) + %2)").arg(loose, packs);
    case Count::PacksAndBonus:
        return QStringLiteral("SUM(COALESCE(%1, 0) + %2 + COALESCE(l.Bonus, 0))").arg(loose, packs);
    case Count::StrictPacks:
        return QStringLiteral("SUM(%1 + %2)").arg(loose, packs);
    }
    return {};
}

// One kind's movements, summed per group.
QString movements(const MovementKind& k) {
    const QString owner = QLatin1String(k.header ? "h" : "l");
    const QString from =
        k.header ? QStringLiteral("%1 l JOIN %2 h ON %3")
                       .arg(QLatin1String(k.lines), QLatin1String(k.header), QLatin1String(k.join))
                 : QStringLiteral("%1 l").arg(QLatin1String(k.lines));
    const QString group = QStringLiteral("l.ProductID, %1, %2.OrganizationID, %2.SessionID")
                              .arg(QLatin1String(k.store), owner);
    return QStringLiteral("SELECT l.ProductID AS ProductID, %1 AS StoreID, %2.OrganizationID AS "
                          "OrganizationID, %2.SessionID AS SessionID, %3 AS D, %4 AS C, %5 "
                          "FROM %6%7 GROUP BY %8")
        .arg(QLatin1String(k.store), owner, sum(k.in), sum(k.out),
             k.discounts ? QStringLiteral("SUM(l.DiscPC) AS DiscPC, SUM(l.DiscVal) AS DiscVal")
                         : QStringLiteral("0 AS DiscPC, 0 AS DiscVal"),
             from,
             k.dated ? QStringLiteral(" WHERE %1 <= ?").arg(QLatin1String(k.dated)) : QString(),
             group);
}

int datedKinds() {
    int n = 0;
    for (const MovementKind& k : Kinds)
        n += k.dated ? 1 : 0;
    return n;
}

} // namespace

QString StockValuation::insertText() {
    QStringList kinds;
    for (const MovementKind& k : Kinds)
        kinds << movements(k);
    // A kind whose group sum is null adds nothing to the group.
    return QStringLiteral(
               "INSERT INTO TempOpeningStock (ProductID, StoreID, OrganizationID, QtyLoose, "
               "PurPrice, Amount, PackingID, QtyPack, Multiplier, BatchNo, ExpiryDate, SessionID, "
               "OpeningID, OpeningDate, DiscPC, DiscPer, DiscVal) "
               "SELECT g.ProductID, g.StoreID, g.OrganizationID, g.Qty, "
               "COALESCE(tp.price, p.purprice), g.Qty * COALESCE(tp.price, p.purprice), NULL, "
               "NULL, 1, NULL, NULL, g.SessionID, 1, ?, g.DiscPC, "
               "CASE WHEN g.Qty * COALESCE(tp.price, 0) = 0 THEN 0 "
               "ELSE ROUND(g.DiscVal / (g.Qty * tp.price) * 100, 2) END, g.DiscVal "
               "FROM (SELECT m.ProductID AS ProductID, m.StoreID AS StoreID, m.OrganizationID AS "
               "OrganizationID, m.SessionID AS SessionID, "
               "COALESCE(SUM(m.D), 0) - COALESCE(SUM(m.C), 0) AS Qty, "
               "COALESCE(SUM(m.DiscPC), 0) AS DiscPC, COALESCE(SUM(m.DiscVal), 0) AS DiscVal "
               "FROM (%1) m GROUP BY m.ProductID, m.StoreID, m.OrganizationID, m.SessionID) g "
               "JOIN products p ON p.ProductID = g.ProductID "
               "LEFT JOIN TempPurchase tp ON tp.productid = g.ProductID "
               "WHERE g.Qty <> 0")
        .arg(kinds.join(QStringLiteral(" UNION ALL ")));
}

QList<QVariant> StockValuation::params(const QDate& closingDate) {
    // Stamps are compared with the day's first moment: a date alone and a
    // stamp at midnight count as the day, a later stamp as after it.
    QList<QVariant> values{QVariant(closingDate)};
    const QVariant dayStart(QDateTime(closingDate, QTime(0, 0)));
    for (int i = 0; i < datedKinds(); ++i)
        values << dayStart;
    return values;
}

} // namespace closing
