#include "reports/transactions/CrpDefaulter.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpDefaulter::CrpDefaulter() {
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Defaulter List"),
         .columns = {
             {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
             {QStringLiteral("Name"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
             {QStringLiteral("Fname"), QStringLiteral("Father"), 11, ColumnKind::Urdu},
             {QStringLiteral("PAddress"), QStringLiteral("Address"), 16, ColumnKind::Urdu},
             {QStringLiteral("City"), QStringLiteral("City"), 8, ColumnKind::Urdu},
             {QStringLiteral("Product"), QStringLiteral("Product"), 12, ColumnKind::Urdu},
             {QStringLiteral("SaleDate"), QStringLiteral("Sale"), 9, ColumnKind::Date},
             {QStringLiteral("PromiseDate"), QStringLiteral("Day"), 3, ColumnKind::Number},
             {QStringLiteral("voucherdate"), QStringLiteral("Last Paid"), 9, ColumnKind::Date},
             {QStringLiteral("Amount"), QStringLiteral("Amount"), 7, ColumnKind::Amount},
             {QStringLiteral("balance"), QStringLiteral("Balance"), 8, ColumnKind::Amount, true},
         }});
}

} // namespace tallybook
