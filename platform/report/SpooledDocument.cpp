#include "report/SpooledDocument.h"

#include "report/Renderer.h"
#include "report/Report.h"
#include "report/ReportError.h"

namespace report {

SpooledDocument::SpooledDocument() = default;

SpooledDocument::SpooledDocument(Report& report)
    : m_pageSize(report.paperSize())
    , m_orientation(report.paperOrientation())
    , m_renderer(std::make_unique<Renderer>(report)) {}

SpooledDocument::~SpooledDocument() = default;

bool SpooledDocument::layOutNext() const {
    if (!m_renderer)
        return false;
    std::optional<RenderedPage> page = m_renderer->nextPage();
    if (!page) {
        m_renderer.reset();
        return false;
    }
    m_spool.append(*page);
    return true;
}

void SpooledDocument::layOutTo(int count) const {
    while (m_spool.count() < count && layOutNext()) {
    }
}

bool SpooledDocument::layOutAll(const Progress& progress) const {
    while (layOutNext()) {
        if (progress && !progress(m_spool.count(), 0))
            return false;
    }
    return true;
}

int SpooledDocument::pageCount() const {
    layOutAll({});
    return m_spool.count();
}

RenderedPage SpooledDocument::pageAt(int index) const {
    layOutTo(index + 1);
    if (index < 0 || index >= m_spool.count())
        throw ReportError(QStringLiteral("The report has no page %1.").arg(index + 1));
    RenderedPage page = m_spool.read(index);
    if (page.needsPageCount())
        layOutAll({});
    page.resolvePageFields(index + 1, m_spool.count());
    return page;
}

} // namespace report
