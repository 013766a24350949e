#pragma once

#include "core/state/EntryHandles.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tallybook {

// The entry class of the transaction reports library, created by the menu
// program as "Tallybook.Forms". The menu program hands over its connection,
// rights object and the four header texts through the three initialising
// members, then opens report windows through the openers; each opener shows
// its window's one shared instance, brought to the front as it stands when
// it is open, loaded afresh when the user closed it. The members keep this
// order: callers bind by it. A failure inside a member is thrown to the
// caller.
class Forms final : public QObject {
    Q_OBJECT
public:
    explicit Forms(QObject* parent = nullptr);

    Q_INVOKABLE void InitializeClass(db::Connection* objCN);
    Q_INVOKABLE void InitializeSecurity(rights::RightsObject* objSec);
    Q_INVOKABLE void InitializeLogo(const QString& vstr, const QString& vNameUrdu,
                                    const QString& vOwnerName, const QString& vMobileNo);
    Q_INVOKABLE void CustomerAccountReport();
    Q_INVOKABLE void ClosedCustomerReport();
    Q_INVOKABLE void DailyRecoveryActivitiesReport();
    Q_INVOKABLE void DailyOfficeVouchersReport();
    Q_INVOKABLE void ReturnReport();
    Q_INVOKABLE void DefaulterReport();
    Q_INVOKABLE void DefaulterManualListReport();
    Q_INVOKABLE void GatePassReport();
    Q_INVOKABLE void MonthlyFieldActivitiesReport();
    Q_INVOKABLE void MonthlyAreaCashReport();
    Q_INVOKABLE void ProfitPartnerWiseReport();
    Q_INVOKABLE void ProfitAreaWiseReport();
    Q_INVOKABLE void CustomerInformationRegisterReport();
    Q_INVOKABLE void CheckingAreaRecoveryReport();
    Q_INVOKABLE void DutyCardReport();
    Q_INVOKABLE void AMRegisterReport();
    Q_INVOKABLE void CustomerHistoryReport();

    // The openers that have a window in this build, in member order; the
    // others refuse with an error until their window is built.
    static QStringList availableOpeners();
};

} // namespace tallybook
