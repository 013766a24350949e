#pragma once

#include <QString>

namespace report {
class Report;
} // namespace report

namespace tallybook {

// The partnerships' profit as both profit reports print it: the firm's
// header in "ReportHeaderSection4" with the Urdu title, a group on
// groupColumn (printed after groupLabel) with its own totals
// ("GrpSum<field>"), and the totals of all.
void layOutProfit(report::Report& report, const QString& heading, const QString& groupColumn,
                  const QString& groupLabel);

} // namespace tallybook
