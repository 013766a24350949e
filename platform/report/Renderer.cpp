#include "report/Renderer.h"

#include "report/BoxObject.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/PictureObject.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/Section.h"
#include "report/SubreportObject.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"
#include "ui/OleColor.h"

namespace report {

namespace {

QColor colorOf(qint64 value) {
    if (value < 0)
        return {};
    return ui::toQColor(static_cast<std::uint32_t>(value));
}

std::vector<Section*> areaOf(const Report& report, SectionArea area) {
    std::vector<Section*> result;
    for (Section* s : report.sections()) {
        if (s->area() == area)
            result.push_back(s);
    }
    return result;
}

RenderedItem::PageField pageFieldOf(FieldObject::Source source) {
    switch (source) {
    case FieldObject::Source::PageNumber:
        return RenderedItem::PageField::PageNumber;
    case FieldObject::Source::PageNofM:
        return RenderedItem::PageField::PageNofM;
    case FieldObject::Source::TotalPages:
        return RenderedItem::PageField::TotalPages;
    default:
        return RenderedItem::PageField::None;
    }
}

} // namespace

Renderer::Renderer(Report& report)
    : m_report(report) {
    validate(m_report, false);
    m_pageSize = m_report.paperSize();
    m_main = makeContext(m_report);
    for (Section* section : areaOf(m_report, SectionArea::PageFooter)) {
        if (!section->isSuppressed())
            m_footerHeight += section->height();
    }
    // The report header opens the first page, above its page header.
    newPage(false);
}

void Renderer::validate(Report& report, bool isSub) {
    const DataSource* data = report.dataSource().get();
    if (data) {
        for (int level = 1; level <= report.groupCount(); ++level) {
            if (data->columnIndex(report.groupColumn(level)) < 0)
                throw ReportError(QStringLiteral("The report's data has no column %1 to group on.")
                                      .arg(report.groupColumn(level)));
        }
    }
    for (Section* section : report.sections()) {
        for (const auto& object : section->objects()) {
            if (auto* field = dynamic_cast<FieldObject*>(object.get())) {
                if (field->source() == FieldObject::Source::Column && data) {
                    const int column = data->columnIndex(field->key());
                    if (column < 0)
                        throw ReportError(
                            QStringLiteral("The report's data has no column %1 for the field %2.")
                                .arg(field->key(), field->name()));
                    m_columnOf.insert(field, column);
                } else if (field->source() == FieldObject::Source::Parameter) {
                    report.parameterField(field->key().toInt()); // throws when missing
                }
            } else if (auto* sub = dynamic_cast<SubreportObject*>(object.get())) {
                if (isSub)
                    throw ReportError(QStringLiteral("A subreport cannot hold a subreport."));
                validate(report.openSubreport(sub->subreportName()), true);
            }
        }
    }
}

Renderer::Context Renderer::makeContext(Report& report) const {
    Context ctx;
    ctx.report = &report;
    ctx.data = report.dataSource().get();
    if (ctx.data) {
        for (int level = 1; level <= report.groupCount(); ++level)
            ctx.groupColumns.push_back(ctx.data->columnIndex(report.groupColumn(level)));
    }
    ctx.details = areaOf(report, SectionArea::Detail);
    return ctx;
}

std::optional<Renderer::Band> Renderer::formatSection(Context& ctx, Section& section, int row,
                                                      int first, int last) {
    if (section.isSuppressed())
        return std::nullopt;
    Report& report = *ctx.report;
    for (const auto& object : section.objects()) {
        if (auto* summary = dynamic_cast<SummaryObject*>(object.get())) {
            double sum = 0;
            int count = 0;
            const int column = m_columnOf.value(summary, -1);
            if (ctx.data && column >= 0) {
                for (int r = first; r <= last && r >= 0; ++r) {
                    const QVariant v = ctx.data->value(r, column);
                    if (v.isNull())
                        continue;
                    ++count;
                    sum += v.toDouble();
                }
            }
            summary->setValue(summary->summary() == SummaryKind::Count ? QVariant(count)
                                                                       : QVariant(sum));
        } else if (auto* field = dynamic_cast<FieldObject*>(object.get())) {
            switch (field->source()) {
            case FieldObject::Source::Column: {
                const int column = m_columnOf.value(field, -1);
                field->setValue(ctx.data && column >= 0 && row >= 0 ? ctx.data->value(row, column)
                                                                    : QVariant());
                break;
            }
            case FieldObject::Source::Parameter:
                field->setValue(report.parameterField(field->key().toInt()).value);
                break;
            case FieldObject::Source::Title:
                field->setValue(report.reportTitle());
                break;
            case FieldObject::Source::Variable:
                field->setValue(report.variable(field->key()));
                break;
            case FieldObject::Source::PageNumber:
            case FieldObject::Source::PageNofM:
            case FieldObject::Source::TotalPages:
                break;
            }
        }
    }

    // Section code that fails (a picture that cannot be read, a value it did
    // not expect) costs only what it had still to set: the section prints as
    // it stands and the report goes on.
    try {
        section.raiseFormat();
    } catch (const std::exception& e) {
        qWarning("report: the Format code of %s failed: %s", qPrintable(section.name()), e.what());
    }
    if (section.isSuppressed())
        return std::nullopt;

    Band band;
    band.items.reserve(section.objects().size());
    band.height = section.height();
    for (const auto& object : section.objects()) {
        if (object->isSuppressed())
            continue;
        RenderedItem item;
        item.section = section.name();
        item.object = object->name();
        item.rect = object->rect();
        if (auto* text = dynamic_cast<TextObject*>(object.get())) {
            item.type = RenderedItem::Type::Text;
            item.text = text->text();
            item.font = text->font();
            item.alignment = text->alignment();
            item.urdu = text->isUrdu();
            item.foreColor = colorOf(text->foreColor());
            item.backColor = colorOf(text->backColor());
            if (auto* field = dynamic_cast<FieldObject*>(object.get()))
                item.pageField = pageFieldOf(field->source());
        } else if (auto* picture = dynamic_cast<PictureObject*>(object.get())) {
            if (picture->image().isNull())
                continue;
            item.type = RenderedItem::Type::Picture;
            item.image = picture->image();
        } else if (auto* box = dynamic_cast<BoxObject*>(object.get())) {
            item.type = RenderedItem::Type::Box;
            item.lineColor = colorOf(box->lineColor());
            item.fillColor = colorOf(box->fillColor());
            item.lineWidth = box->lineWidth();
        } else if (auto* line = dynamic_cast<LineObject*>(object.get())) {
            item.type = RenderedItem::Type::Line;
            item.lineColor = colorOf(line->lineColor());
            item.lineWidth = line->lineWidth();
        } else if (auto* sub = dynamic_cast<SubreportObject*>(object.get())) {
            Context subCtx = makeContext(report.openSubreport(sub->subreportName()));
            SubFlow flow;
            flow.x = sub->rect().x();
            flow.y = sub->rect().y();
            const Sink collect = [&flow](Band&& b) { flow.bands.push_back(std::move(b)); };
            for (Flow steps; steps.stage != Flow::Stage::Done;)
                stepFlow(subCtx, steps, collect, {});
            band.subflows.push_back(std::move(flow));
            continue;
        } else {
            continue;
        }
        band.items.push_back(std::move(item));
    }
    return band;
}

void Renderer::emitSections(Context& ctx, const std::vector<Section*>& list, int row, int first,
                            int last, const Sink& sink) {
    for (Section* section : list) {
        if (auto band = formatSection(ctx, *section, row, first, last))
            sink(std::move(*band));
    }
}

void Renderer::stepFlow(Context& ctx, Flow& flow, const Sink& sink,
                        const std::function<void()>& afterReportHeader) {
    const Report& report = *ctx.report;
    const int rows = ctx.data ? ctx.data->rowCount() : 0;
    const int last = rows - 1;
    const int levels = static_cast<int>(ctx.groupColumns.size());

    switch (flow.stage) {
    case Flow::Stage::Start:
        ctx.currentRow = rows > 0 ? 0 : -1;
        emitSections(ctx, areaOf(report, SectionArea::ReportHeader), ctx.currentRow, 0, last, sink);
        if (afterReportHeader)
            afterReportHeader();
        flow.groupStart.assign(static_cast<std::size_t>(levels), 0);
        flow.row = 0;
        flow.stage = rows > 0 ? Flow::Stage::Rows : Flow::Stage::End;
        return;
    case Flow::Stage::Rows:
        break;
    case Flow::Stage::End:
        if (rows > 0) {
            for (int l = levels - 1; l >= 0; --l)
                emitSections(ctx, {&report.groupFooter(l + 1)}, last,
                             flow.groupStart[static_cast<std::size_t>(l)], last, sink);
        }
        ctx.currentRow = last;
        emitSections(ctx, areaOf(report, SectionArea::ReportFooter), last, 0, last, sink);
        flow.stage = Flow::Stage::Done;
        return;
    case Flow::Stage::Done:
        return;
    }

    // A group ends where its column, or that of any outer group, changes.
    auto breaksAt = [&](int level, int r) {
        if (r == 0)
            return true;
        for (int l = 0; l <= level; ++l) {
            const int c = ctx.groupColumns[static_cast<std::size_t>(l)];
            if (ctx.data->value(r, c) != ctx.data->value(r - 1, c))
                return true;
        }
        return false;
    };
    auto groupEnd = [&](int level, int start) {
        int r = start + 1;
        while (r < rows && !breaksAt(level, r))
            ++r;
        return r - 1;
    };

    const int r = flow.row;
    int broken = levels;
    for (int l = 0; l < levels; ++l) {
        if (breaksAt(l, r)) {
            broken = l;
            break;
        }
    }
    if (r > 0) {
        for (int l = levels - 1; l >= broken; --l) {
            ctx.currentRow = r - 1;
            emitSections(ctx, {&report.groupFooter(l + 1)}, r - 1,
                         flow.groupStart[static_cast<std::size_t>(l)], r - 1, sink);
        }
    }
    for (int l = broken; l < levels; ++l) {
        flow.groupStart[static_cast<std::size_t>(l)] = r;
        ctx.currentRow = r;
        emitSections(ctx, {&report.groupHeader(l + 1)}, r, r, groupEnd(l, r), sink);
    }
    ctx.currentRow = r;
    emitSections(ctx, ctx.details, r, r, r, sink);
    if (++flow.row == rows)
        flow.stage = Flow::Stage::End;
}

qreal Renderer::bodyBottom() const {
    return m_pageSize.height() - Report::Margin - m_footerHeight;
}

void Renderer::emitItems(std::vector<RenderedItem>& items, qreal x, qreal y) {
    auto& target = m_page->items();
    for (auto& item : items) {
        item.rect.translate(x, y);
        target.push_back(std::move(item));
    }
}

void Renderer::finishPage() {
    if (!m_page)
        return;
    qreal y = bodyBottom();
    for (Section* section : areaOf(m_report, SectionArea::PageFooter)) {
        const int row = m_main.currentRow;
        const int last = m_main.data ? m_main.data->rowCount() - 1 : -1;
        if (auto band = formatSection(m_main, *section, row, 0, last)) {
            emitItems(band->items, Report::Margin, y);
            y += band->height;
        }
    }
    m_itemsPerPage = std::max(m_itemsPerPage, m_page->items().size());
    m_finished.push_back(std::move(*m_page));
    m_page.reset();
}

void Renderer::placePageHeader() {
    const int last = m_main.data ? m_main.data->rowCount() - 1 : -1;
    for (Section* section : areaOf(m_report, SectionArea::PageHeader)) {
        if (auto band = formatSection(m_main, *section, m_main.currentRow, 0, last)) {
            emitItems(band->items, Report::Margin, m_y);
            m_y += band->height;
        }
    }
    m_bodyTop = m_y;
}

void Renderer::newPage(bool withPageHeader) {
    finishPage();
    m_page.emplace(m_pageSize);
    // Items copy when their vector grows: a page gets the room the fullest
    // page so far took.
    m_page->items().reserve(m_itemsPerPage);
    ++m_pageNumber;
    m_y = Report::Margin;
    m_bodyTop = m_y;
    if (withPageHeader)
        placePageHeader();
}

void Renderer::placeBand(Band&& band) {
    // A band taller than a whole page is printed where it starts (cut off)
    // rather than pushing empty pages forever.
    if (m_y + band.height > bodyBottom() && m_y > m_bodyTop)
        newPage(true);
    const qreal top = m_y;
    const int hostPage = m_pageNumber;
    emitItems(band.items, Report::Margin, top);
    qreal cursor = top + band.height;
    for (auto& flow : band.subflows) {
        qreal y = m_pageNumber == hostPage ? top + flow.y : cursor;
        for (auto& sub : flow.bands) {
            if (y + sub.height > bodyBottom() && y > m_bodyTop) {
                newPage(true);
                y = m_y;
            }
            emitItems(sub.items, Report::Margin + flow.x, y);
            y += sub.height;
        }
        cursor = m_pageNumber == hostPage ? std::max(cursor, y) : y;
    }
    m_y = cursor;
}

std::optional<RenderedPage> Renderer::nextPage() {
    const Sink place = [this](Band&& band) { placeBand(std::move(band)); };
    const std::function<void()> afterReportHeader = [this] {
        if (m_pageNumber == 1)
            placePageHeader();
    };
    while (m_finished.empty() && m_phase != Phase::Done) {
        if (m_flow.stage == Flow::Stage::Done) {
            finishPage();
            m_phase = Phase::Done;
        } else {
            stepFlow(m_main, m_flow, place, afterReportHeader);
        }
    }
    if (m_finished.empty())
        return std::nullopt;
    std::optional<RenderedPage> page(std::move(m_finished.front()));
    m_finished.pop_front();
    return page;
}

} // namespace report
