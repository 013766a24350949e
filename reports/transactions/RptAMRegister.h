#pragma once

#include "reports/transactions/DefaulterRegister.h"

namespace tallybook {

// The area manager register, across the page: the installment basis's
// defaulters for the single day 1 January 2050, with the balances as of the
// workstation's date, narrowed by area, sector, promise day and product.
// The address box narrows nothing.
class RptAMRegister : public DefaulterRegister {
    Q_OBJECT
public:
    explicit RptAMRegister(QWidget* parent = nullptr);
    ~RptAMRegister() override;

    bool LookupSector(int mode);

    inkfield::Txt* TxtSectorID = nullptr;
    inkfield::UTxt* TxtSectorName = nullptr;
    QPushButton* BtnSector = nullptr;

protected:
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;

private:
    core::CodeRow* m_sector = nullptr;
};

} // namespace tallybook
