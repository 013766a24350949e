#include "reports/transactions/RptAMRegister.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/ReportArguments.h"
#include "core/kit/ReportRows.h"
#include "reports/transactions/CrpAMReport.h"

#include <QDate>

namespace tallybook {

RptAMRegister::RptAMRegister(QWidget* parent)
    : DefaulterRegister({.windowText = QStringLiteral("Area Manager Register"),
                         .orientation = report::PaperOrientation::Landscape},
                        QStringLiteral("AM Register"), parent) {
    setObjectName(QStringLiteral("RptAMRegister"));
    QList<core::ControlDef> sector = {caption("sikTr", u"سیکٹر", 1)};
    sector << codeRow(&TxtSectorID, "TxtSectorID", &TxtSectorName, "TxtSectorName", &BtnSector,
                      "BtnSector", 1, 1);
    layOutRegister(false, 2, 4, sector);
    wireRegisterRows(TxtSectorID);

    // The sector is checked again even while its name is shown; an unknown
    // one leaves the box empty.
    core::CodeRowDef row = core::sectorRow(TxtSectorID, TxtSectorName, BtnSector);
    row.emptiedWhenMissing = {TxtSectorID};
    core::leadsTo(row, TxtPromiseDate);
    m_sector = &addRow(std::move(row));
}

RptAMRegister::~RptAMRegister() = default;

bool RptAMRegister::LookupSector(int mode) {
    return m_sector->Lookup(mode);
}

void RptAMRegister::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate::currentDate()});
}

core::ReportQuery RptAMRegister::query() {
    const QDate day(2050, 1, 1);
    return defaulterCall(day, day, core::wholeOrNull(TxtSectorID), QVariant(), QVariant(), {});
}

std::shared_ptr<report::Report> RptAMRegister::definition() {
    return std::make_shared<CrpAMReport>();
}

} // namespace tallybook
