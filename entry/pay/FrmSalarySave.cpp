#include "entry/pay/FrmSalary.h"

#include "controls/Txt.h"
#include "core/kit/DocumentSave.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/CrpSalary.h"
#include "entry/pay/PayStatementPrint.h"
#include "entry/pay/SchSalary.h"
#include "ui/DatePicker.h"
#include "ui/MessageBoxService.h"

#include <QPushButton>

namespace dealdesk {

namespace {

const QString SalaryTable = QStringLiteral("Salaries");
const QStringList SalaryKey = {QStringLiteral("StaffID"), QStringLiteral("SalaryMonth")};

const QString SalaryExistsSql =
    QStringLiteral("SELECT COUNT(*) FROM Salaries WHERE StaffID = ? AND SalaryMonth = ?");
const QString DeleteSalarySql =
    QStringLiteral("DELETE FROM Salaries WHERE StaffID = ? AND SalaryMonth = ?");
// The pay statement: the saved row with the staff member's details.
const QString StatementSql = QStringLiteral(
    "SELECT s.*, st.Name AS name, st.FName AS fname, st.Address AS Address, "
    "st.Designation AS designation FROM Salaries s INNER JOIN Staff st ON st.StaffID = s.StaffID "
    "WHERE s.StaffID = ? AND s.SalaryMonth = ?");

const QString AlertTitle = QStringLiteral("Alert");

} // namespace

bool FrmSalary::ValidateEntry() {
    return core::passes(
        *this, {core::requiredBox(TxtStaffID, QStringLiteral("Please specify a Staff ID"))});
}

void FrmSalary::BtnSave_Click() {
    if (viewOnly() || !ValidateEntry())
        return;
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    const db::Params key{staff, month};
    const bool exists = conn.scalar(SalaryExistsSql, key).toLongLong() > 0;

    core::DocumentSave save;
    save.window = this;
    save.menuKey = QString::fromLatin1(MenuKey);
    save.table = SalaryTable;
    save.keyColumns = SalaryKey;
    save.key = key;
    save.binding = &m_amounts;
    // The row Open showed is written only as it was loaded (removed
    // meanwhile, it is not made again); a pay found saved by the staff
    // lookup is changed as it stands.
    if (m_loaded && m_loadedStaff.compare(staff, Qt::CaseInsensitive) == 0 &&
        m_loadedMonth == month)
        save.loaded = m_loaded;
    save.isNew = !exists && !save.loaded;
    // Another user saved the same staff member and month in between:
    // nothing of this save was written.
    save.clash = [this] {
        ui::msgBox(QStringLiteral("The salary of this staff member for this month has just been "
                                  "saved by another user. Nothing was saved; open it to see it."),
                   ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle, this);
    };
    if (!save.run())
        return;

    if (ui::msgBox(QStringLiteral("Do you want to print this Salary"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, AlertTitle, this) == ui::MsgAnswer::Yes)
        core::guarded([this] { printSalary(); });
    SetMode(core::Mode::New);
    focusIfEnabled(TxtStaffID, true);
}

void FrmSalary::BtnDelete_Click() {
    if (viewOnly() || GetMode() != core::Mode::Opened)
        return;
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = QString::fromLatin1(MenuKey);
    removal.statements = {{DeleteSalarySql, {staffCode(), salaryMonth()}}};
    if (!removal.run())
        return;
    ClearControls();
    SetMode(core::Mode::New);
}

void FrmSalary::BtnOpen_Click() {
    auto& search = SchSalary::instance();
    search.showModal(this);
    if (search.ParaOutStaffID.isEmpty())
        return;
    TxtStaffID->SetText(search.ParaOutStaffID);
    DtpMonth->setValue(search.ParaOutDate);
    LoadSalary();
}

bool FrmSalary::LoadSalary() {
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    // The row as it stands before it is shown.
    QVariantHash loaded =
        core::DocumentSave::snapshot(conn, SalaryTable, SalaryKey, {staff, month});
    db::Recordset rs = conn.execute(StatementSql, {staff, month});
    if (rs.recordCount() == 0) {
        // Removed by another window since it was listed: nothing of it, or
        // of the pay shown before, may stand under this code.
        SetMode(core::Mode::New);
        ui::msgBox(QStringLiteral("This salary is no longer saved."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
        return false;
    }
    m_details.fill(rs);
    m_amounts.fill(rs);
    m_loaded = std::move(loaded);
    m_loadedStaff = staff;
    m_loadedMonth = month;
    CalcTotals();
    SetMode(core::Mode::Opened);
    return true;
}

void FrmSalary::BtnPrint_Click() {
    printSalary();
}

void FrmSalary::printSalary() {
    // The saved row, not the boxes: after a save it prints what was stored.
    db::Recordset rs = core::connection().execute(StatementSql, {staffCode(), salaryMonth()});
    printPayStatement(std::make_shared<CrpSalary>(), rs, PayCopies::Ask, this);
}

} // namespace dealdesk
