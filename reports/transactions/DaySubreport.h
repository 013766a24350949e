#pragma once

#include "core/report/ColumnBand.h"

namespace report {
class Report;
class Section;
} // namespace report

namespace tallybook {

// The report variable in which a day's report keeps its subreport's total.
inline constexpr char SubreportTotal[] = "SubreportTotal";

// Adds the subreport "Subreport1" of a day's report to host and stands it
// in section at top, across the section's width: its heading and column
// captions, one row per row of its own data, and in its footer
// ("ReportFooterSection1") the sums of the total columns. Each time that
// footer is formatted the host's SubreportTotal becomes the sum of
// totalColumn as a whole number (a half to the even neighbour); it is 0 until
// then.
void addDaySubreport(report::Report& host, report::Section& section, double top,
                     const QString& heading, const std::vector<core::ReportColumn>& columns,
                     const QString& totalColumn);

// The host's SubreportTotal.
int subreportTotal(const report::Report& host);

} // namespace tallybook
