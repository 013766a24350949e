#include "reports/transactions/RptCustomerHistory.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/GridColumns.h"
#include "core/kit/ReportArguments.h"
#include "core/kit/TitleLabel.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "reports/transactions/CrpCustomer.h"
#include "ui/LineGrid.h"
#include "ui/LineGridList.h"

#include <QPushButton>

namespace tallybook {

namespace {

const QString HistorySql = QStringLiteral("SELECT * FROM SPCustomerHistory(?, ?, ?)");
const QString LedgerSql = QStringLiteral("SELECT * FROM SPCustomerLedger(?)");

} // namespace

RptCustomerHistory::RptCustomerHistory(QWidget* parent)
    : core::ReportWindow(
          {.windowText = QString(),
           .flow = core::ReportFlow::OldStyle,
           .previewCaption = QStringLiteral("Customer History Report"),
           .hasPrint = false,
           .frame = {.enterAsTab = true, .centring = ui::Centring::OnOwner, .minimises = true}},
          parent) {
    setObjectName(QStringLiteral("RptCustomerHistory"));
    buildControls();
}

RptCustomerHistory::~RptCustomerHistory() = default;

void RptCustomerHistory::buildControls() {
    using K = core::ControlKind;
    layOutControls({
        {.kind = K::UrduLabel, .caption = "nam", .word = u"نام", .at = {10680, 1320, 900, 420}},
        {.kind = K::UTxt,
         .slot = &TxtName,
         .name = "TxtName",
         .at = {8100, 1320, 2460},
         .tabIndex = 0},
        {.kind = K::UrduLabel, .caption = "pto", .word = u"پتہ", .at = {7020, 1320, 900, 420}},
        {.kind = K::UTxt,
         .slot = &TxtAddress,
         .name = "TxtAddress",
         .at = {4200, 1320, 2700},
         .tabIndex = 1},
        {.kind = K::UrduLabel, .caption = "kard", .word = u"کارڈ", .at = {3240, 1320, 840, 420}},
        {.kind = K::Txt,
         .slot = &TxtNICNew,
         .name = "TxtNICNew",
         .at = {1500, 1320, 1680},
         .tabIndex = 2,
         .maxLength = 15},
        {.kind = K::Button,
         .slot = &BtnFilter,
         .name = "BtnFilter",
         .text = "Filter",
         .at = {240, 1290, 1140, 420},
         .tabIndex = 3},
        {.kind = K::Grid,
         .slot = &Grid,
         .name = "Grid",
         .at = {240, 1920, 11520, 6000},
         .tabIndex = 4},
    });
    core::titleLabel(this, "LblHeading", QStringLiteral("Customer History"), 4500, 360);
    // Right to left, each column bound by name to the list's column.
    Grid->setColumns({
        core::listColumn("AreaCode", "elaqo", u"علاقہ", 900),
        core::listColumn("ID", "kard", u"کارڈ", 900, "CardNo"),
        core::urduColumn("Name", "nam", u"نام", 2100),
        core::urduColumn("FName", "wld", u"ولد", 2100),
        core::urduColumn("Address", "pto", u"پتہ", 2700, "PAddress"),
        core::listColumn("CNIC", "aid kard", u"آئی ڈی کارڈ", 1560, "NICNew"),
        core::amountColumn("Balance", "baqi", u"باقی", 1200),
        [] {
            ui::LineGridColumn id = core::listColumn("InsCustomerID", "kard", u"کارڈ", 0);
            id.hidden = true;
            return id;
        }(),
    });
    core::connectGuarded(BtnFilter, &QPushButton::clicked, this,
                         &RptCustomerHistory::BtnFilter_Click);
    core::connectGuarded(Grid, &ui::LineGrid::DblClick, this, &RptCustomerHistory::Grid_DblClick);
}

void RptCustomerHistory::Form_Load() {
    // The list opens empty; the balances it will show are those of today.
    db::Connection& conn = core::connection();
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"),
                       {conn.scalar(QStringLiteral("SELECT CURRENT_DATE")).toDate()});
}

void RptCustomerHistory::BtnFilter_Click() {
    FilterCustomers();
}

void RptCustomerHistory::FilterCustomers() {
    db::Recordset fresh = core::connection().execute(HistorySql, {core::patternOrNull(TxtName),
                                                                  core::patternOrNull(TxtAddress),
                                                                  core::textOrNull(TxtNICNew)});
    fresh.complete();
    Grid->bind(ui::gridSource(fresh));
    m_customers = fresh;
    Grid->clearSelectedRows();
    if (Grid->rowCount() > 0) {
        Grid->moveFirst();
        Grid->addSelectedRow(Grid->bookmark());
    }
}

void RptCustomerHistory::Grid_DblClick() {
    if (Grid->rowCount() > 0)
        BtnPreview_Click();
}

core::ReportQuery RptCustomerHistory::query() {
    const QString account = Grid->isBound() && Grid->rowCount() > 0
                                ? Grid->cell(QStringLiteral("InsCustomerID")).toString()
                                : QString();
    return {LedgerSql, {account}};
}

std::shared_ptr<report::Report> RptCustomerHistory::definition() {
    return std::make_shared<CrpCustomer>();
}

} // namespace tallybook
