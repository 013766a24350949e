#pragma once

#include <QString>

namespace report {
class Section;
} // namespace report

namespace core {

// The firm's header of a report definition, in whichever section the
// definition prints it (a report header once, a page header on every page, a
// group header at every group): the logo picture "PicLogo" at the top left
// and the firm's Urdu name "TxtFirmName" at the top right, both filled by
// FillReportHeader each time the section is formatted. Below them, across
// the section's width, the report's heading "TxtHeading" and the title the
// window sets, "FldTitle" (empty when it sets none), in the Urdu face when
// urduTitle. The section must be at least FirmHeaderHeight high; it keeps
// its own format handler for nothing else.
inline constexpr double FirmHeaderHeight = 96;
void addFirmHeader(report::Section& section, double width, const QString& heading,
                   bool urduTitle = false);

// The heading and title alone, for a definition that prints no firm header.
inline constexpr double HeadingHeight = 40;
void addHeading(report::Section& section, double top, double width, const QString& heading,
                bool urduTitle = false);

} // namespace core
