#include "reports/transactions/ProfitLayout.h"

#include "core/report/LabelledFields.h"
#include "core/report/ListLayout.h"
#include "report/Report.h"

namespace tallybook {

using core::ColumnKind;
using report::SectionArea;

void layOutProfit(report::Report& report, const QString& heading, const QString& groupColumn,
                  const QString& groupLabel) {
    report::Section& header =
        report.addSection(SectionArea::ReportHeader, 0, QStringLiteral("ReportHeaderSection4"));
    const auto figure = [](const char* field, const char* caption) {
        return core::ReportColumn{QString::fromLatin1(field), QString::fromLatin1(caption), 8,
                                  ColumnKind::Amount, true};
    };
    const core::ColumnBand band = core::layOutList(
        report, header,
        {.heading = heading,
         .columns = {{QStringLiteral("Month"), QStringLiteral("Month"), 8, ColumnKind::Date},
                     {QStringLiteral("AreaCode"), QStringLiteral("Area"), 5},
                     {QStringLiteral("AccountName"), QStringLiteral("Partner"), 14},
                     {QStringLiteral("Per"), QStringLiteral("Share"), 5},
                     figure("Income", "Income"),
                     figure("Less", "Less"),
                     figure("Expense", "Expense"),
                     figure("Profit", "Profit")},
         .urduTitle = true});
    const int level = report.addGroup(groupColumn, core::ColumnBand::RowHeight + 6,
                                      core::ColumnBand::RowHeight + 8);
    core::addLabelledFields(report.groupHeader(level), 4, report.printableWidth(),
                            {{groupColumn, groupLabel}}, 1);
    band.addTotals(report.groupFooter(level), 2, QStringLiteral("GrpSum"));
}

} // namespace tallybook
