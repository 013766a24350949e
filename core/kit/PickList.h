#pragma once

#include <QStringList>
#include <functional>

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class FrameWindow;
class LineGrid;
} // namespace ui

namespace core {

// A list of accounts a report window takes picked by hand, card after card,
// within the area its area box names when the report runs.
struct PickListDef {
    // The list, its columns keyed "ID" (the card) and "Name".
    ui::LineGrid* grid = nullptr;
    // Where the next card is typed, and the box its name shows in.
    inkfield::Txt* card = nullptr;
    inkfield::UTxt* name = nullptr;
    // The area of every pick.
    inkfield::Txt* area = nullptr;
    // Looks the typed card up: true when it is found and its name shown.
    std::function<bool()> lookup = {};
};

// A pick list at work. Its last row is always a blank row (the card a
// single blank) where the next pick is written: leaving the card box with a
// card the lookup finds writes it there, adds a fresh blank row, empties the
// card and its name and brings the focus back to the card box, one card
// after another. The same card may stand twice. Ctrl+Delete removes the
// current pick at once, without the grid's question; the blank row stays.
class PickList {
public:
    PickList(ui::FrameWindow& window, PickListDef def);
    PickList(const PickList&) = delete;
    PickList& operator=(const PickList&) = delete;

    // Empties the list down to its blank row.
    void clear();
    // Empties the card and its name and makes the blank row current.
    void clearLine();
    // Removes the current row unless it is the blank row.
    void removeCurrent();
    // The account numbers of the picks in list order, duplicates kept: the
    // area box's code, a blank, the card.
    QStringList accounts() const;

    // The window's key preview: Ctrl+Delete, whatever other shift keys are
    // held, removes the current pick and is consumed (true).
    bool keyDown(int& keyCode, int shift);

private:
    void pick();
    void addBlankRow();

    ui::FrameWindow& m_window;
    PickListDef m_def;
};

} // namespace core
