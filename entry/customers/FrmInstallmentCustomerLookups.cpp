// The code boxes of the customer page: the area, the sector and the six staff
// roles, each checked against its master table when it is left, with the
// search behind F1 and its "..." button.
#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/NumberText.h"
#include "core/SchArea.h"
#include "core/SchSector.h"
#include "core/SchStaff.h"
#include "db/Connection.h"
#include "rights/RightsObject.h"
#include "ui/Guarded.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace dealdesk {

namespace {

// The area with the names of its default managers; an area whose default
// managers are not both on the staff list is not one an account can take.
const QString AreaSql =
    QStringLiteral("SELECT a.*, am.Name AS AMName, sam.Name AS SAMName FROM Areas a "
                   "INNER JOIN Staff am ON am.StaffID = a.AMStaffID "
                   "INNER JOIN Staff sam ON sam.StaffID = a.SAMStaffID "
                   "WHERE a.AreaCode = ?");
const QString SectorSql = QStringLiteral("SELECT SectorName FROM Sectors WHERE SectorID = ?");
const QString StaffNameSql = QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ?");
const QString FieldWorkerSql =
    QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ? AND FieldWorker = 1");
const QString NotMechanicSql =
    QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ? AND Machenic = 0");
const QString FranchiserSql =
    QStringLiteral("SELECT Name FROM Staff WHERE StaffID = ? AND Frenchiser = 1");

// The staff member every franchiser's account carries as both managers.
const QString FranchiserManager = QStringLiteral("6210");

const QString& staffSql(core::StaffKind kind) {
    switch (kind) {
    case core::StaffKind::FieldWorkers:
        return FieldWorkerSql;
    case core::StaffKind::NotMechanics:
        return NotMechanicSql;
    case core::StaffKind::Franchisers:
        return FranchiserSql;
    default:
        return StaffNameSql;
    }
}

// First letter of each word capital, the rest small.
QString properCase(const QString& text) {
    QString out = text;
    bool wordStart = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return out;
}

QString franchiseManagerName() {
    db::Recordset rs = core::connection().execute(StaffNameSql, {FranchiserManager});
    if (rs.eof())
        throw std::runtime_error("Staff member 6210, who manages every franchiser's account, "
                                 "is not on the staff list.");
    return rs.text(QStringLiteral("Name"));
}

QVariant sectorNumber(const QString& text) {
    const double n = core::leadingNumber(text);
    if (n == std::floor(n) && std::abs(n) < 1e15)
        return QVariant(qlonglong(n));
    return QVariant(n);
}

} // namespace

void FrmInstallmentCustomer::wireCodeBoxes() {
    using E = CodeBox::Empty;
    using K = core::StaffKind;
    auto fixed = [](QWidget* w) { return [w](bool) { return w; }; };
    m_codeBoxes = {
        {TxtAreaCode, TxtAreaName, BtnArea, &FrmInstallmentCustomer::LookupArea, E::OpensSearch,
         K::Any, fixed(TxtSectorID)},
        {TxtSectorID, TxtSectorName, BtnSector, &FrmInstallmentCustomer::LookupSector, E::Passes,
         K::Any, fixed(TxtFrenchiserCode)},
        {TxtFrenchiserCode, TxtFrenchiserName, BtnFrenchiser,
         &FrmInstallmentCustomer::LookupFrenchiser, E::Passes, K::Franchisers, fixed(TxtAMCode)},
        {TxtAMCode, TxtAMStaffName, BtnAM, &FrmInstallmentCustomer::LookupAreaManager,
         E::OpensSearch, K::FieldWorkers, fixed(TxtSAMCode)},
        {TxtSAMCode, TxtSAMStaffName, BtnSAM, &FrmInstallmentCustomer::LookupSecretaryAreaManager,
         E::OpensSearch, K::FieldWorkers, fixed(TxtCMCode)},
        {TxtCMCode, TxtCMStaffName, BtnCM, &FrmInstallmentCustomer::LookupCheckingManager,
         E::PassesBare, K::NotMechanics, fixed(TxtReceivingCode)},
        {TxtReceivingCode, TxtReceivingName, BtnReceiving, &FrmInstallmentCustomer::LookupReceiving,
         E::Passes, K::Any,
         [this](bool fromButton) -> QWidget* {
             if (!fromButton)
                 return OptSale;
             for (QRadioButton* o : {OptOld, OptSale, OptOrder}) {
                 if (o->isChecked())
                     return o;
             }
             return nullptr;
         }},
        {TxtDriverCode, TxtDriverName, BtnDriver, &FrmInstallmentCustomer::LookupDriver, E::Passes,
         K::FieldWorkers, fixed(OptSmallVehicle)},
    };
    for (const CodeBox& b : m_codeBoxes) {
        const CodeBox* box = &b; // the vector is not resized after this
        connect(
            b.code, &inkfield::TextBoxBase::Change, this,
            [this, box] { core::guarded([&] { codeBoxChanged(*box); }); }, Qt::DirectConnection);
        focus().onValidate(b.code, [this, box](bool& cancel) {
            core::guarded([&] { codeBoxValidate(*box, cancel); });
        });
        connect(b.button, &QPushButton::clicked, this,
                [this, box] { core::guarded([&] { codeButtonClick(*box); }); });
    }
    // The area code is checked as typed and shown with capitals once left.
    focus().onLostFocus(TxtAreaCode, [this] {
        core::guarded([&] { TxtAreaCode->SetText(properCase(TxtAreaCode->Text())); });
    });
}

const FrmInstallmentCustomer::CodeBox* FrmInstallmentCustomer::codeBoxOf(QWidget* control) const {
    for (const CodeBox& b : m_codeBoxes) {
        if (b.code == control)
            return &b;
    }
    return nullptr;
}

void FrmInstallmentCustomer::codeBoxChanged(const CodeBox& box) {
    if (box.code == TxtDriverCode)
        m_driverSearchedFor.reset();
    // Typing drops the name shown; a name the program sets after the code
    // stays.
    if (!box.code->isVisible() || focus().activeControl() != box.code)
        return;
    if (box.name->Text().isEmpty())
        return;
    box.name->SetText(QString());
    if (box.code == TxtDriverCode) {
        unselect(OptSmallVehicle);
        unselect(OptLargeVehicle);
    }
}

void FrmInstallmentCustomer::codeBoxValidate(const CodeBox& box, bool& cancel) {
    if (focus().activeControl() != box.code)
        return;
    if (box.code == TxtDriverCode) {
        // A driver already shown is not checked again; an unknown one opens
        // the search, and the focus leaves the box whatever was chosen.
        if (!TxtDriverName->Text().isEmpty())
            return;
        if (TxtDriverCode->Text().trimmed().isEmpty()) {
            setVehicleOptions(false);
            return;
        }
        if (m_driverSearchedFor == TxtDriverCode->Text())
            return;
        if (!LookupDriver(1) && !LookupDriver(3)) {
            m_driverSearchedFor = TxtDriverCode->Text();
            // The code not found has just disabled the vehicle options the
            // focus was heading for: it goes on to the box after them.
            QTimer::singleShot(0, this, [this] {
                if (focus().activeControl() == TxtDriverCode)
                    focus().tabNext();
            });
        }
        return;
    }
    const QString text = box.code->Text();
    const bool empty =
        box.empty == CodeBox::Empty::PassesBare ? text.isEmpty() : text.trimmed().isEmpty();
    if (empty && box.empty != CodeBox::Empty::OpensSearch)
        return;
    if ((this->*box.lookup)(1))
        return;
    if ((this->*box.lookup)(3))
        return;
    cancel = true;
}

void FrmInstallmentCustomer::codeButtonClick(const CodeBox& box) {
    if ((this->*box.lookup)(3))
        focusIfEnabled(box.next(true));
    else
        focusIfEnabled(box.code);
}

void FrmInstallmentCustomer::codeBoxF1(const CodeBox& box) {
    if (!(this->*box.lookup)(2))
        return;
    if (box.code == TxtDriverCode)
        OptSmallVehicle->setChecked(true);
    focusIfEnabled(box.next(false));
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

bool FrmInstallmentCustomer::openStaffSearch(int mode, const CodeBox& box) {
    if (mode != 2 && mode != 3)
        return true;
    auto& search = core::SchStaff::instance();
    search.ParaInStr = core::StaffCondition{box.staff};
    search.showModal(this);
    const QString chosen = search.ParaOutStaffID.trimmed();
    if (chosen.isEmpty())
        return false;
    box.code->SetText(chosen);
    return true;
}

bool FrmInstallmentCustomer::lookupStaff(int mode, const CodeBox& box) {
    bool found = false;
    try {
        if (!openStaffSearch(mode, box))
            return false;
        const QString code = box.code->Text().trimmed();
        if (code.isEmpty())
            return false;
        db::Recordset rs = core::connection().execute(staffSql(box.staff), {code});
        if (rs.eof()) {
            box.name->SetText(QString());
            if (box.code == TxtDriverCode)
                setVehicleOptions(false);
            return false;
        }
        box.name->SetText(rs.text(QStringLiteral("Name")));
        if (box.code == TxtFrenchiserCode) {
            // A franchiser's account is managed by the franchise desk, whatever
            // the area's defaults or the codes typed before.
            TxtAMCode->SetText(FranchiserManager);
            TxtAMStaffName->SetText(franchiseManagerName());
            TxtSAMCode->SetText(FranchiserManager);
            TxtSAMStaffName->SetText(franchiseManagerName());
        }
        if (box.code == TxtDriverCode) {
            setVehicleOptions(true);
            OptSmallVehicle->setChecked(true);
        }
        found = true;
        markChanged();
        return true;
    } catch (...) {
        ui::reportFailure(ui::currentFailure());
        return found;
    }
}

bool FrmInstallmentCustomer::LookupArea(int mode) {
    bool found = false;
    try {
        if (mode == 2 || mode == 3) {
            auto& search = core::SchArea::instance();
            search.ParaInBranchCode = core::security().UserBranchCode();
            search.showModal(this);
            const QString chosen = search.ParaOutAID.trimmed();
            if (chosen.isEmpty())
                return false;
            TxtAreaCode->SetText(chosen);
        }
        // Every area is open to an account, whatever the user's branch.
        const QString code = TxtAreaCode->Text().trimmed();
        if (code.isEmpty())
            return false;
        db::Recordset rs = core::connection().execute(AreaSql, {code});
        if (rs.eof()) {
            TxtAreaName->SetText(QString());
            TxtAMStaffName->SetText(QString());
            TxtSAMStaffName->SetText(QString());
            return false;
        }
        TxtAreaName->SetText(rs.text(QStringLiteral("AreaName")));
        if (TxtAMCode->Text().trimmed().isEmpty()) {
            TxtAMCode->SetText(rs.text(QStringLiteral("AMStaffID")).trimmed());
            TxtAMStaffName->SetText(rs.text(QStringLiteral("AMName")));
        }
        if (TxtSAMCode->Text().trimmed().isEmpty()) {
            TxtSAMCode->SetText(rs.text(QStringLiteral("SAMStaffID")).trimmed());
            TxtSAMStaffName->SetText(rs.text(QStringLiteral("SAMName")));
        }
        found = true;
        markChanged();
        TxtInsCustomerID->SetText(code + QLatin1Char(' ') + TxtID->Text());
        return true;
    } catch (...) {
        ui::reportFailure(ui::currentFailure());
        return found;
    }
}

bool FrmInstallmentCustomer::LookupSector(int mode) {
    bool found = false;
    try {
        if (mode == 2 || mode == 3) {
            auto& search = core::SchSector::instance();
            search.showModal(this);
            const QString chosen = search.ParaOutID.trimmed();
            if (chosen.isEmpty())
                return false;
            TxtSectorID->SetText(chosen);
        }
        const QString code = TxtSectorID->Text();
        if (code.trimmed().isEmpty())
            return false;
        db::Recordset rs = core::connection().execute(SectorSql, {sectorNumber(code)});
        if (rs.eof()) {
            TxtSectorID->SetText(QString());
            TxtSectorName->SetText(QString());
            return false;
        }
        TxtSectorName->SetText(rs.text(QStringLiteral("SectorName")));
        found = true;
        return true;
    } catch (...) {
        ui::reportFailure(ui::currentFailure());
        return found;
    }
}

bool FrmInstallmentCustomer::LookupFrenchiser(int mode) {
    return lookupStaff(mode, *codeBoxOf(TxtFrenchiserCode));
}

bool FrmInstallmentCustomer::LookupReceiving(int mode) {
    return lookupStaff(mode, *codeBoxOf(TxtReceivingCode));
}

bool FrmInstallmentCustomer::LookupAreaManager(int mode) {
    return lookupStaff(mode, *codeBoxOf(TxtAMCode));
}

bool FrmInstallmentCustomer::LookupSecretaryAreaManager(int mode) {
    return lookupStaff(mode, *codeBoxOf(TxtSAMCode));
}

bool FrmInstallmentCustomer::LookupCheckingManager(int mode) {
    return lookupStaff(mode, *codeBoxOf(TxtCMCode));
}

bool FrmInstallmentCustomer::LookupDriver(int mode) {
    return lookupStaff(mode, *codeBoxOf(TxtDriverCode));
}

} // namespace dealdesk
