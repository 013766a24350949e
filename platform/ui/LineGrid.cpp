#include "ui/LineGrid.h"

#include "ui/BoundGridModel.h"
#include "ui/FilledGridModel.h"
#include "ui/FocusCoordinator.h"
#include "ui/KeyCodes.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return LineGrid::LeftButton;
    case Qt::RightButton:
        return LineGrid::RightButton;
    case Qt::MiddleButton:
        return LineGrid::MiddleButton;
    default:
        return 0;
    }
}

// A popup menu or a message box takes the focus for a moment; the window's
// code sees the grid as keeping it, so those moves raise nothing.
bool movesFocusInWindow(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Draws every cell in its stored order. Urdu is stored as glyph codes in the
// order it is shown, and codes are read left to right; a right-to-left grid
// would otherwise reorder the words of a cell around its neutral characters
// (a name's two words swapped, "12 K" shown as "K 12"). The columns still
// run from the right, and each cell keeps the edge it is aligned to.
class StoredOrderDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->direction == Qt::LeftToRight)
            return;
        option->displayAlignment =
            QStyle::visualAlignment(option->direction, option->displayAlignment) |
            Qt::AlignAbsolute;
        option->direction = Qt::LeftToRight;
    }
};

} // namespace

LineGrid::LineGrid(QWidget* parent)
    : QTableView(parent)
    , m_filled(new FilledGridModel(this))
    , m_bound(new BoundGridModel(this)) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    // Tab leaves the grid: the windows move on with Tab (and Down as Tab).
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Fixed row heights keep scrolling through long lists cheap: the view
    // never measures rows it does not paint.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    setItemDelegate(new StoredOrderDelegate(this));
    m_filled->setUrduFont(font());
    m_bound->setUrduFont(font());
    use(m_filled);
}

LineGrid::~LineGrid() = default;

LineGridModel* LineGrid::rows() const {
    return static_cast<LineGridModel*>(model());
}

bool LineGrid::isBound() const {
    return model() == m_bound && m_bound->source();
}

LineGridSource* LineGrid::source() const {
    return isBound() ? m_bound->source() : nullptr;
}

FilledGridModel& LineGrid::filled(const char* what) {
    if (isBound())
        throw std::logic_error(std::string("A grid showing a list cannot ") + what);
    use(m_filled);
    return *m_filled;
}

void LineGrid::use(LineGridModel* model) {
    if (QTableView::model() == model)
        return;
    // The view makes a selection model per model and keeps the old one.
    QItemSelectionModel* old = selectionModel();
    setModel(model);
    delete old;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LineGrid::currentMoved);
    applyColumns();
}

void LineGrid::useFocusRule(FocusCoordinator& focus) {
    m_focusRule = true;
    QPointer<LineGrid> self(this);
    focus.onGotFocus(this, [self] {
        if (self)
            emit self->GotFocus();
    });
    focus.onLostFocus(this, [self] {
        if (self)
            emit self->LostFocus();
    });
}

void LineGrid::applyColumns() {
    const QList<LineGridColumn>& cs = columns();
    for (int i = 0; i < cs.size(); ++i)
        setColumnHidden(i, cs.at(i).hidden);
    fitColumns();
}

void LineGrid::fitColumns() {
    const QList<LineGridColumn>& cs = columns();
    const int room = viewport()->width();
    m_fittedTo = room;
    QList<int> width(cs.size(), 0);
    QList<int> spare(cs.size(), 0); // what a column has beyond its caption
    int total = 0;
    int spareTotal = 0;
    for (int i = 0; i < cs.size(); ++i) {
        if (cs.at(i).hidden)
            continue;
        // Never narrower than its caption needs: a caption cut off names
        // nothing.
        const int least = horizontalHeader()->sectionSizeHint(i);
        width[i] = std::max(px(cs.at(i).widthTwips), least);
        spare[i] = width[i] - least;
        total += width[i];
        spareTotal += spare[i];
    }
    const int take = std::min(total - room, spareTotal);
    if (take > 0) {
        int taken = 0;
        for (int i = 0; i < cs.size(); ++i) {
            const int share = int(qint64(spare.at(i)) * take / spareTotal);
            width[i] -= share;
            spare[i] -= share;
            taken += share;
        }
        // What rounding left over, a pixel each from the columns that can.
        for (int i = 0; taken < take; i = (i + 1) % int(cs.size())) {
            if (spare.at(i) > 0) {
                --width[i];
                --spare[i];
                ++taken;
            }
        }
    }
    for (int i = 0; i < cs.size(); ++i)
        if (!cs.at(i).hidden)
            setColumnWidth(i, width.at(i));
}

void LineGrid::setColumns(const QList<LineGridColumn>& columns) {
    m_filled->setColumns(columns);
    m_bound->setColumns(columns);
    applyColumns();
    m_lastRow = NoBookmark;
    if (LineGridSource* s = source())
        place(s->currentRow(), true);
}

const QList<LineGridColumn>& LineGrid::columns() const {
    return m_filled->columns();
}

int LineGrid::columnIndex(const QString& key) const {
    return m_filled->columnIndex(key);
}

int LineGrid::keyColumn(const QString& key) const {
    const int c = columnIndex(key);
    if (c < 0)
        throw std::invalid_argument("The grid has no column " + key.toStdString());
    return c;
}

void LineGrid::bind(std::shared_ptr<LineGridSource> source) {
    if (!source) {
        unbind();
        return;
    }
    LineGridSource* list = source.get();
    m_bound->setSource(std::move(source)); // throws before anything changes
    m_filled->clear();
    m_lastRow = NoBookmark;
    use(m_bound);
    place(list->currentRow(), true);
}

void LineGrid::unbind() {
    m_filled->clear();
    // A grid that showed a list keeps its model, emptied, until rows are
    // filled in: a search lets go of its list and binds the next one each
    // time it opens, and every change of the view's model makes the
    // headers and the selection over again.
    m_bound->setSource(nullptr);
    m_lastRow = NoBookmark;
}

void LineGrid::takeNewRows() {
    if (isBound())
        m_bound->takeNewRows();
}

void LineGrid::syncCurrentRow() {
    if (LineGridSource* s = source())
        place(s->currentRow());
}

int LineGrid::rowCount() const {
    return rows()->rowCount();
}

int LineGrid::currentRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void LineGrid::setCurrentRow(int row) {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("The grid has no row " + std::to_string(row));
    place(row);
}

void LineGrid::moveFirst() {
    if (rowCount() > 0)
        place(0);
}

void LineGrid::moveLast() {
    if (rowCount() > 0)
        place(rowCount() - 1);
}

LineGrid::Bookmark LineGrid::bookmark() const {
    return rows()->bookmark(currentRow());
}

int LineGrid::rowOf(Bookmark bookmark) const {
    return rows()->rowOf(bookmark);
}

int LineGrid::anchorColumn() const {
    const QModelIndex i = currentIndex();
    if (i.isValid() && !isColumnHidden(i.column()))
        return i.column();
    for (int c = 0; c < rows()->columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return 0;
}

void LineGrid::place(int row, bool quiet) {
    LineGridModel* m = rows();
    const QModelIndex target = row >= 0 && row < m->rowCount() && m->columnCount() > 0
                                   ? m->index(row, anchorColumn())
                                   : QModelIndex();
    const Bookmark before = m_lastRow;
    {
        QScopedValueRollback<bool> hush(m_quiet, true);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    }
    if (!target.isValid())
        return; // no current row: the next landing is compared with the last row
    syncSource(row);
    m_lastRow = m->bookmark(row);
    if (m_redraw)
        scrollTo(target);
    if (!quiet && before != NoBookmark && m_lastRow != before)
        emit RowChange();
}

void LineGrid::currentMoved(const QModelIndex& now) {
    if (!now.isValid())
        return;
    syncSource(now.row());
    if (m_quiet)
        return;
    const Bookmark b = rows()->bookmark(now.row());
    const bool moved = m_lastRow != NoBookmark && b != m_lastRow;
    m_lastRow = b;
    if (moved)
        emit RowChange();
}

void LineGrid::syncSource(int row) {
    if (LineGridSource* s = source(); s && s->currentRow() != row)
        s->setCurrentRow(row);
}

QVariant LineGrid::cell(const QString& key) const {
    const int c = keyColumn(key);
    const int r = currentRow();
    return r < 0 ? QVariant() : rows()->value(r, c);
}

QString LineGrid::cellText(const QString& key) const {
    const QVariant v = cell(key);
    return v.isNull() ? QString() : v.toString();
}

void LineGrid::setCell(const QString& key, const QVariant& value) {
    FilledGridModel& m = filled("change a cell");
    const int c = keyColumn(key);
    const int r = currentRow();
    if (r < 0)
        throw std::logic_error("The grid has no current row");
    m.setValue(r, c, value);
}

int LineGrid::appendRow(const QVariantHash& cells) {
    FilledGridModel& m = filled("take rows");
    const int at = m.appendRow(cells);
    if (currentRow() < 0)
        place(at, true);
    return at;
}

void LineGrid::removeAll() {
    if (isBound()) {
        unbind();
        return;
    }
    m_filled->clear();
    m_lastRow = NoBookmark;
}

void LineGrid::setRedraw(bool on) {
    if (m_redraw == on)
        return;
    m_redraw = on;
    setUpdatesEnabled(on);
    if (on) {
        viewport()->update();
        if (currentIndex().isValid())
            scrollTo(currentIndex());
    }
}

void LineGrid::refresh() {
    if (isBound() && m_bound->reread()) {
        m_lastRow = NoBookmark;
        place(m_bound->source()->currentRow(), true);
    }
    rows()->refresh();
    viewport()->update();
}

QList<LineGrid::Bookmark> LineGrid::selectedRows() const {
    QList<int> at;
    for (const QItemSelectionRange& r : selectionModel()->selection())
        for (int i = r.top(); i <= r.bottom(); ++i)
            at.append(i);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    QList<Bookmark> out;
    out.reserve(at.size());
    for (int i : at)
        out.append(rows()->bookmark(i));
    return out;
}

void LineGrid::clearSelectedRows() {
    selectionModel()->clearSelection();
}

void LineGrid::addSelectedRow(Bookmark bookmark) {
    const int row = rowOf(bookmark);
    if (row < 0 || rows()->columnCount() == 0)
        return;
    selectionModel()->select(rows()->index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool LineGrid::deleteSelected() {
    if (isBound())
        return false; // a read-only list keeps its rows
    const QList<Bookmark> marked = selectedRows();
    if (marked.isEmpty())
        return false;
    bool cancel = false;
    bool prompt = true;
    emit BeforeDelete(cancel, prompt);
    if (cancel || (prompt && !confirmDelete(int(marked.size()))))
        return false;

    const Bookmark current = bookmark();
    // A deleted current row hands over to the first row after it that
    // stays, else to the last one before it.
    Bookmark next = current;
    if (marked.contains(current)) {
        next = NoBookmark;
        const int from = currentRow();
        for (int r = from + 1; r < rowCount() && next == NoBookmark; ++r)
            if (!marked.contains(m_filled->bookmark(r)))
                next = m_filled->bookmark(r);
        for (int r = from - 1; r >= 0 && next == NoBookmark; --r)
            if (!marked.contains(m_filled->bookmark(r)))
                next = m_filled->bookmark(r);
    }
    QList<int> at;
    for (Bookmark b : marked)
        at.append(m_filled->rowOf(b));
    {
        QScopedValueRollback<bool> hush(m_quiet, true);
        m_filled->removeRowsAt(at);
        // The view selects a row of its own choosing when a selected row
        // goes; the selected rows were exactly the deleted ones.
        selectionModel()->clearSelection();
    }
    if (next == NoBookmark) {
        m_lastRow = NoBookmark;
        return true;
    }
    m_lastRow = current;
    place(m_filled->rowOf(next));
    return true;
}

bool LineGrid::confirmDelete(int count) {
    const QString text = count == 1 ? QStringLiteral("Delete the selected row?")
                                    : QStringLiteral("Delete the %1 selected rows?").arg(count);
    return msgBox(text, MsgButtons::YesNo, MsgIcon::Question, QString(), window(), 2) ==
           MsgAnswer::Yes;
}

void LineGrid::keyPressEvent(QKeyEvent* event) {
    int ascii = keyAscii(event);
    if (ascii != 0) {
        emit KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    // The grid has no Delete of its own: rows go only through deleteSelected,
    // which keeps the window's figures in step.
    QTableView::keyPressEvent(event);
}

void LineGrid::keyboardSearch(const QString&) {
    // Typing does not jump between rows; what a typed character does is the
    // window's (a search puts it into its code box).
}

void LineGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    // Other buttons leave the current row where it is: the popup of the
    // entry windows acts on the current row, whatever row is under the mouse.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    event->accept();
}

void LineGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QTableView::mouseReleaseEvent(event);
    else
        event->accept();
    if (const int b = buttonCode(event->button()))
        emit MouseUp(b, shiftMask(event->modifiers()));
}

void LineGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void LineGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (!m_focusRule && movesFocusInWindow(event->reason()))
        emit GotFocus();
}

void LineGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (!m_focusRule && movesFocusInWindow(event->reason()))
        emit LostFocus();
}

void LineGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The visible width changes with the grid's size and with the vertical
    // scroll bar coming and going; widths the user dragged stay otherwise.
    if (viewport()->width() != m_fittedTo)
        fitColumns();
}

void LineGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        m_filled->setUrduFont(font());
        m_bound->setUrduFont(font());
    }
}

} // namespace ui
