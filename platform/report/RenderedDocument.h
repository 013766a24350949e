#pragma once

#include "report/PageSource.h"
#include "report/RenderedPage.h"
#include "report/ReportTypes.h"

#include <vector>

namespace report {

// Every page of one run of a report, held in memory: what tests read. The
// preview, print and PDF read a SpooledDocument instead, which never holds
// more than a page.
class RenderedDocument : public PageSource {
public:
    RenderedDocument() = default;
    RenderedDocument(const QSizeF& pageSize, PaperOrientation orientation);

    QSizeF pageSize() const override { return m_pageSize; }
    PaperOrientation orientation() const override { return m_orientation; }
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    RenderedPage pageAt(int index) const override { return page(index); }
    // index from 0
    const RenderedPage& page(int index) const;
    const std::vector<RenderedPage>& pages() const { return m_pages; }

    RenderedPage& addPage();
    void addPage(RenderedPage&& page);
    // Fills in page numbers once the number of pages is known.
    void resolvePageFields();

    using PageSource::allTexts;

private:
    QSizeF m_pageSize;
    PaperOrientation m_orientation = PaperOrientation::Portrait;
    std::vector<RenderedPage> m_pages;
};

} // namespace report
