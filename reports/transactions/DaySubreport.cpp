#include "reports/transactions/DaySubreport.h"

#include "core/report/FirmHeader.h"
#include "core/report/ReportFont.h"
#include "core/state/Common.h"
#include "report/Report.h"
#include "report/Section.h"
#include "report/SubreportObject.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"

namespace tallybook {

using report::SectionArea;

namespace {

const QString SubreportName = QStringLiteral("Subreport1");

double sumOf(report::Section& section, const QString& name) {
    return section.objectAs<report::SummaryObject>(name).value().toDouble();
}

} // namespace

void addDaySubreport(report::Report& host, report::Section& section, double top,
                     const QString& heading, const std::vector<core::ReportColumn>& columns,
                     const QString& totalColumn) {
    host.setVariable(QString::fromLatin1(SubreportTotal), 0.0);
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
    // Formatting traps nothing of its own: a failure here is reported, and
    // the report is still printed.
    footer.onFormat([&host, sum](report::Section& s) {
        core::guarded(
            [&] { host.setVariable(QString::fromLatin1(SubreportTotal), sumOf(s, sum)); });
    });
}

double subreportTotal(const report::Report& host) {
    return host.variable(QString::fromLatin1(SubreportTotal)).toDouble();
}

void addDayFigure(report::Report& host, report::Section& footer, double top,
                  const DayFigure& figure) {
    const double width = host.printableWidth();
    auto& label = footer.add<report::TextObject>(
        figure.labelName, QRectF(0, top, width / 2, core::ColumnBand::RowHeight), figure.caption);
    label.setFont(core::reportFont(8, true));
    auto& text = footer.add<report::TextObject>(
        figure.textName, QRectF(width / 2, top, width / 2, core::ColumnBand::RowHeight));
    text.setFont(core::reportFont(9, true));
    text.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const double sign = figure.subreport == SubreportTotalIs::Added ? 1 : -1;
    footer.onFormat([&host, &text, sum = figure.sumName, sign](report::Section& s) {
        core::guarded([&] {
            text.setText(QString::number(sumOf(s, sum) + sign * subreportTotal(host), 'f', 2));
        });
    });
}

} // namespace tallybook
