#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class QLabel;
class QRadioButton;

namespace ui {
class FrameWindow;
class LineGrid;
} // namespace ui

namespace core {

// What the document windows with a line row over a filled grid share: the
// grid always ends with one blank entry row whose key cell holds one blank,
// and its drawing is held while the window rewrites rows.

// Holds the grid's drawing for the lifetime of the object, however the
// change ends.
class RedrawOff {
public:
    explicit RedrawOff(ui::LineGrid* grid);
    ~RedrawOff();
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    ui::LineGrid* m_grid;
};

// True when the current row is the blank entry row (or there is none).
bool onEntryRow(const ui::LineGrid& grid, const QString& key = QStringLiteral("ID"));
// Empties the grid down to the blank entry row, which becomes current.
void resetToEntryRow(ui::LineGrid& grid, const QString& key = QStringLiteral("ID"));
// Moves to the last row and makes sure it is a blank entry row (appending
// one after a row just written), which becomes current.
void endWithEntryRow(ui::LineGrid& grid, const QString& key = QStringLiteral("ID"));

// A quantity box's value as a line stores it: null for a blank box, else
// the number its text begins with.
QVariant numberOrNull(const QString& text);
// A stored number as a box or a cell shows it: empty for null.
QString numberText(const QVariant& value);

// A group of option buttons, each with its caption label: while an option
// has the focus its label is red, otherwise black; only the chosen option
// is a tab stop (the first while none is chosen), so Tab enters the chosen
// one.
void optionGroup(ui::FrameWindow& window, const QList<std::pair<QRadioButton*, QLabel*>>& options);

} // namespace core
