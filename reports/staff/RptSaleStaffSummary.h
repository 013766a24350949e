#pragma once

#include "reports/staff/SaleStaffWindow.h"

namespace crewbook {

// The sales of one staff member over a period: the staff member's sales summed per area and
// product.
class RptSaleStaffSummary final : public SaleStaffWindow {
    Q_OBJECT
public:
    explicit RptSaleStaffSummary(QWidget* parent = nullptr);
    ~RptSaleStaffSummary() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
