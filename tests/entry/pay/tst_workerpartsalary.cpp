// The mechanics' pay window, its search and statement, on both backends:
// pay lines generated from the month's parts vouchers, the advance, what
// the tables hold after a save, and the printed copies.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "core/search/SchPrint.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/FrmWorkerPartSalary.h"
#include "entry/pay/SchWorkShopSalary.h"
#include "report/PrintTarget.h"
#include "report/Report.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using dealdesk::FrmWorkerPartSalary;
using dealdesk::SchWorkShopSalary;

namespace {

const QString Key = QStringLiteral("MniWorkShopSalary");

QDate thisMonth() {
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

struct Session : fixtures::WindowDriver<FrmWorkerPartSalary> {
    explicit Session(db::Backend backend, bool rights = true)
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [rights](rights::ScriptedRights& r) {
                           if (rights) {
                               r.modifyKeys = {Key};
                               r.deleteKeys = {Key};
                           }
                       }) {}

    FrmWorkerPartSalary& open() {
        WindowDriver::open();
        if (!QTest::qWaitFor([this] { return focusedControl() == window->TxtStaffID; }))
            qWarning("the staff code did not get the focus");
        return *window;
    }
    void typeStaff(const QString& code) {
        focusTo(window->TxtStaffID);
        type(code);
        enter();
    }
    void generate() { key(Qt::Key_G, Qt::ControlModifier); }
    // Ctrl+S, answering the print question No.
    void save() {
        boxes.answer(ui::MsgAnswer::No);
        key(Qt::Key_S, Qt::ControlModifier);
    }
    void openPay(const QString& staff) {
        modal.then([staff](QWidget* shown) {
            auto* search = qobject_cast<SchWorkShopSalary*>(shown);
            QVERIFY2(search, "the workshop pay search was expected");
            search->TxtID()->SetText(staff);
            search->Select();
        });
        click(window->BtnOpen);
    }

    void addVoucher(int id, const QDate& date, const QString& staff,
                    const QList<std::pair<int, double>>& lines) {
        conn().execute(QStringLiteral("INSERT INTO WorkShopPartsHeader (VoucherID, VoucherDate, "
                                      "StaffID, TotalAmount) VALUES (?, ?, ?, 0)"),
                       {id, date, staff});
        for (const auto& [part, amount] : lines)
            conn().execute(QStringLiteral("INSERT INTO WorkShopPartsBody (VoucherID, PartID, "
                                          "Rate, Qty, Amount) VALUES (?, ?, ?, 1, ?)"),
                           {id, part, amount, amount});
    }
    void addPay(const QString& staff, const QDate& month, double basic, double advance,
                const QList<std::pair<int, double>>& lines = {}) {
        conn().execute(QStringLiteral("INSERT INTO WorkShopSalaryHeader (StaffID, SalaryMonth, "
                                      "BasicSalary, GPFund, KFFund, Recloan, Other, Less, Advance) "
                                      "VALUES (?, ?, ?, 0, 0, 0, 0, 0, ?)"),
                       {staff, month, basic, advance});
        for (const auto& [part, amount] : lines)
            conn().execute(QStringLiteral("INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, "
                                          "PartID, Amount) VALUES (?, ?, ?, ?)"),
                           {staff, month, part, amount});
    }
    // The stored lines as "part:amount", by part.
    QStringList storedLines() {
        db::Recordset rs = conn().execute(
            QStringLiteral("SELECT PartID, Amount FROM WorkShopSalaryBody ORDER BY PartID"));
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1:%2")
                       .arg(rs.text(QStringLiteral("PartID")))
                       .arg(rs.number(QStringLiteral("Amount")));
        return out;
    }
    QStringList gridLines() {
        QStringList out;
        ui::LineGrid* g = window->Grid;
        for (int r = 0; r < g->rowCount(); ++r) {
            g->setCurrentRow(r);
            out << g->cellText(QStringLiteral("ID")) + u':' + g->cellText(QStringLiteral("Amount"));
        }
        return out;
    }
    qint64 count(const QString& sql) { return conn().scalar(sql).toLongLong(); }
};

ui::ScriptedModal::Script copies(const QString& answer) {
    return [answer](QWidget* shown) {
        auto* print = qobject_cast<core::SchPrint*>(shown);
        QVERIFY2(print, "the copies window was expected");
        QVERIFY(!print->Option2()->isVisibleTo(print));
        if (answer == QLatin1String("B"))
            print->Option4_Click();
        if (answer.isEmpty())
            print->Close();
        else
            print->Select();
    };
}

} // namespace

class TstWorkerPartSalary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }
    void init();
    void cleanup();

    void generateSaveRegenerate();
    void advance_data();
    void advance();
    void saveRefusals_data();
    void saveRefusals();
    void print_data();
    void print();
    void searchTotals();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstWorkerPartSalary::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir->filePath(QStringLiteral("settings")));
    QSettings().setValue(QLatin1String(report::PrintTarget::PdfFolderKey),
                         m_dir->filePath(QStringLiteral("prints")));
}

void TstWorkerPartSalary::cleanup() {
    core::RptReportViewer::shared().setReport(nullptr);
    m_dir.reset();
}

void TstWorkerPartSalary::generateSaveRegenerate() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate month = thisMonth();
    s.addVoucher(1, month, QStringLiteral("MC1"), {{1, 100}, {2, 200}});
    s.addVoucher(2, QDate::currentDate(), QStringLiteral("MC1"), {{1, 50}});
    s.addVoucher(3, month.addDays(-1), QStringLiteral("MC1"), {{2, 999}}); // last month
    s.addVoucher(4, month, QStringLiteral("W01"), {{2, 999}});             // another man
    FrmWorkerPartSalary& w = s.open();
    s.typeStaff(QStringLiteral("MC1"));
    QCOMPARE(w.TxtPay->Text(), QStringLiteral("15000"));
    QVERIFY(!w.BtnSave->isEnabled() || w.GetMode() == core::Mode::Changed);

    s.generate();
    QCOMPARE(s.gridLines(), (QStringList{QStringLiteral("1:150"), QStringLiteral("2:200")}));
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("350"));
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    // 15000 + 350 less 500 and 250 in funds.
    QCOMPARE(w.TxtTotal->Text(), QStringLiteral("15350"));
    QCOMPARE(w.TxtRemaining->Text(), QStringLiteral("14600"));

    // Another month drops the lines generated for this one.
    w.DtpMonth->setValue(month.addMonths(-1));
    QCOMPARE(w.Grid->rowCount(), 0);
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("0"));
    w.DtpMonth->setValue(month);
    s.generate();
    s.save();
    QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to print this Worker Part Salary"));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(s.storedLines(), (QStringList{QStringLiteral("1:150"), QStringLiteral("2:200")}));
    db::Recordset h = s.conn().execute(QStringLiteral("SELECT * FROM WorkShopSalaryHeader"));
    QCOMPARE(h.recordCount(), 1);
    QCOMPARE(h.date(QStringLiteral("SalaryMonth")), month);
    QCOMPARE(h.number(QStringLiteral("BasicSalary")), 15000.0);
    QCOMPARE(h.number(QStringLiteral("GPFund")), 500.0);

    // Reopened, with a new voucher of the month: generated again, the
    // stored lines are replaced.
    s.openPay(QStringLiteral("MC1"));
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("350"));
    QVERIFY(!w.TxtStaffID->Enabled());
    s.addVoucher(5, QDate::currentDate(), QStringLiteral("MC1"), {{2, 25}});
    s.generate();
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("375"));
    s.boxes.clear();
    s.save();
    QCOMPARE(s.boxes.shown().size(), 1); // only the print question
    QCOMPARE(s.storedLines(), (QStringList{QStringLiteral("1:150"), QStringLiteral("2:225")}));
    QVERIFY(w.TxtTotal->Text().isEmpty()); // emptied with the loan box that held "0"
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopSalaryHeader")), 1);

    // Saved again without generating, the lines stay as stored.
    s.conn().execute(QStringLiteral("DELETE FROM WorkShopPartsBody"));
    s.openPay(QStringLiteral("MC1"));
    s.focusTo(w.TxtLess);
    s.type(QStringLiteral("5"));
    s.save();
    QCOMPARE(s.storedLines(), (QStringList{QStringLiteral("1:150"), QStringLiteral("2:225")}));
    QCOMPARE(s.conn().scalar(QStringLiteral("SELECT Less FROM WorkShopSalaryHeader")).toDouble(),
             5.0);

    // Removed: lines and header together.
    s.openPay(QStringLiteral("MC1"));
    s.boxes.answer(ui::MsgAnswer::Yes);
    s.click(w.BtnDelete);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopSalaryHeader")), 0);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopSalaryBody")), 0);
    QCOMPARE(w.GetMode(), core::Mode::New);
}

void TstWorkerPartSalary::advance_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("advance");
    QTest::addColumn<QString>("loan");
    // No pay ever: cheques from 2 January 2006 count; the staff record's
    // 300 a pay is cut to the 200 outstanding.
    QTest::newRow("no pay yet") << 0 << "100"
                                << "200";
    // Both last pays end on the same day: the workshop shortfall is carried.
    QTest::newRow("same end, workshop carried") << 1 << "100"
                                                << "300";
    // A pay of this very month: no cheque range, no shortfall.
    QTest::newRow("pay of this month") << 2 << "0"
                                       << "60";
    QTest::newRow("nothing outstanding") << 3 << "0"
                                         << "";
}

void TstWorkerPartSalary::advance() {
    FIXTURE_BACKEND(backend);
    QFETCH(int, kind);
    QFETCH(QString, advance);
    QFETCH(QString, loan);
    Session s(backend);
    db::Connection& c = s.conn();
    c.execute(QStringLiteral("UPDATE Staff SET Advance = 300 WHERE StaffID = 'MC1'"));
    auto cheque = [&c](const QDate& d, double amount) {
        c.execute(QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount, BranchCode) "
                                 "VALUES ('MC1', ?, ?, 1)"),
                  {d, amount});
    };
    const QDate month = thisMonth();
    switch (kind) {
    case 0:
        cheque(QDate(2006, 1, 1), 100);
        cheque(QDate(2006, 1, 2), 40);
        cheque(QDate::currentDate(), 60);
        break;
    case 1: {
        const QDate last = month.addMonths(-1);
        c.execute(QStringLiteral("INSERT INTO Salaries (StaffID, SalaryMonth, BasicSalary, "
                                 "SaleComm, SalePrize, OrderComm, OrderPrize, RecComm, RecPrize, "
                                 "SupplyComm, GPFund, KFFund, RecLoan, Other, Advance, Less) "
                                 "VALUES ('MC1', ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0)"),
                  {last});
        s.addPay(QStringLiteral("MC1"), last, 0, 30);
        cheque(month.addDays(-1), 500); // paid before the last pay ended
        cheque(month, 70);
        break;
    }
    case 2:
        s.addPay(QStringLiteral("MC1"), month, 1000, 0);
        cheque(QDate::currentDate(), 60);
        break;
    default:
        break;
    }
    FrmWorkerPartSalary& w = s.open();
    s.typeStaff(QStringLiteral("MC1"));
    QCOMPARE(w.TxtRecoveryLoan->Text(), loan);
    s.generate();
    QCOMPARE(w.TxtAdvance->Text(), advance);
}

void TstWorkerPartSalary::saveRefusals_data() {
    QTest::addColumn<QString>("staff");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("text");
    QTest::newRow("no staff") << "" << false << "Please specify a Staff ID";
    QTest::newRow("not a mechanic")
        << "W01" << false
        << "This Staff ID is not a mechanic. Please specify a mechanic's Staff ID";
    QTest::newRow("saved pay, no modify right")
        << "MC1" << true << "You are not authorized to modify a record";
}

void TstWorkerPartSalary::saveRefusals() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, staff);
    QFETCH(bool, existing);
    QFETCH(QString, text);
    Session s(backend, false);
    if (existing)
        s.addPay(QStringLiteral("MC1"), thisMonth(), 100, 0, {{1, 10}});
    FrmWorkerPartSalary& w = s.open();
    // Put in straight, as a code the lookup has not checked yet; Generate
    // enables Save.
    w.TxtStaffID->SetText(staff);
    s.generate();
    QVERIFY(w.BtnSave->isEnabled());
    s.boxes.clear();
    w.BtnSave_Click();
    QCOMPARE(s.boxes.last().text, text);
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM WorkShopSalaryHeader")),
             existing ? 1 : 0);
    QCOMPARE(s.storedLines(), existing ? QStringList{QStringLiteral("1:10")} : QStringList());
}

void TstWorkerPartSalary::print_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<int>("printed");
    QTest::addColumn<int>("rows");
    QTest::newRow("copy one, no lines") << "1" << false << 1 << 1;
    QTest::newRow("all copies, two lines") << "B" << true << 2 << 2;
    QTest::newRow("copies window closed") << "" << true << 0 << 2;
}

void TstWorkerPartSalary::print() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, answer);
    QFETCH(bool, withLines);
    QFETCH(int, printed);
    QFETCH(int, rows);
    Session s(backend);
    const QList<std::pair<int, double>> lines =
        withLines ? QList<std::pair<int, double>>{{1, 10}, {2, 20}}
                  : QList<std::pair<int, double>>{};
    s.addPay(QStringLiteral("MC1"), thisMonth(), 100, 0, lines);
    FrmWorkerPartSalary& w = s.open();
    s.openPay(QStringLiteral("MC1"));
    QVERIFY(w.BtnPrint->isEnabled());
    s.modal.then(copies(answer));
    s.key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));

    const QDir prints(m_dir->filePath(QStringLiteral("prints")));
    QCOMPARE(int(prints.entryList(QDir::Files).size()), printed);
    const std::shared_ptr<report::Report> r = core::RptReportViewer::shared().Report();
    QVERIFY(r);
    const auto data = r->dataSource();
    QCOMPARE(data->rowCount(), rows);
    if (!withLines) {
        QCOMPARE(data->value(0, data->columnIndex(QStringLiteral("amount"))).toDouble(), 0.0);
        QVERIFY(data->value(0, data->columnIndex(QStringLiteral("partname"))).toString().isEmpty());
    }
    if (printed == 2)
        QCOMPARE(r->parameterField(1).value.toString(), QStringLiteral("2"));
}

// The listed total leaves the advance out; a pay without lines lists with
// a lines' sum of 0; a pay whose staff record is gone is not listed.
void TstWorkerPartSalary::searchTotals() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate month = thisMonth();
    s.conn().execute(QStringLiteral("INSERT INTO WorkShopSalaryHeader (StaffID, SalaryMonth, "
                                    "BasicSalary, GPFund, KFFund, Recloan, Other, Less, Advance) "
                                    "VALUES ('MC1', ?, 10000, 200, 100, 300, 500, 50, 1000)"),
                     {month});
    s.conn().execute(QStringLiteral("INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, PartID, "
                                    "Amount) VALUES ('MC1', ?, 1, 1500), ('MC1', ?, 2, 500)"),
                     {month, month});
    s.addPay(QStringLiteral("W01"), month, 700, 0);
    s.addPay(QStringLiteral("GONE"), month, 1, 0);
    FrmWorkerPartSalary& w = s.open();
    s.modal.then([](QWidget* shown) {
        auto* search = qobject_cast<SchWorkShopSalary*>(shown);
        QVERIFY2(search, "the workshop pay search was expected");
        QCOMPARE(search->rowCount(), 2);
        search->TxtID()->SetText(QStringLiteral("MC1"));
        QCOMPARE(search->rowCount(), 1);
        QCOMPARE(search->Grid()->cellText(QStringLiteral("Total")), QStringLiteral("11850"));
        search->TxtID()->SetText(QStringLiteral("W01"));
        QCOMPARE(search->Grid()->cellText(QStringLiteral("Total")), QStringLiteral("700"));
        search->Close();
    });
    w.BtnOpen_Click();
    QCOMPARE(s.modal.shownCount(), 1);
    QCOMPARE(w.GetMode(), core::Mode::New);
}

QTEST_MAIN(TstWorkerPartSalary)
#include "tst_workerpartsalary.moc"
