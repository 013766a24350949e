#pragma once

#include "core/kit/ReportWindow.h"

namespace tallybook {

// The gate passes of a date range, narrowed by branch, receiving staff
// member, driver and product: a summary with one row per gate pass and its
// summed quantities, or a detail with one row per gate pass line. Only gate
// passes with lines (of the product, when one is given) are listed.
class RptGatePass : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptGatePass(QWidget* parent = nullptr);
    ~RptGatePass() override;

    bool LookupBranch(int mode);
    bool LookupReceiving(int mode);
    bool LookupDriver(int mode);
    bool LookupProduct(int mode);

    // What the driver name box shows while no driver has been looked up.
    static QString driverPlaceholder();

    // The query and the definition follow the chosen option at each run.
    void OptDetail_Click();

    QRadioButton* OptSummary = nullptr;
    QRadioButton* OptDetail = nullptr;
    inkfield::Txt* TxtBranchID = nullptr;
    inkfield::UTxt* TxtBranchName = nullptr;
    QPushButton* BtnBranch = nullptr;
    inkfield::Txt* TxtReceivingCode = nullptr;
    inkfield::UTxt* TxtReceivingName = nullptr;
    QPushButton* BtnReceiving = nullptr;
    inkfield::Txt* TxtDriverCode = nullptr;
    inkfield::UTxt* TxtDriverName = nullptr;
    QPushButton* BtnDriver = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    QPushButton* BtnProduct = nullptr;
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QVariant> parameterField1() override;

private:
    void buildControls();
    void wireRows();
    bool detail() const;

    core::CodeRow* m_branch = nullptr;
    core::CodeRow* m_receiving = nullptr;
    core::CodeRow* m_driver = nullptr;
    core::CodeRow* m_product = nullptr;
};

} // namespace tallybook
