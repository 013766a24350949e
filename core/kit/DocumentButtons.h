#pragma once

#include "core/kit/EntryWindow.h"

#include <array>
#include <functional>

class QPushButton;

namespace core {

// The document row every entry window has, left to right in `buttons`:
// Open, Clear, Save, Remove, Close. Open and Clear serve a new and an opened
// document, Save a changed one, Remove an opened one, Close every mode; the
// Ctrl keys O, W, S, R and Q act through them. Clear and Close run the
// window's own (EntryWindow) handlers; Save and Remove are hidden in a
// view-only installation.
struct DocumentButtonRow {
    std::array<QPushButton**, 5> buttons; // where the window keeps each
    std::array<int, 5> leftTwips;
    std::array<int, 5> tabIndexes;
    std::function<void()> open;
    std::function<void()> save;
    std::function<void()> remove;
    // Whether Save makes the box left run its check first.
    bool saveValidates = true;
    // Clear while the document has changes: as it was, or usable.
    InMode clearWhenChanged = InMode::Keep;
    // Whether the Ctrl keys act; a window without them has only the clicks.
    bool ctrlKeys = true;
};

// Five places from `first`, `step` apart: the lefts or tab indexes of a row
// laid out evenly.
constexpr std::array<int, 5> inSteps(int first, int step) {
    return {first, first + step, first + 2 * step, first + 3 * step, first + 4 * step};
}

// The row's buttons for EntryWindow::addButtons, after any of the window's
// own.
QList<EntryButton> documentButtons(EntryWindow& window, const DocumentButtonRow& row);

} // namespace core
