#pragma once

class QWidget;

namespace tools {

// Places a window, before it is first shown, in the middle of the screen
// it will show on.
void centreOnScreen(QWidget& window);

} // namespace tools
