#include "reports/transactions/Forms.h"

#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "reports/transactions/RptDefaulter.h"
#include "reports/transactions/RptGatePass.h"
#include "reports/transactions/RptProfitAreaWise.h"
#include "reports/transactions/RptProfitPartnerWise.h"

#include <QVariant>
#include <stdexcept>

namespace tallybook {

namespace {

// An opener whose window this build does not carry: the menu does not list
// it, and a caller that names it all the same is told so.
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

void Forms::InitializeSecurity(rights::RightsObject* objSec) {
    core::Declarations::StoreSecurity(objSec);
}

void Forms::InitializeLogo(const QString& vstr, const QString& vNameUrdu, const QString& vOwnerName,
                           const QString& vMobileNo) {
    core::Declarations::StoreLogo(vstr, vNameUrdu);
    core::Declarations::StoreOwner(vOwnerName, vMobileNo);
}

void Forms::CustomerAccountReport() {
    notBuilt("CustomerAccountReport");
}
void Forms::ClosedCustomerReport() {
    notBuilt("ClosedCustomerReport");
}
void Forms::DailyRecoveryActivitiesReport() {
    notBuilt("DailyRecoveryActivitiesReport");
}
void Forms::DailyOfficeVouchersReport() {
    notBuilt("DailyOfficeVouchersReport");
}
void Forms::ReturnReport() {
    notBuilt("ReturnReport");
}
void Forms::DefaulterReport() {
    static QPointer<RptDefaulter> shared;
    core::showShared(shared);
}
void Forms::DefaulterManualListReport() {
    notBuilt("DefaulterManualListReport");
}
void Forms::GatePassReport() {
    static QPointer<RptGatePass> shared;
    core::showShared(shared);
}
void Forms::MonthlyFieldActivitiesReport() {
    notBuilt("MonthlyFieldActivitiesReport");
}
void Forms::MonthlyAreaCashReport() {
    notBuilt("MonthlyAreaCashReport");
}
void Forms::ProfitPartnerWiseReport() {
    static QPointer<RptProfitPartnerWise> shared;
    core::showShared(shared);
}
void Forms::ProfitAreaWiseReport() {
    static QPointer<RptProfitAreaWise> shared;
    core::showShared(shared);
}
void Forms::CustomerInformationRegisterReport() {
    notBuilt("CustomerInformationRegisterReport");
}
void Forms::CheckingAreaRecoveryReport() {
    notBuilt("CheckingAreaRecoveryReport");
}
void Forms::DutyCardReport() {
    notBuilt("DutyCardReport");
}
void Forms::AMRegisterReport() {
    notBuilt("AMRegisterReport");
}
void Forms::CustomerHistoryReport() {
    notBuilt("CustomerHistoryReport");
}

QStringList Forms::availableOpeners() {
    // Add an opener here when its window is wired above.
    return {QStringLiteral("DefaulterReport"), QStringLiteral("GatePassReport"),
            QStringLiteral("ProfitAreaWiseReport"), QStringLiteral("ProfitPartnerWiseReport")};
}

} // namespace tallybook
