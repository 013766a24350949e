#pragma once

#include "core/kit/ReportWindow.h"

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
}

namespace tallybook {

// What leaving an area box holding no known code does.
enum class AreaLeave {
    AlwaysChecks, // the check runs, an empty box included, and so the search opens
    ChecksTyped   // only a typed code without its name is checked
};

// The field staff's report windows: an area (required), a staff member who
// is no mechanic (optional; a code the staff list lacks empties both staff
// boxes) and a day or month in DtpDate, the area and staff taken from the
// user's branch unless the user sees every branch; a heading above them
// where the window has one.
class FieldActivitiesWindow : public core::ReportWindow {
    Q_OBJECT
public:
    FieldActivitiesWindow(core::ReportSpec spec, AreaLeave areaLeave, const char* heading = nullptr,
                          QWidget* parent = nullptr);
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
