#include "report/SubreportObject.h"

namespace report {

SubreportObject::SubreportObject(QString name, const QRectF& rect, QString subreportName)
    : ReportObject(std::move(name), rect)
    , m_subreportName(std::move(subreportName)) {}

} // namespace report
