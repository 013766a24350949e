#pragma once

#include "core/search/SearchBoxes.h"
#include "core/search/SearchWindow.h"
#include "ui/LineGridColumn.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;

namespace ui {
class DatePicker;
}

namespace core {

class SearchQuery;

// The condition that a filter box's text becomes in the list query. The
// column is fixed text of the window; the text only ever travels as a
// parameter.
enum class FilterMatch {
    // The column equals the trimmed text; the column's collation decides
    // case (code columns ignore it).
    Code,
    // UPPER(column) equals the trimmed text in upper case: for a code cut
    // out of a longer text, which has no collation of its own.
    CodeUpper,
    // The column holds the trimmed text anywhere, without regard to case.
    CodeContains,
    // The column holds the text exactly as typed: Urdu glyph codes.
    UrduContains,
    // The column equals the text read as a whole number; any other text
    // fails the list with a type mismatch.
    Number,
    // The same, but a text that is no whole number (in a box without a
    // mask) matches no document instead of failing.
    NumberOrNone,
};

// When a box counts as no condition: blanks only, or nothing at all.
enum class FilterBlank { Trimmed, Empty };

// What a change of a box's text does: reload the list at once, or nothing
// until the list is next loaded (a Filter button, a date, another box).
enum class FilterRefresh { Reload, AtNextLoad };

struct FilterBox {
    inkfield::TextBoxBase* box = nullptr;
    QString column;
    FilterMatch match = FilterMatch::Code;
    FilterRefresh refresh = FilterRefresh::Reload;
    FilterBlank blank = FilterBlank::Trimmed;
};

// The searches of saved documents (accounts, conversions, vouchers, gate
// passes, stock, pay): a date range in two pickers, filter boxes that narrow
// the list query, an optional detail grid showing the lines of the current
// document, and a quick find that moves within the loaded list.
//
// The window declares its pieces in its constructor: the date range (format,
// column, the days shown at each load, whether a change reloads), its filter
// boxes (setting out each box's condition), the quick-find box and rule, and
// the detail grid's columns and query. Its own code is then the list's
// select text and the outputs it takes from the chosen row.
//
// Each load sets the pickers to their start days, empties every box, resets
// the outputs and loads the list (LoadList), its first row current and the
// only selected row, the detail following it. A quick find by number moves
// to the first row with that number: blank text to the first row, a text
// that is no number or no listed number to the last row, never a message.
class DocumentSearch : public SearchWindow {
    Q_OBJECT
public:
    ui::DatePicker* DtpFrom() const { return m_dtpFrom; }
    ui::DatePicker* DtpTo() const { return m_dtpTo; }
    // The lines of the current document; nullptr when the search has none.
    ui::LineGrid* GridDetail() const { return m_gridDetail; }

    // Builds the list from the date range and the filter boxes as they now
    // stand; a failing query throws and leaves the list that was shown.
    void LoadList();
    // Shows the lines of the current row's document (none on an empty list).
    void LoadDetail();

protected:
    struct DateRange {
        QString format = QStringLiteral("dd/MM/yyyy");
        // The column the range limits, both days whole (dateCondition).
        QString column;
        // The days the pickers show at each load, from today.
        std::function<QDate(const QDate& today)> from;
        std::function<QDate(const QDate& today)> to = [](const QDate& today) { return today; };
        // A change of either picker reloads the list.
        bool reloads = true;
    };

    DocumentSearch(DateRange range, int widthTwips, int heightTwips);

    // The fixed select text of the list, and what follows its conditions
    // (GROUP BY, ORDER BY).
    virtual QString listSelect() const = 0;
    virtual QString listTail() const { return {}; }
    // The date range's condition: the column on one of the days from the
    // first to the last, both whole.
    virtual void dateCondition(SearchQuery& query, const QDate& from, const QDate& to) const;
    // Fixed conditions every list has, after the date range's (the
    // documents with lines, say, where the select text no longer joins
    // them).
    virtual void listConditions(SearchQuery& /*query*/) const {}
    // After each new list is read in full (a count beside it, say).
    virtual void listLoaded() {}

    void addFilter(FilterBox filter);
    // The box whose every change runs the quick find with the rule. A
    // number rule reads the text as a whole number.
    void setQuickFind(CodeBox* box, FindRule rule);
    // Down moves into the grid from every filter box, the quick-find box
    // and both date pickers; after the boxes are declared.
    void addDownToGridFromEveryBox();
    // The detail grid with its columns; `sql` reads one document's lines
    // with its number as the one parameter, taken from the list's
    // `keyColumn` (0 on an empty list, which matches none).
    void setDetail(const QList<ui::LineGridColumn>& columns, QString sql, QString keyColumn);

    // The current row's document number as the 32-bit result members hold
    // it; a number beyond them fails.
    std::int32_t documentNumber(const QString& column) const;

    // An Urdu caption standing directly above a box, as wide as the box.
    QLabel* captionAbove(QWidget* box, const char* keys, const char16_t* word);
    // Sets a grid's columns, each at least as wide as its caption needs.
    static void setFittedColumns(ui::LineGrid* grid, QList<ui::LineGridColumn> columns);

    void Form_Load() override;
    void listRead() override;

private:
    void quickFindNow();
    void rowChanged();

    DateRange m_range;
    ui::DatePicker* m_dtpFrom;
    ui::DatePicker* m_dtpTo;
    QList<FilterBox> m_filters;
    CodeBox* m_findBox = nullptr;
    FindRule m_findRule;
    ui::LineGrid* m_gridDetail = nullptr;
    QString m_detailSql;
    QString m_detailKey;
    bool m_listing = false;
};

} // namespace core
