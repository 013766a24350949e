#include "reports/transactions/CrpMonthlyFieldActivties.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpMonthlyFieldActivties::CrpMonthlyFieldActivties() {
    Section& header =
        addSection(SectionArea::ReportHeader, 0, QStringLiteral("ReportHeaderSection4"));
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Monthly Field Activities"),
         .columns =
             {
                 {QStringLiteral("voucherdate"), QStringLiteral("Date"), 8, ColumnKind::Date},
                 {QStringLiteral("AreaCode"), QStringLiteral("Area"), 5},
                 {QStringLiteral("AreaName"), QStringLiteral("Area Name"), 12, ColumnKind::Urdu},
                 {QStringLiteral("StaffName"), QStringLiteral("Staff"), 12, ColumnKind::Urdu},
                 {QStringLiteral("Receipts"), QStringLiteral("Receipts"), 6, ColumnKind::Number,
                  true},
                 {QStringLiteral("Amount"), QStringLiteral("Received"), 8, ColumnKind::Amount,
                  true},
                 {QStringLiteral("Sales"), QStringLiteral("Sales"), 5, ColumnKind::Number, true},
                 {QStringLiteral("SaleAmount"), QStringLiteral("Sold"), 8, ColumnKind::Amount,
                  true},
                 {QStringLiteral("Debit"), QStringLiteral("Debit"), 8, ColumnKind::Amount, true},
             },
         .urduTitle = true});
}

} // namespace tallybook
