#include "reports/transactions/CrpAMReport.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpAMReport::CrpAMReport() {
    // Printed across the page: the columns share its width.
    setPaperOrientation(report::PaperOrientation::Landscape);
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("AM Register"),
         .columns = {
             {QStringLiteral("areacode"), QStringLiteral("Area"), 5},
             {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
             {QStringLiteral("Name"), QStringLiteral("Name"), 11, ColumnKind::Urdu},
             {QStringLiteral("Fname"), QStringLiteral("Father"), 11, ColumnKind::Urdu},
             {QStringLiteral("PAddress"), QStringLiteral("Address"), 14, ColumnKind::Urdu},
             {QStringLiteral("Product"), QStringLiteral("Product"), 11, ColumnKind::Urdu},
             {QStringLiteral("SaleDate"), QStringLiteral("Sale"), 8, ColumnKind::Date},
             {QStringLiteral("PromiseDate"), QStringLiteral("Day"), 3, ColumnKind::Number},
             {QStringLiteral("AMName"), QStringLiteral("AM"), 9, ColumnKind::Urdu},
             {QStringLiteral("SamName"), QStringLiteral("SAM"), 9, ColumnKind::Urdu},
             {QStringLiteral("CMName"), QStringLiteral("CM"), 9, ColumnKind::Urdu},
             {QStringLiteral("voucherdate"), QStringLiteral("Last Paid"), 8, ColumnKind::Date},
             {QStringLiteral("Amount"), QStringLiteral("Amount"), 6, ColumnKind::Amount},
             {QStringLiteral("balance"), QStringLiteral("Balance"), 7, ColumnKind::Amount, true},
         }});
}

} // namespace tallybook
