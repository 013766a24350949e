#include "core/report/ColumnBand.h"

#include "core/report/ReportFont.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/Section.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

#include <numeric>

namespace core {

using report::FieldObject;

namespace {

constexpr double Gap = 4;

Qt::Alignment alignmentOf(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Urdu:
    case ColumnKind::Number:
    case ColumnKind::Amount:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnKind::Text:
    case ColumnKind::Date:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

void formatField(FieldObject& field, ColumnKind kind, bool bold) {
    field.setFont(kind == ColumnKind::Urdu ? urdu::font(11) : reportFont(8, bold));
    field.setAlignment(alignmentOf(kind));
    if (kind == ColumnKind::Number)
        field.setNumberFormat(0);
    else if (kind == ColumnKind::Amount)
        field.setNumberFormat(0, true);
}

ColumnBand::ColumnBand(double width, std::vector<ReportColumn> columns)
    : m_columns(std::move(columns)) {
    const double shares =
        std::accumulate(m_columns.begin(), m_columns.end(), 0.0,
                        [](double sum, const ReportColumn& c) { return sum + c.share; });
    const double room = width - Gap * static_cast<double>(m_columns.size());
    double x = 0;
    for (const ReportColumn& c : m_columns) {
        const double w = shares > 0 ? room * c.share / shares : 0;
        m_places.push_back({x, w});
        x += w + Gap;
    }
}

void ColumnBand::addCaptions(report::Section& section, double top) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ReportColumn& c = m_columns[i];
        auto& caption = section.add<report::TextObject>(
            QStringLiteral("Cap") + c.field,
            QRectF(m_places[i].x, top, m_places[i].width, RowHeight), c.caption);
        caption.setFont(reportFont(8, true));
        // A caption keeps its value's edge, so that the two stand together.
        caption.setAlignment(alignmentOf(c.kind));
    }
    if (!m_places.empty()) {
        const double right = m_places.back().x + m_places.back().width;
        section.add<report::LineObject>(QStringLiteral("LinCaptions"),
                                        QRectF(0, top + RowHeight + 1, right, 0));
    }
}

void ColumnBand::addFields(report::Section& section, double top) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ReportColumn& c = m_columns[i];
        formatField(
            section.add<FieldObject>(QStringLiteral("Fld") + c.field,
                                     QRectF(m_places[i].x, top, m_places[i].width, RowHeight),
                                     FieldObject::Source::Column, c.field),
            c.kind, false);
    }
}

void ColumnBand::addTotals(report::Section& section, double top, const QString& prefix) const {
    bool labelled = false;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ReportColumn& c = m_columns[i];
        if (!c.total)
            continue;
        const QRectF at(m_places[i].x, top, m_places[i].width, RowHeight);
        if (!labelled && i > 0) {
            auto& label = section.add<report::TextObject>(
                prefix + QStringLiteral("Label"),
                QRectF(0, top, m_places[i - 1].x + m_places[i - 1].width, RowHeight),
                QStringLiteral("Total"));
            label.setFont(reportFont(8, true));
            label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        labelled = true;
        section.add<report::LineObject>(prefix + QStringLiteral("Line") + c.field,
                                        QRectF(at.x(), top, at.width(), 0));
        formatField(section.add<report::SummaryObject>(prefix + c.field, at, c.field,
                                                       report::SummaryKind::Sum),
                    c.kind == ColumnKind::Number ? ColumnKind::Number : ColumnKind::Amount, true);
    }
}

} // namespace core
