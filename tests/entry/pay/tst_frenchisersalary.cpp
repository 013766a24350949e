// The franchiser pay window, its search and statement, on both backends:
// commission lines generated from the month's order and sale accounts,
// what the tables hold after a save and a save over it, the advance
// against the franchiser's own pay, and the printed rows.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/FrmFrenchiserSalary.h"
#include "entry/pay/SchFrenchiserSalary.h"
#include "report/PrintTarget.h"
#include "report/Report.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/GridView.h"
#include "tests/fixtures/TestDatabase.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using dealdesk::FrmFrenchiserSalary;
using dealdesk::SchFrenchiserSalary;

namespace {

const QString Key = QStringLiteral("MniFrenchiserSalary");

QDate thisMonth() {
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

struct Session : fixtures::WindowDriver<FrmFrenchiserSalary> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend, fixtures::TestDatabase::Storage::Memory,
                       [](rights::ScriptedRights& r) {
                           r.modifyKeys = {Key};
                           r.deleteKeys = {Key};
                       }) {}

    FrmFrenchiserSalary& open() {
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
    // Open through the search; `before` runs while the search is shown.
    void openPay(const QString& staff, std::function<void()> before = {}) {
        modal.then([staff, before](QWidget* shown) {
            auto* search = qobject_cast<SchFrenchiserSalary*>(shown);
            QVERIFY2(search, "the franchiser pay search was expected");
            search->TxtID()->SetText(staff);
            if (before)
                before();
            search->Select();
        });
        click(window->BtnOpen);
    }

    // An order ('O') or sale ('S') account of a franchiser with its units
    // per product.
    void addAccount(const QString& id, char kind, const QDate& saleDate, const QString& franchiser,
                    const QList<std::pair<const char*, double>>& units) {
        conn().execute(QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, "
                                      "Sale, [Order], SaleDate, FStaffID, TotalAmount) "
                                      "VALUES (?, 'K12', ?, ?, ?, ?, 1000)"),
                       {id, kind == 'S' ? 1 : 0, kind == 'O' ? 1 : 0, saleDate, franchiser});
        for (const auto& [product, qty] : units)
            conn().execute(QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, "
                                          "Qty) VALUES (?, ?, ?)"),
                           {id, QString::fromLatin1(product), qty});
    }
    void addRate(const char* table, const char* product, const QVariant& rate) {
        conn().execute(QStringLiteral("INSERT INTO %1 (ProductID, Frenchiser) VALUES (?, ?)")
                           .arg(QLatin1String(table)),
                       {QString::fromLatin1(product), rate});
    }
    void addPay(const QString& staff, const QDate& month, double basic, double advance,
                const QList<std::pair<const char*, double>>& lines = {}) {
        conn().execute(QStringLiteral("INSERT INTO FrenchiserSalaryHeader (StaffID, SalaryMonth, "
                                      "BasicSalary, GPFund, KFFund, Recloan, Other, Less, Advance) "
                                      "VALUES (?, ?, ?, 0, 0, 0, 0, 0, ?)"),
                       {staff, month, basic, advance});
        for (const auto& [product, amount] : lines)
            conn().execute(QStringLiteral("INSERT INTO FrenchiserSalaryBody (StaffID, SalaryMonth, "
                                          "ProductID, Type, Commision, Qty, Amount) "
                                          "VALUES (?, ?, ?, ?, 1, ?, ?)"),
                           {staff, month, QString::fromLatin1(product),
                            FrmFrenchiserSalary::saleWord(), amount, amount});
    }
    // A line as "product kind rate qty amount", the kind as o or s.
    static QString line(const QString& id, const QString& kind, const QString& rate,
                        const QString& qty, const QString& amount) {
        const QString k = kind == FrmFrenchiserSalary::orderWord()  ? QStringLiteral("o")
                          : kind == FrmFrenchiserSalary::saleWord() ? QStringLiteral("s")
                                                                    : QStringLiteral("?");
        return QStringList{id, k, rate, qty, amount}.join(u' ');
    }
    QStringList gridLines() {
        QStringList out;
        ui::LineGrid* g = window->Grid;
        for (int r = 0; r < g->rowCount(); ++r) {
            g->setCurrentRow(r);
            out << line(g->cellText(QStringLiteral("ID")), g->cellText(QStringLiteral("Type")),
                        g->cellText(QStringLiteral("Commision")),
                        g->cellText(QStringLiteral("Qty")), g->cellText(QStringLiteral("Amount")));
        }
        return out;
    }
    QStringList storedLines() {
        db::Recordset rs =
            conn().execute(QStringLiteral("SELECT ProductID, Type, Commision, Qty, Amount FROM "
                                          "FrenchiserSalaryBody ORDER BY Type, ProductID"));
        QStringList out;
        auto num = [&rs](const char* c) {
            const QString column = QString::fromLatin1(c);
            return rs.isNull(column) ? QString() : QString::number(rs.number(column));
        };
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << line(rs.text(QStringLiteral("ProductID")), rs.text(QStringLiteral("Type")),
                        num("Commision"), num("Qty"), num("Amount"));
        out.sort();
        return out;
    }
    qint64 count(const QString& sql) { return conn().scalar(sql).toLongLong(); }
};

} // namespace

class TstFrenchiserSalary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }
    void init();
    void cleanup();

    void generateSaveRegenerate();
    void openRemovedPay();
    void advance_data();
    void advance();
    void print_data();
    void print();
    void searchTotals();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstFrenchiserSalary::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir->filePath(QStringLiteral("settings")));
    QSettings().setValue(QLatin1String(report::PrintTarget::PdfFolderKey),
                         m_dir->filePath(QStringLiteral("prints")));
}

void TstFrenchiserSalary::cleanup() {
    core::RptReportViewer::shared().setReport(nullptr);
    m_dir.reset();
}

void TstFrenchiserSalary::generateSaveRegenerate() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate month = thisMonth();
    const QString fr = QStringLiteral("FR1");
    // 101 has two order rates (8 and 12: 10 a unit, each unit once); 102 is
    // ordered and sold; 103 has a sale rate row without a rate; an order of
    // 103 has no order rate row at all.
    s.addRate("OrderCommission", "101", 8.0);
    s.addRate("OrderCommission", "101", 12.0);
    s.addRate("OrderCommission", "102", 5.0);
    s.addRate("SaleCommission", "102", 7.5);
    s.addRate("SaleCommission", "103", QVariant());
    s.addAccount(QStringLiteral("A1"), 'O', month, fr, {{"101", 2}, {"102", 1}, {"103", 4}});
    s.addAccount(QStringLiteral("A2"), 'O', QDate::currentDate(), fr, {{"101", 1}});
    s.addAccount(QStringLiteral("A3"), 'S', month, fr, {{"102", 2}, {"103", 1}});
    s.addAccount(QStringLiteral("A4"), 'S', month.addYears(-1), fr, {{"102", 50}});
    s.addAccount(QStringLiteral("A5"), 'S', month.addDays(-1), fr, {{"102", 50}});
    s.addAccount(QStringLiteral("A6"), 'O', month, QStringLiteral("W01"), {{"101", 50}});

    FrmFrenchiserSalary& w = s.open();
    s.typeStaff(fr);
    QCOMPARE(w.TxtPay->Text(), QStringLiteral("15000"));
    s.generate();
    const QStringList generated = {
        Session::line(QStringLiteral("101"), w.orderWord(), QStringLiteral("10"),
                      QStringLiteral("3"), QStringLiteral("30")),
        Session::line(QStringLiteral("102"), w.orderWord(), QStringLiteral("5"),
                      QStringLiteral("1"), QStringLiteral("5")),
        Session::line(QStringLiteral("102"), w.saleWord(), QStringLiteral("7.5"),
                      QStringLiteral("2"), QStringLiteral("15")),
        Session::line(QStringLiteral("103"), w.saleWord(), QString(), QStringLiteral("1"),
                      QStringLiteral("0")),
    };
    QCOMPARE(s.gridLines(), generated);
    // Every column in sight, the product code too, without scrolling.
    QCOMPARE(
        fixtures::columnsInView(*w.Grid),
        (QStringList{QStringLiteral("Amount"), QStringLiteral("Qty"), QStringLiteral("Commision"),
                     QStringLiteral("Type"), QStringLiteral("Name"), QStringLiteral("ID")}));
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("50"));
    QCOMPARE(w.GetMode(), core::Mode::Changed);
    // 15000 + 50, less 500 and 250 in funds.
    QCOMPARE(w.TxtTotal->Text(), QStringLiteral("15050"));
    QCOMPARE(w.TxtRemaining->Text(), QStringLiteral("14300"));

    s.save();
    QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to print this Frenchiser Salary"));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QStringList stored = {QStringLiteral("101 o 10 3 30"), QStringLiteral("102 o 5 1 5"),
                          QStringLiteral("102 s 7.5 2 15"), QStringLiteral("103 s  1 0")};
    QCOMPARE(s.storedLines(), stored);
    // The kind words reach the table as the font's codes, one character
    // per code.
    db::Recordset kinds = s.conn().execute(QStringLiteral(
        "SELECT DISTINCT Type FROM FrenchiserSalaryBody WHERE ProductID = '102' ORDER BY Type"));
    QCOMPARE(kinds.recordCount(), 2);
    QSet<QString> words;
    for (kinds.moveFirst(); !kinds.eof(); kinds.moveNext())
        words << kinds.text(QStringLiteral("Type"));
    QCOMPARE(words, (QSet<QString>{QString::fromLatin1("\x69\x94\x69\x43"),
                                   QString::fromLatin1("\xBC\xCF\x70")}));
    QCOMPARE(s.conn()
                 .scalar(QStringLiteral("SELECT BasicSalary FROM FrenchiserSalaryHeader"))
                 .toDouble(),
             15000.0);

    // Reopened: the stored lines; a new sale, generated again and saved,
    // replaces them.
    s.openPay(fr);
    QCOMPARE(w.GetMode(), core::Mode::Opened);
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("50"));
    QCOMPARE(w.Grid->rowCount(), 4);
    QVERIFY(!w.TxtStaffID->Enabled());
    s.addAccount(QStringLiteral("A7"), 'S', QDate::currentDate(), fr, {{"102", 2}});
    s.generate();
    QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("65"));
    s.save();
    stored[2] = QStringLiteral("102 s 7.5 4 30");
    QCOMPARE(s.storedLines(), stored);
    QVERIFY(w.TxtTotal->Text().isEmpty()); // emptied with the loan box that held "0"
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM FrenchiserSalaryHeader")), 1);

    // Saved again without generating, the lines stay as stored.
    s.conn().execute(QStringLiteral("DELETE FROM InsCustomerBody"));
    s.openPay(fr);
    s.focusTo(w.TxtLess);
    s.type(QStringLiteral("5"));
    s.save();
    QCOMPARE(s.storedLines(), stored);
    QCOMPARE(s.conn().scalar(QStringLiteral("SELECT Less FROM FrenchiserSalaryHeader")).toDouble(),
             5.0);

    // Removed: lines and header together.
    s.openPay(fr);
    s.boxes.answer(ui::MsgAnswer::Yes);
    s.click(w.BtnDelete);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM FrenchiserSalaryHeader")), 0);
    QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM FrenchiserSalaryBody")), 0);
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(w.Grid->rowCount(), 0);
}

// A pay removed elsewhere while the search listed it: the window is left
// empty in mode 1 and says so, rather than showing the previous pay under
// the chosen code.
void TstFrenchiserSalary::openRemovedPay() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate month = thisMonth();
    s.addPay(QStringLiteral("FR1"), month, 100, 0, {{"101", 10}});
    s.addPay(QStringLiteral("MC1"), month, 200, 0);
    FrmFrenchiserSalary& w = s.open();
    s.openPay(QStringLiteral("MC1"));
    QCOMPARE(w.TxtPay->Text(), QStringLiteral("200"));
    s.openPay(QStringLiteral("FR1"), [&s] {
        s.conn().execute(QStringLiteral("DELETE FROM FrenchiserSalaryBody"));
        s.conn().execute(
            QStringLiteral("DELETE FROM FrenchiserSalaryHeader WHERE StaffID = 'FR1'"));
    });
    QCOMPARE(s.boxes.last().text, QStringLiteral("This salary is no longer saved."));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QVERIFY(w.TxtStaffID->Text().isEmpty());
    QVERIFY(w.TxtPay->Text().isEmpty());
    QCOMPARE(w.Grid->rowCount(), 0);
}

void TstFrenchiserSalary::advance_data() {
    QTest::addColumn<bool>("franchiserLater");
    QTest::addColumn<QString>("advance");
    // Last month's franchiser pay fell 40 short once its lines are counted
    // (100 basic + 10 in lines - 150 advance): carried, with this month's
    // cheque; the older field staff pay is passed over.
    QTest::newRow("own pay later") << true << "110";
    // A field staff pay of last month is later than an older franchiser
    // pay: its nil shortfall counts, and only cheques after it.
    QTest::newRow("field pay later") << false << "70";
}

void TstFrenchiserSalary::advance() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, franchiserLater);
    QFETCH(QString, advance);
    Session s(backend);
    db::Connection& c = s.conn();
    const QDate month = thisMonth();
    const QDate last = month.addMonths(-1);
    const QDate older = month.addMonths(-2);
    c.execute(QStringLiteral("INSERT INTO Salaries (StaffID, SalaryMonth, BasicSalary, SaleComm, "
                             "SalePrize, OrderComm, OrderPrize, RecComm, RecPrize, SupplyComm, "
                             "GPFund, KFFund, RecLoan, Other, Advance, Less) "
                             "VALUES ('FR1', ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
              {franchiserLater ? older : last});
    s.addPay(QStringLiteral("FR1"), franchiserLater ? last : older, 100, 150, {{"101", 10}});
    c.execute(QStringLiteral("INSERT INTO cheque (staffid, ChequeDate, amount, BranchCode) "
                             "VALUES ('FR1', ?, 500, 1), ('FR1', ?, 70, 1)"),
              {last.addDays(3), month});
    FrmFrenchiserSalary& w = s.open();
    s.typeStaff(QStringLiteral("FR1"));
    s.generate();
    QCOMPARE(w.TxtAdvance->Text(), advance);
}

void TstFrenchiserSalary::print_data() {
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<int>("rows");
    QTest::newRow("two lines") << true << 2;
    QTest::newRow("no lines") << false << 1;
}

void TstFrenchiserSalary::print() {
    FIXTURE_BACKEND(backend);
    QFETCH(bool, withLines);
    QFETCH(int, rows);
    Session s(backend);
    using Lines = QList<std::pair<const char*, double>>;
    s.addPay(QStringLiteral("FR1"), thisMonth(), 100, 20,
             withLines ? Lines{{"101", 10}, {"102", 20}} : Lines{});
    FrmFrenchiserSalary& w = s.open();
    s.openPay(QStringLiteral("FR1"));
    QVERIFY(w.BtnPrint->isEnabled());
    const int shownBefore = s.modal.shownCount();
    s.key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(s.boxes.shown().isEmpty(), qPrintable(s.boxes.last().text));
    // One copy, marked 1, without asking.
    QCOMPARE(s.modal.shownCount(), shownBefore);
    const QDir prints(m_dir->filePath(QStringLiteral("prints")));
    QCOMPARE(int(prints.entryList(QDir::Files).size()), 1);
    const std::shared_ptr<report::Report> r = core::RptReportViewer::shared().Report();
    QVERIFY(r);
    QCOMPARE(r->parameterField(1).value.toString(), QStringLiteral("1"));
    const auto data = r->dataSource();
    QCOMPARE(data->rowCount(), rows);
    auto value = [&data](int row, const char* column) {
        return data->value(row, data->columnIndex(QString::fromLatin1(column)));
    };
    QCOMPARE(value(0, "BasicSalary").toDouble(), 100.0);
    QCOMPARE(value(0, "Advance").toDouble(), 20.0);
    QVERIFY(!value(0, "StaffName").toString().isEmpty());
    if (withLines) {
        QCOMPARE(value(1, "ProductID").toString(), QStringLiteral("102"));
        QCOMPARE(value(1, "Amount").toDouble(), 20.0);
        QCOMPARE(value(1, "Type").toString(), FrmFrenchiserSalary::saleWord());
        QVERIFY(!value(1, "ProductName").toString().isEmpty());
    } else {
        QCOMPARE(value(0, "Amount").toDouble(), 0.0);
        QVERIFY(value(0, "ProductID").isNull());
    }
}

// The listed total leaves the advance out; a pay without lines lists with
// a lines' sum of 0; a pay whose staff record is gone is not listed.
void TstFrenchiserSalary::searchTotals() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    const QDate month = thisMonth();
    s.conn().execute(QStringLiteral("INSERT INTO FrenchiserSalaryHeader (StaffID, SalaryMonth, "
                                    "BasicSalary, GPFund, KFFund, Recloan, Other, Less, Advance) "
                                    "VALUES ('FR1', ?, 10000, 200, 100, 300, 500, 50, 1000)"),
                     {month});
    s.conn().execute(QStringLiteral("INSERT INTO FrenchiserSalaryBody (StaffID, SalaryMonth, "
                                    "ProductID, Amount) VALUES ('FR1', ?, '101', 1500), "
                                    "('FR1', ?, '102', 500)"),
                     {month, month});
    s.addPay(QStringLiteral("W01"), month, 700, 0);
    s.addPay(QStringLiteral("GONE"), month, 1, 0);
    s.addPay(QStringLiteral("FR1"), month.addMonths(-3), 1, 0);
    FrmFrenchiserSalary& w = s.open();
    s.modal.then([](QWidget* shown) {
        auto* search = qobject_cast<SchFrenchiserSalary*>(shown);
        QVERIFY2(search, "the franchiser pay search was expected");
        QCOMPARE(search->rowCount(), 2);
        search->TxtID()->SetText(QStringLiteral("fr1"));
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

QTEST_MAIN(TstFrenchiserSalary)
#include "tst_frenchisersalary.moc"
