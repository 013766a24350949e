#include "entry/pay/CrpWorkshopSalary.h"

namespace dealdesk {

// Who and which month, once, above the parts; one line per part; the
// pay's amounts, once, under the parts.
CrpWorkshopSalary::CrpWorkshopSalary()
    : PayStatement({
          .title = QStringLiteral("Workshop Salary Statement"),
          .details = staffDetails("StaffName", "Fname", "Designation"),
          .amounts = ownPayAmounts(),
          .lines = {{"partname", 0, 300, PayStatementCell::Urdu},
                    {"amount", 310, 120, PayStatementCell::Number}},
      }) {}

} // namespace dealdesk
