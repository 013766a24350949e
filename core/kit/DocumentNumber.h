#pragma once

#include <QString>
#include <cstdint>

namespace core {

// The number a new document proposes: one above the largest in the header
// table's number column (1 in an empty table). Document numbers are 32-bit:
// after 2147483647 none is left to propose, and a failure of the query is no
// number either; both are reported and give 0, so the user types a free
// number into the box.
std::int32_t nextDocumentNumber(const QString& table, const QString& column);

} // namespace core
