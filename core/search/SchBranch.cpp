#include "core/search/SchBranch.h"

#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char BranchListSql[] = "SELECT * FROM Branches ORDER BY BranchCode";
constexpr char BranchListOfBranchSql[] =
    "SELECT * FROM Branches WHERE BranchCode = ? ORDER BY BranchCode";

} // namespace

SchBranch::SchBranch()
    : CodeNameSearch(
          {QStringLiteral("BranchCode"), db::Match::Equals, db::Compare::IgnoreCase, true},
          FindRule{QStringLiteral("BranchName"), db::Match::BeginsWith, db::Compare::Exact}) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("BranchCode")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("BranchName"),
                         .urdu = true}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Branch Search"));
    addDownToGrid(TxtName());
}

void SchBranch::Form_Load() {
    clearOutputs();
    resetBoxes();
    dropList();
    if (const auto branch = branchLimit(ParaInBranchCode))
        openList(QString::fromLatin1(BranchListOfBranchSql), {*branch});
    else
        openList(QString::fromLatin1(BranchListSql));
}

void SchBranch::takeRow() {
    ParaOutBranchCode = list().text(QStringLiteral("BranchCode"));
}

void SchBranch::clearOutputs() {
    ParaOutBranchCode.clear();
}

} // namespace core
