#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <functional>
#include <optional>

class QPushButton;

namespace ui {
class FrameWindow;
}

namespace core {

// One button of an entry window's button row.
struct ButtonDef {
    QPushButton** button; // where the window keeps it
    const char* name;
    const char* caption;
    int leftTwips;
    int tabIndex;
    bool causesValidation;
    std::function<void()> click;
};

struct ButtonRowLook {
    int topTwips;
    int widthTwips;
    int heightTwips;
    QFont font;
    std::optional<QColor> face;
};

// Lays out an entry window's buttons on one line, registers each with the
// window's focus rule, and runs each click under the error report.
void addButtonRow(ui::FrameWindow& window, const QList<ButtonDef>& buttons,
                  const ButtonRowLook& look);

} // namespace core
