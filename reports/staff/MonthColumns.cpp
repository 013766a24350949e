#include "reports/staff/MonthColumns.h"

#include <stdexcept>

namespace crewbook {

const QStringList& monthColumns() {
    static const QStringList columns = {
        QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
        QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
        QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec"),
    };
    return columns;
}

std::vector<core::ReportColumn> monthReportColumns(double share, core::ColumnKind kind) {
    std::vector<core::ReportColumn> columns;
    for (const QString& month : monthColumns()) {
        QString caption = month;
        caption[0] = caption[0].toUpper();
        columns.push_back({month, caption, share, kind, true});
    }
    return columns;
}

QString yearTotal() {
    return monthColumns().join(u'+');
}

QString monthSortKey(int position) {
    if (position == -1 || position == 0)
        return yearTotal();
    if (position < 1 || position > 12)
        throw std::out_of_range("The month list has no item at position " +
                                std::to_string(position) + ".");
    return monthColumns().at(position - 1);
}

} // namespace crewbook
