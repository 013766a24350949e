#include "entry/Forms.h"

#include "core/Declarations.h"
#include "core/WindowOpeners.h"
#include "entry/customers/FrmConvertArea.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "entry/pay/FrmSalary.h"
#include "entry/pay/FrmWorkerPartSalary.h"
#include "entry/pay/FrmWorkerParts.h"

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
    notBuilt("ConcessionForm");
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
    notBuilt("RecoveryVoucherForm");
}
void Forms::ReturnForm() {
    notBuilt("ReturnForm");
}
void Forms::SalaryForm() {
    core::openNew<FrmSalary>();
}
void Forms::StockInForm() {
    notBuilt("StockInForm");
}
void Forms::WorkerPartsForm() {
    core::openNew<FrmWorkerParts>();
}
void Forms::WorkerPartSalaryForm() {
    core::openNew<FrmWorkerPartSalary>();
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
    return {QStringLiteral("ConvertAreaForm"), QStringLiteral("InstallmentCustomerForm"),
            QStringLiteral("SalaryForm"), QStringLiteral("WorkerPartsForm"),
            QStringLiteral("WorkerPartSalaryForm")};
}

} // namespace dealdesk
