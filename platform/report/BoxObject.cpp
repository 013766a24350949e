#include "report/BoxObject.h"

namespace report {

BoxObject::BoxObject(QString name, const QRectF& rect)
    : ReportObject(std::move(name), rect) {}

} // namespace report
