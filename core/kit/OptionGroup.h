#pragma once

#include <QList>
#include <utility>

class QLabel;
class QRadioButton;

namespace ui {
class FrameWindow;
}

namespace core {

// A group of option buttons, each with its caption label: while an option
// has the focus its label is red, otherwise black; only the chosen option
// is a tab stop (the first while none is chosen), so Tab enters the chosen
// one.
void optionGroup(ui::FrameWindow& window, const QList<std::pair<QRadioButton*, QLabel*>>& options);

} // namespace core
