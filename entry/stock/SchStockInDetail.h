#pragma once

#include "core/search/DocumentSearch.h"

#include <cstdint>

class QPushButton;

namespace dealdesk {

// The search of saved stock received by unit, for Open of its window: the
// documents dated from DtpFrom to DtpTo (the last 30 days when it opens)
// that have units, each with its receiver and the number of its units, and
// beside the list the units of the current document. Narrowed by the
// product name (any part, Urdu text as typed) and the engine and chassis
// numbers (the whole number), taken at the next load: Filter or a date.
// A number typed into TxtFilter moves to that document; Select hands its
// number back.
class SchStockInDetail final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchStockInDetail();
    static SchStockInDetail& instance() { return SearchWindow::instance<SchStockInDetail>(); }

    // The chosen document's number; 0 when nothing was chosen.
    std::int32_t ParaOutStockID = 0;

    QPushButton* BtnFilter() const { return m_btnFilter; }
    core::CodeBox* TxtChasisNo() const { return m_txtChasisNo; }
    core::CodeBox* TxtEngineNo() const { return m_txtEngineNo; }
    core::NameBox* TxtProductName() const { return m_txtProductName; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }

protected:
    QString listSelect() const override;
    QString listTail() const override;
    void listConditions(core::SearchQuery& query) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    // A product, engine or chassis condition narrows the units counted.
    bool unitsNarrowed() const;

    QPushButton* m_btnFilter;
    core::CodeBox* m_txtChasisNo;
    core::CodeBox* m_txtEngineNo;
    core::NameBox* m_txtProductName;
    core::CodeBox* m_txtFilter;
};

} // namespace dealdesk
