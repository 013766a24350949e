#pragma once

#include "core/kit/ReportRows.h"
#include "core/kit/ReportWindow.h"

namespace tallybook {

// The field staff's report windows: an area (required), a staff member who
// is no mechanic (optional; a code the staff list lacks empties both staff
// boxes) and a day or month in DtpDate, the area and staff taken from the
// user's branch unless the user sees every branch; a heading above them
// where the window has one.
class FieldActivitiesWindow : public core::ReportWindow {
    Q_OBJECT
public:
    FieldActivitiesWindow(core::ReportSpec spec, core::AreaCheck areaCheck,
                          const char* heading = nullptr, QWidget* parent = nullptr);
    ~FieldActivitiesWindow() override;

    bool LookupArea(int mode);
    bool LookupStaff(int mode);

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtStaffID = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    QPushButton* BtnStaff = nullptr;
    ui::DatePicker* DtpDate = nullptr;

protected:
    // DtpDate takes today.
    void Form_Load() override;

private:
    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_staff = nullptr;
};

} // namespace tallybook
