#include "entry/pay/FrmFrenchiserSalary.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/CrpFrenchiserSalary.h"
#include "entry/pay/SchFrenchiserSalary.h"

namespace dealdesk {

namespace {

// The month's commission lines in one query: per product, the units of the
// franchiser's order accounts at the average franchiser rate of the order
// commission table, then those of the sale accounts at the sale table's.
// The rates are averaged per product before they meet the units, so each
// unit counts once however many rate rows a product has. A product without
// a rate row, or without a Products row, gives no line; one whose rates
// are all empty gives a line without a rate and an amount of 0.
// Parameters: the order word, the staff code, the month's first day and
// the next month's, then the same for the sale part.
const QString GenerateSql = QStringLiteral(
    "SELECT t.ProductID AS ProductID, p.ProductName AS ProductName, t.Type AS Type, "
    "t.Qty AS Qty, t.Commision AS Commision, COALESCE(t.Qty * t.Commision, 0) AS Amount "
    "FROM ("
    "SELECT 1 AS Part, q.ProductID AS ProductID, CAST(? AS VARCHAR(20)) AS Type, q.Qty AS Qty, "
    "r.Rate AS Commision FROM (SELECT b.ProductID AS ProductID, SUM(COALESCE(b.Qty, 0)) AS Qty "
    "FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
    "WHERE h.[Order] = 1 AND h.FStaffID = ? AND h.SaleDate >= ? AND h.SaleDate < ? "
    "GROUP BY b.ProductID) q "
    "INNER JOIN (SELECT ProductID, AVG(Frenchiser) AS Rate FROM OrderCommission "
    "GROUP BY ProductID) r ON r.ProductID = q.ProductID "
    "UNION ALL "
    "SELECT 2 AS Part, q.ProductID AS ProductID, CAST(? AS VARCHAR(20)) AS Type, q.Qty AS Qty, "
    "r.Rate AS Commision FROM (SELECT b.ProductID AS ProductID, SUM(COALESCE(b.Qty, 0)) AS Qty "
    "FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
    "WHERE h.Sale = 1 AND h.FStaffID = ? AND h.SaleDate >= ? AND h.SaleDate < ? "
    "GROUP BY b.ProductID) q "
    "INNER JOIN (SELECT ProductID, AVG(Frenchiser) AS Rate FROM SaleCommission "
    "GROUP BY ProductID) r ON r.ProductID = q.ProductID"
    ") t INNER JOIN Products p ON p.ProductID = t.ProductID ORDER BY t.Part, t.ProductID");

} // namespace

QString FrmFrenchiserSalary::orderWord() {
    return QString::fromLatin1("\x69\x94\x69\x43");
}

QString FrmFrenchiserSalary::saleWord() {
    return QString::fromLatin1("\xBC\xCF\x70");
}

PayKind FrmFrenchiserSalary::franchiserKind() {
    using C = PayCell;
    return {
        .objectName = "FrmFrenchiserSalary",
        .windowText = QStringLiteral("Frenchiser Salary"),
        .menuKey = QString::fromLatin1(MenuKey),
        .staff = core::StaffKind::Franchisers,
        .advanceTables = OwnPayTables::Franchiser,
        .headerTable = QStringLiteral("FrenchiserSalaryHeader"),
        .headerSql =
            QStringLiteral("SELECT f.*, s.Name AS Name, s.FName AS FName, s.Address AS Address, "
                           "s.Designation AS Designation FROM FrenchiserSalaryHeader f "
                           "INNER JOIN Staff s ON s.StaffID = f.StaffID WHERE f.StaffID = ? AND "
                           "f.SalaryMonth = ?"),
        .clashText = QStringLiteral("The salary of this franchiser for this month has just been "
                                    "saved by another user. Nothing was saved; save again to "
                                    "change it."),
        .printQuestion = QStringLiteral("Do you want to print this Frenchiser Salary"),
        .statementSql = CrpFrenchiserSalary::statementSql(),
        .statement = [] { return std::make_shared<CrpFrenchiserSalary>(); },
        .copies = PayCopies::FirstOnly,
        .openSearch =
            [](QWidget* owner) {
                auto& search = SchFrenchiserSalary::instance();
                search.showModal(owner);
                return PayChoice{search.ParaOutStaffID, search.ParaOutDate};
            },
        .bodyTable = QStringLiteral("FrenchiserSalaryBody"),
        // Right to left: the product code first, at the right, where the
        // grid starts; the amount last, at the left.
        .lines =
            {
                {"ID",
                 {.glyphs = "\x94\xCC\xBA\x20\x42\xBA\x20\xD5\x42\xCF\x74\x41",
                  .word = u"اشیائ کا کوڈ"},
                 700,
                 "ProductID",
                 C::Key},
                {"Name",
                 {.glyphs = "\xBF\x42\xC6\x20\x42\xBA\x20\xD5\x42\xCF\x74\x41",
                  .word = u"اشیائ کا نام"},
                 1900,
                 "ProductName",
                 C::Name},
                {"Type", {.glyphs = "", .word = u""}, 800, "Type", C::Word},
                {"Commision",
                 {.glyphs = "\xC4\x73\xCF\xC1\xBA", .word = u"کمیشن"},
                 800,
                 "Commision",
                 C::Rate},
                {"Qty", {.glyphs = "\x65\x41\x66\xA9\x50", .word = u"تعداد"}, 600, "Qty", C::Rate},
                {"Amount", {.glyphs = "\xC0\xB6\x69", .word = u"رقم"}, 1000, "Amount", C::Amount},
            },
        // Every stored line, also one whose product has left the products
        // list: the lines' total is the sum of what the pay holds.
        .storedLinesSql = QStringLiteral(
            "SELECT b.ProductID AS ProductID, p.ProductName AS ProductName, b.Type AS Type, "
            "b.Qty AS Qty, b.Commision AS Commision, b.Amount AS Amount "
            "FROM FrenchiserSalaryBody b LEFT JOIN Products p ON p.ProductID = b.ProductID "
            "WHERE b.StaffID = ? AND b.SalaryMonth >= ? AND b.SalaryMonth < ?"),
        .generateLines =
            [](db::Connection& conn, const QString& staff, const QDate& month) {
                const QDate next = month.addMonths(1);
                return conn.execute(
                    GenerateSql, {orderWord(), staff, month, next, saleWord(), staff, month, next});
            },
        .captions = fieldStaffCaptions(),
        .linesTotal = {.glyphs = "\xC0\xB6\x69\x20\xBC\x93\xCC\x93", .word = u"ٹوٹل رقم"},
    };
}

FrmFrenchiserSalary::FrmFrenchiserSalary(QWidget* parent)
    : PayWindow(parent, franchiserKind()) {
    build();
}

FrmFrenchiserSalary::~FrmFrenchiserSalary() = default;

} // namespace dealdesk
