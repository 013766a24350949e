#include "report/DataSource.h"

namespace report {

int DataSource::columnIndex(const QString& name) const {
    const int n = columnCount();
    for (int c = 0; c < n; ++c) {
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

} // namespace report
