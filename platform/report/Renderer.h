#pragma once

#include "report/RenderedDocument.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace report {

class Report;
class Section;
class ReportObject;
class DataSource;

// Lays a report out into pages: report header, page headers, group headers,
// detail rows, group footers, report footer and page footers, with
// subreports printed in their host section. Sections keep their height; a
// section that does not fit in what is left of a page starts the next one.
class Renderer {
public:
    explicit Renderer(Report& report);
    RenderedDocument run();

private:
    struct Band;
    struct SubFlow {
        qreal x = 0;
        qreal y = 0;
        std::vector<Band> bands;
    };
    struct Band {
        qreal height = 0;
        std::vector<RenderedItem> items; // relative to the band's top left corner
        std::vector<SubFlow> subflows;
    };
    struct Context {
        Report* report = nullptr;
        const DataSource* data = nullptr;
        std::vector<int> groupColumns;
        int currentRow = -1;
    };
    using Sink = std::function<void(Band&&)>;

    void validate(Report& report, bool isSub);
    Context makeContext(Report& report) const;
    std::optional<Band> formatSection(Context& ctx, Section& section, int row, int first, int last);
    void flowBody(Context& ctx, const Sink& sink, const std::function<void()>& afterReportHeader);
    void emitSections(Context& ctx, const std::vector<Section*>& list, int row, int first, int last,
                      const Sink& sink);

    // Paging of the main report.
    void newPage(bool withPageHeader);
    void finishPage();
    void placePageHeader();
    void placeBand(Band&& band);
    void emitItems(std::vector<RenderedItem>& items, qreal x, qreal y);
    qreal bodyBottom() const;

    Report& m_report;
    RenderedDocument m_document;
    Context m_main;
    QHash<const ReportObject*, int> m_columnOf;
    RenderedPage* m_page = nullptr;
    qreal m_y = 0;
    qreal m_bodyTop = 0;
    qreal m_footerHeight = 0;
};

} // namespace report
