#pragma once

#include "report/RenderedPage.h"
#include "report/ReportTypes.h"

#include <vector>

namespace report {

// The pages of one run of a report: what the preview shows, what is printed
// or written to PDF, and what tests read.
class RenderedDocument {
public:
    RenderedDocument() = default;
    RenderedDocument(const QSizeF& pageSize, PaperOrientation orientation);

    QSizeF pageSize() const { return m_pageSize; }
    PaperOrientation orientation() const { return m_orientation; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // index from 0
    const RenderedPage& page(int index) const;
    const std::vector<RenderedPage>& pages() const { return m_pages; }

    RenderedPage& addPage();
    // Fills in page numbers once the number of pages is known.
    void resolvePageFields();

    // Every text and field text of every page, page after page.
    QStringList allTexts() const;
    // The texts printed by one object over all pages.
    QStringList allTexts(const QString& objectName) const;

private:
    QSizeF m_pageSize;
    PaperOrientation m_orientation = PaperOrientation::Portrait;
    std::vector<RenderedPage> m_pages;
};

} // namespace report
