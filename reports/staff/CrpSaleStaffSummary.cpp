#include "reports/staff/CrpSaleStaffSummary.h"

namespace crewbook {

using core::ColumnKind;

CrpSaleStaffSummary::CrpSaleStaffSummary()
    : StaffListReport(
          QStringLiteral("Sale Staff Summary"),
          {
              {QStringLiteral("StaffID"), QStringLiteral("Staff"), 5},
              {QStringLiteral("StaffName"), QStringLiteral("Name"), 10, ColumnKind::Urdu},
              {QStringLiteral("AreaCode"), QStringLiteral("Area"), 4},
              {QStringLiteral("AreaName"), QStringLiteral("Area Name"), 10, ColumnKind::Urdu},
              {QStringLiteral("ProductName"), QStringLiteral("Product"), 10, ColumnKind::Urdu},
              {QStringLiteral("Accounts"), QStringLiteral("Accounts"), 5, ColumnKind::Number, true},
              {QStringLiteral("Qty"), QStringLiteral("Qty"), 4, ColumnKind::Number, true},
              {QStringLiteral("Amount"), QStringLiteral("Amount"), 7, ColumnKind::Amount, true},
          },
          {.parameterLabel = QStringLiteral("Period")}) {}

} // namespace crewbook
