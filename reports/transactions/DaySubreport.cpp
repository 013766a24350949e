#include "reports/transactions/DaySubreport.h"

#include "core/report/FirmHeader.h"
#include "report/Report.h"
#include "report/Section.h"
#include "report/SubreportObject.h"
#include "report/SummaryObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallybook {

using report::SectionArea;

namespace {

const QString SubreportName = QStringLiteral("Subreport1");

int toWhole(double value) {
    // The default rounding mode takes a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(rounded, low, high));
}

} // namespace

void addDaySubreport(report::Report& host, report::Section& section, double top,
                     const QString& heading, const std::vector<core::ReportColumn>& columns,
                     const QString& totalColumn) {
    host.setVariable(QString::fromLatin1(SubreportTotal), 0);
    const double width = host.printableWidth();
    section.add<report::SubreportObject>(SubreportName, QRectF(0, top, width, 0), SubreportName);

    report::Report& sub = host.addSubreport(SubreportName);
    const core::ColumnBand band(width, columns);
    const double captionsTop = core::HeadingHeight;
    report::Section& header =
        sub.addSection(SectionArea::ReportHeader, captionsTop + core::ColumnBand::RowHeight + 4);
    core::addHeading(header, 0, width, heading);
    // A subreport prints no page headers: its captions stand in its header.
    band.addCaptions(header, captionsTop);
    band.addFields(sub.addSection(SectionArea::Detail, core::ColumnBand::RowHeight));
    report::Section& footer =
        sub.addSection(SectionArea::ReportFooter, core::ColumnBand::RowHeight + 10);
    band.addTotals(footer, 2);
    const QString sum = QStringLiteral("Sum") + totalColumn;
    footer.onFormat([&host, sum](report::Section& s) {
        host.setVariable(QString::fromLatin1(SubreportTotal),
                         toWhole(s.objectAs<report::SummaryObject>(sum).value().toDouble()));
    });
}

int subreportTotal(const report::Report& host) {
    return host.variable(QString::fromLatin1(SubreportTotal)).toInt();
}

} // namespace tallybook
