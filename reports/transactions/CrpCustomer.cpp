#include "reports/transactions/CrpCustomer.h"

#include "core/report/FirmHeader.h"
#include "core/report/LabelledFields.h"
#include "core/report/ListLayout.h"
#include "report/Section.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpCustomer::CrpCustomer() {
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Customer Ledger"),
         .columns = {
             {QStringLiteral("EntryDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
             {QStringLiteral("Particular"), QStringLiteral("Particular"), 20},
             {QStringLiteral("ReceiptNo"), QStringLiteral("Receipt"), 6, ColumnKind::Number},
             {QStringLiteral("Debit"), QStringLiteral("Debit"), 8, ColumnKind::Amount, true},
             {QStringLiteral("Credit"), QStringLiteral("Credit"), 8, ColumnKind::Amount, true},
             {QStringLiteral("Balance"), QStringLiteral("Balance"), 8, ColumnKind::Amount},
         }});
    // The account, as the first ledger row carries it.
    const double bottom = core::addLabelledFields(
        header, core::FirmHeaderHeight, printableWidth(),
        {{QStringLiteral("InsCustomerID"), QStringLiteral("Account")},
         {QStringLiteral("CardNo"), QStringLiteral("Card")},
         {QStringLiteral("Name"), QStringLiteral("Name"), ColumnKind::Urdu},
         {QStringLiteral("FName"), QStringLiteral("Father"), ColumnKind::Urdu},
         {QStringLiteral("PAddress"), QStringLiteral("Address"), ColumnKind::Urdu},
         {QStringLiteral("Product"), QStringLiteral("Product"), ColumnKind::Urdu},
         {QStringLiteral("SaleDate"), QStringLiteral("Sale Date"), ColumnKind::Date},
         {QStringLiteral("TotalAmount"), QStringLiteral("Total"), ColumnKind::Amount}});
    header.setHeight(bottom + 6);
}

} // namespace tallybook
