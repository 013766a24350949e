#pragma once

#include "core/report/ColumnBand.h"

namespace report {
class Report;
class Section;
} // namespace report

namespace core {

// The shape most report definitions take: the firm's header with the
// heading and title (or, without firmHeader, the heading and title alone)
// in the section the definition made for it, the column captions heading
// every page, one detail row ("DetailSection1") per result row, and, when a
// column is marked total, the sums in "ReportFooterSection1". The captions
// stand in the header section itself when that is a page header, else in
// a page header of their own.
struct ListLayout {
    QString heading;
    std::vector<ReportColumn> columns;
    bool firmHeader = true;
    bool urduTitle = false;
};

// Lays the list out on report; header is a section of report, made by the
// definition under the name its header routine is known by. Returns the
// columns, for group totals and further sections.
ColumnBand layOutList(report::Report& report, report::Section& header, const ListLayout& layout);

} // namespace core
