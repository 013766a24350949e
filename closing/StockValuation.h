#pragma once

#include "db/Backend.h"

#include <QDate>
#include <QString>

namespace closing {

// The closing stock at a date as one statement that the server carries out:
// it inserts into TempOpeningStock, for every product, store, organisation
// and session, the quantity on hand in loose units from the opening stock
// and every stock movement dated up to the date, priced at the product's
// price in TempPurchase, else its purchase price in products.
//
//  - Up to the date: a stamp after midnight of the closing day is after it.
//    The opening stock counts whole, whatever its dates.
//  - A line with packs counts its loose quantity plus its packs times its
//    multiplier; sale, sale return and purchase lines add their bonus,
//    purchase return lines do not. In the opening stock, sale, sale return,
//    purchase and purchase return lines a null quantity counts as 0; in the
//    stock documents (adjustment to lift invoice) a line whose loose
//    quantity is null adds nothing, its packs included.
//  - A group whose quantity is 0 gets no row; one whose quantity is below 0
//    gets its negative quantity and amount. A product missing from
//    products gets no row.
//  - DiscPC and DiscVal are summed over the opening stock, sale, sale
//    return, purchase and purchase return lines (a null counts as 0);
//    DiscPer is DiscVal over Amount in percent, to 2 decimals, and 0 for a
//    product without a price in TempPurchase.
//  - Every row: OpeningID 1, Multiplier 1, the date as OpeningDate, no
//    packing, batch or expiry.
class StockValuation {
public:
    // The insert; its values are params(date), in order.
    static QString insertText();
    static QList<QVariant> params(const QDate& closingDate);
};

} // namespace closing
