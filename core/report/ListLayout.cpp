#include "core/report/ListLayout.h"

#include "core/report/FirmHeader.h"
#include "report/Report.h"
#include "report/Section.h"

#include <algorithm>

namespace core {

using report::SectionArea;

ColumnBand layOutList(report::Report& report, report::Section& header, const ListLayout& layout) {
    const double width = report.printableWidth();
    ColumnBand band(width, layout.columns);
    const double headingBottom = layout.firmHeader ? FirmHeaderHeight : HeadingHeight + 4;
    if (layout.firmHeader)
        addFirmHeader(header, width, layout.heading, layout.urduTitle);
    else
        addHeading(header, 0, width, layout.heading, layout.urduTitle);

    const double captionsHeight = ColumnBand::RowHeight + 4;
    if (header.area() == SectionArea::PageHeader) {
        header.setHeight(headingBottom + captionsHeight);
        band.addCaptions(header, headingBottom);
    } else {
        header.setHeight(std::max(header.height(), headingBottom));
        band.addCaptions(report.addSection(SectionArea::PageHeader, captionsHeight), 0);
    }
    band.addFields(report.addSection(SectionArea::Detail, ColumnBand::RowHeight));
    const bool totals = std::any_of(layout.columns.begin(), layout.columns.end(),
                                    [](const ReportColumn& c) { return c.total; });
    if (totals)
        band.addTotals(report.addSection(SectionArea::ReportFooter, ColumnBand::RowHeight + 6), 2);
    return band;
}

} // namespace core
