#include "reports/staff/CrpKFFund.h"

namespace crewbook {

using core::ColumnKind;

CrpKFFund::CrpKFFund()
    : StaffListReport(
          QStringLiteral("KF Fund List"),
          {
              {QStringLiteral("staffid"), QStringLiteral("Staff"), 5},
              {QStringLiteral("name"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
              {QStringLiteral("address"), QStringLiteral("Address"), 20, ColumnKind::Urdu},
              {QStringLiteral("Designation"), QStringLiteral("Designation"), 10, ColumnKind::Urdu},
              {QStringLiteral("KfFund"), QStringLiteral("KF Fund"), 7, ColumnKind::Amount, true},
          },
          {.orientation = report::PaperOrientation::Landscape}) {}

} // namespace crewbook
