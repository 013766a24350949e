#pragma once

#include "core/state/EntryHandles.h"

#include <QObject>
#include <QString>

namespace dealdesk {

// The entry class of the entry-forms library, created by the menu program as
// "Dealdesk.Forms". The menu program hands over its connection, rights object
// and texts through the four initialising members, then opens windows through
// the openers. The members keep this order: callers bind by it. A failure
// inside a member is thrown to the caller.
class Forms final : public QObject {
    Q_OBJECT
public:
    explicit Forms(QObject* parent = nullptr);

    Q_INVOKABLE void InitializeClass(db::Connection* objCN);
    Q_INVOKABLE void InitializeSecurity(rights::RightsObject* objSec);
    Q_INVOKABLE void ConcessionForm();
    Q_INVOKABLE void ConvertAreaForm();
    Q_INVOKABLE void GatePassForm();
    Q_INVOKABLE void InstallmentCustomerForm();
    Q_INVOKABLE void RecoveryVoucherForm();
    Q_INVOKABLE void ReturnForm();
    Q_INVOKABLE void SalaryForm();
    Q_INVOKABLE void StockInForm();
    Q_INVOKABLE void WorkerPartsForm();
    Q_INVOKABLE void WorkerPartSalaryForm();
    Q_INVOKABLE void FrenchiserSalaryForm();
    Q_INVOKABLE void StockInPriceForm();
    Q_INVOKABLE void InitializeLogo(const QString& vStr, const QString& vNameUrdu);
    Q_INVOKABLE void InitializeServer(bool vStr);
    Q_INVOKABLE void StockOutForm();
    Q_INVOKABLE void StockOutPriceForm();
    Q_INVOKABLE void StockInDetailForm();

    // The openers that have a window in this build, in member order.
    static QStringList availableOpeners();
};

} // namespace dealdesk
