#include "entry/Forms.h"

#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "entry/customers/FrmConvertArea.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "entry/pay/FrmFrenchiserSalary.h"
#include "entry/pay/FrmSalary.h"
#include "entry/pay/FrmWorkerPartSalary.h"
#include "entry/pay/FrmWorkerParts.h"
#include "entry/stock/FrmGatePass.h"
#include "entry/stock/FrmStockIn.h"
#include "entry/stock/FrmStockInDetail.h"
#include "entry/stock/FrmStockOut.h"
#include "entry/vouchers/FrmConcession.h"
#include "entry/vouchers/FrmRecoveryVoucher.h"
#include "entry/vouchers/FrmReturn.h"

#include <QVariant>

namespace dealdesk {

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
    core::openNew<FrmGatePass>();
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
    core::openNew<FrmSalary>();
}
void Forms::StockInForm() {
    core::openNew<FrmStockIn>([](FrmStockIn& w) { w.ParaInShowPrice = false; });
}
void Forms::WorkerPartsForm() {
    core::openNew<FrmWorkerParts>();
}
void Forms::WorkerPartSalaryForm() {
    core::openNew<FrmWorkerPartSalary>();
}
void Forms::FrenchiserSalaryForm() {
    core::openNew<FrmFrenchiserSalary>();
}
void Forms::StockInPriceForm() {
    core::openNew<FrmStockIn>([](FrmStockIn& w) { w.ParaInShowPrice = true; });
}
void Forms::StockOutForm() {
    core::openNew<FrmStockOut>([](FrmStockOut& w) { w.ParaInShowPrice = false; });
}
void Forms::StockOutPriceForm() {
    core::openNew<FrmStockOut>([](FrmStockOut& w) { w.ParaInShowPrice = true; });
}
void Forms::StockInDetailForm() {
    core::openNew<FrmStockInDetail>();
}

QStringList Forms::availableOpeners() {
    // Add an opener here when its window is wired above.
    return {
        QStringLiteral("ConcessionForm"),       QStringLiteral("ConvertAreaForm"),
        QStringLiteral("GatePassForm"),         QStringLiteral("InstallmentCustomerForm"),
        QStringLiteral("RecoveryVoucherForm"),  QStringLiteral("ReturnForm"),
        QStringLiteral("SalaryForm"),           QStringLiteral("StockInForm"),
        QStringLiteral("StockInPriceForm"),     QStringLiteral("StockOutForm"),
        QStringLiteral("StockOutPriceForm"),    QStringLiteral("StockInDetailForm"),
        QStringLiteral("WorkerPartsForm"),      QStringLiteral("WorkerPartSalaryForm"),
        QStringLiteral("FrenchiserSalaryForm"),
    };
}

} // namespace dealdesk
