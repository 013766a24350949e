#pragma once

#include "report/PageSource.h"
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

    // Prints every page once, one page at a time. With promptUser a real
    // printer's dialog is shown first; the PDF folder has nothing to choose
    // and never asks. A print that progress cancels is dropped whole (the
    // printer's job aborted, no PDF file left) and gives an empty outcome.
    PrintOutcome print(const PageSource& pages, bool promptUser,
                       const Progress& progress = {}) const;

private:
    PrintOutcome printToPrinter(const PageSource& pages, bool promptUser,
                                const Progress& progress) const;
    PrintOutcome writeNumberedPdf(const PageSource& pages, const Progress& progress) const;

    Kind m_kind = Kind::PdfFolder;
    QString m_printer;
    QString m_folder;
};

} // namespace report
