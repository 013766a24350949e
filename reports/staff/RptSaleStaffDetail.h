#pragma once

#include "reports/staff/SaleStaffWindow.h"

namespace crewbook {

// The sales of one staff member over a period: the product lines of the staff member's sales, one
// by one.
class RptSaleStaffDetail final : public SaleStaffWindow {
    Q_OBJECT
public:
    explicit RptSaleStaffDetail(QWidget* parent = nullptr);
    ~RptSaleStaffDetail() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
