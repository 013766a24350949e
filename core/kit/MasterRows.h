#pragma once

#include "core/kit/CodeRow.h"
#include "core/search/SchStaff.h"

namespace core {

// The code rows of the master tables: each gives the row's boxes, the search
// behind F1 and "...", the name query (one row by the code) and how the code
// is typed. The window completes the row with where the focus goes, what a
// miss empties, its empty rule, its failure rule and its hooks.

// Whether an area code is taken only from the user's branch. The search
// lists the user's branch either way.
enum class AreaLimit { UsersBranch, EveryBranch };

// An area: every column of Areas, `AreaName` shown.
CodeRowDef areaRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button, AreaLimit limit);
// An area with its default managers besides (`AMStaffID`, `SAMStaffID`,
// `AMName`, `SAMName`): an area whose default managers are not both on the
// staff list counts as not found.
CodeRowDef areaWithManagersRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                               AreaLimit limit);
// A staff member of the kind the search offers: every column of Staff.
CodeRowDef staffRow(StaffKind kind, inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A staff member of the kind the search offers, of the user's branch unless
// the user sees every branch; the search lists the same staff.
CodeRowDef staffOfUsersBranchRow(StaffKind kind, inkfield::Txt* code, inkfield::UTxt* name,
                                 QPushButton* button);
// A checking manager: a staff member who is no mechanic, of the user's
// branch unless the user sees every branch; the search lists the same staff.
CodeRowDef checkingManagerRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A branch: its number, limited to the user's branch.
CodeRowDef branchRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A product: every column of Products, `ProductName` shown.
CodeRowDef productRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A product in the stock of the branch whose number stands in `branch`:
// `ProductName` and `Stock`; a product the branch holds no stock row of
// counts as not found.
CodeRowDef productInStockRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                             inkfield::Txt* branch);
// A sector: its number, `SectorName` shown.
CodeRowDef sectorRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A customer's account by its card number within the area whose code stands
// in `area`: every column of the account and its balance (`Balance`), `Name`
// shown.
CodeRowDef customerRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                       inkfield::Txt* area);
// An account of the chart: `AccountName` shown.
CodeRowDef accountRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);

} // namespace core
