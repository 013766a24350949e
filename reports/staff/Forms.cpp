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
#include "reports/staff/RptOrderYearlyAMStaff.h"
#include "reports/staff/RptOrderYearlyDriver.h"
#include "reports/staff/RptOrderYearlySAMStaff.h"
#include "reports/staff/RptRecoveryYearlyAreaWise.h"
#include "reports/staff/RptRecoveryYearlyStaffWise.h"
#include "reports/staff/RptSalaryFieldWorker.h"
#include "reports/staff/RptSalaryWorkShop.h"
#include "reports/staff/RptSaleStaffDetail.h"
#include "reports/staff/RptSaleStaffSummary.h"
#include "reports/staff/RptSaleYearlyAMStaff.h"
#include "reports/staff/RptSaleYearlyDriver.h"
#include "reports/staff/RptSaleYearlySAMStaff.h"

#include <QVariant>

namespace crewbook {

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
    static QPointer<RptOrderYearlyAMStaff> shared;
    core::showShared(shared);
}
void Forms::SaleYearlyReport() {
    static QPointer<RptSaleYearlyAMStaff> shared;
    core::showShared(shared);
}
void Forms::OrderYearlySAMStaffReport() {
    static QPointer<RptOrderYearlySAMStaff> shared;
    core::showShared(shared);
}
void Forms::OrderYearlyDriverReport() {
    static QPointer<RptOrderYearlyDriver> shared;
    core::showShared(shared);
}
void Forms::RecoveryYearlyStaffWiseReport() {
    static QPointer<RptRecoveryYearlyStaffWise> shared;
    core::showShared(shared);
}
void Forms::SaleYearlySAMStaffReport() {
    static QPointer<RptSaleYearlySAMStaff> shared;
    core::showShared(shared);
}
void Forms::SaleYearlyDriverReport() {
    static QPointer<RptSaleYearlyDriver> shared;
    core::showShared(shared);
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
        QStringLiteral("OrderYearlyReport"),
        QStringLiteral("SaleYearlyReport"),
        QStringLiteral("OrderYearlySAMStaffReport"),
        QStringLiteral("OrderYearlyDriverReport"),
        QStringLiteral("RecoveryYearlyStaffWiseReport"),
        QStringLiteral("SaleYearlySAMStaffReport"),
        QStringLiteral("SaleYearlyDriverReport"),
    };
}

} // namespace crewbook
