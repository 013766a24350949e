#pragma once

#include "core/kit/ReportWindow.h"

namespace tallybook {

// The ledger of one installment account, named by its area and card or by
// the engine, chassis or vehicle number of a unit sold on it; a unit number
// that some account holds wins over the area and card.
class RptCustomerAccount : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptCustomerAccount(QWidget* parent = nullptr);
    ~RptCustomerAccount() override;

    bool LookupArea(int mode);
    bool LookupCustomer(int mode);

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtCID = nullptr;
    inkfield::UTxt* TxtCName = nullptr;
    QPushButton* BtnCustomer = nullptr;
    inkfield::Txt* TxtEngineNo = nullptr;
    inkfield::Txt* TxtChasisNo = nullptr;
    inkfield::Txt* TxtVehicleNo = nullptr;

protected:
    // The account the boxes name, then its ledger.
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;

private:
    void buildControls();
    void wireRows();
    void TxtCID_LostFocus();

    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_customer = nullptr;
};

} // namespace tallybook
