#pragma once

#include "reports/transactions/FieldActivitiesWindow.h"

namespace tallybook {

// One month's field activities of the area and the staff member in the
// boxes (either may stay empty, for all) from the server's
// ProdRptMonthlyFieldActivities, printed on CrpMonthlyFieldActivties under
// its Urdu title. Only the month and year of DtpDate count.
class RptMonthlyFieldActivities : public FieldActivitiesWindow {
    Q_OBJECT
public:
    explicit RptMonthlyFieldActivities(QWidget* parent = nullptr);
    ~RptMonthlyFieldActivities() override;

    // The report's title as the Urdu display font's glyph codes.
    static QString reportTitle();

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override { return reportTitle(); }
};

} // namespace tallybook
