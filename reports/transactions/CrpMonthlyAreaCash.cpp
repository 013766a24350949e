#include "reports/transactions/CrpMonthlyAreaCash.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpMonthlyAreaCash::CrpMonthlyAreaCash() {
    Section& header =
        addSection(SectionArea::ReportHeader, 0, QStringLiteral("ReportHeaderSection4"));
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Monthly Area Cash"),
         .columns =
             {
                 {QStringLiteral("CashDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
                 {QStringLiteral("AreaCode"), QStringLiteral("Area"), 5},
                 {QStringLiteral("StaffName"), QStringLiteral("Staff"), 14, ColumnKind::Urdu},
                 {QStringLiteral("Amount"), QStringLiteral("Amount"), 8, ColumnKind::Amount, true},
                 {QStringLiteral("Previous"), QStringLiteral("Month Before"), 8, ColumnKind::Amount,
                  true},
             },
         .urduTitle = true});
}

} // namespace tallybook
