#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>

class QWidget;

namespace db {
class HeaderRecord;
class Recordset;
} // namespace db

namespace core {

// How a control's value stands in its column.
enum class Bind {
    Text,        // the text as it stands
    Code,        // trimmed
    UpperCode,   // trimmed, in capitals
    TextOrNull,  // empty text is stored as null
    CodeOrNull,  // trimmed; blank is stored as null
    Number,      // the number the text begins with; blank is null; shown as plain text
    Whole,       // the same, as a whole number
    Amount,      // the number the text begins with; blank is 0, never null
    Date,        // a date picker's date; a null date leaves the picker as it was
    DateOrToday, // a null date shows today
    Flag         // an option: checked is 1
};

// Which way a binding runs: a column read only to show (a name joined in),
// or written only (a value the window works out).
enum class BindWay { Both, FillOnly, WriteOnly };

struct Binding {
    QWidget* control; // a text box, a date picker or an option button
    QString column;
    Bind how;
    BindWay way = BindWay::Both;
};

// One table per window of which control shows which column of its
// document's header, used both to fill the window from the header row and
// to write the header: no column is listed twice.
class HeaderBinding {
public:
    HeaderBinding() = default;
    explicit HeaderBinding(QList<Binding> bindings);

    // Fills the controls from the current row. Options bound to flags are
    // all cleared first, then those whose flag is set are chosen.
    void fill(const db::Recordset& row) const;
    // The value each written column takes from its control.
    QVariantHash values() const;
    // Sets every written column of the header.
    void write(db::HeaderRecord& header) const;

    const QList<Binding>& bindings() const { return m_bindings; }

private:
    QList<Binding> m_bindings;
};

// The same for the lines of a grid: grid key, column, how (Text or Number).
struct LineBindingColumn {
    QString key;
    QString column;
    Bind how = Bind::Text;
};

class LineBinding {
public:
    LineBinding() = default;
    explicit LineBinding(QList<LineBindingColumn> columns);
    // The cells of one grid row from the current row of a line list.
    QVariantHash cells(const db::Recordset& row) const;

private:
    QList<LineBindingColumn> m_columns;
};

} // namespace core
