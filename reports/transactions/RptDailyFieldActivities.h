#pragma once

#include "reports/transactions/FieldActivitiesWindow.h"

namespace tallybook {

// One day's field work in an area: the receipts of the area's recovery
// vouchers with each account's balance as of the day, the day's debit
// vouchers charged to the area beside them, narrowed to one staff member
// when the staff box holds one. A day with receipt rows (or debit vouchers
// only, which still give one receipt row per date and staff member) prints
// CrpDailyRecoveryActivties with the vouchers as its subreport; a day whose
// vouchers alone are found prints them on CrpDebit.
class RptDailyFieldActivities : public FieldActivitiesWindow {
    Q_OBJECT
public:
    explicit RptDailyFieldActivities(QWidget* parent = nullptr);
    ~RptDailyFieldActivities() override;

    // The debit vouchers alone on CrpDebit.
    bool BindDebitReport() { return BindSubReport(); }

protected:
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::optional<core::ReportQuery> subQuery() override;
    std::shared_ptr<report::Report> definition() override;
    std::shared_ptr<report::Report> subDefinition() override;
    std::optional<QString> title() override { return QString(); }
};

} // namespace tallybook
