#pragma once

#include "report/RenderedPage.h"
#include "report/ReportTypes.h"

#include <QStringList>
#include <functional>

namespace report {

// Told of each page as a long print or export goes on: page is from 1, total
// is 0 while the pages are still being laid out. Returning false cancels.
using Progress = std::function<bool(int page, int total)>;

// Laid-out pages as the outputs read them: one at a time, page numbers
// filled in.
class PageSource {
public:
    virtual ~PageSource() = default;

    virtual QSizeF pageSize() const = 0;
    virtual PaperOrientation orientation() const = 0;
    // Every page of the report; the source may lay the rest of it out first.
    virtual int pageCount() const = 0;
    // index from 0; throws when the report has no such page.
    virtual RenderedPage pageAt(int index) const = 0;
    // Lays out whatever is not laid out yet before an output starts, telling
    // progress of each page (total 0); false when progress cancelled.
    virtual bool layOutAll(const Progress& progress) const;

    // Every text and field text of every page, page after page.
    QStringList allTexts() const;
    // The texts printed by one object over all pages.
    QStringList allTexts(const QString& objectName) const;
};

} // namespace report
