#include "reports/staff/Forms.h"

#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "reports/staff/RptOrderYearlyAMStaff.h"
#include "reports/staff/RptOrderYearlyDriver.h"
#include "reports/staff/RptOrderYearlySAMStaff.h"
#include "reports/staff/RptSaleYearlyAMStaff.h"
#include "reports/staff/RptSaleYearlyDriver.h"
#include "reports/staff/RptSaleYearlySAMStaff.h"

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
    notBuilt("KFFundReport");
}
void Forms::SalaryFieldWorkerReport() {
    notBuilt("SalaryFieldWorkerReport");
}
void Forms::SalaryWorkShopReport() {
    notBuilt("SalaryWorkShopReport");
}
void Forms::SaleStaffDetailReport() {
    notBuilt("SaleStaffDetailReport");
}
void Forms::SaleStaffSummaryReport() {
    notBuilt("SaleStaffSummaryReport");
}
void Forms::RecoveryYearlyReport() {
    notBuilt("RecoveryYearlyReport");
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
    notBuilt("RecoveryYearlyStaffWiseReport");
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
        QStringLiteral("OrderYearlyReport"),         QStringLiteral("SaleYearlyReport"),
        QStringLiteral("OrderYearlySAMStaffReport"), QStringLiteral("OrderYearlyDriverReport"),
        QStringLiteral("SaleYearlySAMStaffReport"),  QStringLiteral("SaleYearlyDriverReport"),
    };
}

} // namespace crewbook
