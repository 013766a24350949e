#pragma once

#include "core/report/ColumnBand.h"

namespace tallybook {

// The columns of a day's debit vouchers and of a day's cheques, printed
// alike whether they stand alone or as the subreport of the day's report.
// The amounts are marked total.
std::vector<core::ReportColumn> debitColumns();
std::vector<core::ReportColumn> chequeColumns();

} // namespace tallybook
