#include "reports/staff/Forms.h"

#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "reports/staff/RptKFFund.h"
#include "reports/staff/RptRecoveryYearlyAreaWise.h"
#include "reports/staff/RptRecoveryYearlyStaffWise.h"
#include "reports/staff/RptSalaryFieldWorker.h"
#include "reports/staff/RptSalaryWorkShop.h"
#include "reports/staff/RptSaleStaffDetail.h"
#include "reports/staff/RptSaleStaffSummary.h"

#include <QVariant>
#include <stdexcept>

namespace crewbook {

namespace {

[[noreturn]] void notBuilt(const char* member) {
    throw std::runtime_error(std::string("The report window of ") + member +
                             " is not part of this installation.");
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

void Forms::InitializeLogo(const QString& vStr, const QString& vNameUrdu) {
    core::Declarations::StoreLogo(vStr, vNameUrdu);
}

void Forms::InitializeSecurity(rights::RightsObject* objSec) {
    core::Declarations::StoreSecurity(objSec);
}

void Forms::AdvanceDetailReport() {
    notBuilt("AdvanceDetailReport");
}
void Forms::AdvanceSummaryReport() {
    notBuilt("AdvanceSummaryReport");
}
void Forms::ChequeDetailReport() {
    notBuilt("ChequeDetailReport");
}
void Forms::ChequeSummaryReport() {
    notBuilt("ChequeSummaryReport");
}
void Forms::GpFundDetailReport() {
    notBuilt("GpFundDetailReport");
}
void Forms::GPFundSummaryReport() {
    notBuilt("GPFundSummaryReport");
}
void Forms::KFFundReport() {
    static QPointer<RptKFFund> shared;
    core::showShared(shared);
}
void Forms::SalaryFieldWorkerReport() {
    static QPointer<RptSalaryFieldWorker> shared;
    core::showShared(shared);
}
void Forms::SalaryWorkShopReport() {
    static QPointer<RptSalaryWorkShop> shared;
    core::showShared(shared);
}
void Forms::SaleStaffDetailReport() {
    static QPointer<RptSaleStaffDetail> shared;
    core::showShared(shared);
}
void Forms::SaleStaffSummaryReport() {
    static QPointer<RptSaleStaffSummary> shared;
    core::showShared(shared);
}
void Forms::RecoveryYearlyReport() {
    static QPointer<RptRecoveryYearlyAreaWise> shared;
    core::showShared(shared);
}
void Forms::OrderYearlyReport() {
    notBuilt("OrderYearlyReport");
}
void Forms::SaleYearlyReport() {
    notBuilt("SaleYearlyReport");
}
void Forms::OrderYearlySAMStaffReport() {
    notBuilt("OrderYearlySAMStaffReport");
}
void Forms::OrderYearlyDriverReport() {
    notBuilt("OrderYearlyDriverReport");
}
void Forms::RecoveryYearlyStaffWiseReport() {
    static QPointer<RptRecoveryYearlyStaffWise> shared;
    core::showShared(shared);
}
void Forms::SaleYearlySAMStaffReport() {
    notBuilt("SaleYearlySAMStaffReport");
}
void Forms::SaleYearlyDriverReport() {
    notBuilt("SaleYearlyDriverReport");
}

QStringList Forms::availableOpeners() {
    // Every opener the menu lists; a window added later joins it here.
    return {
        QStringLiteral("KFFundReport"),
        QStringLiteral("SalaryFieldWorkerReport"),
        QStringLiteral("SalaryWorkShopReport"),
        QStringLiteral("SaleStaffDetailReport"),
        QStringLiteral("SaleStaffSummaryReport"),
        QStringLiteral("RecoveryYearlyReport"),
        QStringLiteral("RecoveryYearlyStaffWiseReport"),
    };
}

} // namespace crewbook
