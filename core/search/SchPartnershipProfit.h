#pragma once

#include "core/search/SearchBoxes.h"
#include "core/search/SearchWindow.h"

#include <cstdint>

namespace ui {
class DatePicker;
}

namespace core {

// The partnership profit search: one row per voucher of the months from the
// month of DtpFrom to the month of DtpTo, with its area and its profit
// (income less the "less" and the expenses of its lines), optionally of one
// area. TxtFilter finds a voucher by number.
class SchPartnershipProfit final : public SearchWindow {
    Q_OBJECT
public:
    SchPartnershipProfit();
    static SchPartnershipProfit& instance() {
        return SearchWindow::instance<SchPartnershipProfit>();
    }

    // The chosen voucher's number; 0 when nothing was chosen.
    std::int32_t ParaOutVoucherID = 0;

    CodeBox* TxtAreaCode() const { return m_txtAreaCode; }
    CodeBox* TxtFilter() const { return m_txtFilter; }
    ui::DatePicker* DtpFrom() const { return m_dtpFrom; }
    ui::DatePicker* DtpTo() const { return m_dtpTo; }

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
    // The minimise image does nothing here.
    void ImgMin_Click() override {}

private:
    void LoadList();

    CodeBox* m_txtAreaCode;
    CodeBox* m_txtFilter;
    ui::DatePicker* m_dtpFrom;
    ui::DatePicker* m_dtpTo;
};

} // namespace core
