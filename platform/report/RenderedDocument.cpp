#include "report/RenderedDocument.h"

#include "report/ReportError.h"

namespace report {

RenderedDocument::RenderedDocument(const QSizeF& pageSize, PaperOrientation orientation)
    : m_pageSize(pageSize)
    , m_orientation(orientation) {}

const RenderedPage& RenderedDocument::page(int index) const {
    if (index < 0 || index >= pageCount())
        throw ReportError(QStringLiteral("The report has no page %1.").arg(index + 1));
    return m_pages[static_cast<std::size_t>(index)];
}

RenderedPage& RenderedDocument::addPage() {
    return m_pages.emplace_back(m_pageSize);
}

void RenderedDocument::addPage(RenderedPage&& page) {
    m_pages.push_back(std::move(page));
}

void RenderedDocument::resolvePageFields() {
    const int total = pageCount();
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i].resolvePageFields(static_cast<int>(i) + 1, total);
}

} // namespace report
