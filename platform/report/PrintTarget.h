#pragma once

#include "report/RenderedDocument.h"
#include "report/ReportTypes.h"

namespace report {

// Where a print really goes. The driver, printer and port a report selects
// name printers of the machines the reports were designed on; here one
// setting decides for every selection: the real printer named by
// "Reports/Printer", or else a folder ("Reports/PdfFolder", by default
// "prints" in the application's data folder) into which each print is
// written as the next numbered PDF file.
class PrintTarget {
public:
    enum class Kind { Printer, PdfFolder };

    static constexpr char PrinterKey[] = "Reports/Printer";
    static constexpr char PdfFolderKey[] = "Reports/PdfFolder";

    // Throws when the configured printer is not installed.
    static PrintTarget resolve(const PrinterSelection& selection);
    static QString defaultPdfFolder();

    Kind kind() const { return m_kind; }
    QString printerName() const { return m_printer; }
    QString folder() const { return m_folder; }

    // Prints every page once. With promptUser a real printer's dialog is
    // shown first; the PDF folder has nothing to choose and never asks.
    PrintOutcome print(const RenderedDocument& document, bool promptUser) const;

private:
    PrintOutcome printToPrinter(const RenderedDocument& document, bool promptUser) const;
    PrintOutcome writeNumberedPdf(const RenderedDocument& document) const;

    Kind m_kind = Kind::PdfFolder;
    QString m_printer;
    QString m_folder;
};

} // namespace report
