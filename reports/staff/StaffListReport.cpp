#include "reports/staff/StaffListReport.h"

#include "core/report/ListLayout.h"

namespace crewbook {

StaffListReport::StaffListReport(const QString& heading, std::vector<core::ReportColumn> columns,
                                 bool urduTitle) {
    report::Section& header = addSection(report::SectionArea::ReportHeader, 0);
    core::layOutList(*this, header,
                     {.heading = heading, .columns = std::move(columns), .urduTitle = urduTitle});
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
