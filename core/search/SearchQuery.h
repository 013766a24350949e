#pragma once

#include "db/Backend.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace core {

// A list query put together from fixed pieces: the window's own select text,
// conditions written in the window's code, and the values of the boxes as
// parameters only. Nothing a user types ever becomes part of the text.
class SearchQuery {
public:
    explicit SearchQuery(QString select)
        : m_select(std::move(select)) {}

    // A fixed condition with one "?" per parameter given.
    template <class... Values> SearchQuery& where(const QString& condition, Values&&... values) {
        m_conditions.append(condition);
        (m_params.append(QVariant(std::forward<Values>(values))), ...);
        return *this;
    }

    // The column falls on one of the days from `from` to `to`, both whole:
    // a value stamped with a time of day on the last day is in, which a
    // comparison with the bare day would leave out.
    SearchQuery& whereDays(const QString& column, const QDate& from, const QDate& to) {
        return where(QStringLiteral("%1 >= ? AND %1 < ?").arg(column), from, to.addDays(1));
    }

    // The whole text; `tail` (GROUP BY ..., ORDER BY ...) is fixed text too.
    QString sql(const QString& tail = {}) const {
        QString text = m_select;
        if (!m_conditions.isEmpty())
            text += QStringLiteral(" WHERE ") + m_conditions.join(QStringLiteral(" AND "));
        if (!tail.isEmpty())
            text += u' ' + tail;
        return text;
    }
    const db::Params& params() const { return m_params; }

private:
    QString m_select;
    QStringList m_conditions;
    db::Params m_params;
};

} // namespace core
