#include "core/kit/LineRows.h"

#include "core/kit/NumberText.h"
#include "ui/FocusCoordinator.h"
#include "ui/FrameWindow.h"
#include "ui/LineGrid.h"

#include <QLabel>
#include <QRadioButton>

namespace core {

RedrawOff::RedrawOff(ui::LineGrid* grid)
    : m_grid(grid) {
    m_grid->setRedraw(false);
}

RedrawOff::~RedrawOff() {
    m_grid->setRedraw(true);
}

bool onEntryRow(const ui::LineGrid& grid, const QString& key) {
    return grid.currentRow() < 0 || grid.cellText(key).trimmed().isEmpty();
}

void resetToEntryRow(ui::LineGrid& grid, const QString& key) {
    const RedrawOff redraw(&grid);
    grid.removeAll();
    grid.setCurrentRow(grid.appendRow({{key, QStringLiteral(" ")}}));
}

void endWithEntryRow(ui::LineGrid& grid, const QString& key) {
    grid.moveLast();
    if (grid.currentRow() < 0 || !grid.cellText(key).trimmed().isEmpty())
        grid.setCurrentRow(grid.appendRow({{key, QStringLiteral(" ")}}));
}

QVariant numberOrNull(const QString& text) {
    if (text.trimmed().isEmpty())
        return QVariant();
    return QVariant(leadingNumber(text));
}

QString numberText(const QVariant& value) {
    if (!value.isValid() || value.isNull() || value.toString().trimmed().isEmpty())
        return QString();
    return plainNumber(value.toDouble());
}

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
