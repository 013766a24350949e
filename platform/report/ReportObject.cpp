#include "report/ReportObject.h"

namespace report {

ReportObject::ReportObject(QString name, const QRectF& rect)
    : m_name(std::move(name))
    , m_rect(rect) {}

ReportObject::~ReportObject() = default;

} // namespace report
