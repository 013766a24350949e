#include "report/PdfOutput.h"

#include "report/PagePainter.h"
#include "report/ReportError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

void PdfOutput::write(const RenderedDocument& document, QIODevice& device, const QString& title) {
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Backoffice"));
    if (!title.isEmpty())
        writer.setTitle(title);
    const bool landscape = document.orientation() == PaperOrientation::Landscape;
    const QSizeF portrait = landscape ? document.pageSize().transposed() : document.pageSize();
    writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("The PDF document could not be started."));
    const qreal scale = writer.resolution() / 72.0;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        PagePainter::paint(painter, document.page(i), scale);
    }
    painter.end();
}

void PdfOutput::writeFile(const RenderedDocument& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(
            QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()));
    write(document, file);
    if (!file.commit())
        throw ReportError(
            QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()));
}

} // namespace report
