#pragma once

#include "core/state/EntryHandles.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace crewbook {

// The entry class of the staff reports library, created by the menu program
// as "Crewbook.Forms". The menu program hands over its connection, the logo
// texts and its rights object through the three initialising members, then
// opens report windows through the openers; each opener shows its window's
// one shared instance, brought to the front as it stands when it is open,
// loaded afresh when the user closed it. The members keep this order:
// callers bind by it. A failure inside a member is thrown to the caller.
class Forms final : public QObject {
    Q_OBJECT
public:
    explicit Forms(QObject* parent = nullptr);

    Q_INVOKABLE void InitializeClass(db::Connection* objCN);
    Q_INVOKABLE void AdvanceDetailReport();
    Q_INVOKABLE void AdvanceSummaryReport();
    Q_INVOKABLE void ChequeDetailReport();
    Q_INVOKABLE void ChequeSummaryReport();
    Q_INVOKABLE void GpFundDetailReport();
    Q_INVOKABLE void GPFundSummaryReport();
    Q_INVOKABLE void KFFundReport();
    Q_INVOKABLE void SalaryFieldWorkerReport();
    Q_INVOKABLE void SalaryWorkShopReport();
    Q_INVOKABLE void SaleStaffDetailReport();
    Q_INVOKABLE void SaleStaffSummaryReport();
    Q_INVOKABLE void RecoveryYearlyReport();
    Q_INVOKABLE void OrderYearlyReport();
    Q_INVOKABLE void SaleYearlyReport();
    Q_INVOKABLE void OrderYearlySAMStaffReport();
    Q_INVOKABLE void OrderYearlyDriverReport();
    Q_INVOKABLE void RecoveryYearlyStaffWiseReport();
    Q_INVOKABLE void SaleYearlySAMStaffReport();
    Q_INVOKABLE void SaleYearlyDriverReport();
    Q_INVOKABLE void InitializeLogo(const QString& vStr, const QString& vNameUrdu);
    Q_INVOKABLE void InitializeSecurity(rights::RightsObject* objSec);

    // The openers, in member order: what the menu lists.
    static QStringList availableOpeners();
};

} // namespace crewbook
