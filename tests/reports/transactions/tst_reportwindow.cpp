#include "core/kit/ReportWindow.h"
#include "core/report/RptReportViewer.h"
#include "report/FieldObject.h"
#include "report/Report.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"

#include <QPushButton>
#include <QtTest>

namespace {

// The smallest old-style window: the areas of one branch, previewed
// modeless under its caption.
class AreaList final : public core::ReportWindow {
public:
    AreaList()
        : core::ReportWindow({.windowText = QStringLiteral("Area List"),
                              .flow = core::ReportFlow::OldStyle,
                              .previewCaption = QStringLiteral("Area List Report")}) {
        layOutControls({});
    }
    int branch = 1;

protected:
    core::ReportQuery query() override {
        return {QStringLiteral("SELECT AreaCode FROM Areas WHERE BranchCode = ? ORDER BY AreaCode"),
                {branch}};
    }
    std::shared_ptr<report::Report> definition() override {
        auto r = std::make_shared<report::Report>();
        r->addSection(report::SectionArea::Detail, 16)
            .add<report::FieldObject>(QStringLiteral("FldAreaCode"), QRectF(0, 0, 100, 16),
                                      report::FieldObject::Source::Column,
                                      QStringLiteral("AreaCode"));
        return r;
    }
};

QStringList shownCodes() {
    return core::RptReportViewer::shared().Report()->render().allTexts(
        QStringLiteral("FldAreaCode"));
}

} // namespace

class TstReportWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() { core::RptReportViewer::shared().done(0); }

    void oldStyleNoRecordExists() {
        FIXTURE_BACKEND(backend);
        fixtures::WindowDriver<AreaList> s(backend);
        AreaList& w = s.open();
        w.branch = 9;
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(w.BtnPreview);
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record exists."));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Area List"));
        QVERIFY(!core::RptReportViewer::shared().isVisible());
    }

    // The preview stays open beside the window, under the window's caption,
    // and shows the rows bound then, whatever the window runs afterwards.
    void oldStylePreviewKeepsItsRows() {
        FIXTURE_BACKEND(backend);
        fixtures::WindowDriver<AreaList> s(backend);
        AreaList& w = s.open();
        s.click(w.BtnPreview);
        core::RptReportViewer& viewer = core::RptReportViewer::shared();
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Area List Report"));
        QCOMPARE(shownCodes(), QStringList({QStringLiteral("K12"), QStringLiteral("K13")}));
        w.branch = 9;
        s.boxes.answer(ui::MsgAnswer::Ok);
        QVERIFY(!w.PrepareReport());
        QCOMPARE(w.result().recordCount(), 0);
        QCOMPARE(shownCodes(), QStringList({QStringLiteral("K12"), QStringLiteral("K13")}));
        // A second preview shows the report just bound.
        w.branch = 2;
        s.click(w.BtnPreview);
        QCOMPARE(shownCodes(), QStringList({QStringLiteral("M03"), QStringLiteral("M04")}));
        QCOMPARE(s.modal.shownCount(), 0);
    }
};

QTEST_MAIN(TstReportWindow)
#include "tst_reportwindow.moc"
