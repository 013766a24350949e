#include "reports/transactions/CrpCustomerInformationRegister.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpCustomerInformationRegister::CrpCustomerInformationRegister() {
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Customer Information Register"),
         .columns = {
             {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
             {QStringLiteral("Name"), QStringLiteral("Name"), 10, ColumnKind::Urdu},
             {QStringLiteral("Fname"), QStringLiteral("Father"), 10, ColumnKind::Urdu},
             {QStringLiteral("cast"), QStringLiteral("Cast"), 6, ColumnKind::Urdu},
             {QStringLiteral("PAddress"), QStringLiteral("Address"), 13, ColumnKind::Urdu},
             {QStringLiteral("JobAddress"), QStringLiteral("Job"), 10, ColumnKind::Urdu},
             {QStringLiteral("City"), QStringLiteral("City"), 7, ColumnKind::Urdu},
             {QStringLiteral("Product"), QStringLiteral("Product"), 10, ColumnKind::Urdu},
             {QStringLiteral("SaleDate"), QStringLiteral("Sale"), 9, ColumnKind::Date},
             {QStringLiteral("PromiseDate"), QStringLiteral("Day"), 3, ColumnKind::Number},
             {QStringLiteral("GName"), QStringLiteral("Guarantor"), 10, ColumnKind::Urdu},
             {QStringLiteral("GPAddress"), QStringLiteral("His Address"), 12, ColumnKind::Urdu},
             {QStringLiteral("balance"), QStringLiteral("Balance"), 8, ColumnKind::Amount, true},
         }});
}

} // namespace tallybook
