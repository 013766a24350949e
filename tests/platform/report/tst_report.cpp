#include "report/FieldObject.h"
#include "report/MemoryTable.h"
#include "report/PictureObject.h"
#include "report/PrintProgress.h"
#include "report/PrintTarget.h"
#include "report/ReportError.h"
#include "report/ReportPreview.h"
#include "report/RowSnapshot.h"
#include "report/SpooledDocument.h"
#include "report/SubreportObject.h"
#include "tests/platform/report/ExampleReport.h"

#include <QDir>
#include <QImage>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {

// Two areas; the first has two staff members. Amounts chosen so that every
// total is distinct.
std::shared_ptr<MemoryTable> receipts() {
    auto t = std::make_shared<MemoryTable>(QStringList{
        QStringLiteral("Area"), QStringLiteral("Staff"), QStringLiteral("ReceiptNo"),
        QStringLiteral("Amount"), QStringLiteral("ReceiptDate"), QStringLiteral("NameUrdu")});
    const QDate d(2024, 3, 5);
    t->addRow({QStringLiteral("North"), QStringLiteral("S01"), 101, 1000.5, d,
               QString::fromLatin1("\xC2\xC5\x42 \xA8")});
    t->addRow({QStringLiteral("North"), QStringLiteral("S01"), 102, 250.0, d,
               QString::fromLatin1("\x41\x69")});
    t->addRow(
        {QStringLiteral("North"), QStringLiteral("S02"), 103, 75.25, d.addDays(1), QString()});
    t->addRow({QStringLiteral("South"), QStringLiteral("S02"), 104, 2000.0, QVariant(), QString()});
    t->addRow({QStringLiteral("South"), QStringLiteral("S02"), 105, QVariant(), d, QString()});
    return t;
}

std::shared_ptr<MemoryTable> debits(QList<double> amounts) {
    auto t = std::make_shared<MemoryTable>(
        QStringList{QStringLiteral("DebitNo"), QStringLiteral("DebitAmount")});
    int no = 1;
    for (double a : amounts)
        t->addRow({no++, a});
    return t;
}

std::shared_ptr<MemoryTable> manyReceipts(int rows) {
    auto t = std::make_shared<MemoryTable>(QStringList{
        QStringLiteral("Area"), QStringLiteral("Staff"), QStringLiteral("ReceiptNo"),
        QStringLiteral("Amount"), QStringLiteral("ReceiptDate"), QStringLiteral("NameUrdu")});
    for (int i = 0; i < rows; ++i)
        t->addRow({QStringLiteral("A%1").arg(i / 40), QStringLiteral("S%1").arg(i / 10), i + 1, 1.0,
                   QDate(2024, 1, 1), QString()});
    return t;
}

// Binds subreports the way the report windows do: by walking every object
// of every section.
void bindSubreports(Report& report, const std::shared_ptr<const DataSource>& data) {
    for (Section* section : report.sections()) {
        for (const auto& object : section->objects()) {
            if (object->kind() == ObjectKind::Subreport)
                report.openSubreport(static_cast<SubreportObject&>(*object).subreportName())
                    .setDataSource(data);
        }
    }
}

// Numbered rows and the page number, nothing that needs the number of
// pages: such a report can be read before it is all laid out.
class NumberedReport : public Report {
public:
    explicit NumberedReport(int rows) {
        auto table = std::make_shared<MemoryTable>(QStringList{QStringLiteral("No")});
        for (int i = 1; i <= rows; ++i)
            table->addRow({i});
        setDataSource(table);
        addSection(SectionArea::Detail, 20)
            .add<FieldObject>(QStringLiteral("FldNo"), QRectF(0, 0, 100, 20),
                              FieldObject::Source::Column, QStringLiteral("No"));
        addSection(SectionArea::PageFooter, 20)
            .add<FieldObject>(QStringLiteral("FldPage"), QRectF(0, 0, 100, 20),
                              FieldObject::Source::PageNumber);
    }
};

QStringList pageTexts(const PageSource& pages) {
    QStringList result;
    for (int i = 0; i < pages.pageCount(); ++i)
        result << pages.pageAt(i).texts().join(u'|');
    return result;
}

} // namespace

class TstReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void groupsAndTotals();
    void subreportByWalkingObjects_data();
    void subreportByWalkingObjects();
    void titleAndParameterField();
    void pagesCarryEveryRowAndPageNumbers();
    void emptyData();
    void urduTextAsStored();
    void logoPicture_data();
    void logoPicture();
    void dataThatDoesNotFit_data();
    void dataThatDoesNotFit();
    void printerSelection_data();
    void printerSelection();
    void missingConfiguredPrinter();
    void orientation_data();
    void orientation();
    void preview();
    void previewLaysOutThePagesItGoesTo();
    void printFromAPreviewHalfWayThrough();
    void spooledPagesAsRendered();
    void failingSectionCode();
    void cancelled_data();
    void cancelled();
    void progressDialog();
    void snapshotKeepsRows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstReport::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir->filePath(QStringLiteral("settings")));
    QSettings settings;
    settings.clear();
    settings.setValue(QLatin1String(PrintTarget::PdfFolderKey),
                      m_dir->filePath(QStringLiteral("prints")));
}

void TstReport::groupsAndTotals() {
    ExampleReport r({}, {});
    r.setDataSource(receipts());
    const RenderedDocument doc = r.render();
    QCOMPARE(doc.pageCount(), 1);
    const RenderedPage& p = doc.page(0);
    QCOMPARE(p.texts(QStringLiteral("FldArea")),
             (QStringList{QStringLiteral("North"), QStringLiteral("South")}));
    QCOMPARE(p.texts(QStringLiteral("FldStaff")),
             (QStringList{QStringLiteral("S01"), QStringLiteral("S02"), QStringLiteral("S02")}));
    QCOMPARE(p.texts(QStringLiteral("SumStaffAmount")),
             (QStringList{QStringLiteral("1,250.50"), QStringLiteral("75.25"),
                          QStringLiteral("2,000.00")}));
    // Counts leave nulls out; the second South row has no amount but a number.
    QCOMPARE(p.texts(QStringLiteral("CntStaffReceipts")),
             (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(p.texts(QStringLiteral("SumAreaAmount")),
             (QStringList{QStringLiteral("1326"), QStringLiteral("2000")}));
    QCOMPARE(p.texts(QStringLiteral("SumTotal")), QStringList{QStringLiteral("3,325.75")});
    QCOMPARE(
        p.texts(QStringLiteral("FldAmount")),
        (QStringList{QStringLiteral("1,000.50"), QStringLiteral("250.00"), QStringLiteral("75.25"),
                     QStringLiteral("2,000.00"), QStringLiteral("")}));
    QCOMPARE(p.texts(QStringLiteral("FldDate")),
             (QStringList{QStringLiteral("05-Mar-2024"), QStringLiteral("05-Mar-2024"),
                          QStringLiteral("06-Mar-2024"), QStringLiteral(""),
                          QStringLiteral("05-Mar-2024")}));

    // Printing order: group header, details, inner footers, outer footer.
    const QHash<QString, QString> tags{{QStringLiteral("FldArea"), QStringLiteral("A ")},
                                       {QStringLiteral("FldStaff"), QStringLiteral("S ")},
                                       {QStringLiteral("FldReceipt"), QStringLiteral("R ")},
                                       {QStringLiteral("SumStaffAmount"), QStringLiteral("s=")},
                                       {QStringLiteral("SumAreaAmount"), QStringLiteral("a=")}};
    QStringList order;
    for (const auto& item : p.items()) {
        if (tags.contains(item.object))
            order << tags.value(item.object) + item.text;
    }
    QCOMPARE(order,
             (QStringList{
                 QStringLiteral("A North"), QStringLiteral("S S01"), QStringLiteral("R 101"),
                 QStringLiteral("R 102"), QStringLiteral("s=1,250.50"), QStringLiteral("S S02"),
                 QStringLiteral("R 103"), QStringLiteral("s=75.25"), QStringLiteral("a=1326"),
                 QStringLiteral("A South"), QStringLiteral("S S02"), QStringLiteral("R 104"),
                 QStringLiteral("R 105"), QStringLiteral("s=2,000.00"), QStringLiteral("a=2000")}));
}

void TstReport::subreportByWalkingObjects_data() {
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("carried");
    QTest::newRow("debits") << QList<double>{100, 26.5}
                            << QStringList{QStringLiteral("1"), QStringLiteral("2")} << 126;
    QTest::newRow("half to even") << QList<double>{0.5} << QStringList{QStringLiteral("1")} << 0;
    QTest::newRow("none") << QList<double>{} << QStringList{} << 0;
}

void TstReport::subreportByWalkingObjects() {
    QFETCH(QList<double>, amounts);
    QFETCH(QStringList, numbers);
    QFETCH(int, carried);
    ExampleReport r({}, {});
    r.setDataSource(receipts());
    auto sub = debits(amounts);
    bindSubreports(r, sub);
    QCOMPARE(r.openSubreport(QStringLiteral("subreport1")).dataSource(),
             std::shared_ptr<const DataSource>(sub));

    const RenderedDocument doc = r.render();
    QCOMPARE(doc.allTexts(QStringLiteral("FldDebitNo")), numbers);
    QCOMPARE(doc.allTexts(QStringLiteral("LblDebits")),
             QStringList{QStringLiteral("Debit vouchers")});
    QCOMPARE(r.subreportTotal(), carried);
    // The subreport's footer is formatted before the groups, so each area's
    // net already takes the carried total off.
    QCOMPARE(doc.allTexts(QStringLiteral("TxtAreaNet")),
             (QStringList{QString::number(1326 - carried), QString::number(2000 - carried)}));
    QCOMPARE(doc.allTexts(QStringLiteral("FldDebits")), QStringList{QString::number(carried)});
}

void TstReport::titleAndParameterField() {
    ExampleReport r({}, {});
    r.setDataSource(receipts());
    r.setReportTitle(QStringLiteral("Daily Receipts"));
    r.setParameterValue(1, QStringLiteral("2"));
    QCOMPARE(r.reportTitle(), QString(QStringLiteral("Daily Receipts")));
    QCOMPARE(r.parameterField(1).value.toString(), QString(QStringLiteral("2")));
    const RenderedDocument doc = r.render();
    QCOMPARE(doc.page(0).texts(QStringLiteral("FldTitle")),
             QStringList{QStringLiteral("Daily Receipts")});
    QCOMPARE(doc.page(0).texts(QStringLiteral("FldCopy")), QStringList{QStringLiteral("2")});
    QVERIFY_THROWS_EXCEPTION(ReportError, r.setParameterValue(2, QStringLiteral("x")));
}

void TstReport::pagesCarryEveryRowAndPageNumbers() {
    ExampleReport r({}, {});
    const int rows = 200;
    r.setDataSource(manyReceipts(rows));
    const RenderedDocument doc = r.render();
    QVERIFY(doc.pageCount() > 3);

    QStringList expected;
    for (int i = 1; i <= rows; ++i)
        expected << QString::number(i);
    QCOMPARE(doc.allTexts(QStringLiteral("FldReceipt")), expected);
    QCOMPARE(doc.allTexts(QStringLiteral("SumTotal")), QStringList{QStringLiteral("200.00")});
    QCOMPARE(doc.allTexts(QStringLiteral("SumAreaAmount")).size(), 5);

    const qreal bottom = doc.pageSize().height() - Report::Margin;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const RenderedPage& page = doc.page(i);
        QCOMPARE(page.texts(QStringLiteral("FldPage")),
                 QStringList{QStringLiteral("Page %1 of %2").arg(i + 1).arg(doc.pageCount())});
        QCOMPARE(page.texts(QStringLiteral("LblReceipt")).size(), 1);
        QCOMPARE(page.texts(QStringLiteral("FldTitle")).size(), i == 0 ? 1 : 0);
        for (const auto& item : page.items())
            QVERIFY2(item.rect.bottom() <= bottom + 0.01, qPrintable(item.object));
    }
    // The report header stands above the first page's page header.
    const auto title = doc.page(0).itemsOf(QStringLiteral("FldTitle"));
    const auto label = doc.page(0).itemsOf(QStringLiteral("LblReceipt"));
    QVERIFY(title.front()->rect.top() < label.front()->rect.top());
}

void TstReport::emptyData() {
    ExampleReport r({}, QStringLiteral("x"));
    r.setDataSource(std::make_shared<MemoryTable>(QStringList{
        QStringLiteral("Area"), QStringLiteral("Staff"), QStringLiteral("ReceiptNo"),
        QStringLiteral("Amount"), QStringLiteral("ReceiptDate"), QStringLiteral("NameUrdu")}));
    const RenderedDocument doc = r.render();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.page(0).texts(QStringLiteral("FldReceipt")), QStringList{});
    QCOMPARE(doc.page(0).texts(QStringLiteral("FldArea")), QStringList{});
    QCOMPARE(doc.page(0).texts(QStringLiteral("SumTotal")), QStringList{QStringLiteral("0.00")});
    QCOMPARE(doc.page(0).texts(QStringLiteral("TxtFirmName")), QStringList{QStringLiteral("x")});

    // A report with no data at all (what an empty preview holds) renders too.
    Report blank;
    QCOMPARE(blank.render().pageCount(), 1);
}

void TstReport::urduTextAsStored() {
    const QString firm = QString::fromLatin1("\xC3\x41\x69\x41\x65\x20\xC8\x77\x48");
    ExampleReport r({}, firm);
    r.setDataSource(receipts());
    const RenderedDocument doc = r.render();
    const auto name = doc.page(0).itemsOf(QStringLiteral("TxtFirmName"));
    QCOMPARE(name.size(), std::size_t(1));
    QCOMPARE(name.front()->text, firm);
    QVERIFY(name.front()->urdu);
    QCOMPARE(name.front()->font.family(), QString(QStringLiteral("KhatUrdu")));
    QCOMPARE(doc.page(0).texts(QStringLiteral("FldName")).first(),
             QString::fromLatin1("\xC2\xC5\x42 \xA8"));
    QVERIFY(!doc.page(0).itemsOf(QStringLiteral("FldReceipt")).front()->urdu);
}

void TstReport::logoPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    QTest::newRow("picture") << "logo.png" << true;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("unreadable") << "broken.png" << false;
    QTest::newRow("missing") << "nothing-here.png" << false;
}

void TstReport::logoPicture() {
    QFETCH(QString, file);
    QFETCH(bool, shown);
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(m_dir->filePath(QStringLiteral("logo.png"))));
    QFile broken(m_dir->filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    ExampleReport r(file.isEmpty() ? QString() : m_dir->filePath(file), QStringLiteral("F"));
    r.setDataSource(receipts());
    const RenderedDocument doc = r.render();
    const auto items = doc.page(0).itemsOf(QStringLiteral("PicLogo"));
    QCOMPARE(items.size(), std::size_t(shown ? 1 : 0));
    if (shown)
        QCOMPARE(items.front()->image.size(), QSize(20, 10));
    QCOMPARE(doc.page(0).texts(QStringLiteral("TxtFirmName")), QStringList{QStringLiteral("F")});
    QCOMPARE(doc.page(0).texts(QStringLiteral("FldReceipt")).size(), 5);
}

void TstReport::dataThatDoesNotFit_data() {
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("field column missing")
        << QStringList{QStringLiteral("Area"), QStringLiteral("Staff"), QStringLiteral("ReceiptNo"),
                       QStringLiteral("Amount"), QStringLiteral("ReceiptDate")};
    QTest::newRow("group column missing") << QStringList{
        QStringLiteral("Area"), QStringLiteral("ReceiptNo"), QStringLiteral("Amount"),
        QStringLiteral("ReceiptDate"), QStringLiteral("NameUrdu")};
}

void TstReport::dataThatDoesNotFit() {
    QFETCH(QStringList, columns);
    ExampleReport r({}, {});
    r.setDataSource(std::make_shared<MemoryTable>(columns));
    QVERIFY_THROWS_EXCEPTION(ReportError, r.render());
}

void TstReport::printerSelection_data() {
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("port");
    QTest::newRow("entry windows") << "Printer Driver"
                                   << "Printer Name"
                                   << "LPT1";
    QTest::newRow("report windows") << "Dummy Driver"
                                    << "Ding Dong"
                                    << "LPT1";
    QTest::newRow("none selected") << ""
                                   << ""
                                   << "";
}

void TstReport::printerSelection() {
    QFETCH(QString, driver);
    QFETCH(QString, printer);
    QFETCH(QString, port);
    ExampleReport r({}, {});
    r.setDataSource(receipts());
    if (!driver.isEmpty()) {
        r.selectPrinter(driver, printer, port);
        QCOMPARE(r.printerSelection(), (PrinterSelection{driver, printer, port}));
    }
    QCOMPARE(r.hasPrinterSelection(), !driver.isEmpty());

    const PrintOutcome first = r.printOut();
    const PrintOutcome second = r.printOut(false);
    const QDir prints(m_dir->filePath(QStringLiteral("prints")));
    QCOMPARE(first.destination, prints.filePath(QStringLiteral("print-000001.pdf")));
    QCOMPARE(second.destination, prints.filePath(QStringLiteral("print-000002.pdf")));
    QCOMPARE(first.pages, 1);
    QCOMPARE(prints.entryList(QDir::Files).size(), 2);
    QFile pdf(first.destination);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // Each print formats the report afresh, header included.
    QCOMPARE(r.headerFormatCount(), 2);
}

void TstReport::missingConfiguredPrinter() {
    QSettings().setValue(QLatin1String(PrintTarget::PrinterKey),
                         QStringLiteral("No Such Printer 42"));
    ExampleReport r({}, {});
    r.setDataSource(receipts());
    r.selectPrinter(QStringLiteral("Printer Driver"), QStringLiteral("Printer Name"),
                    QStringLiteral("LPT1"));
    try {
        r.printOut();
        QFAIL("printing to a printer that is not installed must fail");
    } catch (const ReportError& e) {
        QVERIFY(e.description().contains(QStringLiteral("No Such Printer 42")));
    }
    QVERIFY(!QDir(m_dir->filePath(QStringLiteral("prints"))).exists());
}

void TstReport::orientation_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("wide");
    QTest::newRow("portrait") << 1 << false;
    QTest::newRow("landscape") << 2 << true;
}

void TstReport::orientation() {
    QFETCH(int, value);
    QFETCH(bool, wide);
    ExampleReport r({}, {});
    r.setDataSource(manyReceipts(60));
    r.setPaperOrientation(static_cast<PaperOrientation>(value));
    QCOMPARE(static_cast<int>(r.paperOrientation()), value);
    const RenderedDocument doc = r.render();
    QCOMPARE(doc.pageSize().width() > doc.pageSize().height(), wide);
    QCOMPARE(doc.orientation(), r.paperOrientation());
    // A wide page holds fewer rows, so it needs more pages for the same data.
    ExampleReport other({}, {});
    other.setDataSource(manyReceipts(60));
    other.setPaperOrientation(wide ? PaperOrientation::Portrait : PaperOrientation::Landscape);
    QCOMPARE(doc.pageCount() > other.render().pageCount(), wide);

    const QString path = m_dir->filePath(QStringLiteral("o.pdf"));
    r.exportToPdf(path);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
    const auto m = box.match(QString::fromLatin1(bytes));
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(1).toDouble() > m.captured(2).toDouble(), wide);
}

void TstReport::preview() {
    auto r = std::make_shared<ExampleReport>(QString(), QString());
    r->setDataSource(manyReceipts(200));
    ReportPreview preview;
    QStringList errors;
    connect(&preview, &ReportPreview::errorOccurred, this,
            [&errors](const QString& e) { errors << e; });
    preview.setReport(r);
    preview.show();
    const int pages = preview.pageCount();
    QVERIFY(pages > 1);
    QCOMPARE(preview.currentPage(), 0);
    preview.nextPage();
    QCOMPARE(preview.currentPage(), 1);
    preview.lastPage();
    QCOMPARE(preview.currentPage(), pages - 1);
    preview.nextPage();
    QCOMPARE(preview.currentPage(), pages - 1);
    preview.setCurrentPage(-5);
    QCOMPARE(preview.currentPage(), 0);

    preview.setZoom(93);
    QCOMPARE(preview.zoom(), 93);
    preview.setZoom(5000);
    QCOMPARE(preview.zoom(), 400);

    const QString path = m_dir->filePath(QStringLiteral("saved.pdf"));
    preview.saveAsPdf(path);
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(preview.print().destination, QDir(m_dir->filePath(QStringLiteral("prints")))
                                              .filePath(QStringLiteral("print-000001.pdf")));

    preview.setReport(nullptr);
    QCOMPARE(preview.pageCount(), 0);
    QVERIFY(!preview.report());
    QCOMPARE(r.use_count(), 1L);
    QVERIFY(errors.isEmpty());
}

void TstReport::previewLaysOutThePagesItGoesTo() {
    auto r = std::make_shared<NumberedReport>(1000);
    ReportPreview preview;
    preview.setReport(r);
    QCOMPARE(preview.document().laidOutCount(), 1);
    QVERIFY(!preview.document().isComplete());
    preview.setCurrentPage(3);
    QCOMPARE(preview.currentPage(), 3);
    QCOMPARE(preview.document().laidOutCount(), 4);
    preview.lastPage();
    QVERIFY(preview.document().isComplete());
    QCOMPARE(preview.currentPage(), preview.pageCount() - 1);
    QCOMPARE(preview.document().allTexts(QStringLiteral("FldNo")).size(), 1000);
    QCOMPARE(preview.document().pageAt(2).texts(QStringLiteral("FldPage")),
             QStringList{QStringLiteral("3")});
}

void TstReport::printFromAPreviewHalfWayThrough() {
    // Section code numbering the rows in a report variable, from the report
    // header on: a print in between must not renumber the pages still to show.
    auto r = std::make_shared<NumberedReport>(300);
    r->addSection(SectionArea::ReportHeader, 10).onFormat([&r](Section&) {
        r->setVariable(QStringLiteral("Seen"), 0);
    });
    Section& detail = r->section(QStringLiteral("DetailSection1"));
    auto& seen = detail.add<TextObject>(QStringLiteral("TxtSeen"), QRectF(200, 0, 50, 20));
    detail.onFormat([&r, &seen](Section&) {
        const int n = r->variable(QStringLiteral("Seen")).toInt() + 1;
        r->setVariable(QStringLiteral("Seen"), n);
        seen.setText(QString::number(n));
    });
    ReportPreview preview;
    preview.setReport(r);
    QVERIFY(!preview.print().destination.isEmpty());
    QStringList expected;
    for (int i = 1; i <= 300; ++i)
        expected << QString::number(i);
    QCOMPARE(preview.document().allTexts(QStringLiteral("TxtSeen")), expected);
    preview.setReport(nullptr);
}

void TstReport::spooledPagesAsRendered() {
    // Groups, a subreport, Urdu, a picture and "Page n of N" read back from
    // the spool as they were laid out.
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(m_dir->filePath(QStringLiteral("logo.png"))));
    ExampleReport r(m_dir->filePath(QStringLiteral("logo.png")), QString::fromLatin1("\xC2\xC5"));
    r.setDataSource(manyReceipts(200));
    bindSubreports(r, debits({10, 20}));
    const RenderedDocument doc = r.render();
    const SpooledDocument spooled(r);
    QVERIFY(doc.pageCount() > 3);
    QCOMPARE(spooled.pageCount(), doc.pageCount());
    QCOMPARE(pageTexts(spooled), pageTexts(doc));
    const RenderedPage first = spooled.pageAt(0);
    QCOMPARE(first.items().size(), doc.page(0).items().size());
    const auto picture = first.itemsOf(QStringLiteral("PicLogo"));
    QCOMPARE(picture.size(), std::size_t(1));
    QCOMPARE(picture.front()->image.size(), QSize(20, 10));
    const auto name = first.itemsOf(QStringLiteral("TxtFirmName"));
    QVERIFY(name.front()->urdu);
    QCOMPARE(name.front()->font, doc.page(0).itemsOf(QStringLiteral("TxtFirmName")).front()->font);
    QCOMPARE(name.front()->rect, doc.page(0).itemsOf(QStringLiteral("TxtFirmName")).front()->rect);
    QVERIFY_THROWS_EXCEPTION(ReportError, spooled.pageAt(doc.pageCount()));
}

void TstReport::failingSectionCode() {
    // A header whose code fails when the logo cannot be read, after it has
    // set the firm's name: the report prints without the logo.
    Report r;
    Section& header = r.addSection(SectionArea::PageHeader, 60);
    auto& logo = header.add<PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 50, 50));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(100, 0, 200, 20));
    header.onFormat([&](Section&) {
        firm.setText(QStringLiteral("Firm"));
        if (!logo.setPictureFile(m_dir->filePath(QStringLiteral("missing.png"))))
            throw ReportError(QStringLiteral("Invalid picture"));
    });
    auto table = std::make_shared<MemoryTable>(QStringList{QStringLiteral("No")});
    for (int i = 0; i < 100; ++i)
        table->addRow({i});
    r.setDataSource(table);
    r.addSection(SectionArea::Detail, 20)
        .add<FieldObject>(QStringLiteral("FldNo"), QRectF(0, 0, 100, 20),
                          FieldObject::Source::Column, QStringLiteral("No"));

    const RenderedDocument doc = r.render();
    QVERIFY(doc.pageCount() > 1);
    QCOMPARE(doc.allTexts(QStringLiteral("FldNo")).size(), 100);
    QCOMPARE(doc.allTexts(QStringLiteral("TxtFirmName")).size(), doc.pageCount());
    for (const auto& page : doc.pages())
        QVERIFY(page.itemsOf(QStringLiteral("PicLogo")).empty());
    QCOMPARE(r.printOut().pages, doc.pageCount());
}

void TstReport::cancelled_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("atTotal"); // 0: while laid out, else while written
    QTest::newRow("print while laid out") << true << 0;
    QTest::newRow("print while written") << true << 1;
    QTest::newRow("export while laid out") << false << 0;
    QTest::newRow("export while written") << false << 1;
}

void TstReport::cancelled() {
    QFETCH(bool, print);
    QFETCH(int, atTotal);
    NumberedReport r(300);
    QList<QPair<int, int>> seen;
    const Progress cancelAtPage3 = [&](int page, int total) {
        seen.append({page, total});
        return !(page == 3 && (total > 0) == (atTotal > 0));
    };
    const QString path = m_dir->filePath(QStringLiteral("kept.pdf"));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("what was there");
    kept.close();
    if (print) {
        QCOMPARE(r.printOut(false, cancelAtPage3).destination, QString());
        QCOMPARE(QDir(m_dir->filePath(QStringLiteral("prints"))).entryList(QDir::Files),
                 QStringList{});
    } else {
        QVERIFY(!r.exportToPdf(path, cancelAtPage3));
    }
    QCOMPARE(seen.last().first, 3);
    QCOMPARE(seen.last().second > 0, atTotal > 0);
    if (atTotal > 0)
        QCOMPARE(seen.last().second, r.render().pageCount());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("what was there"));
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files),
             QStringList{QStringLiteral("kept.pdf")});
}

void TstReport::progressDialog() {
    auto dialogs = [] {
        QList<QProgressDialog*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
                found << d;
        }
        return found;
    };
    PrintProgress progress(QStringLiteral("Printing"));
    QVERIFY(progress.step(1, 10));
    QVERIFY(dialogs().isEmpty()); // a short job shows nothing
    QTest::qWait(PrintProgress::ShowAfterMs + 50);
    QVERIFY(progress.step(3, 10));
    QCOMPARE(dialogs().size(), 1);
    QProgressDialog* dialog = dialogs().first();
    QCOMPARE(dialog->labelText(), QString(QStringLiteral("Printing page 3 of 10")));
    QCOMPARE(dialog->value(), 3);
    dialog->cancel();
    QVERIFY(!progress.step(4, 10));
    QVERIFY(progress.wasCancelled());
}

namespace {
// The shape of a read-only list, with a filter the window can change later.
struct FakeList {
    QStringList names{QStringLiteral("Code"), QStringLiteral("Amount")};
    QList<QVariantList> rows{
        {QStringLiteral("A"), 1.5}, {QStringLiteral("B"), 2.5}, {QStringLiteral("C"), 3.5}};
    bool filtered = false;
    int rowCount() const { return filtered ? 1 : int(rows.size()); }
    int columnCount() const { return int(names.size()); }
    QString columnName(int c) const { return names.at(c); }
    QVariant value(int r, int c) const { return rows.at(filtered ? 2 : r).at(c); }
};
} // namespace

void TstReport::snapshotKeepsRows() {
    FakeList list;
    list.filtered = true;
    const auto snapshot = snapshotOf(list);
    QCOMPARE(snapshot->rowCount(), 1);
    QCOMPARE(snapshot->value(0, snapshot->columnIndex(QStringLiteral("amount"))).toDouble(), 3.5);
    list.filtered = false;
    list.rows.clear();
    QCOMPARE(snapshot->rowCount(), 1);
    QCOMPARE(snapshot->columnName(0), QString(QStringLiteral("Code")));
}

QTEST_MAIN(TstReport)
#include "tst_report.moc"
