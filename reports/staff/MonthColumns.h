#pragma once

#include "core/report/ColumnBand.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace crewbook {

// The month columns of the yearly reports, "jan" to "dec", in the order of
// the month list: the item at position n (1 to 12) stands for the n-th.
const QStringList& monthColumns();

// A report's twelve month columns, "jan" to "dec", captioned "Jan" to
// "Dec", each of `share` and `kind` and totalled.
std::vector<core::ReportColumn> monthReportColumns(double share, core::ColumnKind kind);

// The year's total as the twelve month columns added up:
// "jan+feb+mar+apr+may+jun+jul+aug+sep+oct+nov+dec".
QString yearTotal();

// What the rows are sorted by for a position of the month list: 1 to 12
// that month's column, nothing chosen (-1) or the blank item (0) the year's
// total. Only these texts ever reach a query; any other position is no
// item of the list and is refused with std::out_of_range.
QString monthSortKey(int position);

} // namespace crewbook
