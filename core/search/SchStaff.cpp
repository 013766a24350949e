#include "core/search/SchStaff.h"

#include "core/search/SearchQuery.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char StaffListSelect[] = "SELECT Staff.*, Branches.BranchName AS Branch FROM Staff "
                                   "INNER JOIN Branches ON Branches.BranchCode = Staff.BranchCode";
constexpr char StaffListTail[] = "ORDER BY Staff.StaffID";

} // namespace

const char* staffKindCondition(StaffKind kind) {
    switch (kind) {
    case StaffKind::Any:
        return nullptr;
    case StaffKind::FieldWorkers:
        return "Staff.FieldWorker = 1";
    case StaffKind::NotMechanics:
        return "Staff.Machenic = 0";
    case StaffKind::Mechanics:
        return "Staff.Machenic = 1";
    case StaffKind::Franchisers:
        return "Staff.Frenchiser = 1";
    }
    return nullptr;
}

SchStaff::SchStaff()
    : CodeNameSearch({QStringLiteral("StaffID"), db::Match::BeginsWith, db::Compare::IgnoreCase},
                     std::nullopt) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1200,
                         .dataField = QStringLiteral("StaffID")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 3000,
                         .dataField = QStringLiteral("Name"),
                         .urdu = true},
                        {.key = QStringLiteral("Address"),
                         .caption = QStringLiteral("Address"),
                         .widthTwips = 3000,
                         .dataField = QStringLiteral("Address"),
                         .urdu = true},
                        {.key = QStringLiteral("Designation"),
                         .caption = QStringLiteral("Designation"),
                         .widthTwips = 1800,
                         .dataField = QStringLiteral("Designation"),
                         .urdu = true},
                        {.key = QStringLiteral("Branch"),
                         .caption = QStringLiteral("Branch"),
                         .widthTwips = 2000,
                         .dataField = QStringLiteral("Branch"),
                         .urdu = true}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Staff Search"));
}

void SchStaff::Form_Load() {
    clearOutputs();
    resetBoxes();
    dropList();
    LoadList();
}

void SchStaff::LoadList() {
    SearchQuery q{QString::fromLatin1(StaffListSelect)};
    const QString name = boxText(TxtName());
    if (!name.trimmed().isEmpty())
        q.where(connection().dialect().containsExact(QStringLiteral("Staff.Name")), name);
    if (const char* kind = staffKindCondition(ParaInStr.kind))
        q.where(QString::fromLatin1(kind));
    const QString branch = ParaInStr.branchCode.trimmed();
    if (!branch.isEmpty())
        if (const auto limit = branchLimit(branch))
            q.where(QStringLiteral("Staff.BranchCode = ?"), *limit);
    openList(q.sql(QString::fromLatin1(StaffListTail)), q.params());
}

void SchStaff::TxtName_Change() {
    LoadList();
}

void SchStaff::takeRow() {
    ParaOutStaffID = list().text(QStringLiteral("StaffID"));
}

void SchStaff::clearOutputs() {
    ParaOutStaffID.clear();
}

} // namespace core
