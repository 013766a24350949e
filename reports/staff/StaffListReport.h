#pragma once

#include "core/report/ColumnBand.h"
#include "report/Report.h"

namespace crewbook {

// The shape of the staff report definitions: the firm's header (logo and
// Urdu name, filled each time "ReportHeaderSection1" is formatted), the
// heading, the column captions on every page, one row per result row and
// the totals of the columns marked so. Portrait unless the window sets the
// orientation. `urduTitle`: the title the window sets is Urdu text.
class StaffListReport : public report::Report {
protected:
    StaffListReport(const QString& heading, std::vector<core::ReportColumn> columns,
                    bool urduTitle = false);
};

// The columns naming a staff member, as most staff reports print them
// first: the staff id (under the name the query gives it), Name, FName (the
// father's name) and Designation.
std::vector<core::ReportColumn>
staffColumns(const QString& staffIdField = QStringLiteral("StaffID"));

} // namespace crewbook
