#include "core/kit/MasterRows.h"

#include "controls/Txt.h"
#include "core/kit/NumberText.h"
#include "core/search/SchAccounts.h"
#include "core/search/SchArea.h"
#include "core/search/SchBranch.h"
#include "core/search/SchCustomer.h"
#include "core/search/SchProduct.h"
#include "core/search/SchSector.h"
#include "core/state/Declarations.h"
#include "rights/RightsObject.h"

#include <cmath>

namespace core {

namespace {

const QString AreaSql = QStringLiteral("SELECT a.* FROM Areas a WHERE a.AreaCode = ?");
const QString AreaWithManagersSql =
    QStringLiteral("SELECT a.*, am.Name AS AMName, sam.Name AS SAMName FROM Areas a "
                   "INNER JOIN Staff am ON am.StaffID = a.AMStaffID "
                   "INNER JOIN Staff sam ON sam.StaffID = a.SAMStaffID "
                   "WHERE a.AreaCode = ?");

// A number typed with text after it is taken as the number, as the lists
// take it; a whole number goes to the query as an integer.
QVariant numberCode(const QString& text) {
    const double n = leadingNumber(text);
    if (n == std::floor(n) && std::abs(n) < 1e15)
        return QVariant(qlonglong(n));
    return QVariant(n);
}

// Shows the search of type S over the asking window, once `setUp` has set
// its inputs, and hands back what it chose.
template <class S>
std::function<QString(QWidget*)> searchFor(QString S::*chosen, std::function<void(S&)> setUp = {}) {
    return [chosen, setUp](QWidget* owner) {
        auto& search = S::instance();
        if (setUp)
            setUp(search);
        search.showModal(owner);
        return search.*chosen;
    };
}

template <class S> void userBranch(S& search) {
    search.ParaInBranchCode = security().UserBranchCode();
}

CodeRowDef row(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
               std::function<QString(QWidget*)> search, const QString& sql,
               const QString& nameColumn) {
    return CodeRowDef{.code = code,
                      .name = name,
                      .button = button,
                      .search = std::move(search),
                      .nameSql = sql,
                      .nameColumn = nameColumn};
}

CodeRowDef area(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button, AreaLimit limit,
                const QString& sql) {
    CodeRowDef def = row(code, name, button, searchFor(&SchArea::ParaOutAID, userBranch<SchArea>),
                         sql, QStringLiteral("AreaName"));
    if (limit == AreaLimit::UsersBranch)
        def.branchColumn = QStringLiteral("a.BranchCode");
    return def;
}

CodeRowDef product(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                   const QString& sql) {
    return row(code, name, button, searchFor(&SchProduct::ParaOutPID), sql,
               QStringLiteral("ProductName"));
}

} // namespace

CodeRowDef areaRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                   AreaLimit limit) {
    return area(code, name, button, limit, AreaSql);
}

CodeRowDef areaWithManagersRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                               AreaLimit limit) {
    return area(code, name, button, limit, AreaWithManagersSql);
}

CodeRowDef staffRow(StaffKind kind, inkfield::Txt* code, inkfield::UTxt* name,
                    QPushButton* button) {
    QString sql = QStringLiteral("SELECT * FROM Staff WHERE Staff.StaffID = ?");
    if (const char* condition = staffKindCondition(kind))
        sql += QStringLiteral(" AND ") + QLatin1String(condition);
    return row(
        code, name, button,
        searchFor<SchStaff>(&SchStaff::ParaOutStaffID,
                            [kind](SchStaff& search) { search.ParaInStr = StaffCondition{kind}; }),
        sql, QStringLiteral("Name"));
}

CodeRowDef staffOfUsersBranchRow(StaffKind kind, inkfield::Txt* code, inkfield::UTxt* name,
                                 QPushButton* button) {
    CodeRowDef def = staffRow(kind, code, name, button);
    def.search = searchFor<SchStaff>(&SchStaff::ParaOutStaffID, [kind](SchStaff& search) {
        search.ParaInStr = StaffCondition{kind, security().UserBranchCode()};
    });
    def.branchColumn = QStringLiteral("Staff.BranchCode");
    return def;
}

CodeRowDef checkingManagerRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    return staffOfUsersBranchRow(StaffKind::NotMechanics, code, name, button);
}

CodeRowDef branchRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    CodeRowDef def =
        row(code, name, button, searchFor(&SchBranch::ParaOutBranchCode, userBranch<SchBranch>),
            QStringLiteral("SELECT * FROM Branches WHERE BranchCode = ?"),
            QStringLiteral("BranchName"));
    def.branchColumn = QStringLiteral("BranchCode");
    def.codeValue = [](const QString& text) { return QVariant(qlonglong(leadingNumber(text))); };
    return def;
}

CodeRowDef productRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    return product(code, name, button,
                   QStringLiteral("SELECT * FROM Products WHERE ProductID = ?"));
}

CodeRowDef productInStockRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                             inkfield::Txt* branch) {
    CodeRowDef def = product(
        code, name, button,
        QStringLiteral("SELECT * FROM VuCurrentStock WHERE ProductID = ? AND BranchCode = ?"));
    def.moreParams = [branch] {
        return QList<QVariant>{QVariant(qlonglong(leadingNumber(branch->Text())))};
    };
    return def;
}

CodeRowDef sectorRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    CodeRowDef def = row(code, name, button, searchFor(&SchSector::ParaOutID),
                         QStringLiteral("SELECT * FROM Sectors WHERE SectorID = ?"),
                         QStringLiteral("SectorName"));
    def.codeValue = numberCode;
    return def;
}

CodeRowDef customerRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                       inkfield::Txt* area) {
    CodeRowDef def = row(code, name, button,
                         searchFor<SchCustomer>(
                             &SchCustomer::ParaOutCID,
                             [area](SchCustomer& search) { search.ParaInAreaCode = area->Text(); }),
                         QStringLiteral("SELECT h.*, COALESCE(FunCurrentBalance(h.InsCustomerID), "
                                        "0) AS Balance FROM InsCustomerHeader h "
                                        "WHERE h.CardNo = ? AND h.AreaCode = ?"),
                         QStringLiteral("Name"));
    def.moreParams = [area] { return QList<QVariant>{area->Text().trimmed()}; };
    return def;
}

CodeRowDef accountRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    return row(code, name, button, searchFor(&SchAccounts::ParaOutAccountNo),
               QStringLiteral("SELECT * FROM vuAccounts WHERE AccountNo = ?"),
               QStringLiteral("AccountName"));
}

} // namespace core
