#include "report/PictureObject.h"

#include <QImageReader>

namespace report {

PictureObject::PictureObject(QString name, const QRectF& rect)
    : ReportObject(std::move(name), rect) {}

bool PictureObject::setPictureFile(const QString& path) {
    m_file = path;
    m_image = QImage();
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    m_image = reader.read();
    return !m_image.isNull();
}

} // namespace report
