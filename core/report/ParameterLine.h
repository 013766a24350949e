#pragma once

#include <QString>

namespace report {
class Section;
} // namespace report

namespace core {

// Prints parameter field 1 under a header, after its label: "FldParameter1"
// on a line of its own added at the header's foot.
void addParameterLine(report::Section& header, double width, const QString& label);

} // namespace core
