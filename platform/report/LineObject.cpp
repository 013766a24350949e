#include "report/LineObject.h"

namespace report {

LineObject::LineObject(QString name, const QRectF& rect)
    : ReportObject(std::move(name), rect) {}

} // namespace report
