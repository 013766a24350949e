#pragma once

#include "core/search/DocumentSearch.h"

#include <cstdint>

namespace dealdesk {

// The search of saved vouchers that list each voucher with its area and the
// sum of its lines: those dated from DtpFrom to DtpTo (30 days back to
// today when it opens) that have lines and a known area, by date and
// number. An area code (whole code) narrows the list; a number typed in
// TxtFilter moves to that voucher; Down in a box or a date moves into the
// grid.
class VoucherTotalsSearch : public core::DocumentSearch {
    Q_OBJECT
public:
    // The chosen voucher's number; 0 when nothing was chosen.
    std::int32_t ParaOutVoucherID = 0;

    core::CodeBox* TxtAreaCode() const { return m_txtAreaCode; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }

protected:
    // The window's name and title, and the voucher's header and line tables.
    VoucherTotalsSearch(const char* objectName, const QString& title, QString headerTable,
                        QString bodyTable);

    QString listSelect() const override;
    QString listTail() const override;
    void listConditions(core::SearchQuery& query) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    QString m_headerTable;
    QString m_bodyTable;
    core::CodeBox* m_txtAreaCode;
    core::CodeBox* m_txtFilter;
};

} // namespace dealdesk
