#pragma once

#include "core/search/DocumentSearch.h"

#include <cstdint>

class QPushButton;

namespace dealdesk {

// The search of saved stock-in documents, for Open of the stock-in window:
// the documents dated from DtpFrom to DtpTo (the last 30 days when it opens)
// that have lines, each with its branch, its account and the total quantity
// of its lines, and beside the list the lines of the current document.
// Narrowed by the branch code (every change reloads) and by the product
// name (any part, Urdu text as typed; taken at the next load: Filter, a
// date or the branch), which also limits the total to the matching lines.
// A number typed into TxtFilter moves to that document; Select hands its
// number back. The stock-out search is the same on its own tables.
class SchStockIn : public core::DocumentSearch {
    Q_OBJECT
public:
    SchStockIn();
    static SchStockIn& instance() { return SearchWindow::instance<SchStockIn>(); }

    // The chosen document's number; 0 when nothing was chosen.
    std::int32_t ParaOutStockID = 0;

    QPushButton* BtnFilter() const { return m_btnFilter; }
    core::NameBox* TxtProductName() const { return m_txtProductName; }
    core::CodeBox* TxtBranchCode() const { return m_txtBranchCode; }
    core::CodeBox* TxtFilter() const { return m_txtFilter; }

protected:
    SchStockIn(const char* windowName, const char* header, const char* body);

    QString listSelect() const override;
    QString listTail() const override;
    void listConditions(core::SearchQuery& query) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    // A product condition narrows the lines each total sums.
    bool linesNarrowed() const;

    QString m_header;
    QString m_body;
    QPushButton* m_btnFilter;
    core::NameBox* m_txtProductName;
    core::CodeBox* m_txtBranchCode;
    core::CodeBox* m_txtFilter;
};

} // namespace dealdesk
