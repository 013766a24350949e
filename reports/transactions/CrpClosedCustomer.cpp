#include "reports/transactions/CrpClosedCustomer.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpClosedCustomer::CrpClosedCustomer() {
    // Printed across the page: the columns share its width.
    setPaperOrientation(report::PaperOrientation::Landscape);
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Closed Customer"),
         .columns = {
             {QStringLiteral("AreaCode"), QStringLiteral("Area"), 5},
             {QStringLiteral("AreaName"), QStringLiteral("Area Name"), 10, ColumnKind::Urdu},
             {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
             {QStringLiteral("Name"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
             {QStringLiteral("FName"), QStringLiteral("Father"), 12, ColumnKind::Urdu},
             {QStringLiteral("PAddress"), QStringLiteral("Address"), 16, ColumnKind::Urdu},
             {QStringLiteral("Product"), QStringLiteral("Product"), 12, ColumnKind::Urdu},
             {QStringLiteral("SaleDate"), QStringLiteral("Sale"), 8, ColumnKind::Date},
             {QStringLiteral("ClearDate"), QStringLiteral("Closed"), 8, ColumnKind::Date},
             {QStringLiteral("TotalAmount"), QStringLiteral("Total"), 8, ColumnKind::Amount, true},
         }});
}

} // namespace tallybook
