#include "reports/transactions/RptDutyCard.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "reports/transactions/CrpDutyCard.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

namespace {

// One set of cards of the area, each card counted under its promise day in
// its own counter; {SECTOR} stands where the sector condition goes.
QString cardSet(const QString& source, const char* counters) {
    return QStringLiteral("SELECT c.AreaCode AS AreaCode, c.InsCustomerID AS InsCustomerID, "
                          "h.PromiseDate AS PromiseDate, %1\n"
                          "FROM %2 c LEFT JOIN InsCustomerHeader h ON h.InsCustomerID = "
                          "c.InsCustomerID\nWHERE c.AreaCode = ?{SECTOR}\n")
        .arg(QLatin1String(counters), source);
}

// The accounts with a recovery on the area's vouchers from one day up to
// (not including) another, once each.
const QString Recovered =
    QStringLiteral("(SELECT DISTINCT rh.AreaCode AS AreaCode, rb.InsCustomerID AS InsCustomerID\n"
                   " FROM RecoveryBody rb JOIN RecoveryHeader rh ON rh.VoucherID = rb.VoucherID\n"
                   " WHERE rh.AreaCode = ? AND rh.VoucherDate >= ? AND rh.VoucherDate < ?)");

const QString SectorSql = QStringLiteral(" AND h.SectorID = ?");

// A card whose account is missing has no promise day; it comes first.
QString countingSql() {
    return QStringLiteral("SELECT x.AreaCode, x.PromiseDate, SUM(x.TCard) AS TCard, "
                          "SUM(x.RCard) AS RCard, SUM(x.CCard) AS CCard, SUM(x.NCard) AS NCard, "
                          "SUM(x.PCard) AS PCard, SUM(x.TCard) - SUM(x.RCard) AS Remaining\n"
                          "FROM (\n") +
           cardSet(QStringLiteral("CurrentCustomers"),
                   "1 AS TCard, 0 AS RCard, 0 AS CCard, 0 AS NCard, 0 AS PCard") +
           QStringLiteral("UNION ALL\n") + cardSet(Recovered, "0, 1, 0, 0, 0") +
           QStringLiteral("UNION ALL\n") + cardSet(Recovered, "0, 0, 0, 0, 1") +
           QStringLiteral("UNION ALL\n") +
           cardSet(QStringLiteral("CloseCustomers"), "0, 0, 1, 0, 0") +
           QStringLiteral("UNION ALL\n"
                          "SELECT h.AreaCode, h.InsCustomerID, h.PromiseDate, 0, 0, 0, 1, 0\n"
                          "FROM InsCustomerHeader h\n"
                          "WHERE h.AreaCode = ? AND h.SaleDate >= ? AND h.SaleDate < ?{SECTOR}\n"
                          ") x\nGROUP BY x.AreaCode, x.PromiseDate\n"
                          "ORDER BY CASE WHEN x.PromiseDate IS NULL THEN 0 ELSE 1 END, "
                          "x.PromiseDate");
}

} // namespace

RptDutyCard::RptDutyCard(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Duty Card"),
                          .previewValidates = false,
                          .printValidates = false,
                          .dateFormat = "MMM-yyyy"},
                         parent) {
    setObjectName(QStringLiteral("RptDutyCard"));
    buildControls();
    wireRows();
}

RptDutyCard::~RptDutyCard() = default;

void RptDutyCard::buildControls() {
    QList<core::ControlDef> rows =
        core::parameterRows({{"sikTr", u"سیکٹر", &TxtSectorID, "TxtSectorID", &TxtSectorName,
                              "TxtSectorName", &BtnSector, "BtnSector"},
                             {"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName,
                              "TxtAreaName", &BtnGroup, "BtnGroup"}},
                            1680, 0);
    rows << core::rowParts::caption("mhino", u"مہینہ", 2640)
         << dateRow(&DtpDate, "DtpDate", 2640, 2);
    core::rowNamed(rows, "TxtSectorID").required = false;
    layOutControls(rows);
}

void RptDutyCard::wireRows() {
    // The sector is checked again even while its name is shown.
    core::CodeRowDef sector = core::sectorRow(TxtSectorID, TxtSectorName, BtnSector);
    sector.emptiedWhenMissing = {TxtSectorID};
    core::leadsTo(sector, TxtAreaCode);
    m_sector = &addRow(std::move(sector));

    // The area is checked whenever the box is left, empty or already named.
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnGroup, core::AreaCheck::Always);
    core::leadsTo(area, DtpDate);
    m_area = &addRow(std::move(area));
}

bool RptDutyCard::LookupArea(int mode) {
    return m_area->Lookup(mode);
}
bool RptDutyCard::LookupSector(int mode) {
    return m_sector->Lookup(mode);
}

QString RptDutyCard::monthText(const QDate& date) {
    return date.toString(QStringLiteral("MMM-yyyy"));
}

void RptDutyCard::Form_Load() {
    DtpDate->setValue(core::monthStart(QDate::currentDate()));
}

void RptDutyCard::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPCurrentCustomers"), {DtpDate->Value()});
    conn.callProcedure(QStringLiteral("SPCloseCustomers"), {DtpDate->Value()});
}

core::ReportQuery RptDutyCard::query() {
    const QDate date = DtpDate->Value();
    const QDate month = core::monthStart(date);
    const QDate next = month.addMonths(1);
    const QDate previous = month.addMonths(-1);
    const QString area = TxtAreaCode->Text();
    const bool bySector = !TxtSectorID->Text().trimmed().isEmpty();
    const QVariant sector = qlonglong(core::leadingNumber(TxtSectorID->Text()));

    QString sql = countingSql();
    sql.replace(QLatin1String("{SECTOR}"), bySector ? SectorSql : QString());
    const auto withSector = [&](db::Params params) {
        if (bySector)
            params << sector;
        return params;
    };
    db::Params params = withSector({area});
    params << withSector({area, month, next, area});
    params << withSector({area, previous, month, area});
    params << withSector({area});
    params << withSector({area, month, next});
    return {sql, params};
}

std::shared_ptr<report::Report> RptDutyCard::definition() {
    return std::make_shared<CrpDutyCard>();
}

std::optional<QVariant> RptDutyCard::parameterField1() {
    return monthText(DtpDate->Value());
}

} // namespace tallybook
