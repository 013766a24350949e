#pragma once

#include "report/ReportTypes.h"

namespace core {

// The printers the reports select before they print; they name printers of
// the machines the reports were designed on, and the print target decides
// where a print really goes.

// An entry window's print of its document.
inline const report::PrinterSelection EntryPrinter{
    QStringLiteral("Printer Driver"), QStringLiteral("Printer Name"), QStringLiteral("LPT1")};

// A report window's print.
inline const report::PrinterSelection ReportPrinter{
    QStringLiteral("Dummy Driver"), QStringLiteral("Ding Dong"), QStringLiteral("LPT1")};

} // namespace core
