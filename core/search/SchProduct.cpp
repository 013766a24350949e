#include "core/search/SchProduct.h"

#include "core/search/SearchQuery.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/LineGrid.h"

namespace core {

namespace {

constexpr char ProductListSelect[] = "SELECT ProductID, ProductName, Stock FROM VuProductStock";
constexpr char ProductListTail[] = "ORDER BY ProductID";

} // namespace

SchProduct::SchProduct()
    : CodeNameSearch({QStringLiteral("ProductID"), db::Match::BeginsWith, db::Compare::IgnoreCase},
                     std::nullopt) {
    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("ProductID")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 5000,
                         .dataField = QStringLiteral("ProductName"),
                         .urdu = true},
                        {.key = QStringLiteral("Stock"),
                         .caption = QStringLiteral("Stock"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("Stock"),
                         .alignment = Qt::AlignRight | Qt::AlignVCenter}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Product Search"));
}

void SchProduct::Form_Load() {
    clearOutputs();
    vName.clear();
    resetBoxes();
    dropList();
    LoadList();
}

void SchProduct::LoadList() {
    SearchQuery q{QString::fromLatin1(ProductListSelect)};
    if (!vName.isEmpty())
        q.where(connection().dialect().containsExact(QStringLiteral("ProductName")), vName);
    openList(q.sql(QString::fromLatin1(ProductListTail)), q.params());
}

void SchProduct::TxtName_Change() {
    vName = boxText(TxtName());
    LoadList();
}

void SchProduct::takeRow() {
    ParaOutPID = list().text(QStringLiteral("ProductID"));
}

void SchProduct::clearOutputs() {
    ParaOutPID.clear();
}

} // namespace core
