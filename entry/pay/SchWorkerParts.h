#pragma once

#include "core/search/DocumentSearch.h"

#include <cstdint>

namespace dealdesk {

// The search of the workshop's parts vouchers, for Open of the parts
// voucher window: the vouchers dated from DtpFrom to DtpTo (the first of
// the month to today when it opens), each with its mechanic's name and the
// sum of its line amounts, narrowed by the mechanic's name and code (any
// part of either). A voucher without lines is not listed; one whose
// mechanic left Staff is listed without a name. TxtFilter finds a voucher
// by its number within the list.
class SchWorkerParts final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchWorkerParts();
    static SchWorkerParts& instance() { return SearchWindow::instance<SchWorkerParts>(); }

    // The chosen voucher's number; 0 when nothing was chosen.
    std::int32_t ParaOutVoucherID = 0;

    core::NameBox* TxtStaffName() const { return m_txtStaffName; }
    core::CodeBox* TxtID() const { return m_txtID; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }

protected:
    QString listSelect() const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    core::NameBox* m_txtStaffName;
    core::CodeBox* m_txtID;
    core::CodeBox* m_txtFilter;
};

} // namespace dealdesk
