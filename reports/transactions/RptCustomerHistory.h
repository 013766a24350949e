#pragma once

#include "core/kit/ReportWindow.h"

namespace tallybook {

// Finds installment accounts by the customer's name, address or identity
// card number and prints the ledger of the one current in the list. The
// balances the list shows are refilled once, as the window loads.
class RptCustomerHistory : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptCustomerHistory(QWidget* parent = nullptr);
    ~RptCustomerHistory() override;

    // Fills the list from the three filters; each left empty is no
    // condition.
    void FilterCustomers();
    void BtnFilter_Click();
    void Grid_DblClick();

    // The list's rows, as the last filter found them (closed before).
    const db::Recordset& customers() const { return m_customers; }

    inkfield::UTxt* TxtName = nullptr;
    inkfield::UTxt* TxtAddress = nullptr;
    inkfield::Txt* TxtNICNew = nullptr;
    QPushButton* BtnFilter = nullptr;
    ui::LineGrid* Grid = nullptr;

protected:
    void Form_Load() override;
    // The ledger of the list's current row.
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;

private:
    void buildControls();

    db::Recordset m_customers;
};

} // namespace tallybook
