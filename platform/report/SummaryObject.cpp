#include "report/SummaryObject.h"

namespace report {

SummaryObject::SummaryObject(QString name, const QRectF& rect, QString column, SummaryKind summary)
    : FieldObject(std::move(name), rect, Source::Column, std::move(column))
    , m_summary(summary) {}

} // namespace report
