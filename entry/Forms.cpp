#include "entry/Forms.h"

#include "core/Declarations.h"
#include "core/WindowOpeners.h"
#include "entry/customers/FrmConvertArea.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "entry/vouchers/FrmConcession.h"
#include "entry/vouchers/FrmRecoveryVoucher.h"
#include "entry/vouchers/FrmReturn.h"

#include <QVariant>

#include <stdexcept>

namespace dealdesk {

namespace {
[[noreturn]] void notBuilt(const char* member) {
    throw std::runtime_error(std::string("The window opened by ") + member +
                             " is not part of this installation");
}
} // namespace

Forms::Forms(QObject* parent)
    : QObject(parent) {
    // The menu program lists what this installation can open.
    setProperty("availableOpeners", QVariant(availableOpeners()));
}

void Forms::InitializeClass(db::Connection* objCN) {
    core::Declarations::StoreConnection(objCN);
}

void Forms::InitializeSecurity(rights::RightsObject* objSec) {
    core::Declarations::StoreSecurity(objSec);
}

void Forms::InitializeLogo(const QString& vStr, const QString& vNameUrdu) {
    core::Declarations::StoreLogo(vStr, vNameUrdu);
}

void Forms::InitializeServer(bool vStr) {
    core::Declarations::StoreServerFlag(vStr);
}

void Forms::ConcessionForm() {
    core::openNew<FrmConcession>();
}
void Forms::ConvertAreaForm() {
    static QPointer<FrmConvertArea> shared;
    core::showShared(shared);
}
void Forms::GatePassForm() {
    notBuilt("GatePassForm");
}
void Forms::InstallmentCustomerForm() {
    core::openNew<FrmInstallmentCustomer>();
}
void Forms::RecoveryVoucherForm() {
    core::openNew<FrmRecoveryVoucher>();
}
void Forms::ReturnForm() {
    static QPointer<FrmReturn> shared;
    core::showShared(shared);
}
void Forms::SalaryForm() {
    notBuilt("SalaryForm");
}
void Forms::StockInForm() {
    notBuilt("StockInForm");
}
void Forms::WorkerPartsForm() {
    notBuilt("WorkerPartsForm");
}
void Forms::WorkerPartSalaryForm() {
    notBuilt("WorkerPartSalaryForm");
}
void Forms::FrenchiserSalaryForm() {
    notBuilt("FrenchiserSalaryForm");
}
void Forms::StockInPriceForm() {
    notBuilt("StockInPriceForm");
}
void Forms::StockOutForm() {
    notBuilt("StockOutForm");
}
void Forms::StockOutPriceForm() {
    notBuilt("StockOutPriceForm");
}
void Forms::StockInDetailForm() {
    notBuilt("StockInDetailForm");
}

QStringList Forms::availableOpeners() {
    // Add an opener here when its window is wired above.
    return {QStringLiteral("ConcessionForm"), QStringLiteral("ConvertAreaForm"),
            QStringLiteral("InstallmentCustomerForm"), QStringLiteral("RecoveryVoucherForm"),
            QStringLiteral("ReturnForm")};
}

} // namespace dealdesk
