#pragma once

#include "core/search/DocumentSearch.h"

#include <QString>
#include <cstdint>

class QLabel;

namespace dealdesk {

// The search of recovery lines, for Open Detail of the recovery window: one
// row per receipt of the vouchers dated from DtpFrom to DtpTo (the last 60
// days when it opens), by voucher number, with the customer and the area.
// The area code, the voucher number and the customer's name (any part)
// narrow the list; a card number typed in TxtID moves to its first line.
// LblTotalCards counts the rows listed.
class SchRecoveryVoucherDetail final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchRecoveryVoucherDetail();
    static SchRecoveryVoucherDetail& instance() {
        return SearchWindow::instance<SchRecoveryVoucherDetail>();
    }

    // The chosen line's voucher and account; 0 and empty when nothing was
    // chosen.
    std::int32_t ParaOutVoucherID = 0;
    QString ParaOutInsCustomerID;

    core::CodeBox* TxtAreaCode() const { return m_txtAreaCode; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }
    core::NameBox* TxtName() const { return m_txtName; }
    core::CodeBox* TxtID() const { return m_txtID; }
    QLabel* LblTotalCards() const { return m_lblTotalCards; }

protected:
    QString listSelect() const override;
    QString listTail() const override;
    void takeRow() override;
    void clearOutputs() override;
    void listLoaded() override;

private:
    core::CodeBox* m_txtAreaCode;
    core::CodeBox* m_txtFilter;
    core::NameBox* m_txtName;
    core::CodeBox* m_txtID;
    QLabel* m_lblTotalCards;
};

} // namespace dealdesk
