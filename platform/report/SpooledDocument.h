#pragma once

#include "report/PageSource.h"
#include "report/PageSpool.h"

#include <memory>

namespace report {

class Report;
class Renderer;

// One run of a report, laid out as far as it has been read: a page is
// formatted the first time it (or a later one) is asked for and kept in a
// page spool from then on, so memory stays that of one page however long
// the report is. The report must outlive the document.
class SpooledDocument : public PageSource {
public:
    // A document without pages.
    SpooledDocument();
    // Checks the report's data against its definition (throws when it does
    // not fit) and lays out nothing yet.
    explicit SpooledDocument(Report& report);
    ~SpooledDocument() override;
    SpooledDocument(const SpooledDocument&) = delete;
    SpooledDocument& operator=(const SpooledDocument&) = delete;

    QSizeF pageSize() const override { return m_pageSize; }
    PaperOrientation orientation() const override { return m_orientation; }
    int pageCount() const override;
    // A page that prints the number of pages has the whole report laid out
    // first.
    RenderedPage pageAt(int index) const override;

    // Pages laid out so far, and whether they are all there are.
    int laidOutCount() const { return m_spool.count(); }
    bool isComplete() const { return m_renderer == nullptr; }
    // Lays out pages until count are there or the report ends.
    void layOutTo(int count) const;
    // Lays out every page, telling progress of each (total 0); false when
    // progress cancelled.
    bool layOutAll(const Progress& progress) const override;

private:
    bool layOutNext() const;

    QSizeF m_pageSize;
    PaperOrientation m_orientation = PaperOrientation::Portrait;
    mutable std::unique_ptr<Renderer> m_renderer;
    mutable PageSpool m_spool;
};

} // namespace report
