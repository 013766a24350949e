#pragma once

class QLabel;
class QString;
class QWidget;

namespace core {

// The heading of an entry window: its name in large bold letters, the
// background showing through, as wide as the text. Placed in twips.
QLabel* titleLabel(QWidget* window, const char* name, const QString& text, int leftTwips,
                   int topTwips);

} // namespace core
