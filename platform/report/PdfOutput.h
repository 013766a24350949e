#pragma once

#include "report/PageSource.h"

class QIODevice;

namespace report {

// Writes laid-out pages as a PDF document, one page at a time.
class PdfOutput {
public:
    // False when progress cancelled; the device then holds a part of the
    // document, or nothing when the pages were still being laid out.
    static bool write(const PageSource& pages, QIODevice& device, const QString& title = {},
                      const Progress& progress = {});
    // Replaces the file only once the whole document is written: a failed or
    // cancelled export (false) leaves the file as it was.
    static bool writeFile(const PageSource& pages, const QString& path,
                          const Progress& progress = {});
};

} // namespace report
