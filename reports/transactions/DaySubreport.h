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
// totalColumn, kept as money with its fractions; it is 0 until then. A
// failure in taking it is reported and the report goes on with the total
// it had.
void addDaySubreport(report::Report& host, report::Section& section, double top,
                     const QString& heading, const std::vector<core::ReportColumn>& columns,
                     const QString& totalColumn);

// The host's SubreportTotal.
double subreportTotal(const report::Report& host);

// How a day's figure takes the subreport's total.
enum class SubreportTotalIs { Subtracted, Added };

// A day's figure in footer, at top: the caption labelName and the text
// textName, which shows, each time footer is formatted, the footer's own
// total sumName with the host's SubreportTotal subtracted or added, as
// money. A failure is reported and the report goes on without the figure.
struct DayFigure {
    QString labelName;
    QString caption;
    QString textName;
    QString sumName;
    SubreportTotalIs subreport;
};
void addDayFigure(report::Report& host, report::Section& footer, double top,
                  const DayFigure& figure);

} // namespace tallybook
