#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "db/Connection.h"
#include "reports/transactions/RptGatePass.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"

#include <QRadioButton>
#include <QtTest>

using fixtures::Documents;
using tallybook::RptGatePass;

namespace {

const QDate From(2026, 11, 1);
const QDate To(2026, 11, 30);

// Gate passes of November 2026 unless said otherwise:
//  1  branch 1, driver D01, received by W01: 101 (2 out, 1 old back) and
//     102 (3 out, 1 new back);
//  2  branch 2, a driver not on the staff list: 102 (4 out);
//  3  branch 1, driver D01, no lines;
//  4  branch 1, driver D01, in December: 101 (5 out);
//  5  a branch not on the branch list: 101 (6 out).
struct Session : fixtures::WindowDriver<RptGatePass> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        const QString k12 = QStringLiteral("K12");
        const QString d01 = QStringLiteral("D01");
        Documents::addGatePass(
            c, 1, QDate(2026, 11, 2), 1, k12, d01,
            {{QStringLiteral("101"), 2, 1, 0}, {QStringLiteral("102"), 3, 0, 1}});
        Documents::addGatePass(c, 2, QDate(2026, 11, 5), 2, QStringLiteral("M03"),
                               QStringLiteral("X99"), {{QStringLiteral("102"), 4, 0, 0}});
        Documents::addGatePass(c, 3, QDate(2026, 11, 6), 1, k12, d01, {});
        Documents::addGatePass(c, 4, QDate(2026, 12, 1), 1, k12, d01,
                               {{QStringLiteral("101"), 5, 0, 0}});
        Documents::addGatePass(c, 5, QDate(2026, 11, 7), 9, k12, d01,
                               {{QStringLiteral("101"), 6, 0, 0}});
        c.execute(QStringLiteral("UPDATE GatePassHeader SET ReceivingCode = 'W01' "
                                 "WHERE GatePassID = 1"));
    }

    // Preview pressed; the report the preview window holds, and its rows as
    // "gate pass/product: out, old back, new back, driver named", in order
    // of gate pass and product.
    QStringList preview() {
        core::RptReportViewer::shared().setReport(nullptr);
        click(w().BtnPreview);
        if (!core::RptReportViewer::shared().Report())
            return {};
        probe.capture()(nullptr);
        const bool detail = w().OptDetail->isChecked();
        const auto data = probe.report().dataSource();
        const auto value = [&](int r, const char* column) {
            return data->value(r, data->columnIndex(QLatin1String(column)));
        };
        QStringList rows;
        for (int r = 0; r < data->rowCount(); ++r) {
            const char* out = detail ? "OutNewProducts" : "OutNew";
            const char* old = detail ? "ReturnOldProducts" : "ReturnOld";
            const char* back = detail ? "ReturnNewProducts" : "ReturnNew";
            rows << QStringLiteral("%1/%2: %3 %4 %5 %6")
                        .arg(value(r, "GatePassID").toInt())
                        .arg(detail ? value(r, "ProductID").toString() : QStringLiteral("*"))
                        .arg(value(r, out).toDouble())
                        .arg(value(r, old).toDouble())
                        .arg(value(r, back).toDouble())
                        .arg(value(r, "Name").toString().isEmpty() ? QStringLiteral("-")
                                                                   : QStringLiteral("named"));
        }
        rows.sort();
        return rows;
    }

    fixtures::ReportProbe probe;
};

} // namespace

using fixtures::texts;

class TstRptGatePass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() {
        core::RptReportViewer::shared().done(0);
        core::RptReportViewer::shared().setReport(nullptr);
    }

    void loadDefaults();
    void rowsByForm_data();
    void rowsByForm();
    void noRecordExists();
    void driverPlaceholderAsksAgain();
    void branchOfAnotherBranch();
};

void TstRptGatePass::loadDefaults() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptGatePass& w = s.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Gate Pass"));
    QVERIFY(w.OptSummary->isChecked());
    QCOMPARE(w.TxtDriverName->Text(), RptGatePass::driverPlaceholder());
    QCOMPARE(RptGatePass::driverPlaceholder().size(), 13);
    QCOMPARE(w.DtpTo->Value(), QDate::currentDate());
    QCOMPARE(w.DtpFrom->Value(), QDate::currentDate().addDays(-30));
}

void TstRptGatePass::rowsByForm_data() {
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("receiving");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("summary") << false << QString::fromLatin1("") << QString::fromLatin1("")
                             << QString::fromLatin1("") << QString::fromLatin1("")
                             << texts({"1/*: 5 1 1 named", "2/*: 4 0 0 -"});
    QTest::newRow("summary of a product")
        << false << QString::fromLatin1("101") << QString::fromLatin1("") << QString::fromLatin1("")
        << QString::fromLatin1("") << texts({"1/*: 2 1 0 named"});
    QTest::newRow("summary of a driver")
        << false << QString::fromLatin1("") << QString::fromLatin1("D01") << QString::fromLatin1("")
        << QString::fromLatin1("") << texts({"1/*: 5 1 1 named"});
    QTest::newRow("summary of a branch")
        << false << QString::fromLatin1("") << QString::fromLatin1("") << QString::fromLatin1("2")
        << QString::fromLatin1("") << texts({"2/*: 4 0 0 -"});
    QTest::newRow("summary of a receiver")
        << false << QString::fromLatin1("") << QString::fromLatin1("") << QString::fromLatin1("")
        << QString::fromLatin1("W01") << texts({"1/*: 5 1 1 named"});
    QTest::newRow("detail") << true << QString::fromLatin1("") << QString::fromLatin1("")
                            << QString::fromLatin1("") << QString::fromLatin1("")
                            << texts(
                                   {"1/101: 2 1 0 named", "1/102: 3 0 1 named", "2/102: 4 0 0 -"});
    QTest::newRow("detail of a product")
        << true << QString::fromLatin1("102") << QString::fromLatin1("") << QString::fromLatin1("")
        << QString::fromLatin1("") << texts({"1/102: 3 0 1 named", "2/102: 4 0 0 -"});
}

void TstRptGatePass::rowsByForm() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, detail);
    QFETCH(QString, product);
    QFETCH(QString, driver);
    QFETCH(QString, branch);
    QFETCH(QString, receiving);
    QFETCH(QStringList, rows);
    Session s(backend);
    RptGatePass& w = s.open();
    w.DtpFrom->setValue(From);
    w.DtpTo->setValue(To);
    if (detail)
        QTest::mouseClick(w.OptDetail, Qt::LeftButton);
    w.TxtProductID->SetText(product);
    w.TxtDriverCode->SetText(driver);
    w.TxtBranchID->SetText(branch);
    w.TxtReceivingCode->SetText(receiving);
    QCOMPARE(s.preview(), rows);
    QCOMPARE(s.probe.missingColumns(), QStringList{});
    const report::Report& r = s.probe.report();
    QCOMPARE(r.dataSource()->columnCount(), detail ? 19 : 6);
    QCOMPARE(core::RptReportViewer::shared().windowTitle(), QStringLiteral("GatePass Report"));
    QVERIFY(s.boxes.shown().isEmpty());
}

void TstRptGatePass::noRecordExists() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptGatePass& w = s.open();
    // A range the wrong way round.
    w.DtpFrom->setValue(To);
    w.DtpTo->setValue(From);
    for (QPushButton* button : {w.BtnPreview, w.BtnPrint}) {
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.click(button);
        QCOMPARE(s.boxes.last().text, QStringLiteral("No record exists."));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Gate Pass"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
    }
    QVERIFY(!core::RptReportViewer::shared().isVisible());
}

// A driver found shows its name; a change puts the placeholder back, so
// leaving the box looks the code up again, and an empty box opens the
// search.
void TstRptGatePass::driverPlaceholderAsksAgain() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptGatePass& w = s.open();
    s.focusTo(w.TxtDriverCode);
    s.type(QStringLiteral("D01"));
    s.enter();
    QCOMPARE(s.modal.shownCount(), 0);
    QVERIFY(w.TxtDriverName->Text() != RptGatePass::driverPlaceholder());
    QVERIFY(!w.TxtDriverName->Text().isEmpty());
    s.focusTo(w.TxtDriverCode);
    s.key(Qt::Key_Backspace);
    s.key(Qt::Key_Backspace);
    s.key(Qt::Key_Backspace);
    QCOMPARE(w.TxtDriverName->Text(), RptGatePass::driverPlaceholder());
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtDriverCode));
}

// A user of branch 2 typing branch 1: both boxes are emptied and the search
// opens; nothing chosen keeps the focus in the box.
void TstRptGatePass::branchOfAnotherBranch() {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<RptGatePass> s(
        backend, fixtures::TestDatabase::Storage::Memory,
        [](rights::ScriptedRights& r) { r.branchCode = QStringLiteral("2"); });
    RptGatePass& w = s.open();
    s.focusTo(w.TxtBranchID);
    s.type(QStringLiteral("1"));
    s.modal.then(fixtures::cancel());
    s.enter();
    QCOMPARE(s.modal.shownCount(), 1);
    QVERIFY(w.TxtBranchID->Text().isEmpty());
    QVERIFY(w.TxtBranchName->Text().isEmpty());
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtBranchID));
}

QTEST_MAIN(TstRptGatePass)
#include "tst_rptgatepass.moc"
