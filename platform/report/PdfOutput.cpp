#include "report/PdfOutput.h"

#include "report/PagePainter.h"
#include "report/ReportError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

bool PdfOutput::write(const PageSource& pages, QIODevice& device, const QString& title,
                      const Progress& progress) {
    if (!pages.layOutAll(progress))
        return false;
    const int count = pages.pageCount();
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Backoffice"));
    if (!title.isEmpty())
        writer.setTitle(title);
    const bool landscape = pages.orientation() == PaperOrientation::Landscape;
    const QSizeF portrait = landscape ? pages.pageSize().transposed() : pages.pageSize();
    writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("The PDF document could not be started."));
    const qreal scale = writer.resolution() / 72.0;
    PagePainter pagePainter;
    for (int i = 0; i < count; ++i) {
        if (progress && !progress(i + 1, count)) {
            painter.end();
            return false;
        }
        if (i > 0)
            writer.newPage();
        pagePainter.paint(painter, pages.pageAt(i), scale);
    }
    painter.end();
    return true;
}

bool PdfOutput::writeFile(const PageSource& pages, const QString& path, const Progress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(
            QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()));
    if (!write(pages, file, {}, progress)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        throw ReportError(
            QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()));
    return true;
}

} // namespace report
