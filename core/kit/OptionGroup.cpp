#include "core/kit/OptionGroup.h"

#include "ui/FocusCoordinator.h"
#include "ui/FrameWindow.h"

#include <QLabel>
#include <QRadioButton>

namespace core {

void optionGroup(ui::FrameWindow& window, const QList<std::pair<QRadioButton*, QLabel*>>& options) {
    ui::FocusCoordinator& focus = window.focus();
    QList<QRadioButton*> group;
    for (const auto& [option, label] : options) {
        group << option;
        auto colour = [label](const QColor& c) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, c);
            label->setPalette(p);
        };
        focus.onGotFocus(option, [colour] { colour(QColor(0xff, 0, 0)); });
        focus.onLostFocus(option, [colour] { colour(QColor(0, 0, 0)); });
    }
    auto update = [&focus, group] {
        QRadioButton* stop = group.front();
        for (QRadioButton* o : group) {
            if (o->isChecked())
                stop = o;
        }
        for (QRadioButton* o : group)
            focus.setTabStop(o, o == stop);
    };
    for (QRadioButton* o : std::as_const(group))
        QObject::connect(o, &QRadioButton::toggled, &window, update);
    update();
}

} // namespace core
