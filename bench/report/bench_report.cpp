// Lays out and writes to PDF a 5,000-row receipts report grouped by area and
// staff member, and prints the pages per second of each step.
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/MemoryTable.h"
#include "report/PdfOutput.h"
#include "report/Report.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

using namespace report;

namespace {

class ReceiptsReport : public Report {
public:
    ReceiptsReport() {
        addSection(SectionArea::ReportHeader, 40)
            .add<FieldObject>(QStringLiteral("FldTitle"), QRectF(0, 0, 400, 30),
                              FieldObject::Source::Title);
        Section& ph = addSection(SectionArea::PageHeader, 22);
        ph.add<TextObject>(QStringLiteral("LblNo"), QRectF(0, 0, 60, 18),
                           QStringLiteral("Receipt"));
        ph.add<TextObject>(QStringLiteral("LblName"), QRectF(70, 0, 200, 18),
                           QStringLiteral("Customer"));
        ph.add<TextObject>(QStringLiteral("LblAmount"), QRectF(380, 0, 100, 18),
                           QStringLiteral("Amount"));
        ph.add<LineObject>(QStringLiteral("LinHead"), QRectF(0, 20, 523, 0));
        addGroup(QStringLiteral("AreaCode"), 20, 20);
        addGroup(QStringLiteral("StaffID"), 18, 18);
        groupHeader(1).add<FieldObject>(QStringLiteral("FldArea"), QRectF(0, 0, 200, 20),
                                        FieldObject::Source::Column, QStringLiteral("AreaCode"));
        groupHeader(2).add<FieldObject>(QStringLiteral("FldStaff"), QRectF(20, 0, 200, 18),
                                        FieldObject::Source::Column, QStringLiteral("StaffID"));
        Section& d = addSection(SectionArea::Detail, 14);
        d.add<FieldObject>(QStringLiteral("FldNo"), QRectF(0, 0, 60, 14),
                           FieldObject::Source::Column, QStringLiteral("ReceiptNo"));
        d.add<FieldObject>(QStringLiteral("FldName"), QRectF(70, 0, 200, 14),
                           FieldObject::Source::Column, QStringLiteral("CustomerName"));
        d.add<FieldObject>(QStringLiteral("FldDate"), QRectF(280, 0, 90, 14),
                           FieldObject::Source::Column, QStringLiteral("ReceiptDate"));
        d.add<FieldObject>(QStringLiteral("FldAmount"), QRectF(380, 0, 100, 14),
                           FieldObject::Source::Column, QStringLiteral("Amount"))
            .setNumberFormat(2, true);
        groupFooter(2)
            .add<SummaryObject>(QStringLiteral("SumStaff"), QRectF(380, 0, 100, 18),
                                QStringLiteral("Amount"), SummaryKind::Sum)
            .setNumberFormat(2, true);
        groupFooter(1)
            .add<SummaryObject>(QStringLiteral("SumArea"), QRectF(380, 0, 100, 20),
                                QStringLiteral("Amount"), SummaryKind::Sum)
            .setNumberFormat(2, true);
        addSection(SectionArea::ReportFooter, 20)
            .add<SummaryObject>(QStringLiteral("SumAll"), QRectF(380, 0, 100, 20),
                                QStringLiteral("Amount"), SummaryKind::Sum)
            .setNumberFormat(2, true);
        addSection(SectionArea::PageFooter, 20)
            .add<FieldObject>(QStringLiteral("FldPage"), QRectF(0, 0, 523, 20),
                              FieldObject::Source::PageNofM);
    }
};

std::shared_ptr<MemoryTable> receipts(int rows) {
    auto t = std::make_shared<MemoryTable>(QStringList{
        QStringLiteral("AreaCode"), QStringLiteral("StaffID"), QStringLiteral("ReceiptNo"),
        QStringLiteral("CustomerName"), QStringLiteral("ReceiptDate"), QStringLiteral("Amount")});
    t->reserve(rows);
    for (int i = 0; i < rows; ++i)
        t->addRow({QStringLiteral("AR%1").arg(i / 500, 2, 10, QLatin1Char('0')),
                   QStringLiteral("ST%1").arg(i / 50, 3, 10, QLatin1Char('0')), i + 1,
                   QStringLiteral("Customer %1").arg(i % 977), QDate(2024, 1, 1).addDays(i % 30),
                   100.0 + (i % 37) * 12.5});
    return t;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rows = 5000;
    const int runs = 5;
    auto data = receipts(rows);
    QTextStream out(stdout);

    qint64 renderMs = 0;
    qint64 pdfMs = 0;
    int pages = 0;
    qint64 bytes = 0;
    for (int run = 0; run < runs; ++run) {
        ReceiptsReport report;
        report.setDataSource(data);
        report.setReportTitle(QStringLiteral("Receipts"));
        QElapsedTimer timer;
        timer.start();
        const RenderedDocument doc = report.render();
        renderMs += timer.restart();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        PdfOutput::write(doc, buffer);
        pdfMs += timer.elapsed();
        pages = doc.pageCount();
        bytes = buffer.size();
    }
    const double totalPages = double(pages) * runs;
    out << "rows " << rows << ", pages " << pages << ", PDF " << bytes / 1024 << " KiB\n";
    out << "layout:          " << totalPages * 1000.0 / std::max<qint64>(renderMs, 1)
        << " pages/s\n";
    out << "PDF writing:     " << totalPages * 1000.0 / std::max<qint64>(pdfMs, 1) << " pages/s\n";
    out << "layout + PDF:    " << totalPages * 1000.0 / std::max<qint64>(renderMs + pdfMs, 1)
        << " pages/s\n";
    return 0;
}
