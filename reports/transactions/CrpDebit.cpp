#include "reports/transactions/CrpDebit.h"

#include "core/report/ListLayout.h"
#include "reports/transactions/VoucherColumns.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpDebit::CrpDebit() {
    Section& header =
        addSection(SectionArea::ReportHeader, 0, QStringLiteral("ReportHeaderSection3"));
    core::layOutList(*this, header,
                     {.heading = QStringLiteral("Debit Vouchers"), .columns = debitColumns()});
}

} // namespace tallybook
