#include "reports/staff/Forms.h"

#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "reports/staff/RptAdvanceDetail.h"
#include "reports/staff/RptAdvanceSummary.h"
#include "reports/staff/RptChequeDetail.h"
#include "reports/staff/RptChequeSummary.h"
#include "reports/staff/RptGPFundSummary.h"
#include "reports/staff/RptGpFundDetail.h"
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
    static QPointer<RptAdvanceDetail> shared;
    core::showShared(shared);
}
void Forms::AdvanceSummaryReport() {
    static QPointer<RptAdvanceSummary> shared;
    core::showShared(shared);
}
void Forms::ChequeDetailReport() {
    static QPointer<RptChequeDetail> shared;
    core::showShared(shared);
}
void Forms::ChequeSummaryReport() {
    static QPointer<RptChequeSummary> shared;
    core::showShared(shared);
}
void Forms::GpFundDetailReport() {
    static QPointer<RptGpFundDetail> shared;
    core::showShared(shared);
}
void Forms::GPFundSummaryReport() {
    static QPointer<RptGPFundSummary> shared;
    core::showShared(shared);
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
        QStringLiteral("AdvanceDetailReport"),
        QStringLiteral("AdvanceSummaryReport"),
        QStringLiteral("ChequeDetailReport"),
        QStringLiteral("ChequeSummaryReport"),
        QStringLiteral("GpFundDetailReport"),
        QStringLiteral("GPFundSummaryReport"),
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
