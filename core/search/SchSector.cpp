#include "core/search/SchSector.h"

#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char SectorListSql[] = "SELECT * FROM Sectors ORDER BY SectorID";

} // namespace

SchSector::SchSector()
    : CodeNameSearch(
          {QStringLiteral("SectorID"), db::Match::BeginsWith, db::Compare::IgnoreCase},
          FindRule{QStringLiteral("SectorName"), db::Match::BeginsWith, db::Compare::Exact}) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("SectorID")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("SectorName"),
                         .urdu = true}});
}

void SchSector::Form_Load() {
    SetTitle(QStringLiteral("Search"));
    clearOutputs();
    resetBoxes();
    dropList();
    openList(QString::fromLatin1(SectorListSql));
}

void SchSector::takeRow() {
    ParaOutID = list().text(QStringLiteral("SectorID"));
}

void SchSector::clearOutputs() {
    ParaOutID.clear();
}

} // namespace core
