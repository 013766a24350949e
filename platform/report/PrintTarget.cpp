#include "report/PrintTarget.h"

#include "report/PagePainter.h"
#include "report/PdfOutput.h"
#include "report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace report {

QString PrintTarget::defaultPdfFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/prints");
}

PrintTarget PrintTarget::resolve(const PrinterSelection& selection) {
    Q_UNUSED(selection)
    const QSettings settings;
    PrintTarget target;
    const QString printer = settings.value(QLatin1String(PrinterKey)).toString().trimmed();
    if (!printer.isEmpty()) {
        if (QPrinterInfo::printerInfo(printer).isNull())
            throw ReportError(QStringLiteral("The printer \"%1\" set for reports is not installed.")
                                  .arg(printer));
        target.m_kind = Kind::Printer;
        target.m_printer = printer;
        return target;
    }
    target.m_kind = Kind::PdfFolder;
    target.m_folder = settings.value(QLatin1String(PdfFolderKey)).toString().trimmed();
    if (target.m_folder.isEmpty())
        target.m_folder = defaultPdfFolder();
    return target;
}

PrintOutcome PrintTarget::print(const PageSource& pages, bool promptUser,
                                const Progress& progress) const {
    if (m_kind == Kind::Printer)
        return printToPrinter(pages, promptUser, progress);
    return writeNumberedPdf(pages, progress);
}

PrintOutcome PrintTarget::printToPrinter(const PageSource& pages, bool promptUser,
                                         const Progress& progress) const {
    if (!pages.layOutAll(progress))
        return {};
    QPrinter printer(QPrinterInfo::printerInfo(m_printer), QPrinter::HighResolution);
    const bool landscape = pages.orientation() == PaperOrientation::Landscape;
    const QSizeF portrait = landscape ? pages.pageSize().transposed() : pages.pageSize();
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF()));
    printer.setFromTo(1, pages.pageCount());
    if (promptUser) {
        QPrintDialog dialog(&printer);
        dialog.setMinMax(1, pages.pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return {};
    }
    int from = 1;
    int to = pages.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::min(printer.toPage(), to);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(
            QStringLiteral("The printer \"%1\" could not be started.").arg(m_printer));
    const qreal scale = printer.resolution() / 72.0;
    PagePainter pagePainter;
    for (int page = from; page <= to; ++page) {
        if (progress && !progress(page - from + 1, to - from + 1)) {
            printer.abort();
            painter.end();
            return {};
        }
        if (page > from)
            printer.newPage();
        pagePainter.paint(painter, pages.pageAt(page - 1), scale);
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("Printing to \"%1\" failed.").arg(m_printer));
    return PrintOutcome{m_printer, to - from + 1};
}

PrintOutcome PrintTarget::writeNumberedPdf(const PageSource& pages,
                                           const Progress& progress) const {
    if (!pages.layOutAll(progress))
        return {};
    QDir dir(m_folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw ReportError(QStringLiteral("The print folder %1 could not be made.").arg(m_folder));
    static const QRegularExpression numbered(QStringLiteral("^print-(\\d+)\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int next = 1;
    for (const QString& name : dir.entryList({QStringLiteral("print-*.pdf")}, QDir::Files)) {
        const auto match = numbered.match(name);
        if (match.hasMatch())
            next = std::max(next, match.captured(1).toInt() + 1);
    }
    // Another print may take the same number at the same moment: the file
    // is created only if it does not exist, else the next number is tried.
    for (int attempt = 0; attempt < 1000; ++attempt, ++next) {
        const QString path =
            dir.filePath(QStringLiteral("print-%1.pdf").arg(next, 6, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            throw ReportError(QStringLiteral("The file %1 could not be written: %2")
                                  .arg(path, file.errorString()));
        }
        bool written = false;
        try {
            written = PdfOutput::write(pages, file, {}, progress);
        } catch (...) {
            file.close();
            file.remove();
            throw;
        }
        file.close();
        if (!written) {
            file.remove();
            return {};
        }
        if (file.error() != QFileDevice::NoError) {
            file.remove();
            throw ReportError(QStringLiteral("The file %1 could not be written.").arg(path));
        }
        return PrintOutcome{path, pages.pageCount()};
    }
    throw ReportError(QStringLiteral("No free file name in the print folder %1.").arg(m_folder));
}

} // namespace report
