#pragma once

#include "core/kit/CodeRow.h"

namespace core {

// The code boxes of the staff report windows. Staff, area and branch codes
// are taken from the user's branch unless the user sees every branch;
// products from every branch. Each row is complete but for where the focus
// goes once F1 or "..." found a code, which the window names.

// Whether a staff box must name one staff member, or may stay empty for
// every staff member.
enum class StaffBoxRule { OneMember, EmptyMeansAll };

// A staff member: the empty code is looked up like any other, and a code
// the table does not hold empties the code box with the name.
CodeRowDef staffReportStaffRow(StaffBoxRule rule, inkfield::Txt* code, inkfield::UTxt* name,
                               QPushButton* button);
// An area: an empty box means every area.
CodeRowDef staffReportAreaRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A branch: an empty box means every branch; a number the table does not
// hold empties the code box with the name.
CodeRowDef staffReportBranchRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);
// A product: checked only while no name is shown; an unknown code keeps its
// box, opens the search, and the focus moves on whatever it chose.
CodeRowDef staffReportProductRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);

} // namespace core
