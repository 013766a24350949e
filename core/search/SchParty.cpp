#include "core/search/SchParty.h"

#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char PartyListSql[] = "SELECT * FROM Parties ORDER BY PartyCode";

} // namespace

SchParty::SchParty()
    : CodeNameSearch(
          {QStringLiteral("PartyCode"), db::Match::BeginsWith, db::Compare::IgnoreCase},
          FindRule{QStringLiteral("PartyName"), db::Match::Contains, db::Compare::Exact}) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("PartyCode")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("PartyName"),
                         .urdu = true}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Party Search"));
}

void SchParty::Form_Load() {
    clearOutputs();
    resetBoxes();
    dropList();
    openList(QString::fromLatin1(PartyListSql));
}

void SchParty::takeRow() {
    ParaOutPartyCode = list().text(QStringLiteral("PartyCode"));
}

void SchParty::clearOutputs() {
    ParaOutPartyCode.clear();
}

} // namespace core
