#include "tools/common/Centred.h"

#include <QScreen>
#include <QWidget>

namespace tools {

void centreOnScreen(QWidget& window) {
    if (const QScreen* s = window.screen())
        window.move(s->availableGeometry().center() - window.rect().center());
}

} // namespace tools
