#include "reports/transactions/CrpCheque.h"

#include "core/report/ListLayout.h"
#include "reports/transactions/VoucherColumns.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpCheque::CrpCheque() {
    Section& header =
        addSection(SectionArea::ReportHeader, 0, QStringLiteral("ReportHeaderSection3"));
    core::layOutList(*this, header,
                     {.heading = QStringLiteral("Cheques"), .columns = chequeColumns()});
}

} // namespace tallybook
