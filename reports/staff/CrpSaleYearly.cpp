#include "reports/staff/CrpSaleYearly.h"

#include "core/report/ParameterLine.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> columns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> out = {
        {QStringLiteral("StaffID"), QStringLiteral("Staff"), 4},
        {QStringLiteral("StaffName"), QStringLiteral("Name"), 9, ColumnKind::Urdu},
        {QStringLiteral("BranchCode"), QStringLiteral("Branch"), 3, ColumnKind::Number},
        {QStringLiteral("ProductName"), QStringLiteral("Product"), 8, ColumnKind::Urdu},
    };
    const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                  "jul", "aug", "sep", "oct", "nov", "dec"};
    for (const char* month : months) {
        QString caption = QString::fromLatin1(month);
        caption[0] = caption[0].toUpper();
        out.push_back({QString::fromLatin1(month), caption, 3, ColumnKind::Number, true});
    }
    out.push_back({QStringLiteral("Total"), QStringLiteral("Total"), 4, ColumnKind::Number, true});
    return out;
}

} // namespace

CrpSaleYearly::CrpSaleYearly()
    : StaffListReport(QStringLiteral("Yearly Units"), columns(), {.urduTitle = true}) {
    addParameterField(QStringLiteral("Year"));
    core::addParameterLine(section(QStringLiteral("ReportHeaderSection1")), printableWidth(),
                           QStringLiteral("Year"));
}

} // namespace crewbook
