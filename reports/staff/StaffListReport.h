#pragma once

#include "core/report/ColumnBand.h"
#include "report/Report.h"

namespace crewbook {

// The shape of the staff report definitions: the firm's header (logo and
// Urdu name, filled each time "ReportHeaderSection1" is formatted), the
// heading, the column captions on every page, one row per result row and
// the totals of the columns marked so. A list printed across the page is
// laid out across it: the columns share the landscape width.
class StaffListReport : public report::Report {
protected:
    struct Options {
        // The title the window sets is Urdu glyph text.
        bool urduTitle = false;
        // When given, parameter field 1 prints after this label under the
        // heading (the month, year or period the window reports).
        QString parameterLabel = {};
        report::PaperOrientation orientation = report::PaperOrientation::Portrait;
    };
    StaffListReport(const QString& heading, std::vector<core::ReportColumn> columns,
                    const Options& options);
    StaffListReport(const QString& heading, std::vector<core::ReportColumn> columns)
        : StaffListReport(heading, std::move(columns), Options{}) {}
};

// The columns naming a staff member, as most staff reports print them
// first: the staff id (under the name the query gives it), Name, FName (the
// father's name) and Designation.
std::vector<core::ReportColumn>
staffColumns(const QString& staffIdField = QStringLiteral("StaffID"));

} // namespace crewbook
