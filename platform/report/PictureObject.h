#pragma once

#include "report/ReportObject.h"

#include <QImage>

namespace report {

// A picture read from a file, scaled into its rectangle keeping its shape.
// A picture that could not be read prints nothing.
class PictureObject : public ReportObject {
public:
    PictureObject(QString name, const QRectF& rect);

    ObjectKind kind() const override { return ObjectKind::Picture; }

    // False when the file cannot be read as a picture; the object is then empty.
    bool setPictureFile(const QString& path);
    QString pictureFile() const { return m_file; }
    QImage image() const { return m_image; }

private:
    QString m_file;
    QImage m_image;
};

} // namespace report
