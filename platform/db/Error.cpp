#include "db/Error.h"

namespace db {

Error::Error(const QString& text, Kind kind)
    : std::runtime_error(text.toStdString())
    , m_text(text)
    , m_kind(kind) {}

} // namespace db
