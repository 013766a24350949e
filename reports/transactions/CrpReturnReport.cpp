#include "reports/transactions/CrpReturnReport.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpReturnReport::CrpReturnReport() {
    // This report has no header routine: no logo and no firm name.
    // Printed across the page: the columns share its width.
    setPaperOrientation(report::PaperOrientation::Landscape);
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Return Report"),
         .columns =
             {
                 {QStringLiteral("ReturnID"), QStringLiteral("Return"), 5, ColumnKind::Number},
                 {QStringLiteral("ReturnDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
                 {QStringLiteral("AreaCode"), QStringLiteral("Area"), 5},
                 {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
                 {QStringLiteral("Name"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
                 {QStringLiteral("FName"), QStringLiteral("Father"), 12, ColumnKind::Urdu},
                 {QStringLiteral("PAddress"), QStringLiteral("Address"), 16, ColumnKind::Urdu},
                 {QStringLiteral("ProductID"), QStringLiteral("Product"), 5},
                 {QStringLiteral("ProductName"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
                 {QStringLiteral("Qty"), QStringLiteral("Qty"), 4, ColumnKind::Number, true},
                 {QStringLiteral("Amount"), QStringLiteral("Amount"), 8, ColumnKind::Amount, true},
             },
         .firmHeader = false});
}

} // namespace tallybook
