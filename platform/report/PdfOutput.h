#pragma once

#include "report/RenderedDocument.h"

class QIODevice;

namespace report {

// Writes laid-out pages as a PDF document.
class PdfOutput {
public:
    static void write(const RenderedDocument& document, QIODevice& device,
                      const QString& title = {});
    // Replaces the file only once the whole document is written.
    static void writeFile(const RenderedDocument& document, const QString& path);
};

} // namespace report
