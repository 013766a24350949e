#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// One printed mark of a page, in points from the paper's top left corner,
// with the section and object it came from.
struct RenderedItem {
    enum class Type { Text, Picture, Box, Line };
    enum class PageField { None, PageNumber, PageNofM, TotalPages };

    Type type = Type::Text;
    QString section;
    QString object;
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment alignment;
    bool urdu = false;
    QColor foreColor;
    QColor backColor; // invalid: no background
    QColor lineColor;
    QColor fillColor; // invalid: no fill
    qreal lineWidth = 0;
    QImage image;
    PageField pageField = PageField::None;
};

// A page as the engine laid it out; painted the same on screen, paper and PDF.
class RenderedPage {
public:
    explicit RenderedPage(const QSizeF& size)
        : m_size(size) {}

    QSizeF size() const { return m_size; }
    const std::vector<RenderedItem>& items() const { return m_items; }
    std::vector<RenderedItem>& items() { return m_items; }

    // The texts of the page's text and field objects in printing order.
    QStringList texts() const;
    // The texts printed by one object (once per row for a detail field).
    QStringList texts(const QString& objectName) const;
    // The items printed by one object, of any type.
    std::vector<const RenderedItem*> itemsOf(const QString& objectName) const;

    // Fills in page numbers; total is the report's number of pages.
    void resolvePageFields(int number, int total);
    // Whether the page prints the number of pages, which is known only once
    // the whole report is laid out.
    bool needsPageCount() const;

private:
    QSizeF m_size;
    std::vector<RenderedItem> m_items;
};

} // namespace report
