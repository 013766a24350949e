#pragma once

namespace report {
class PictureObject;
class TextObject;
} // namespace report

namespace core {

// The header routine every report definition runs when it formats the
// section holding its header: the logo from LogoPath, left out when the path
// is empty or names no readable picture (the report prints without it), and
// the firm's Urdu name from FirmNameUrdu in the Urdu display font.
void FillReportHeader(report::PictureObject& logo, report::TextObject& firmName);

} // namespace core
