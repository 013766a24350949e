#pragma once

#include "report/RenderedPage.h"

#include <QHash>
#include <deque>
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
//
// Pages come out one at a time, each formatted only when it is asked for, so
// that a report of any length is never held whole. Page number fields are
// left to the page's reader (RenderedPage::resolvePageFields): the number of
// pages is known only once the last one is out.
class Renderer {
public:
    // Checks that the data fits the definition; throws when it does not.
    explicit Renderer(Report& report);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The next page, or nothing once the report has ended.
    std::optional<RenderedPage> nextPage();
    bool atEnd() const { return m_finished.empty() && m_phase == Phase::Done; }
    // Pages given out or waiting to be.
    int pagesStarted() const { return m_pageNumber; }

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
        std::vector<Section*> details;
        int currentRow = -1;
    };
    // Where a flow of rows stands between two steps.
    struct Flow {
        enum class Stage { Start, Rows, End, Done };
        Stage stage = Stage::Start;
        int row = 0;
        std::vector<int> groupStart;
    };
    using Sink = std::function<void(Band&&)>;

    enum class Phase { Body, Done };

    void validate(Report& report, bool isSub);
    Context makeContext(Report& report) const;
    std::optional<Band> formatSection(Context& ctx, Section& section, int row, int first, int last);
    // Formats the next part of a flow (its report header, one row with the
    // group sections around it, or its end) and hands the bands to sink.
    void stepFlow(Context& ctx, Flow& flow, const Sink& sink,
                  const std::function<void()>& afterReportHeader);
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
    QSizeF m_pageSize;
    Context m_main;
    Flow m_flow;
    Phase m_phase = Phase::Body;
    QHash<const ReportObject*, int> m_columnOf;
    std::optional<RenderedPage> m_page;
    std::deque<RenderedPage> m_finished;
    int m_pageNumber = 0;
    std::size_t m_itemsPerPage = 0;
    qreal m_y = 0;
    qreal m_bodyTop = 0;
    qreal m_footerHeight = 0;
};

} // namespace report
