#pragma once

#include "core/kit/ReportWindow.h"

namespace tallybook {

// One day's office payments: the lines of the day's office vouchers, with
// the cheques paid to staff that day as a subreport, for the branch in the
// branch box or, when it is empty or 0, for every branch. A day with voucher
// lines prints CrpDailyOfficeVouchers; a day of cheques alone prints them on
// CrpCheque.
class RptDailyOfficeVouchers : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptDailyOfficeVouchers(QWidget* parent = nullptr);
    ~RptDailyOfficeVouchers() override;

    bool LookupBranch(int mode);
    // The cheques alone on CrpCheque.
    bool BindChequeReport() { return BindSubReport(); }

    inkfield::Txt* TxtBranchID = nullptr;
    inkfield::UTxt* TxtBranchName = nullptr;
    QPushButton* BtnBranch = nullptr;
    ui::DatePicker* DtpDate = nullptr;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::optional<core::ReportQuery> subQuery() override;
    std::shared_ptr<report::Report> definition() override;
    std::shared_ptr<report::Report> subDefinition() override;
    std::optional<QString> title() override { return QString(); }

private:
    // The query with the branch condition on column when a branch is given.
    core::ReportQuery forBranch(QString sql, const QString& column) const;

    core::CodeRow* m_branch = nullptr;
};

} // namespace tallybook
