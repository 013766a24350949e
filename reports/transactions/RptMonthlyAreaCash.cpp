#include "reports/transactions/RptMonthlyAreaCash.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "reports/transactions/CrpMonthlyAreaCash.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

namespace {

const QString Title =
    QString::fromLatin1("\x72\xCF\xBA\x20\x42\xD0\x6A\xD0\x41\x20\xC8\xC6\x42\xEB\x42\xC2");

// The totals of a window of days, by day, area and staff member;
// {FILTER} takes the area and staff conditions.
const QString Totals =
    QStringLiteral("SELECT CashDate, AreaCode, StaffID, SUM(Amount) AS Amount FROM AreaCash\n"
                   " WHERE CashDate >= ? AND CashDate <= ?{FILTER}\n"
                   " GROUP BY CashDate, AreaCode, StaffID");

// The two sets paired by day number and area: every current total with
// each earlier partner (or none), then the earlier totals that have no
// current partner; {DAY} is the day number of a date.
const QString PairsSql = QStringLiteral(
    "WITH cur AS (%1), prev AS (%1)\n"
    "SELECT p.CashDate, p.AreaCode, s.Name AS StaffName, p.Amount, p.Previous FROM (\n"
    " SELECT c.CashDate AS CashDate, c.AreaCode AS AreaCode, c.StaffID AS StaffID,\n"
    "  COALESCE(c.Amount, 0) AS Amount, COALESCE(e.Amount, 0) AS Previous\n"
    " FROM cur c LEFT JOIN prev e ON {DAY}(e.CashDate) = {DAY}(c.CashDate) "
    "AND e.AreaCode = c.AreaCode\n"
    " UNION ALL\n"
    " SELECT e.CashDate, e.AreaCode, e.StaffID, 0, COALESCE(e.Amount, 0) FROM prev e\n"
    " WHERE NOT EXISTS (SELECT 1 FROM cur c WHERE {DAY}(c.CashDate) = {DAY}(e.CashDate) "
    "AND c.AreaCode = e.AreaCode)\n"
    ") p JOIN Staff s ON s.StaffID = p.StaffID\n"
    "WHERE p.CashDate >= ? AND p.CashDate <= ?\n"
    "ORDER BY p.CashDate");

} // namespace

RptMonthlyAreaCash::RptMonthlyAreaCash(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Monthly Area Cash"),
                          .previewValidates = false,
                          .printValidates = false},
                         parent) {
    setObjectName(QStringLiteral("RptMonthlyAreaCash"));
    buildControls();
    wireRows();
}

RptMonthlyAreaCash::~RptMonthlyAreaCash() = default;

void RptMonthlyAreaCash::buildControls() {
    QList<core::ControlDef> rows =
        core::parameterRows({{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName,
                              "TxtAreaName", &BtnArea, "BtnArea"},
                             {"wrkr", u"ورکر", &TxtStaffID, "TxtStaffID", &TxtStaffName,
                              "TxtStaffName", &BtnStaff, "BtnStaff"}},
                            1680, 0);
    rows << periodRow(&DtpFrom, &DtpTo, 2640, 2);
    core::rowNamed(rows, "TxtAreaCode").masked = int(inkfield::Masked::ProperCase);
    core::rowNamed(rows, "TxtStaffID").required = false;
    layOutControls(rows);
}

void RptMonthlyAreaCash::wireRows() {
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaCheck::WhenTyped);
    core::leadsTo(area, TxtStaffID);
    m_area = &addRow(std::move(area));

    core::CodeRowDef staff =
        core::staffRow(core::StaffKind::NotMechanics, TxtStaffID, TxtStaffName, BtnStaff);
    staff.emptiedWhenMissing = {TxtStaffID};
    staff.passesWhenNamed = true;
    core::leadsTo(staff, DtpFrom);
    m_staff = &addRow(std::move(staff));
}

bool RptMonthlyAreaCash::LookupArea(int mode) {
    return m_area->Lookup(mode);
}
bool RptMonthlyAreaCash::LookupStaff(int mode) {
    return m_staff->Lookup(mode);
}

QDate RptMonthlyAreaCash::monthEarlier(const QDate& date) {
    // addMonths keeps the day number and falls back to the month's last day.
    return date.addMonths(-1);
}

void RptMonthlyAreaCash::Form_Load() {
    const QDate today = QDate::currentDate();
    DtpTo->setValue(today);
    DtpFrom->setValue(core::monthStart(today));
}

core::ReportQuery RptMonthlyAreaCash::query() {
    QString filter;
    db::Params conditions;
    if (const QString area = TxtAreaCode->Text(); !area.isEmpty()) {
        filter += QStringLiteral(" AND AreaCode = ?");
        conditions << area;
    }
    if (const QString staff = TxtStaffID->Text(); !staff.isEmpty()) {
        filter += QStringLiteral(" AND StaffID = ?");
        conditions << staff;
    }
    // The day number of a date, as each backend reads it.
    const bool pg = core::connection().backend() == db::Backend::Postgres;
    QString sql = PairsSql.arg(QString(Totals).replace(QLatin1String("{FILTER}"), filter));
    for (const char* alias : {"e", "c"}) {
        const QString date = QLatin1String(alias) + QStringLiteral(".CashDate");
        sql.replace(QStringLiteral("{DAY}(") + date + u')',
                    pg ? QStringLiteral("EXTRACT(DAY FROM %1)").arg(date)
                       : QStringLiteral("CAST(strftime('%d', %1) AS INTEGER)").arg(date));
    }
    const QDate from = DtpFrom->Value(), to = DtpTo->Value();
    db::Params params{from, to};
    params << conditions << monthEarlier(from) << monthEarlier(to);
    params << conditions << from << to;
    return {sql, params};
}

std::shared_ptr<report::Report> RptMonthlyAreaCash::definition() {
    return std::make_shared<CrpMonthlyAreaCash>();
}

std::optional<QString> RptMonthlyAreaCash::title() {
    return Title;
}

} // namespace tallybook
