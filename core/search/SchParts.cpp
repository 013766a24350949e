#include "core/search/SchParts.h"

#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char PartListSql[] = "SELECT * FROM Parts ORDER BY PartID";

} // namespace

SchParts::SchParts()
    : CodeNameSearch(
          {QStringLiteral("PartID"), db::Match::Equals, db::Compare::IgnoreCase, true},
          FindRule{QStringLiteral("PartName"), db::Match::BeginsWith, db::Compare::Exact}) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("PartID")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("PartName"),
                         .urdu = true},
                        {.key = QStringLiteral("Rate"),
                         .caption = QStringLiteral("Rate"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("PartRate")}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Parts Search"));
}

void SchParts::Form_Load() {
    clearOutputs();
    resetBoxes();
    dropList();
    openList(QString::fromLatin1(PartListSql));
}

void SchParts::takeRow() {
    ParaOutPID = list().text(QStringLiteral("PartID"));
}

void SchParts::clearOutputs() {
    ParaOutPID.clear();
}

} // namespace core
