#include "core/report/FillReportHeader.h"
#include "core/report/RptReportViewer.h"
#include "core/state/Declarations.h"
#include "report/BoxObject.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/MemoryTable.h"
#include "report/PictureObject.h"
#include "report/PrintTarget.h"
#include "report/Report.h"
#include "report/ReportPreview.h"
#include "report/TextObject.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace report;
using core::Declarations;
using core::RptReportViewer;

namespace {

// A definition whose header section runs the header routine, with one
// detail field so a report can be told from another by its rows.
class HeaderReport : public Report {
public:
    explicit HeaderReport(SectionArea headerArea = SectionArea::ReportHeader) {
        Section& header = addSection(headerArea, 60);
        auto& logo = header.add<PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 50, 50));
        auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(200, 0, 300, 30));
        header.onFormat([&logo, &firm](Section&) { core::FillReportHeader(logo, firm); });
        addSection(SectionArea::Detail, 20)
            .add<FieldObject>(QStringLiteral("FldCode"), QRectF(0, 0, 100, 20),
                              FieldObject::Source::Column, QStringLiteral("Code"));
    }
};

std::shared_ptr<HeaderReport> reportOf(QStringList codes) {
    auto table = std::make_shared<MemoryTable>(QStringList{QStringLiteral("Code")});
    for (const QString& c : codes)
        table->addRow({c});
    auto r = std::make_shared<HeaderReport>();
    r->setDataSource(table);
    return r;
}

QStringList shownCodes(const RptReportViewer& viewer) {
    return viewer.CRViewer1()->document().allTexts(QStringLiteral("FldCode"));
}

} // namespace

class TstRptReportViewer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void header_data();
    void header();
    void headerInPageHeaderOnEveryPage();
    void reportHolderWithoutWindow();
    void previewShowsTheReportHeldNow();
    void closingReleasesTheReport();
    void modalOverOwner();
    void removeObjectColors();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstRptReportViewer::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir->filePath(QStringLiteral("settings")));
    QSettings().setValue(QLatin1String(PrintTarget::PdfFolderKey),
                         m_dir->filePath(QStringLiteral("prints")));
    Declarations::reset();
}

void TstRptReportViewer::cleanup() {
    RptReportViewer::shared().done(0);
    Declarations::reset();
}

void TstRptReportViewer::header_data() {
    QTest::addColumn<QString>("logo");
    QTest::addColumn<bool>("shown");
    QTest::newRow("logo") << "logo.png" << true;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("unreadable file") << "broken.png" << false;
    QTest::newRow("no such file") << "missing.png" << false;
}

void TstRptReportViewer::header() {
    QFETCH(QString, logo);
    QFETCH(bool, shown);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("logo.png"))));
    QFile broken(m_dir->filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG but not really");
    broken.close();

    const QString firm = QString::fromLatin1("\xC2\xC5\x42\x20\xA8\xB2");
    Declarations::StoreLogo(logo.isEmpty() ? QString() : m_dir->filePath(logo), firm);
    auto r = reportOf({QStringLiteral("A1"), QStringLiteral("A2")});
    const RenderedDocument doc = r->render();
    const auto pictures = doc.page(0).itemsOf(QStringLiteral("PicLogo"));
    QCOMPARE(pictures.size(), std::size_t(shown ? 1 : 0));
    if (shown)
        QCOMPARE(pictures.front()->image.size(), QSize(30, 20));
    const auto name = doc.page(0).itemsOf(QStringLiteral("TxtFirmName"));
    QCOMPARE(name.size(), std::size_t(1));
    QCOMPARE(name.front()->text, firm);
    QCOMPARE(name.front()->font.family(), QString::fromLatin1(UrduFontFamily));
    QVERIFY(name.front()->urdu);
    // The report prints whatever became of the logo.
    QCOMPARE(doc.allTexts(QStringLiteral("FldCode")),
             (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    QVERIFY(!r->printOut().destination.isEmpty());
}

void TstRptReportViewer::headerInPageHeaderOnEveryPage() {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("logo.png"))));
    Declarations::StoreLogo(m_dir->filePath(QStringLiteral("logo.png")), QStringLiteral("F"));
    HeaderReport r(SectionArea::PageHeader);
    auto table = std::make_shared<MemoryTable>(QStringList{QStringLiteral("Code")});
    for (int i = 0; i < 120; ++i)
        table->addRow({QString::number(i)});
    r.setDataSource(table);
    const RenderedDocument doc = r.render();
    QVERIFY(doc.pageCount() > 1);
    for (const auto& page : doc.pages()) {
        QCOMPARE(page.texts(QStringLiteral("TxtFirmName")), QStringList{QStringLiteral("F")});
        QCOMPARE(page.itemsOf(QStringLiteral("PicLogo")).size(), std::size_t(1));
    }
    // The firm name changed while the library runs reaches the next print.
    Declarations::StoreLogo(QString(), QStringLiteral("G"));
    const RenderedDocument again = r.render();
    QCOMPARE(again.page(0).texts(QStringLiteral("TxtFirmName")), QStringList{QStringLiteral("G")});
    QVERIFY(again.page(0).itemsOf(QStringLiteral("PicLogo")).empty());
}

void TstRptReportViewer::reportHolderWithoutWindow() {
    RptReportViewer& viewer = RptReportViewer::shared();
    QVERIFY(!viewer.hasReport());
    const auto empty = viewer.Report();
    QVERIFY(empty);
    QCOMPARE(viewer.Report(), empty);
    QCOMPARE(empty->render().allTexts(), QStringList{});

    auto r = reportOf({QStringLiteral("X")});
    viewer.setReport(r);
    QCOMPARE(viewer.Report(), std::shared_ptr<Report>(r));
    QVERIFY(!viewer.isVisible());
    QVERIFY(!viewer.CRViewer1()->report());
}

void TstRptReportViewer::previewShowsTheReportHeldNow() {
    RptReportViewer& viewer = RptReportViewer::shared();
    viewer.setReport(reportOf({QStringLiteral("first")}));
    viewer.Show();
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.isModal());
    QVERIFY(!viewer.parentWidget());
    QCOMPARE(viewer.windowTitle(), QString(QStringLiteral("Previewing Report")));
    QVERIFY(viewer.windowState() & Qt::WindowMaximized);
    QVERIFY(!(viewer.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(viewer.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(viewer.CRViewer1()->zoom(), 93);
    QCOMPARE(shownCodes(viewer), QStringList{QStringLiteral("first")});

    viewer.CRViewer1()->setZoom(150);
    viewer.setReport(reportOf({QStringLiteral("second"), QStringLiteral("voucher")}));
    viewer.Show();
    QCOMPARE(shownCodes(viewer),
             (QStringList{QStringLiteral("second"), QStringLiteral("voucher")}));
    QCOMPARE(viewer.CRViewer1()->zoom(), 93);
    QCOMPARE(viewer.CRViewer1()->geometry(), viewer.rect());
}

void TstRptReportViewer::closingReleasesTheReport() {
    RptReportViewer& viewer = RptReportViewer::shared();
    std::weak_ptr<HeaderReport> held;
    {
        auto r = reportOf({QStringLiteral("gone")});
        held = r;
        viewer.setReport(r);
    }
    viewer.setWindowTitle(QStringLiteral("Customer Report"));
    viewer.Show();
    QCOMPARE(viewer.windowTitle(), QString(QStringLiteral("Customer Report")));
    QVERIFY(!held.expired());
    QVERIFY(viewer.close());
    QCOMPARE(viewer.windowTitle(), QString(QStringLiteral("Previewing Report")));
    QVERIFY(!viewer.isVisible());
    QVERIFY(held.expired());
    QVERIFY(!viewer.hasReport());
    // The next preview gets a new, empty report.
    viewer.Show();
    QCOMPARE(shownCodes(viewer), QStringList{});
    QCOMPARE(viewer.CRViewer1()->pageCount(), 1);
}

void TstRptReportViewer::modalOverOwner() {
    QWidget owner;
    owner.show();
    RptReportViewer& viewer = RptReportViewer::shared();
    viewer.setReport(reportOf({QStringLiteral("modal")}));
    bool wasModal = false;
    QWidget* parentSeen = nullptr;
    QStringList seen;
    QTimer::singleShot(0, &viewer, [&] {
        wasModal = viewer.isModal() && viewer.isVisible();
        parentSeen = viewer.parentWidget();
        seen = shownCodes(viewer);
        viewer.close();
    });
    viewer.ShowModal(&owner);
    QVERIFY(wasModal);
    QCOMPARE(parentSeen, &owner);
    QCOMPARE(seen, QStringList{QStringLiteral("modal")});
    QVERIFY(!viewer.hasReport());
    QVERIFY(!viewer.parentWidget());
}

void TstRptReportViewer::removeObjectColors() {
    auto r = std::make_shared<Report>();
    Section& s = r->addSection(SectionArea::ReportHeader, 40);
    auto& text = s.add<TextObject>(QStringLiteral("TxtCaption"), QRectF(0, 0, 10, 10));
    auto& keptText = s.add<TextObject>(QStringLiteral("NoColourTxt"), QRectF(0, 0, 10, 10));
    auto& field = s.add<FieldObject>(QStringLiteral("FldTitle"), QRectF(0, 0, 10, 10),
                                     FieldObject::Source::Title);
    auto& box = s.add<BoxObject>(QStringLiteral("BoxFrame"), QRectF(0, 0, 10, 10));
    auto& keptBox = s.add<BoxObject>(QStringLiteral("noBox"), QRectF(0, 0, 10, 10));
    auto& line = s.add<LineObject>(QStringLiteral("LinRule"), QRectF(0, 0, 10, 0));
    Section& d = r->addSection(SectionArea::Detail, 20);
    auto& detailText = d.add<TextObject>(QStringLiteral("TxtRow"), QRectF(0, 0, 10, 10));
    for (TextObject* t : {&text, &keptText, &static_cast<TextObject&>(field), &detailText})
        t->setBackColor(0x00FF00);
    box.setFillColor(0xFF0000);
    keptBox.setFillColor(0xFF0000);
    line.setLineColor(0x0000FF);

    RptReportViewer& viewer = RptReportViewer::shared();
    viewer.setReport(r);
    viewer.RemoveObjectColors();
    QCOMPARE(text.backColor(), NoColor);
    QCOMPARE(field.backColor(), NoColor);
    QCOMPARE(detailText.backColor(), NoColor);
    QCOMPARE(keptText.backColor(), qint64(0x00FF00));
    QCOMPARE(box.fillColor(), White);
    QCOMPARE(keptBox.fillColor(), qint64(0xFF0000));
    QCOMPARE(line.lineColor(), qint64(0x0000FF));
}

QTEST_MAIN(TstRptReportViewer)
#include "tst_rptreportviewer.moc"
