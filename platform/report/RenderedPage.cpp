#include "report/RenderedPage.h"

namespace report {

QStringList RenderedPage::texts() const {
    QStringList result;
    for (const auto& item : m_items) {
        if (item.type == RenderedItem::Type::Text)
            result.append(item.text);
    }
    return result;
}

QStringList RenderedPage::texts(const QString& objectName) const {
    QStringList result;
    for (const auto& item : m_items) {
        if (item.type == RenderedItem::Type::Text &&
            item.object.compare(objectName, Qt::CaseInsensitive) == 0)
            result.append(item.text);
    }
    return result;
}

std::vector<const RenderedItem*> RenderedPage::itemsOf(const QString& objectName) const {
    std::vector<const RenderedItem*> result;
    for (const auto& item : m_items) {
        if (item.object.compare(objectName, Qt::CaseInsensitive) == 0)
            result.push_back(&item);
    }
    return result;
}

} // namespace report
