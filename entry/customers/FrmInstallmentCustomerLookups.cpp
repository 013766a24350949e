// The code boxes of the customer page: the area, the sector and the six staff
// roles, each checked against its master table when it is left, with the
// search behind F1 and its "..." button.
#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/AccountNumber.h"
#include "core/kit/CodeRow.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ProperCase.h"
#include "core/search/SchArea.h"
#include "core/search/SchSector.h"
#include "core/search/SchStaff.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/MessageBoxService.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace dealdesk {

namespace {

// The staff member every franchiser's account carries as both managers.
const QString FranchiserManager = QStringLiteral("6210");
const QString StaffNameSql = QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ?");

const QString FranchiseDeskMissing =
    QStringLiteral("Staff member 6210, who manages every franchiser's account, is not on the "
                   "staff list. Please enter the area manager and the secretary area manager.");

} // namespace

void FrmInstallmentCustomer::wireCodeBoxes() {
    auto to = [](QWidget* w) { return [w] { return w; }; };
    auto changed = [this](const db::Recordset&) { markChanged(); };
    auto staffRow = [&](inkfield::Txt* code, UrduBox* name, QPushButton* button,
                        core::StaffKind kind, core::EmptyCode empty, QWidget* next) {
        core::CodeRowDef def = core::staffRow(kind, code, name, button);
        def.empty = empty;
        def.afterF1 = to(next);
        def.afterButton = to(next);
        def.found = changed;
        return def;
    };
    using E = core::EmptyCode;
    using S = core::StaffKind;

    // Every area is open to an account, whatever the user's branch.
    core::CodeRowDef area =
        core::areaWithManagersRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaLimit::EveryBranch);
    area.emptiedWhenMissing = {TxtAMStaffName, TxtSAMStaffName};
    area.empty = E::OpensSearch;
    area.afterF1 = to(TxtSectorID);
    area.afterButton = to(TxtSectorID);
    area.found = [this](const db::Recordset& rs) {
        // The area's managers stand in for codes not yet typed.
        if (TxtAMCode->Text().trimmed().isEmpty()) {
            TxtAMCode->SetText(rs.text(QStringLiteral("AMStaffID")).trimmed());
            TxtAMStaffName->SetText(rs.text(QStringLiteral("AMName")));
        }
        if (TxtSAMCode->Text().trimmed().isEmpty()) {
            TxtSAMCode->SetText(rs.text(QStringLiteral("SAMStaffID")).trimmed());
            TxtSAMStaffName->SetText(rs.text(QStringLiteral("SAMName")));
        }
        markChanged();
        TxtInsCustomerID->SetText(
            core::AccountNumber::compose(TxtAreaCode->Text(), TxtID->Text()).text());
    };
    m_areaRow = std::make_unique<core::CodeRow>(*this, area);
    core::CodeRowDef sector = core::sectorRow(TxtSectorID, TxtSectorName, BtnSector);
    sector.emptiedWhenMissing = {TxtSectorID};
    sector.afterF1 = to(TxtFrenchiserCode);
    sector.afterButton = to(TxtFrenchiserCode);
    m_sectorRow = std::make_unique<core::CodeRow>(*this, sector);
    core::CodeRowDef franchiser = staffRow(TxtFrenchiserCode, TxtFrenchiserName, BtnFrenchiser,
                                           S::Franchisers, E::Passes, TxtAMCode);
    franchiser.found = [this](const db::Recordset&) {
        setFranchiseManagers();
        markChanged();
    };
    m_frenchiserRow = std::make_unique<core::CodeRow>(*this, franchiser);
    m_amRow = std::make_unique<core::CodeRow>(
        *this,
        staffRow(TxtAMCode, TxtAMStaffName, BtnAM, S::FieldWorkers, E::OpensSearch, TxtSAMCode));
    m_samRow = std::make_unique<core::CodeRow>(
        *this,
        staffRow(TxtSAMCode, TxtSAMStaffName, BtnSAM, S::FieldWorkers, E::OpensSearch, TxtCMCode));
    m_cmRow = std::make_unique<core::CodeRow>(*this, staffRow(TxtCMCode, TxtCMStaffName, BtnCM,
                                                              S::NotMechanics, E::PassesBare,
                                                              TxtReceivingCode));
    core::CodeRowDef receiving =
        staffRow(TxtReceivingCode, TxtReceivingName, BtnReceiving, S::Any, E::Passes, OptSale);
    receiving.afterButton = [this]() -> QWidget* {
        for (QRadioButton* o : {OptOld, OptSale, OptOrder}) {
            if (o->isChecked())
                return o;
        }
        return nullptr;
    };
    m_receivingRow = std::make_unique<core::CodeRow>(*this, receiving);

    core::CodeRowDef driver = staffRow(TxtDriverCode, TxtDriverName, BtnDriver, S::FieldWorkers,
                                       E::Passes, OptSmallVehicle);
    // A driver already shown is not checked again; an unknown one opens the
    // search once, and the focus leaves the box whatever was chosen.
    driver.passesWhenNamed = true;
    driver.passesUnchecked = [this] {
        if (TxtDriverCode->Text().trimmed().isEmpty()) {
            setVehicleOptions(false);
            return true;
        }
        return m_driverSearchedFor == TxtDriverCode->Text();
    };
    driver.missed = [this](bool&) {
        m_driverSearchedFor = TxtDriverCode->Text();
        // The code not found has just disabled the vehicle options the focus
        // was heading for: it goes on to the box after them.
        QTimer::singleShot(0, this, [this] {
            if (focus().activeControl() == TxtDriverCode)
                focus().tabNext();
        });
    };
    driver.typed = [this] { m_driverSearchedFor.reset(); };
    driver.nameDropped = [this] {
        unselect(OptSmallVehicle);
        unselect(OptLargeVehicle);
    };
    driver.notFound = [this] { setVehicleOptions(false); };
    driver.found = [this](const db::Recordset&) {
        setVehicleOptions(true);
        OptSmallVehicle->setChecked(true);
        markChanged();
    };
    driver.foundByF1 = [this] { OptSmallVehicle->setChecked(true); };
    m_driverRow = std::make_unique<core::CodeRow>(*this, driver);

    m_codeRows = {m_areaRow.get(), m_sectorRow.get(), m_frenchiserRow.get(), m_amRow.get(),
                  m_samRow.get(),  m_cmRow.get(),     m_receivingRow.get(),  m_driverRow.get()};

    // The area code is checked as typed and shown with capitals once left.
    focus().onLostFocus(TxtAreaCode, [this] {
        core::guarded([&] { TxtAreaCode->SetText(core::properCase(TxtAreaCode->Text())); });
    });
}

void FrmInstallmentCustomer::setFranchiseManagers() {
    // A franchiser's account is managed by the franchise desk, whatever the
    // area's defaults or the codes typed before. Without that staff member
    // the user is told once and types the managers.
    db::Recordset rs = core::connection().execute(StaffNameSql, {FranchiserManager});
    if (rs.eof()) {
        for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
                 TxtAMCode, TxtAMStaffName, TxtSAMCode, TxtSAMStaffName})
            box->SetText(QString());
        ui::msgBox(FranchiseDeskMissing, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                   QStringLiteral("Alert"), this);
        return;
    }
    const QString name = rs.text(QStringLiteral("Name"));
    TxtAMCode->SetText(FranchiserManager);
    TxtAMStaffName->SetText(name);
    TxtSAMCode->SetText(FranchiserManager);
    TxtSAMStaffName->SetText(name);
}

void FrmInstallmentCustomer::setVehicleOptions(bool enabled) {
    OptSmallVehicle->setEnabled(enabled);
    OptLargeVehicle->setEnabled(enabled);
    if (!enabled) {
        unselect(OptSmallVehicle);
        unselect(OptLargeVehicle);
    }
}

void FrmInstallmentCustomer::unselect(QRadioButton* option) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

bool FrmInstallmentCustomer::LookupArea(int mode) {
    return m_areaRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupSector(int mode) {
    return m_sectorRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupFrenchiser(int mode) {
    return m_frenchiserRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupReceiving(int mode) {
    return m_receivingRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupAreaManager(int mode) {
    return m_amRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupSecretaryAreaManager(int mode) {
    return m_samRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupCheckingManager(int mode) {
    return m_cmRow->Lookup(mode);
}

bool FrmInstallmentCustomer::LookupDriver(int mode) {
    return m_driverRow->Lookup(mode);
}

} // namespace dealdesk
