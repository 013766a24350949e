#include "core/search/SchArea.h"

#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char AreaListSql[] = "SELECT * FROM Areas ORDER BY AreaCode";
constexpr char AreaListOfBranchSql[] = "SELECT * FROM Areas WHERE BranchCode = ? ORDER BY AreaCode";

} // namespace

SchArea::SchArea()
    : CodeNameSearch(
          {QStringLiteral("AreaCode"), db::Match::BeginsWith, db::Compare::IgnoreCase},
          FindRule{QStringLiteral("AreaName"), db::Match::BeginsWith, db::Compare::Exact}) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("AreaCode")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("AreaName"),
                         .urdu = true}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Area Search"));
    addDownToGrid(TxtName());
}

void SchArea::Form_Load() {
    clearOutputs();
    resetBoxes();
    dropList();
    if (const auto branch = branchLimit(ParaInBranchCode))
        openList(QString::fromLatin1(AreaListOfBranchSql), {*branch});
    else
        openList(QString::fromLatin1(AreaListSql));
}

void SchArea::takeRow() {
    ParaOutAID = list().text(QStringLiteral("AreaCode"));
}

void SchArea::clearOutputs() {
    ParaOutAID.clear();
}

} // namespace core
