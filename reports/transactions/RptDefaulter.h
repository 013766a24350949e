#pragma once

#include "core/kit/ReportWindow.h"

class QDate;

namespace tallybook {

// The accounts behind with their payments, as a defaulter list or as one
// notice per account: narrowed by area, sector, staff member, checking
// manager, product, promise day, city and address text, a number range and
// a balance limit, on the installment basis (SPDefaulter) or the recovery
// basis (SPDefaulterCurrent), with the balances refilled as of DtpTo's date.
class RptDefaulter : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptDefaulter(QWidget* parent = nullptr);
    ~RptDefaulter() override;

    bool LookupArea(int mode);
    bool LookupSector(int mode);
    bool LookupStaff(int mode);
    bool LookupCheckingManager(int mode);
    bool LookupProduct(int mode);

    // The period's first day as the window loads: 90 days back, on the
    // first of that month.
    static QDate periodStart(const QDate& today);

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtSectorID = nullptr;
    inkfield::UTxt* TxtSectorName = nullptr;
    QPushButton* BtnSector = nullptr;
    inkfield::Txt* TxtStaffID = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    QPushButton* BtnStaff = nullptr;
    inkfield::Txt* TxtCMCode = nullptr;
    inkfield::UTxt* TxtCMStaffName = nullptr;
    QPushButton* BtnCM = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    QPushButton* BtnProduct = nullptr;
    inkfield::Txt* TxtPromiseDate = nullptr;
    inkfield::UTxt* TxtCity = nullptr;
    inkfield::UTxt* TxtPAddress = nullptr;
    inkfield::Txt* TxtFrom = nullptr;
    inkfield::Txt* TxtTo = nullptr;
    inkfield::Txt* TxtBalanceLimit = nullptr;
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;
    QRadioButton* OptInstallment = nullptr;
    QRadioButton* OptRecovery = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* CmbReport = nullptr;

protected:
    void Form_Load() override;
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;

private:
    void buildControls();
    void wireRows();

    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_sector = nullptr;
    core::CodeRow* m_staff = nullptr;
    core::CodeRow* m_checkingManager = nullptr;
    core::CodeRow* m_product = nullptr;
};

} // namespace tallybook
