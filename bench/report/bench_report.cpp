// Lays out and writes to PDF a receipts report grouped by area and staff
// member (bench/run: 5,000 rows), the way a print or export does (one page
// at a time), against the floor: the same rows' texts drawn straight onto
// Qt's PDF writer, as many to a page, interleaved round by round. Prints the
// pages per second of each step and RESULT lines: layout and PDF within 1.5
// times the floor, at least 1,000 pages a second; then exports reports of
// 1,000 and 10,000 pages to a file and measures the memory each takes at its
// peak: below 100 MB, and no more for 10,000 pages than for 1,000.
//
//   QT_QPA_PLATFORM=offscreen bench_report [--rows N] [--rounds N]
#include "bench/common/BenchSupport.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/MemoryTable.h"
#include "report/PdfOutput.h"
#include "report/Report.h"
#include "report/SpooledDocument.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <malloc.h>

#include <cmath>
#include <cstdio>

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

// The same receipts, made up row by row as the report reads them, so that a
// report of any length costs no memory for its data.
class Receipts : public DataSource {
public:
    explicit Receipts(int rows)
        : m_rows(rows) {}
    int rowCount() const override { return m_rows; }
    int columnCount() const override { return 6; }
    QString columnName(int column) const override {
        static const QStringList names{
            QStringLiteral("AreaCode"),    QStringLiteral("StaffID"),
            QStringLiteral("ReceiptNo"),   QStringLiteral("CustomerName"),
            QStringLiteral("ReceiptDate"), QStringLiteral("Amount")};
        return names.at(column);
    }
    QVariant value(int i, int column) const override {
        switch (column) {
        case 0:
            return QStringLiteral("AR%1").arg(i / 500, 2, 10, QLatin1Char('0'));
        case 1:
            return QStringLiteral("ST%1").arg(i / 50, 3, 10, QLatin1Char('0'));
        case 2:
            return i + 1;
        case 3:
            return QStringLiteral("Customer %1").arg(i % 977);
        case 4:
            return QDate(2024, 1, 1).addDays(i % 30);
        default:
            return 100.0 + (i % 37) * 12.5;
        }
    }

private:
    int m_rows;
};

} // namespace

// What the toolkit alone would do for the same pages: each row's four
// values and each group's heading and total drawn where a page's rows
// stand, a new page every `perPage` rows.
qint64 drawStraight(const DataSource& t, int perPage) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    const qreal scale = writer.resolution() / 72.0;
    painter.scale(scale, scale);
    // A font sized in points on a painter already scaled to points, as
    // the report's own is.
    QFont font;
    font.setPointSizeF(font.pointSizeF() * 72.0 / writer.logicalDpiY());
    painter.setFont(font);
    const auto text = [&](qreal x, qreal y, const QString& s) {
        painter.drawText(QPointF(x, y + 11), s);
    };
    QVariant area;
    QVariant staff;
    double staffSum = 0;
    for (int r = 0, onPage = 0; r < t.rowCount(); ++r, ++onPage) {
        if (onPage == perPage) {
            writer.newPage();
            onPage = 0;
        }
        const qreal y = 60 + onPage * 14;
        if (t.value(r, 0) != area) {
            area = t.value(r, 0);
            text(0, y, area.toString());
        }
        if (t.value(r, 1) != staff) {
            if (staff.isValid())
                text(380, y, QString::number(staffSum, 'f', 2));
            staff = t.value(r, 1);
            staffSum = 0;
            text(20, y, staff.toString());
        }
        staffSum += t.value(r, 5).toDouble();
        text(0, y, t.value(r, 2).toString());
        text(70, y, t.value(r, 3).toString());
        text(280, y, t.value(r, 4).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        text(380, y, QString::number(t.value(r, 5).toDouble(), 'f', 2));
    }
    painter.end();
    return buffer.size();
}

// Bytes the allocator has handed out, read without trimming: cheap enough
// to read while a report runs.
double heapMb() {
    const struct mallinfo2 mi = mallinfo2();
    return double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
}

// The most memory the process has held since the last reset, in MB.
double peakRssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void resetPeakRss() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct MemoryRun {
    int pages = 0;
    double seconds = 0;
    double heapGrowthMb = 0; // the most the heap grew above where it started
    double peakRssMb = 0;
};

// Exports a report of about `pages` pages to a file, as the preview's Save
// does, looking at the heap every few pages.
MemoryRun exportPages(int pages, const QString& path) {
    malloc_trim(0);
    resetPeakRss();
    const double before = heapMb();
    MemoryRun run;
    {
        ReceiptsReport report;
        // A page holds 48 or 49 rows.
        report.setDataSource(std::make_shared<Receipts>(pages * 4878 / 100));
        report.setReportTitle(QStringLiteral("Receipts"));
        double peak = before;
        QElapsedTimer timer;
        timer.start();
        report.exportToPdf(path, [&](int page, int total) {
            if (page % 25 == 0)
                peak = std::max(peak, heapMb());
            if (total > 0)
                run.pages = total;
            return true;
        });
        run.seconds = double(timer.nsecsElapsed()) / 1e9;
        run.heapGrowthMb = std::max(peak, heapMb()) - before;
    }
    run.peakRssMb = peakRssMb();
    QFile::remove(path);
    return run;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(
        argc, argv,
        "bench_report: a grouped receipts report laid out and written to PDF, against the "
        "same texts drawn straight onto Qt's PDF writer");
    const int rows = o.rows;
    auto data = receipts(rows);

    std::vector<double> layout;
    std::vector<double> pdf;
    std::vector<double> both;
    std::vector<double> straight;
    int pages = 0;
    qint64 bytes = 0;
    qint64 straightBytes = 0;
    for (int round = 0; round < o.rounds; ++round) {
        ReceiptsReport report;
        report.setDataSource(data);
        report.setReportTitle(QStringLiteral("Receipts"));
        QElapsedTimer timer;
        timer.start();
        {
            // Layout alone, every page formatted and dropped.
            const SpooledDocument counted(report);
            pages = counted.pageCount();
        }
        layout.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Layout and PDF as a print or export runs them: one page at a time.
        timer.restart();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            const SpooledDocument document(report);
            PdfOutput::write(document, buffer);
        }
        both.push_back(double(timer.nsecsElapsed()) / 1e6);
        pdf.push_back(std::max(both.back() - layout.back(), 0.001));
        bytes = buffer.size();

        const int perPage = int(std::ceil(double(rows) / std::max(pages, 1)));
        timer.restart();
        straightBytes = drawStraight(*data, perPage);
        straight.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const QString measure = QStringLiteral("report.%1").arg(rows);
    std::printf("  %-40s rows %d, pages %d, PDF %lld KiB (straight %lld KiB)\n",
                qPrintable(measure), rows, pages, static_cast<long long>(bytes / 1024),
                static_cast<long long>(straightBytes / 1024));
    const auto perSecond = [&](const std::vector<double>& times) {
        return pages * 1000.0 / std::max(bench::stats(times).median, 0.001);
    };
    std::printf("  %-40s layout %.0f, PDF writing %.0f, both %.0f pages/s\n", qPrintable(measure),
                perSecond(layout), perSecond(pdf), perSecond(both));
    bench::detail(measure, "layout", bench::stats(layout));
    bench::detail(measure, "PDF writing", bench::stats(pdf));
    bench::detail(measure, "layout and PDF", bench::stats(both));
    bench::detail(measure, "drawn straight", bench::stats(straight));
    bench::result(measure, bench::stats(both).median, bench::stats(straight).median, 1.5);

    // Pages a second: more is better, so the ratio is the project's over
    // the floor's, and the goal is the project's own rate.
    const double rate = perSecond(both);
    const double floorRate = perSecond(straight);
    const double rateGoal = 1000;
    std::printf("RESULT report.pages_per_s.%d project=%.1f floor=%.1f ratio=%.2f goal=>=%.0f %s\n",
                rows, rate, floorRate, floorRate > 0 ? rate / floorRate : 0, rateGoal,
                rate >= rateGoal ? "met" : "MISSED");
    std::fflush(stdout);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    const MemoryRun small = exportPages(1000, path);
    const MemoryRun large = exportPages(10000, path);
    for (const MemoryRun& run : {small, large})
        std::printf("  %-40s %d pages in %.1f s (%.0f pages/s): heap grew %.1f MB, peak RSS %.1f "
                    "MB\n",
                    "report.export", run.pages, run.seconds, run.pages / run.seconds,
                    run.heapGrowthMb, run.peakRssMb);
    bench::result(QStringLiteral("report.peak_mb.%1pages").arg(large.pages), large.peakRssMb,
                  bench::Goal::Below, 100);
    // Flat: ten times the pages take the heap no further than a quarter
    // above what 1,000 pages took (what grows at all is the PDF's table of
    // its objects, a few numbers a page).
    bench::result(
        QStringLiteral("report.heap_growth_mb.%1_vs_%2pages").arg(large.pages).arg(small.pages),
        large.heapGrowthMb, small.heapGrowthMb, 1.25);
    return 0;
}
