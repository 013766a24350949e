#pragma once

#include "core/search/DocumentSearch.h"

#include <cstdint>

namespace dealdesk {

// The search of saved recovery vouchers, for Open of the recovery window:
// the vouchers dated from DtpFrom to DtpTo (the first of this month to today
// when it opens) that have lines and a known area, with area, worker and
// total, by date and number. The area code (whole code) and the worker's name (any part)
// narrow the list; a number typed in TxtFilter moves to that voucher.
class SchRecoveryVoucher final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchRecoveryVoucher();
    static SchRecoveryVoucher& instance() { return SearchWindow::instance<SchRecoveryVoucher>(); }

    // The chosen voucher's number; 0 when nothing was chosen.
    std::int32_t ParaOutVoucherID = 0;

    core::CodeBox* TxtAreaCode() const { return m_txtAreaCode; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }
    core::NameBox* TxtStaffName() const { return m_txtStaffName; }

protected:
    QString listSelect() const override;
    QString listTail() const override;
    void listConditions(core::SearchQuery& query) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    core::CodeBox* m_txtAreaCode;
    core::CodeBox* m_txtFilter;
    core::NameBox* m_txtStaffName;
};

} // namespace dealdesk
