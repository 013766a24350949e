#include "core/kit/DocumentNumber.h"

#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"

#include <limits>
#include <stdexcept>

namespace core {

std::int32_t nextDocumentNumber(const QString& table, const QString& column) {
    return guardedOr<std::int32_t>(0, [&] {
        // Added here, not in the query: the largest number plus one is out
        // of the column's range.
        const qint64 next =
            connection()
                .scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, table))
                .toLongLong() +
            1;
        if (next > std::numeric_limits<std::int32_t>::max())
            throw std::runtime_error("No number is left after 2147483647: type a free number "
                                     "into the number box.");
        return std::int32_t(next);
    });
}

} // namespace core
