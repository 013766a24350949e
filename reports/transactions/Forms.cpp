#include "reports/transactions/Forms.h"

#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "reports/transactions/RptAMRegister.h"
#include "reports/transactions/RptCheckingAreaRecovery.h"
#include "reports/transactions/RptClosedCustomer.h"
#include "reports/transactions/RptCustomerAccount.h"
#include "reports/transactions/RptCustomerHistory.h"
#include "reports/transactions/RptCustomerInformationRegister.h"
#include "reports/transactions/RptDailyFieldActivities.h"
#include "reports/transactions/RptDailyOfficeVouchers.h"
#include "reports/transactions/RptDefaulter.h"
#include "reports/transactions/RptDefaulterManualList.h"
#include "reports/transactions/RptDutyCard.h"
#include "reports/transactions/RptGatePass.h"
#include "reports/transactions/RptMonthlyAreaCash.h"
#include "reports/transactions/RptMonthlyFieldActivities.h"
#include "reports/transactions/RptProfitAreaWise.h"
#include "reports/transactions/RptProfitPartnerWise.h"
#include "reports/transactions/RptReturnReport.h"

#include <QVariant>
#include <stdexcept>

namespace tallybook {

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
    static QPointer<RptCustomerAccount> shared;
    core::showShared(shared);
}
void Forms::ClosedCustomerReport() {
    static QPointer<RptClosedCustomer> shared;
    core::showShared(shared);
}
void Forms::DailyRecoveryActivitiesReport() {
    static QPointer<RptDailyFieldActivities> shared;
    core::showShared(shared);
}
void Forms::DailyOfficeVouchersReport() {
    static QPointer<RptDailyOfficeVouchers> shared;
    core::showShared(shared);
}
void Forms::ReturnReport() {
    static QPointer<RptReturnReport> shared;
    core::showShared(shared);
}
void Forms::DefaulterReport() {
    static QPointer<RptDefaulter> shared;
    core::showShared(shared);
}
void Forms::DefaulterManualListReport() {
    static QPointer<RptDefaulterManualList> shared;
    core::showShared(shared);
}
void Forms::GatePassReport() {
    static QPointer<RptGatePass> shared;
    core::showShared(shared);
}
void Forms::MonthlyFieldActivitiesReport() {
    static QPointer<RptMonthlyFieldActivities> shared;
    core::showShared(shared);
}
void Forms::MonthlyAreaCashReport() {
    static QPointer<RptMonthlyAreaCash> shared;
    core::showShared(shared);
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
    static QPointer<RptCustomerInformationRegister> shared;
    core::showShared(shared);
}
void Forms::CheckingAreaRecoveryReport() {
    static QPointer<RptCheckingAreaRecovery> shared;
    core::showShared(shared);
}
void Forms::DutyCardReport() {
    static QPointer<RptDutyCard> shared;
    core::showShared(shared);
}
void Forms::AMRegisterReport() {
    static QPointer<RptAMRegister> shared;
    core::showShared(shared);
}
void Forms::CustomerHistoryReport() {
    static QPointer<RptCustomerHistory> shared;
    core::showShared(shared);
}

QStringList Forms::availableOpeners() {
    // Every opener the menu lists; a window added later joins it here.
    return {
        QStringLiteral("DefaulterReport"),
        QStringLiteral("DailyRecoveryActivitiesReport"),
        QStringLiteral("DailyOfficeVouchersReport"),
        QStringLiteral("MonthlyFieldActivitiesReport"),
        QStringLiteral("DefaulterManualListReport"),
        QStringLiteral("CustomerInformationRegisterReport"),
        QStringLiteral("AMRegisterReport"),
        QStringLiteral("CustomerAccountReport"),
        QStringLiteral("ClosedCustomerReport"),
        QStringLiteral("ReturnReport"),
        QStringLiteral("CustomerHistoryReport"),
        QStringLiteral("GatePassReport"),
        QStringLiteral("CheckingAreaRecoveryReport"),
        QStringLiteral("DutyCardReport"),
        QStringLiteral("MonthlyAreaCashReport"),
        QStringLiteral("ProfitAreaWiseReport"),
        QStringLiteral("ProfitPartnerWiseReport"),
    };
}

} // namespace tallybook
