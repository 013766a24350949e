#pragma once

#include "core/kit/ReportWindow.h"

class QDate;

namespace tallybook {

// The cash handed in per day, area and staff member over a period, each
// day beside the cash of the same day number one month earlier, for one
// area and one staff member or all of them.
class RptMonthlyAreaCash : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptMonthlyAreaCash(QWidget* parent = nullptr);
    ~RptMonthlyAreaCash() override;

    bool LookupArea(int mode);
    bool LookupStaff(int mode);

    // A day one calendar month earlier: the same day number, or the last
    // day of the earlier month where it is shorter.
    static QDate monthEarlier(const QDate& date);

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtStaffID = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    QPushButton* BtnStaff = nullptr;
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;

private:
    void buildControls();
    void wireRows();

    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_staff = nullptr;
};

} // namespace tallybook
