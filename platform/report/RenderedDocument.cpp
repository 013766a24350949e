#include "report/RenderedDocument.h"

#include "report/ReportError.h"

namespace report {

RenderedDocument::RenderedDocument(const QSizeF& pageSize, PaperOrientation orientation)
    : m_pageSize(pageSize)
    , m_orientation(orientation) {}

const RenderedPage& RenderedDocument::page(int index) const {
    if (index < 0 || index >= pageCount())
        throw ReportError(QStringLiteral("The report has no page %1.").arg(index + 1));
    return m_pages[static_cast<std::size_t>(index)];
}

RenderedPage& RenderedDocument::addPage() {
    return m_pages.emplace_back(m_pageSize);
}

void RenderedDocument::resolvePageFields() {
    const QString total = QString::number(pageCount());
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const QString number = QString::number(i + 1);
        for (auto& item : m_pages[i].items()) {
            switch (item.pageField) {
            case RenderedItem::PageField::None:
                break;
            case RenderedItem::PageField::PageNumber:
                item.text = number;
                break;
            case RenderedItem::PageField::PageNofM:
                item.text = QStringLiteral("Page %1 of %2").arg(number, total);
                break;
            case RenderedItem::PageField::TotalPages:
                item.text = total;
                break;
            }
        }
    }
}

QStringList RenderedDocument::allTexts() const {
    QStringList result;
    for (const auto& page : m_pages)
        result += page.texts();
    return result;
}

QStringList RenderedDocument::allTexts(const QString& objectName) const {
    QStringList result;
    for (const auto& page : m_pages)
        result += page.texts(objectName);
    return result;
}

} // namespace report
