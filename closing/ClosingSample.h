#pragma once

#include <QDate>

namespace db {
class Connection;
}

namespace closing {

// A small year of the retail database, closed at 30 June 2025, for tests and
// for the demo databases. Every movement kind moves its own product at store
// 1 (organisation 1, session 1) on the closing date, and again at 10:00 that
// day and the day after (neither counts at the closing date). Counted at the
// closing date, in loose units, priced at 10 unless said:
//
//   OPN  +12   opening stock: 4 + 1 pack of 6, and 2 more dated after the date
//   SAL  -10   sale: 3 + 1 pack of 6 + 1 bonus; discounts 0.5 and 3, no
//              purchase price
//   SUU  -10   sale union used          SRT  +10   sale return (as SAL)
//   SRU  +10   sale return union used
//   PUR  +10   purchase: 3 + 1 pack of 6 + 1 bonus at 7, discounts 1 and 7
//   PRT  -10   purchase return: 4 + 1 pack of 6 (its bonus of 5 not counted)
//   ADJ   +2   adjustment: over 3, under 1
//   TRF   -5   transfer to store 2 (+5 there)
//   MFP  +10   manufactured             MFU  -10   manufacture used
//   MRT  -10   manufacture return       MRU  +10   manufacture return used
//   PIN  -10   production in (4 + 1 pack of 6)
//   POU  +10   production out (the same)
//   WST  -10   wastage (the same)       LFT  -10   lift invoice (the same)
//   LPR   +4   four purchases of 1: at 8 (1 March), at 11 and, on one later
//              purchase of the same day (10 May), at 12 and 12.5: its last
//              price is 12.5
//   NUL   -6   a sale of a null quantity and 1 pack of 6 (counts 6), a
//              wastage of a null loose quantity and 2 packs of 6 and a lift
//              of a null loose quantity (neither counts)
//   NZ0    0   bought 5, sold 5: no row
//   SES   +3   session 1, +4 session 2 (opening stock)
//   OR2   +6   opening stock at store 2, organisation 2
//   NOR   +4   opening stock of 5 at store 3, no organisation, 1 sold
//   X99, H01, H02: bought and sold, missing from products: no row
//
// So the opening documents are store 1 / organisation 1, store 2 /
// organisation 1 (TRF), store 2 / organisation 2 (OR2) and store 3 / none.
//
// Accounts (CASH, A1, A2, A4, A5 detailed; A3 not), the year's opening
// balances of organisation 1 (A1 500 Dr, CASH 2000 Dr, A3 100 Dr) and
// vouchers that leave, at the closing date: organisation 1 A1 1500 Dr, A2
// 700 Cr, CASH 2000 Dr, A5 300 Cr, A3 100 Dr; organisation 2 A1 50 Dr, CASH
// 50 Cr; A4 none. Vouchers at 10:00 on the closing date and the day after
// do not count.
//
// Every other document kind the closing deletes, the bin tables and the
// activity log have a document at each of the three moments (numbered 1 to
// 3, with one line); a recovery line has no header; salaries are at each
// moment, and two have their entry and voucher dates on either side of the
// closing date.
//
// History: customer C01 buys H01 on 1 to 4 March, customer 621 once, C02 on
// one bill with H01 on two lines and H02, a bill without customer, one at
// 10:00 on the closing date; vendor V01 sells H01 on 1 to 4 March, V02 H01
// and H02 on 5 March.
class ClosingSample {
public:
    static QDate closingDate() { return {2025, 6, 30}; }
    // Fills a closing database made by ClosingSchema::install.
    static void fill(db::Connection& conn);
};

} // namespace closing
