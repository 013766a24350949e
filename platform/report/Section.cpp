#include "report/Section.h"

namespace report {

Section::Section(SectionArea area, QString name, qreal height, int groupLevel)
    : m_area(area)
    , m_name(std::move(name))
    , m_height(height)
    , m_groupLevel(groupLevel) {}

ReportObject* Section::object(const QString& name) const {
    for (const auto& object : m_objects) {
        if (object->name().compare(name, Qt::CaseInsensitive) == 0)
            return object.get();
    }
    return nullptr;
}

void Section::raiseFormat() {
    if (m_onFormat)
        m_onFormat(*this);
}

} // namespace report
