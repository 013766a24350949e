#include "reports/staff/StaffListReport.h"

#include "core/report/ListLayout.h"
#include "core/report/ParameterLine.h"

namespace crewbook {

StaffListReport::StaffListReport(const QString& heading, std::vector<core::ReportColumn> columns,
                                 const Options& options) {
    setPaperOrientation(options.orientation);
    if (!options.parameterLabel.isEmpty())
        addParameterField(options.parameterLabel);
    report::Section& header = addSection(report::SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = heading, .columns = std::move(columns), .urduTitle = options.urduTitle});
    if (!options.parameterLabel.isEmpty())
        core::addParameterLine(header, printableWidth(), options.parameterLabel);
}

std::vector<core::ReportColumn> staffColumns(const QString& staffIdField) {
    using core::ColumnKind;
    return {
        {staffIdField, QStringLiteral("Staff"), 5},
        {QStringLiteral("Name"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
        {QStringLiteral("FName"), QStringLiteral("Father"), 12, ColumnKind::Urdu},
        {QStringLiteral("Designation"), QStringLiteral("Designation"), 10, ColumnKind::Urdu},
    };
}

} // namespace crewbook
