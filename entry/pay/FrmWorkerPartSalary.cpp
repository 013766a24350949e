#include "entry/pay/FrmWorkerPartSalary.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/CrpWorkshopSalary.h"
#include "entry/pay/SchWorkShopSalary.h"

namespace dealdesk {

namespace {

// The parts a mechanic fitted in a month, one line per part; a line whose
// part has left the parts list drops out.
const QString GenerateSql =
    QStringLiteral("SELECT h.StaffID AS StaffID, b.PartID AS PartID, p.PartName AS PartName, "
                   "SUM(b.Amount) AS Amount FROM WorkShopPartsHeader h "
                   "INNER JOIN WorkShopPartsBody b ON b.VoucherID = h.VoucherID "
                   "INNER JOIN Parts p ON p.PartID = b.PartID "
                   "WHERE h.StaffID = ? AND h.VoucherDate >= ? AND h.VoucherDate < ? "
                   "GROUP BY h.StaffID, b.PartID, p.PartName ORDER BY b.PartID");

} // namespace

PayKind FrmWorkerPartSalary::workshopKind() {
    return {
        .objectName = "FrmWorkerPartSalary",
        .windowText = QStringLiteral("Workshop Salary"),
        .menuKey = QString::fromLatin1(MenuKey),
        .staff = core::StaffKind::Mechanics,
        .passesWhenNamed = true,
        .notOfKindText =
            QStringLiteral("This Staff ID is not a mechanic. Please specify a mechanic's Staff ID"),
        .generateChecksCode = false,
        .hourglass = true,
        .headerTable = QStringLiteral("WorkShopSalaryHeader"),
        .headerSql =
            QStringLiteral("SELECT w.*, s.Name AS Name, s.FName AS FName, s.Address AS Address, "
                           "s.Designation AS Designation FROM WorkShopSalaryHeader w "
                           "INNER JOIN Staff s ON s.StaffID = w.StaffID WHERE w.StaffID = ? AND "
                           "w.SalaryMonth = ?"),
        .clashText = QStringLiteral("The salary of this mechanic for this month has just been "
                                    "saved by another user. Nothing was saved; save again to "
                                    "change it."),
        .printQuestion = QStringLiteral("Do you want to print this Worker Part Salary"),
        // The statement: one row per line, and one with amount 0 for a pay
        // without lines.
        .statementSql = QStringLiteral(
            "SELECT w.StaffID AS StaffID, w.SalaryMonth AS SalaryMonth, "
            "w.BasicSalary AS BasicSalary, w.GPFund AS GPFund, w.KFFund AS KFFund, "
            "w.Recloan AS Recloan, w.Other AS Other, w.Less AS Less, w.Advance AS Advance, "
            "COALESCE(b.Amount, 0) AS amount, COALESCE(p.PartName, '') AS partname, "
            "s.Name AS StaffName, s.Address AS Address, s.FName AS Fname, "
            "s.Designation AS Designation FROM WorkShopSalaryHeader w "
            "LEFT JOIN WorkShopSalaryBody b ON b.StaffID = w.StaffID "
            "AND b.SalaryMonth = w.SalaryMonth "
            "LEFT JOIN Parts p ON p.PartID = b.PartID "
            "INNER JOIN Staff s ON s.StaffID = w.StaffID "
            "WHERE w.StaffID = ? AND w.SalaryMonth = ? ORDER BY b.PartID"),
        .statement = [] { return std::make_shared<CrpWorkshopSalary>(); },
        .openSearch =
            [](QWidget* owner) {
                auto& search = SchWorkShopSalary::instance();
                search.showModal(owner);
                return PayChoice{search.ParaOutStaffID, search.ParaOutDate};
            },
        .bodyTable = QStringLiteral("WorkShopSalaryBody"),
        .lines =
            {
                {"ID", {.keys = "kwD", .word = u"کوڈ"}, 900, "PartID", PayCell::Key},
                {"Name", {.keys = "przo", .word = u"پرزہ"}, 2600, "PartName", PayCell::Name},
                {"Amount", {.keys = "rqm", .word = u"رقم"}, 1400, "Amount", PayCell::Amount},
            },
        // Every stored line, also one whose part has left the parts list:
        // the parts total is the sum of what the pay holds.
        .storedLinesSql = QStringLiteral(
            "SELECT b.PartID AS PartID, p.PartName AS PartName, b.Amount AS Amount "
            "FROM WorkShopSalaryBody b LEFT JOIN Parts p ON p.PartID = b.PartID "
            "WHERE b.StaffID = ? AND b.SalaryMonth >= ? AND b.SalaryMonth < ? ORDER BY b.PartID"),
        .generateLines =
            [](db::Connection& conn, const QString& staff, const QDate& month) {
                return conn.execute(GenerateSql, {staff, month, month.addMonths(1)});
            },
        .captions =
            {
                .code = {.keys = "kwD", .word = u"کوڈ"},
                .name = {.keys = "nam", .word = u"نام"},
                .father = {.keys = "wald ka nam", .word = u"والد کا نام"},
                .designation = {.keys = "eodo", .word = u"عہدہ"},
                .month = {.keys = "moino", .word = u"مہینہ"},
                .pay = {.keys = "bniadi tnKwao", .word = u"بنیادی تنخواہ"},
                .others = {.keys = "digr", .word = u"دیگر"},
                .advance = {.keys = "aiDwans", .word = u"ایڈوانس"},
                .less = {.keys = "kTwti", .word = u"کٹوتی"},
                .total = {.keys = "TwTl", .word = u"ٹوٹل"},
                .gpFund = {.keys = "ji pi fnD", .word = u"جی پی فنڈ"},
                .kfFund = {.keys = "ky aif fnD", .word = u"کے ایف فنڈ"},
                .recoveryLoan = {.keys = "qrJ wSwli", .word = u"قرض وصولی"},
                .remaining = {.keys = "baqi rqm", .word = u"باقی رقم"},
            },
        .linesTotal = {.keys = "przwN ki rqm", .word = u"پرزوں کی رقم"},
        .detailLengths = false,
        .amountsRequired = true,
        .gridLeft = 5400,
        .gridWidth = 5100,
        .amountCaptionWidth = 2400,
    };
}

FrmWorkerPartSalary::FrmWorkerPartSalary(QWidget* parent)
    : PayWindow(parent, workshopKind()) {
    build();
}

FrmWorkerPartSalary::~FrmWorkerPartSalary() = default;

} // namespace dealdesk
