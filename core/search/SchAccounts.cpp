#include "core/search/SchAccounts.h"

#include "core/kit/UrduCaption.h"
#include "ui/LineGrid.h"

#include <QLabel>

namespace core {

namespace {

constexpr char AccountListSql[] = "SELECT * FROM vuAccounts ORDER BY AccountNo";

} // namespace

SchAccounts::SchAccounts()
    : CodeNameSearch(
          {QStringLiteral("AccountNo"), db::Match::BeginsWith, db::Compare::IgnoreCase},
          FindRule{QStringLiteral("AccountName"), db::Match::Contains, db::Compare::Exact}) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("AccountNo")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("AccountName"),
                         .urdu = true}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Account Search"));
    captionOf(TxtID())->setText(urduCaption("khato nmbr", u"کھاتہ نمبر"));
}

void SchAccounts::Form_Load() {
    clearOutputs();
    resetBoxes();
    dropList();
    openList(listSql());
}

QString SchAccounts::listSql() const {
    return QString::fromLatin1(AccountListSql);
}

void SchAccounts::takeRow() {
    ParaOutAccountNo = list().text(QStringLiteral("AccountNo"));
}

void SchAccounts::clearOutputs() {
    ParaOutAccountNo.clear();
}

} // namespace core
