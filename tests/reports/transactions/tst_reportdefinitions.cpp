// The transaction reports' definitions: each bound to a small result with
// exactly the columns its window's query returns renders, with the title,
// parameter field 1 and firm header where its window and the library put
// them; and the texts the library fixes: the notice's sender lines, the
// header on every page, the day totals carried out of a subreport.
#include "core/state/Declarations.h"
#include "report/MemoryTable.h"
#include "report/PictureObject.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/SubreportObject.h"
#include "reports/transactions/CrpAMReport.h"
#include "reports/transactions/CrpCheckingAreaRecovery.h"
#include "reports/transactions/CrpCheque.h"
#include "reports/transactions/CrpClosedCustomer.h"
#include "reports/transactions/CrpCustomer.h"
#include "reports/transactions/CrpCustomerInformationRegister.h"
#include "reports/transactions/CrpDailyOfficeVouchers.h"
#include "reports/transactions/CrpDailyRecoveryActivties.h"
#include "reports/transactions/CrpDebit.h"
#include "reports/transactions/CrpDefaulter.h"
#include "reports/transactions/CrpDefaulterNotice.h"
#include "reports/transactions/CrpDutyCard.h"
#include "reports/transactions/CrpGatePassDetail.h"
#include "reports/transactions/CrpGatePassSummary.h"
#include "reports/transactions/CrpMonthlyAreaCash.h"
#include "reports/transactions/CrpMonthlyFieldActivties.h"
#include "reports/transactions/CrpProfitAreaWise.h"
#include "reports/transactions/CrpProfitPartnerWise.h"
#include "reports/transactions/CrpReturnReport.h"
#include "reports/transactions/DaySubreport.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace report;
using core::Declarations;

namespace {

QStringList words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The result columns of the queries and procedures, in their order.
const QStringList DefaulterColumns =
    words("Rec voucherdate ReceiptNo Amount cast Order Sale balance areacode CardNo Name Fname "
          "PAddress JobAddress City AreaName PromiseDate Product ClearDate SaleDate ClearMonths "
          "CMName AMName SamName GName GFName GCast GDOB GPAddress GCity GJobAddress");
const QStringList CheckingColumns = words(
    "InsCustomerID AreaCode AreaName CardNo NameOrder Name FName Cast DOB NICOld NICNew PAddress "
    "City JobAddress Designation PhoneHouse PhoneJob Mobile GName GFName GCast GDOB GPAddress "
    "GCity GJobAddress DriverID DriverName VehicleType SaleDate PromiseDate MonthlyInstallment "
    "TotalAmount AMStaffID AMName SAMStaffID CMStaffID CName SAMName InsCustomerID Type "
    "VoucherDate ReceiptNo credit StaffName Product REC");
const QStringList ReceiptColumns =
    words("voucherid AMStaffID SAMStaffID voucherdate AreaCode AreaName AMName SAMName StaffName "
          "CardNo Name FName City ReceiptNo Amount Balance");
const QStringList DebitColumns = words(
    "voucherno voucherdate groupid groupname accountno accountname narration amount StaffName");
const QStringList OfficeColumns =
    words("voucherno voucherdate accountno accountname areacode AreaName narration amount");
const QStringList ChequeColumns = words("staffid ChequeDate amount BranchCode staffName");
const QStringList ProfitColumns =
    words("Per Month AreaCode Income Less Expense Profit AccountName");
const QStringList GatePassDetailColumns =
    words("GatePassID EntryDate isPosted GatePassDate DriverCode ReceivingCode AreaCode BranchCode "
          "Supply Sale Order UserNo SaveCount ProductID OutNewProducts ReturnOldProducts "
          "ReturnNewProducts ProductName Name");

struct Definition {
    const char* name;
    std::function<std::unique_ptr<Report>()> make;
    QStringList columns;
    QStringList subreportColumns; // empty: no subreport
    const char* headerSection;    // empty: no firm header
    bool parameter;               // has parameter field 1
    bool title;                   // prints the title its window sets
    PaperOrientation orientation; // as its window prints it
};

template <class T> std::function<std::unique_ptr<Report>()> maker() {
    return [] { return std::make_unique<T>(); };
}

const std::vector<Definition>& definitions() {
    static const std::vector<Definition> all = {
        {"CrpCustomer",
         maker<tallybook::CrpCustomer>(),
         words("InsCustomerID CardNo Name FName PAddress Product SaleDate TotalAmount EntryDate "
               "Particular ReceiptNo Debit Credit Balance"),
         {},
         "ReportHeaderSection1",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpDefaulter",
         maker<tallybook::CrpDefaulter>(),
         DefaulterColumns,
         {},
         "ReportHeaderSection1",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpDefaulterNotice",
         maker<tallybook::CrpDefaulterNotice>(),
         DefaulterColumns,
         {},
         "",
         false,
         false,
         PaperOrientation::Portrait},
        {"CrpCustomerInformationRegister",
         maker<tallybook::CrpCustomerInformationRegister>(),
         DefaulterColumns,
         {},
         "ReportHeaderSection1",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpAMReport",
         maker<tallybook::CrpAMReport>(),
         DefaulterColumns,
         {},
         "ReportHeaderSection1",
         false,
         true,
         PaperOrientation::Landscape},
        {"CrpClosedCustomer",
         maker<tallybook::CrpClosedCustomer>(),
         words("InsCustomerID AreaCode AreaName CardNo Name FName PAddress Product SaleDate "
               "TotalAmount ClearDate"),
         {},
         "ReportHeaderSection1",
         false,
         true,
         PaperOrientation::Landscape},
        {"CrpReturnReport",
         maker<tallybook::CrpReturnReport>(),
         words("ReturnID ReturnDate AreaCode CardNo Name FName PAddress ProductID ProductName Qty "
               "Amount"),
         {},
         "",
         false,
         true,
         PaperOrientation::Landscape},
        {"CrpCheckingAreaRecovery",
         maker<tallybook::CrpCheckingAreaRecovery>(),
         CheckingColumns,
         {},
         "PageHeaderSection1",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpDutyCard",
         maker<tallybook::CrpDutyCard>(),
         words("AreaCode PromiseDate TCard RCard CCard NCard PCard Remaining"),
         {},
         "ReportHeaderSection1",
         true,
         true,
         PaperOrientation::Portrait},
        {"CrpMonthlyAreaCash",
         maker<tallybook::CrpMonthlyAreaCash>(),
         words("CashDate AreaCode StaffName Amount Previous"),
         {},
         "ReportHeaderSection4",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpDailyRecoveryActivties", maker<tallybook::CrpDailyRecoveryActivties>(), ReceiptColumns,
         DebitColumns, "GroupHeaderSection1", false, true, PaperOrientation::Portrait},
        {"CrpDebit",
         maker<tallybook::CrpDebit>(),
         DebitColumns,
         {},
         "ReportHeaderSection3",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpDailyOfficeVouchers", maker<tallybook::CrpDailyOfficeVouchers>(), OfficeColumns,
         ChequeColumns, "ReportHeaderSection1", false, true, PaperOrientation::Portrait},
        {"CrpCheque",
         maker<tallybook::CrpCheque>(),
         ChequeColumns,
         {},
         "ReportHeaderSection3",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpMonthlyFieldActivties",
         maker<tallybook::CrpMonthlyFieldActivties>(),
         words("voucherdate AreaCode AreaName StaffID StaffName Receipts Amount Sales SaleAmount "
               "Debit"),
         {},
         "ReportHeaderSection4",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpGatePassSummary",
         maker<tallybook::CrpGatePassSummary>(),
         words("GatePassID GatePassDate OutNew ReturnOld ReturnNew Name"),
         {},
         "ReportHeaderSection1",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpGatePassDetail",
         maker<tallybook::CrpGatePassDetail>(),
         GatePassDetailColumns,
         {},
         "ReportHeaderSection1",
         true,
         true,
         PaperOrientation::Portrait},
        {"CrpProfitAreaWise",
         maker<tallybook::CrpProfitAreaWise>(),
         ProfitColumns,
         {},
         "ReportHeaderSection4",
         false,
         true,
         PaperOrientation::Portrait},
        {"CrpProfitPartnerWise",
         maker<tallybook::CrpProfitPartnerWise>(),
         ProfitColumns,
         {},
         "ReportHeaderSection4",
         false,
         true,
         PaperOrientation::Portrait},
    };
    return all;
}

// Rows whose every cell holds its row's number, unless values say otherwise.
std::shared_ptr<MemoryTable> tableOf(const QStringList& columns, int rows,
                                     const QHash<QString, QVariantList>& values = {}) {
    auto table = std::make_shared<MemoryTable>(columns);
    for (int r = 0; r < rows; ++r) {
        QVariantList row;
        for (const QString& c : columns)
            row.push_back(values.contains(c) ? values.value(c).at(r) : QVariant(r + 1));
        table->addRow(row);
    }
    return table;
}

// What the windows do: every subreport object found by walking the
// sections gets the second result.
int bindSubreports(Report& report, const std::shared_ptr<const DataSource>& data) {
    int bound = 0;
    for (Section* section : report.sections()) {
        for (const auto& object : section->objects()) {
            if (object->kind() != ObjectKind::Subreport)
                continue;
            auto& sub = static_cast<SubreportObject&>(*object);
            report.openSubreport(sub.subreportName()).setDataSource(data);
            ++bound;
        }
    }
    return bound;
}

QSet<QString> sectionsOf(const RenderedDocument& doc, const QString& object) {
    QSet<QString> found;
    for (const auto& page : doc.pages()) {
        for (const RenderedItem* item : page.itemsOf(object))
            found.insert(item->section);
    }
    return found;
}

} // namespace

class TstReportDefinitions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { Declarations::reset(); }
    void bindsAndRenders_data();
    void bindsAndRenders();
    void noticeSenderLines_data();
    void noticeSenderLines();
    void headerOnEveryPage();
    void dayTotals_data();
    void dayTotals();
    void failingDayTotalKeepsReport();

private:
    QString m_logo;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstReportDefinitions::init() {
    Declarations::reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    m_logo = m_dir->filePath(QStringLiteral("logo.png"));
    QVERIFY(picture.save(m_logo));
}

void TstReportDefinitions::bindsAndRenders_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < definitions().size(); ++i)
        QTest::newRow(definitions()[i].name) << static_cast<int>(i);
}

void TstReportDefinitions::bindsAndRenders() {
    QFETCH(int, index);
    const Definition& d = definitions()[static_cast<std::size_t>(index)];
    const QString firm = QString::fromLatin1("\xC2\xC5\x42\x20\xA8\xB2");

    // Bound as its window binds it; a field reading a column the window's
    // query does not return fails the render.
    auto bind = [&d] {
        std::unique_ptr<Report> r = d.make();
        r->setDataSource(tableOf(d.columns, 3));
        bindSubreports(*r, tableOf(d.subreportColumns, 2));
        r->setReportTitle(QStringLiteral("Report Title"));
        r->setPaperOrientation(d.orientation);
        if (d.parameter)
            r->setParameterValue(1, QStringLiteral("Dec-2026"));
        return r;
    };
    {
        const std::unique_ptr<Report> shape = d.make();
        QCOMPARE(bindSubreports(*shape, {}), d.subreportColumns.isEmpty() ? 0 : 1);
        QCOMPARE(shape->parameterFieldCount(), d.parameter ? 1 : 0);
    }

    Declarations::StoreLogo(m_logo, firm);
    RenderedDocument doc;
    try {
        doc = bind()->render();
    } catch (const ReportError& e) {
        QFAIL(qPrintable(e.description()));
    }
    QVERIFY(doc.pageCount() >= 1);
    // Every mark lies within the margins of the paper it is printed on.
    const QRectF printable =
        QRectF(QPointF(0, 0), doc.pageSize())
            .adjusted(Report::Margin, Report::Margin, -Report::Margin, -Report::Margin)
            .adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const auto& page : doc.pages()) {
        for (const RenderedItem& item : page.items()) {
            // Lines have no height or width, so their corners are compared.
            const QRectF& at = item.rect;
            if (at.left() < printable.left() || at.right() > printable.right() ||
                at.top() < printable.top() || at.bottom() > printable.bottom())
                QFAIL(qPrintable(item.object + QStringLiteral(" stands outside the paper")));
        }
    }
    QCOMPARE(doc.allTexts(QStringLiteral("FldTitle")).contains(QStringLiteral("Report Title")),
             d.title);
    // These windows title their reports in Urdu glyph codes.
    const QSet<QString> urduTitles = {
        QStringLiteral("CrpMonthlyAreaCash"), QStringLiteral("CrpMonthlyFieldActivties"),
        QStringLiteral("CrpProfitAreaWise"), QStringLiteral("CrpProfitPartnerWise")};
    for (const RenderedItem* title : doc.page(0).itemsOf(QStringLiteral("FldTitle")))
        QCOMPARE(title->urdu, urduTitles.contains(QString::fromLatin1(d.name)));
    QCOMPARE(doc.allTexts(QStringLiteral("FldParameter1")),
             d.parameter ? QStringList{QStringLiteral("Dec-2026")} : QStringList{});
    const QString header = QString::fromLatin1(d.headerSection);
    const QSet<QString> expected = header.isEmpty() ? QSet<QString>{} : QSet<QString>{header};
    QCOMPARE(sectionsOf(doc, QStringLiteral("PicLogo")), expected);
    QCOMPARE(sectionsOf(doc, QStringLiteral("TxtFirmName")), expected);
    if (!header.isEmpty())
        QVERIFY(doc.allTexts(QStringLiteral("TxtFirmName")).contains(firm));

    // Without a logo path the firm's name prints alone.
    Declarations::StoreLogo(QString(), firm);
    const RenderedDocument plain = bind()->render();
    QCOMPARE(sectionsOf(plain, QStringLiteral("PicLogo")), QSet<QString>{});
    QCOMPARE(sectionsOf(plain, QStringLiteral("TxtFirmName")), expected);
}

void TstReportDefinitions::noticeSenderLines_data() {
    QTest::addColumn<QString>("firm");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("sender");
    const QString firm = QString::fromLatin1("\xC2\xC5\x42");
    QTest::newRow("all given") << firm << "Owner Name"
                               << "0300-1234567" << firm + QStringLiteral(" Owner Name");
    QTest::newRow("no owner") << firm << ""
                              << "" << firm + QStringLiteral(" ");
    QTest::newRow("no firm") << ""
                             << "Owner Name"
                             << "0300"
                             << " Owner Name";
}

void TstReportDefinitions::noticeSenderLines() {
    QFETCH(QString, firm);
    QFETCH(QString, owner);
    QFETCH(QString, mobile);
    QFETCH(QString, sender);
    Declarations::StoreLogo(m_logo, firm);
    Declarations::StoreOwner(owner, mobile);
    tallybook::CrpDefaulterNotice notice;
    notice.setDataSource(tableOf(DefaulterColumns, 3));
    const RenderedDocument doc = notice.render();
    // One notice a page, each with the same two lines, and no firm header.
    QCOMPARE(doc.pageCount(), 3);
    for (const auto& page : doc.pages()) {
        QCOMPARE(page.texts(QStringLiteral("TxtSender")), QStringList{sender});
        QVERIFY(page.itemsOf(QStringLiteral("TxtSender")).front()->urdu);
        QCOMPARE(page.texts(QStringLiteral("TxtSenderMobile")), QStringList{mobile});
        QVERIFY(page.itemsOf(QStringLiteral("PicLogo")).empty());
        QVERIFY(page.itemsOf(QStringLiteral("TxtFirmName")).empty());
    }
    QCOMPARE(doc.allTexts(QStringLiteral("FldCardNo")),
             (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

void TstReportDefinitions::headerOnEveryPage() {
    Declarations::StoreLogo(m_logo, QStringLiteral("F"));
    tallybook::CrpCheckingAreaRecovery r;
    r.setDataSource(tableOf(CheckingColumns, 120));
    const RenderedDocument doc = r.render();
    QVERIFY(doc.pageCount() > 2);
    for (const auto& page : doc.pages()) {
        QCOMPARE(page.texts(QStringLiteral("TxtFirmName")), QStringList{QStringLiteral("F")});
        QCOMPARE(page.itemsOf(QStringLiteral("PicLogo")).size(), std::size_t(1));
    }
}

void TstReportDefinitions::dayTotals_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("amountColumn");
    QTest::addColumn<QVariantList>("amounts");
    QTest::addColumn<QVariantList>("subreportAmounts");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("expected");
    int recovery = -1;
    int office = -1;
    for (std::size_t i = 0; i < definitions().size(); ++i) {
        const QString name = QString::fromLatin1(definitions()[i].name);
        if (name == QLatin1String("CrpDailyRecoveryActivties"))
            recovery = static_cast<int>(i);
        else if (name == QLatin1String("CrpDailyOfficeVouchers"))
            office = static_cast<int>(i);
    }
    // The subreport's total is money: its fractions count, and it may pass
    // what a 32-bit whole number holds.
    QTest::newRow("receipts less debits") << recovery << "Amount" << QVariantList{100.0, 250.0}
                                          << QVariantList{40.5, 60.0} << "TxtNet"
                                          << "249.50";
    QTest::newRow("no debit vouchers")
        << recovery << "Amount" << QVariantList{100.0, 250.0} << QVariantList{} << "TxtNet"
        << "350.00";
    QTest::newRow("debits beyond a whole number")
        << recovery << "Amount" << QVariantList{3000000000.0, 0.25}
        << QVariantList{2500000000.0, 0.5} << "TxtNet"
        << "499999999.75";
    QTest::newRow("vouchers plus cheques") << office << "amount" << QVariantList{300.0, 25.0}
                                           << QVariantList{20.5, 2.25} << "TxtDayTotal"
                                           << "347.75";
    QTest::newRow("no cheques") << office << "amount" << QVariantList{300.0, 25.0} << QVariantList{}
                                << "TxtDayTotal"
                                << "325.00";
}

void TstReportDefinitions::dayTotals() {
    QFETCH(int, index);
    QFETCH(QString, amountColumn);
    QFETCH(QVariantList, amounts);
    QFETCH(QVariantList, subreportAmounts);
    QFETCH(QString, object);
    QFETCH(QString, expected);
    const Definition& d = definitions()[static_cast<std::size_t>(index)];
    std::unique_ptr<Report> r = d.make();
    // One area and one day: every row groups alike.
    QHash<QString, QVariantList> same;
    for (const char* c : {"AreaCode", "voucherdate"})
        same.insert(QString::fromLatin1(c), QVariantList(amounts.size(), QVariant(1)));
    same.insert(amountColumn, amounts);
    r->setDataSource(tableOf(d.columns, static_cast<int>(amounts.size()), same));
    bindSubreports(*r, tableOf(d.subreportColumns, static_cast<int>(subreportAmounts.size()),
                               {{QStringLiteral("amount"), subreportAmounts}}));
    QCOMPARE(r->render().allTexts(object), QStringList{expected});
}

// A subreport total that cannot be taken is reported once, and the report
// is made all the same with the total it had.
void TstReportDefinitions::failingDayTotalKeepsReport() {
    ui::ScriptedMessageBoxes boxes;
    boxes.answer(ui::MsgAnswer::Ok);
    Report host;
    Section& header = host.addSection(SectionArea::ReportHeader, 10);
    tallybook::addDaySubreport(
        host, header, 0, QStringLiteral("Cheques"),
        {{QStringLiteral("amount"), QStringLiteral("Amount"), 1, core::ColumnKind::Amount, true}},
        QStringLiteral("nosuchcolumn"));
    host.setDataSource(tableOf({QStringLiteral("x")}, 1));
    host.openSubreport(QStringLiteral("Subreport1"))
        .setDataSource(tableOf({QStringLiteral("amount")}, 1, {{QStringLiteral("amount"), {5.0}}}));
    QVERIFY(host.render().pageCount() >= 1);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Error occured"));
    QCOMPARE(tallybook::subreportTotal(host), 0.0);
}

QTEST_MAIN(TstReportDefinitions)
#include "tst_reportdefinitions.moc"
