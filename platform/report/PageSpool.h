#pragma once

#include "report/RenderedPage.h"

#include <QHash>
#include <QTemporaryFile>
#include <memory>
#include <vector>

namespace report {

// The laid-out pages of one run kept in a temporary file, so that a report
// of any length costs memory for one page only. Fonts, colours, pictures and
// object names are kept once in memory and pages refer to them; the file is
// removed with the spool.
class PageSpool {
public:
    PageSpool();
    ~PageSpool();
    PageSpool(const PageSpool&) = delete;
    PageSpool& operator=(const PageSpool&) = delete;

    // Throws when the temporary file cannot be written.
    void append(const RenderedPage& page);
    int count() const { return static_cast<int>(m_offsets.size()); }
    // index from 0, below count().
    RenderedPage read(int index) const;

private:
    struct Style {
        QFont font;
        Qt::Alignment alignment;
        bool urdu = false;
        QColor foreColor;
        QColor backColor;
        QColor lineColor;
        QColor fillColor;
        qreal lineWidth = 0;
        bool operator==(const Style&) const = default;
    };

    quint32 nameId(const QString& name);
    quint32 styleId(const RenderedItem& item);
    quint32 imageId(const QImage& image);

    std::unique_ptr<QTemporaryFile> m_file;
    QSizeF m_pageSize;
    std::vector<qint64> m_offsets;
    qint64 m_end = 0;
    QStringList m_names;
    QHash<QString, quint32> m_nameIds;
    std::vector<Style> m_styles;
    int m_lastStyle = -1;
    std::vector<QImage> m_images;
    QHash<qint64, quint32> m_imageIds;
};

} // namespace report
