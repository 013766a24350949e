#pragma once

#include "report/ReportError.h"
#include "report/ReportObject.h"
#include "report/ReportTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace report {

// One band of the layout: a fixed height and the objects in it. The engine
// raises the Format event each time it prints the section (for every page,
// group or row the section stands for), after it has put the current values
// into the fields and before it prints the objects; the handler may change
// texts, pictures and what is suppressed.
class Section {
public:
    using FormatHandler = std::function<void(Section&)>;

    Section(SectionArea area, QString name, qreal height, int groupLevel = 0);
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    SectionArea area() const { return m_area; }
    QString name() const { return m_name; }
    // 1 for the outermost group; 0 outside groups.
    int groupLevel() const { return m_groupLevel; }
    qreal height() const { return m_height; }
    void setHeight(qreal points) { m_height = points; }
    bool isSuppressed() const { return m_suppressed; }
    void setSuppressed(bool suppressed) { m_suppressed = suppressed; }

    template <class T, class... Args> T& add(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *object;
        m_objects.push_back(std::move(object));
        return ref;
    }

    const std::vector<std::unique_ptr<ReportObject>>& objects() const { return m_objects; }
    // nullptr when the section has no object of that name.
    ReportObject* object(const QString& name) const;
    template <class T> T& objectAs(const QString& name) const {
        auto* typed = dynamic_cast<T*>(object(name));
        if (!typed)
            throw ReportError(
                QStringLiteral("Section %1 has no object %2 of that kind.").arg(m_name, name));
        return *typed;
    }

    void onFormat(FormatHandler handler) { m_onFormat = std::move(handler); }
    void raiseFormat();

private:
    SectionArea m_area;
    QString m_name;
    qreal m_height;
    int m_groupLevel;
    bool m_suppressed = false;
    std::vector<std::unique_ptr<ReportObject>> m_objects;
    FormatHandler m_onFormat;
};

} // namespace report
