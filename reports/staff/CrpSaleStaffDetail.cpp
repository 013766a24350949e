#include "reports/staff/CrpSaleStaffDetail.h"

namespace crewbook {

using core::ColumnKind;

CrpSaleStaffDetail::CrpSaleStaffDetail()
    : StaffListReport(
          QStringLiteral("Sale Staff Detail"),
          {
              {QStringLiteral("StaffID"), QStringLiteral("Staff"), 5},
              {QStringLiteral("StaffName"), QStringLiteral("Name"), 10, ColumnKind::Urdu},
              {QStringLiteral("SaleDate"), QStringLiteral("Sale Date"), 8, ColumnKind::Date},
              {QStringLiteral("AreaCode"), QStringLiteral("Area"), 4},
              {QStringLiteral("CardNo"), QStringLiteral("Card"), 4},
              {QStringLiteral("Name"), QStringLiteral("Customer"), 10, ColumnKind::Urdu},
              {QStringLiteral("FName"), QStringLiteral("Father"), 10, ColumnKind::Urdu},
              {QStringLiteral("ProductName"), QStringLiteral("Product"), 10, ColumnKind::Urdu},
              {QStringLiteral("Qty"), QStringLiteral("Qty"), 4, ColumnKind::Number, true},
              {QStringLiteral("Amount"), QStringLiteral("Amount"), 7, ColumnKind::Amount, true},
          },
          {.parameterLabel = QStringLiteral("Period")}) {}

} // namespace crewbook
