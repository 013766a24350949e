#include "core/search/DocumentSearch.h"

#include "core/kit/UrduCaption.h"
#include "core/search/SearchQuery.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/LineGridList.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <limits>
#include <optional>
#include <stdexcept>

namespace core {

namespace {

constexpr int CaptionHeightTwips = 360;

std::optional<qlonglong> wholeNumber(const QString& text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

bool isNoCondition(const FilterBox& f, const QString& text) {
    return f.blank == FilterBlank::Trimmed ? text.trimmed().isEmpty() : text.isEmpty();
}

void addCondition(SearchQuery& q, const db::Dialect& dialect, const FilterBox& f,
                  const QString& text) {
    switch (f.match) {
    case FilterMatch::Code:
        q.where(f.column + QStringLiteral(" = ?"), text.trimmed());
        break;
    case FilterMatch::CodeUpper:
        q.where(QStringLiteral("UPPER(%1) = ?").arg(f.column), text.trimmed().toUpper());
        break;
    case FilterMatch::CodeContains:
        q.where(QStringLiteral("UPPER(%1) LIKE ?").arg(f.column) + db::Dialect::likeEscape(),
                db::Dialect::likeContains(text.trimmed().toUpper()));
        break;
    case FilterMatch::UrduContains:
        q.where(dialect.containsExact(f.column), text);
        break;
    case FilterMatch::Number: {
        const std::optional<qlonglong> n = wholeNumber(text);
        if (!n)
            throw std::runtime_error("Type mismatch: \"" + text.toStdString() +
                                     "\" is not a whole number");
        q.where(f.column + QStringLiteral(" = ?"), *n);
        break;
    }
    case FilterMatch::NumberOrNone: {
        const std::optional<qlonglong> n = wholeNumber(text);
        if (n)
            q.where(f.column + QStringLiteral(" = ?"), *n);
        else
            q.where(QStringLiteral("1 = 0"));
        break;
    }
    }
}

} // namespace

DocumentSearch::DocumentSearch(DateRange range, int widthTwips, int heightTwips)
    : SearchWindow(nullptr, widthTwips, heightTwips)
    , m_range(std::move(range))
    , m_dtpFrom(new ui::DatePicker(this))
    , m_dtpTo(new ui::DatePicker(this)) {
    m_dtpFrom->setObjectName(QStringLiteral("DtpFrom"));
    m_dtpTo->setObjectName(QStringLiteral("DtpTo"));
    m_dtpFrom->setCustomFormat(m_range.format);
    m_dtpTo->setCustomFormat(m_range.format);
    if (m_range.reloads) {
        auto reload = [this] {
            if (!settingUp())
                guarded([this] { LoadList(); });
        };
        connect(m_dtpFrom, &ui::DatePicker::Change, this, reload);
        connect(m_dtpTo, &ui::DatePicker::Change, this, reload);
    }
    connect(Grid(), &ui::LineGrid::RowChange, this, &DocumentSearch::rowChanged);
}

void DocumentSearch::addFilter(FilterBox filter) {
    if (filter.refresh == FilterRefresh::Reload) {
        onBoxChange(filter.box, this, [this] {
            if (!settingUp())
                guarded([this] { LoadList(); });
        });
    }
    m_filters.append(std::move(filter));
}

void DocumentSearch::setQuickFind(CodeBox* box, FindRule rule) {
    m_findBox = box;
    m_findRule = std::move(rule);
    onBoxChange(box, this, [this] {
        if (!settingUp())
            guarded([this] { quickFindNow(); });
    });
}

void DocumentSearch::setDetail(const QList<ui::LineGridColumn>& columns, QString sql,
                               QString keyColumn) {
    if (!m_gridDetail) {
        m_gridDetail = new ui::LineGrid(this);
        m_gridDetail->setObjectName(QStringLiteral("GridDetail"));
    }
    setFittedColumns(m_gridDetail, columns);
    m_detailSql = std::move(sql);
    m_detailKey = std::move(keyColumn);
}

void DocumentSearch::addDownToGridFromEveryBox() {
    for (const FilterBox& f : std::as_const(m_filters))
        addDownToGrid(f.box);
    if (m_findBox)
        addDownToGrid(m_findBox);
    addDownToGrid(m_dtpFrom);
    addDownToGrid(m_dtpTo);
}

void DocumentSearch::Form_Load() {
    {
        SetUp quiet(*this);
        const QDate today = QDate::currentDate();
        m_dtpFrom->setValue(m_range.from ? m_range.from(today) : today);
        m_dtpTo->setValue(m_range.to(today));
        for (const FilterBox& f : std::as_const(m_filters))
            setBoxText(f.box, QString());
        if (m_findBox)
            setBoxText(m_findBox, QString());
    }
    clearOutputs();
    dropList();
    if (m_gridDetail)
        m_gridDetail->removeAll();
    QWidget* first = !m_filters.isEmpty() ? static_cast<QWidget*>(m_filters.first().box)
                     : m_findBox          ? static_cast<QWidget*>(m_findBox)
                                          : static_cast<QWidget*>(m_dtpFrom);
    first->setFocus(Qt::OtherFocusReason);
    LoadList();
}

void DocumentSearch::dateCondition(SearchQuery& q, const QDate& from, const QDate& to) const {
    q.whereDays(m_range.column, from, to);
}

void DocumentSearch::LoadList() {
    const db::Dialect& dialect = connection().dialect();
    SearchQuery q{listSelect()};
    dateCondition(q, m_dtpFrom->Value(), m_dtpTo->Value());
    listConditions(q);
    for (const FilterBox& f : std::as_const(m_filters)) {
        const QString text = boxText(f.box);
        if (!isNoCondition(f, text))
            addCondition(q, dialect, f, text);
    }
    {
        // The detail follows once the new list stands, not at each move.
        const bool was = m_listing;
        m_listing = true;
        try {
            openList(q.sql(listTail()), q.params());
        } catch (...) {
            m_listing = was;
            throw;
        }
        m_listing = was;
    }
    // The lines of a document of the list before must not stand beside this
    // one while it reads on.
    if (listReading() && m_gridDetail)
        m_gridDetail->removeAll();
}

void DocumentSearch::listRead() {
    listLoaded();
    LoadDetail();
}

void DocumentSearch::LoadDetail() {
    if (!m_gridDetail)
        return;
    QVariant key = 0;
    if (hasRows() && !list().eof() && !list().bof())
        key = list().value(m_detailKey);
    db::Recordset lines = db::Recordset::open(connection(), m_detailSql, {key});
    lines.moveFirst();
    m_gridDetail->bind(ui::gridSource(lines));
}

void DocumentSearch::rowChanged() {
    // While the list reads on, the detail waits for it (listRead).
    if (m_gridDetail && !m_listing && !listReading())
        guarded([this] { LoadDetail(); });
}

void DocumentSearch::quickFindNow() {
    const QString text = boxText(m_findBox);
    if (!m_findRule.number || text.trimmed().isEmpty()) {
        quickFind(text, m_findRule);
        return;
    }
    // A number box without a mask takes letters (typed on the grid too):
    // such a text finds no document, like a number that is not listed.
    const std::optional<qlonglong> n = wholeNumber(text);
    if (n) {
        quickFind(QString::number(*n), m_findRule);
        return;
    }
    completeList();
    if (!hasRows())
        return;
    Grid()->moveLast();
    selectCurrentOnly();
}

std::int32_t DocumentSearch::documentNumber(const QString& column) const {
    const qint64 id = list().integer(column);
    if (id < std::numeric_limits<std::int32_t>::min() ||
        id > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("Overflow: document number " + std::to_string(id));
    return std::int32_t(id);
}

QLabel* DocumentSearch::captionAbove(QWidget* box, const char* keys, const char16_t* word) {
    auto* label = new QLabel(urduCaption(keys, word), this);
    QFont f(QString::fromLatin1(ui::UrduFontFamily));
    f.setPointSizeF(12);
    label->setFont(f);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    const int h = ui::px(CaptionHeightTwips);
    label->setGeometry(box->x(), box->y() - h, box->width(), h);
    return label;
}

void DocumentSearch::setFittedColumns(ui::LineGrid* grid, QList<ui::LineGridColumn> columns) {
    grid->setColumns(columns);
    // The header measures each caption in its own font (the Urdu captions
    // in the display font); a column narrower than that would cut it.
    bool widened = false;
    QHeaderView* header = grid->horizontalHeader();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).hidden)
            continue;
        const int need = ui::twips(header->sectionSizeHint(i));
        if (columns.at(i).widthTwips < need) {
            columns[i].widthTwips = need;
            widened = true;
        }
    }
    if (widened)
        grid->setColumns(columns);
}

} // namespace core
