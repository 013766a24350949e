#pragma once

namespace db {
class Connection;
}

namespace server {

// The server's functions and procedures, each written once in portable SQL
// and installed on both backends:
//   FunCurrentBalance(account)    the account's balance, null when no header
//   FunGetProduct(account)        its product names in line order, "a,b"
//   FunGetCustomer(unit)          table function: InsCustomerID of the
//                                 accounts holding an engine or chassis number
//   SPInstallmentBalances(date)   procedure: the connection's own
//                                 InstallmentBalances, as of that date
//   FunCurrentAdvance(staff)      the advance the staff member still owes
//   spRecoveryPrize(date, area)   procedure: the connection's own
//                                 InstallmentBalances, that area's accounts
//                                 at the start of the month
//   SPDefaulter(13 filters)       table function: the defaulters of the
//                                 installment basis, as of the connection's
//                                 InstallmentBalances (31 columns)
//   SPDefaulterCurrent(13)        the same on the recovery basis, its
//                                 filters in its own order
//   FunGetCustomerID(engine, chassis, vehicle)  the account a unit was sold
//                                 on, empty text for none
//   SPCustomerLedger(account)     table function: the account's ledger with
//                                 its running balance
//   SPCustomerHistory(name, address, card)  table function: the accounts
//                                 found, with their balances
//   SPClosedCustomer(6), SPReturnReport(6)  table functions: the accounts
//                                 closed and the goods taken back in a period
//   SPRecoveryYearlyAreaWise(year), SPRecoveryYearlyStaffWise(year)
//                                 procedures: the connection's own
//                                 TempRecoveryCards, the year's receipts by
//                                 month per area or per area manager
//   SPSaleStaffDetail(staff, from, to, area), SPSaleStaffSummary(area,
//                                 staff, from, to)  table functions: a staff
//                                 member's sales in a period, by line or by
//                                 area and product
//   SPSaleYearlyAMStaff(5) and the five like it  table functions: a year's
//                                 units per staff member, branch and product,
//                                 by month, in one of a fixed list of orders
// Call them the same way on both: SELECT FunCurrentBalance(?), SELECT
// InsCustomerID FROM FunGetCustomer(?), conn.callProcedure(
// "SPInstallmentBalances", {date}), SELECT * FROM SPDefaulter(?, ..., ?)
// with all thirteen values (null for a filter left out).
class Routines {
public:
    // PostgreSQL: creates the functions in the database (schema on the
    // search path). SQLite: same as attach().
    static void install(db::Connection& conn);
    // SQLite keeps no routines in the file: registers them on this
    // connection. Needed on every SQLite connection; PostgreSQL: nothing.
    static void attach(db::Connection& conn);
};

} // namespace server
