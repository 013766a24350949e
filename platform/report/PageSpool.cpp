#include "report/PageSpool.h"

#include "report/InternedIndex.h"
#include "report/ReportError.h"

#include <QDataStream>
#include <QDir>

namespace report {

PageSpool::PageSpool() = default;
PageSpool::~PageSpool() = default;

quint32 PageSpool::nameId(const QString& name) {
    const auto it = m_nameIds.constFind(name);
    if (it != m_nameIds.constEnd())
        return *it;
    const auto id = static_cast<quint32>(m_names.size());
    m_names.append(name);
    m_nameIds.insert(name, id);
    return id;
}

quint32 PageSpool::styleId(const RenderedItem& item) {
    const Style style{item.font,      item.alignment, item.urdu,      item.foreColor,
                      item.backColor, item.lineColor, item.fillColor, item.lineWidth};
    return static_cast<quint32>(internedIndex(m_styles, m_lastStyle, style));
}

quint32 PageSpool::imageId(const QImage& image) {
    const auto it = m_imageIds.constFind(image.cacheKey());
    if (it != m_imageIds.constEnd())
        return *it;
    const auto id = static_cast<quint32>(m_images.size());
    m_images.push_back(image);
    m_imageIds.insert(image.cacheKey(), id);
    return id;
}

void PageSpool::append(const RenderedPage& page) {
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                  QStringLiteral("/report-pages-XXXXXX"));
        if (!m_file->open())
            throw ReportError(QStringLiteral("The report's pages could not be kept: %1")
                                  .arg(m_file->errorString()));
        m_pageSize = page.size();
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Points to a hundredth are far finer than any printer: single
        // precision halves what the rectangles take.
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << quint32(page.items().size());
        for (const RenderedItem& item : page.items()) {
            out << quint8(item.type) << quint8(item.pageField) << nameId(item.section)
                << nameId(item.object) << item.rect << styleId(item);
            if (item.type == RenderedItem::Type::Text)
                out << item.text;
            else if (item.type == RenderedItem::Type::Picture)
                out << imageId(item.image);
        }
    }
    const qint64 offset = m_file->size();
    if (!m_file->seek(offset) || m_file->write(bytes) != bytes.size())
        throw ReportError(
            QStringLiteral("The report's pages could not be kept: %1").arg(m_file->errorString()));
    m_offsets.push_back(offset);
}

RenderedPage PageSpool::read(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const qint64 offset = m_offsets.at(i);
    const qint64 end = i + 1 < m_offsets.size() ? m_offsets[i + 1] : m_file->size();
    if (!m_file->seek(offset))
        throw ReportError(QStringLiteral("The report's page %1 could not be read.").arg(index + 1));
    const QByteArray bytes = m_file->read(end - offset);
    if (bytes.size() != end - offset)
        throw ReportError(QStringLiteral("The report's page %1 could not be read.").arg(index + 1));

    RenderedPage page(m_pageSize);
    QDataStream in(bytes);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    quint32 count = 0;
    in >> count;
    page.items().reserve(count);
    for (quint32 n = 0; n < count; ++n) {
        quint8 type = 0;
        quint8 pageField = 0;
        quint32 section = 0;
        quint32 object = 0;
        quint32 style = 0;
        RenderedItem item;
        in >> type >> pageField >> section >> object >> item.rect >> style;
        item.type = static_cast<RenderedItem::Type>(type);
        item.pageField = static_cast<RenderedItem::PageField>(pageField);
        item.section = m_names.at(section);
        item.object = m_names.at(object);
        const Style& s = m_styles.at(style);
        item.font = s.font;
        item.alignment = s.alignment;
        item.urdu = s.urdu;
        item.foreColor = s.foreColor;
        item.backColor = s.backColor;
        item.lineColor = s.lineColor;
        item.fillColor = s.fillColor;
        item.lineWidth = s.lineWidth;
        if (item.type == RenderedItem::Type::Text) {
            in >> item.text;
        } else if (item.type == RenderedItem::Type::Picture) {
            quint32 image = 0;
            in >> image;
            item.image = m_images.at(image);
        }
        page.items().push_back(std::move(item));
    }
    return page;
}

} // namespace report
