#include "reports/transactions/CrpCheckingAreaRecovery.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpCheckingAreaRecovery::CrpCheckingAreaRecovery() {
    // In the page header, so that the firm stands on every page.
    Section& header = addSection(SectionArea::PageHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Checking Area Recovery"),
         .columns = {
             {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
             {QStringLiteral("Name"), QStringLiteral("Name"), 11, ColumnKind::Urdu},
             {QStringLiteral("FName"), QStringLiteral("Father"), 11, ColumnKind::Urdu},
             {QStringLiteral("PAddress"), QStringLiteral("Address"), 14, ColumnKind::Urdu},
             {QStringLiteral("City"), QStringLiteral("City"), 7, ColumnKind::Urdu},
             {QStringLiteral("Product"), QStringLiteral("Product"), 10, ColumnKind::Urdu},
             {QStringLiteral("MonthlyInstallment"), QStringLiteral("Installment"), 7,
              ColumnKind::Amount},
             {QStringLiteral("VoucherDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
             {QStringLiteral("ReceiptNo"), QStringLiteral("Receipt"), 6, ColumnKind::Number},
             {QStringLiteral("credit"), QStringLiteral("Received"), 7, ColumnKind::Amount, true},
             {QStringLiteral("StaffName"), QStringLiteral("Worker"), 10, ColumnKind::Urdu},
         }});
}

} // namespace tallybook
