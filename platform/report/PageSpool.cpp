#include "report/PageSpool.h"

#include "report/InternedIndex.h"
#include "report/ReportError.h"

#include <QDir>

#include <cstring>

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

namespace {
// A page is its number of items, then each item as the spool file holds
// it, followed for a text by its UTF-16 code units. Points to a hundredth are far finer than any
// printer: single precision is plenty.
struct Record {
    quint8 type = 0;
    quint8 pageField = 0;
    quint16 unused = 0;
    quint32 section = 0;
    quint32 object = 0;
    quint32 style = 0;
    quint32 extra = 0; // a text's length, a picture's number
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
} // namespace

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
    bytes.reserve(static_cast<qsizetype>(page.items().size() * (sizeof(Record) + 24)));
    const auto count = static_cast<quint32>(page.items().size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const RenderedItem& item : page.items()) {
        Record r;
        r.type = static_cast<quint8>(item.type);
        r.pageField = static_cast<quint8>(item.pageField);
        r.section = nameId(item.section);
        r.object = nameId(item.object);
        r.style = styleId(item);
        r.x = static_cast<float>(item.rect.x());
        r.y = static_cast<float>(item.rect.y());
        r.width = static_cast<float>(item.rect.width());
        r.height = static_cast<float>(item.rect.height());
        if (item.type == RenderedItem::Type::Text)
            r.extra = static_cast<quint32>(item.text.size());
        else if (item.type == RenderedItem::Type::Picture)
            r.extra = imageId(item.image);
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        if (item.type == RenderedItem::Type::Text)
            bytes.append(reinterpret_cast<const char*>(item.text.constData()),
                         item.text.size() * qsizetype(sizeof(QChar)));
    }
    // A read in between moved the file's position away from its end.
    if ((m_file->pos() != m_end && !m_file->seek(m_end)) || m_file->write(bytes) != bytes.size())
        throw ReportError(
            QStringLiteral("The report's pages could not be kept: %1").arg(m_file->errorString()));
    m_offsets.push_back(m_end);
    m_end += bytes.size();
}

RenderedPage PageSpool::read(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const qint64 offset = m_offsets.at(i);
    const qint64 end = i + 1 < m_offsets.size() ? m_offsets[i + 1] : m_end;
    if (!m_file->seek(offset))
        throw ReportError(QStringLiteral("The report's page %1 could not be read.").arg(index + 1));
    const QByteArray bytes = m_file->read(end - offset);
    if (bytes.size() != end - offset)
        throw ReportError(QStringLiteral("The report's page %1 could not be read.").arg(index + 1));

    RenderedPage page(m_pageSize);
    const char* at = bytes.constData();
    const char* const stop = at + bytes.size();
    quint32 count = 0;
    if (bytes.size() >= qsizetype(sizeof count)) {
        std::memcpy(&count, at, sizeof count);
        at += sizeof count;
    }
    // Items are not cheap to move: the page gets its room at once.
    page.items().reserve(count);
    while (at + sizeof(Record) <= stop) {
        Record r;
        std::memcpy(&r, at, sizeof r);
        at += sizeof r;
        RenderedItem item;
        item.type = static_cast<RenderedItem::Type>(r.type);
        item.pageField = static_cast<RenderedItem::PageField>(r.pageField);
        item.section = m_names.at(r.section);
        item.object = m_names.at(r.object);
        item.rect = QRectF(r.x, r.y, r.width, r.height);
        const Style& s = m_styles.at(r.style);
        item.font = s.font;
        item.alignment = s.alignment;
        item.urdu = s.urdu;
        item.foreColor = s.foreColor;
        item.backColor = s.backColor;
        item.lineColor = s.lineColor;
        item.fillColor = s.fillColor;
        item.lineWidth = s.lineWidth;
        if (item.type == RenderedItem::Type::Text) {
            const auto length = static_cast<qsizetype>(r.extra);
            item.text.resize(length);
            std::memcpy(item.text.data(), at, static_cast<std::size_t>(length) * sizeof(QChar));
            at += length * qsizetype(sizeof(QChar));
        } else if (item.type == RenderedItem::Type::Picture) {
            item.image = m_images.at(r.extra);
        }
        page.items().push_back(std::move(item));
    }
    return page;
}

} // namespace report
