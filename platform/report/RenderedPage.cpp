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

void RenderedPage::resolvePageFields(int number, int total) {
    for (auto& item : m_items) {
        switch (item.pageField) {
        case RenderedItem::PageField::None:
            break;
        case RenderedItem::PageField::PageNumber:
            item.text = QString::number(number);
            break;
        case RenderedItem::PageField::PageNofM:
            item.text = QStringLiteral("Page %1 of %2").arg(number).arg(total);
            break;
        case RenderedItem::PageField::TotalPages:
            item.text = QString::number(total);
            break;
        }
    }
}

bool RenderedPage::needsPageCount() const {
    for (const auto& item : m_items) {
        if (item.pageField == RenderedItem::PageField::PageNofM ||
            item.pageField == RenderedItem::PageField::TotalPages)
            return true;
    }
    return false;
}

} // namespace report
