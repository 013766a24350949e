#pragma once

#include "core/search/DocumentSearch.h"

#include <cstdint>

namespace dealdesk {

// The search of saved gate passes, for Open of the gate pass window: the
// gate passes dated from DtpFrom to DtpTo (the last 30 days when it opens)
// that have lines, each with the sums of its three quantities, in date and
// number order. Narrowed by the receiver's and the driver's name (any part,
// Urdu text as typed) and the area code (whole code); every change of a
// box or a date reloads. A gate pass number typed into TxtFilter moves to
// that gate pass; Select hands its number back.
class SchGatePass final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchGatePass();
    static SchGatePass& instance() { return SearchWindow::instance<SchGatePass>(); }

    // The chosen gate pass's number; 0 when nothing was chosen.
    std::int32_t ParaOutGatePassID = 0;

    core::NameBox* TxtReceiving() const { return m_txtReceiving; }
    core::NameBox* TxtDriverName() const { return m_txtDriverName; }
    core::CodeBox* TxtAreaCode() const { return m_txtAreaCode; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }

protected:
    QString listSelect() const override;
    QString listTail() const override;
    void listConditions(core::SearchQuery& query) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    core::NameBox* m_txtReceiving;
    core::NameBox* m_txtDriverName;
    core::CodeBox* m_txtAreaCode;
    core::CodeBox* m_txtFilter;
};

} // namespace dealdesk
