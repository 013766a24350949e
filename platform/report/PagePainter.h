#pragma once

#include "report/RenderedPage.h"

class QPainter;

namespace report {

// Paints a laid-out page with a painter whose device may be a widget, an
// image, a printer or a PDF file. scale is device pixels per point.
class PagePainter {
public:
    static void paint(QPainter& painter, const RenderedPage& page, qreal scale);
};

} // namespace report
