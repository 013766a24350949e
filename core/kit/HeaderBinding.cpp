#include "core/kit/HeaderBinding.h"

#include "controls/TextBoxBase.h"
#include "core/kit/NumberText.h"
#include "db/HeaderRecord.h"
#include "db/Recordset.h"
#include "ui/DatePicker.h"

#include <QRadioButton>

#include <stdexcept>

namespace core {

namespace {

QVariant boxValue(const QString& text, Bind how) {
    switch (how) {
    case Bind::Text:
        return text;
    case Bind::Code:
        return text.trimmed();
    case Bind::UpperCode:
        return text.trimmed().toUpper();
    case Bind::TextOrNull:
        return text.isEmpty() ? QVariant() : QVariant(text);
    case Bind::CodeOrNull:
        return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
    case Bind::Number:
        return text.trimmed().isEmpty() ? QVariant() : QVariant(leadingNumber(text));
    case Bind::Whole:
        return text.trimmed().isEmpty() ? QVariant() : QVariant(qlonglong(leadingNumber(text)));
    case Bind::Amount:
        return QVariant(leadingNumber(text));
    default:
        throw std::logic_error("a text box is bound as a date or a flag");
    }
}

QString shownText(const db::Recordset& row, const QString& column, Bind how) {
    if (how == Bind::Number || how == Bind::Whole || how == Bind::Amount)
        return row.isNull(column) ? QString() : plainNumber(row.number(column));
    return row.text(column);
}

void unselect(QRadioButton* option) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace

HeaderBinding::HeaderBinding(QList<Binding> bindings)
    : m_bindings(std::move(bindings)) {}

void HeaderBinding::fill(const db::Recordset& row) const {
    for (const Binding& b : m_bindings) {
        if (b.way == BindWay::WriteOnly)
            continue;
        if (b.how == Bind::Flag) {
            if (auto* o = qobject_cast<QRadioButton*>(b.control))
                unselect(o);
        }
    }
    for (const Binding& b : m_bindings) {
        if (b.way == BindWay::WriteOnly)
            continue;
        if (auto* box = qobject_cast<inkfield::TextBoxBase*>(b.control)) {
            box->SetText(shownText(row, b.column, b.how));
        } else if (auto* picker = qobject_cast<ui::DatePicker*>(b.control)) {
            const QDate d = row.date(b.column);
            if (d.isValid())
                picker->setValue(d);
            else if (b.how == Bind::DateOrToday)
                picker->setValue(QDate::currentDate());
        } else if (auto* option = qobject_cast<QRadioButton*>(b.control)) {
            if (row.flag(b.column))
                option->setChecked(true);
        }
    }
}

QVariantHash HeaderBinding::values() const {
    QVariantHash out;
    for (const Binding& b : m_bindings) {
        if (b.way == BindWay::FillOnly)
            continue;
        if (auto* box = qobject_cast<inkfield::TextBoxBase*>(b.control))
            out.insert(b.column, boxValue(box->Text(), b.how));
        else if (auto* picker = qobject_cast<ui::DatePicker*>(b.control))
            out.insert(b.column, picker->Value());
        else if (auto* option = qobject_cast<QRadioButton*>(b.control))
            out.insert(b.column, option->isChecked() ? 1 : 0);
        else
            throw std::logic_error("a control of an unknown kind is bound to a column");
    }
    return out;
}

void HeaderBinding::write(db::HeaderRecord& header) const {
    const QVariantHash v = values();
    // In the table's order, so every save writes the columns alike.
    for (const Binding& b : m_bindings) {
        if (b.way != BindWay::FillOnly)
            header.setValue(b.column, v.value(b.column));
    }
}

LineBinding::LineBinding(QList<LineBindingColumn> columns)
    : m_columns(std::move(columns)) {}

QVariantHash LineBinding::cells(const db::Recordset& row) const {
    QVariantHash out;
    for (const LineBindingColumn& c : m_columns) {
        if (c.how == Bind::Number)
            out.insert(c.key, row.number(c.column));
        else
            out.insert(c.key, row.text(c.column));
    }
    return out;
}

} // namespace core
