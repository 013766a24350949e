#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <variant>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

class QFrame;

namespace ui {
class DatePicker;
class FrameWindow;
class LineGrid;
} // namespace ui

namespace core {

enum class ControlKind {
    Txt,       // masked text box
    UTxt,      // Urdu text box
    Date,      // date picker, "dd/MM/yyyy" unless the row names a format
    Dots,      // the "..." button of a code row
    Option,    // option button with its Urdu caption label, which a click selects
    UrduLabel, // a caption in the Urdu display font
    Label,     // a Latin caption, or a figure the window writes into it
    List,      // a drop-down list to choose from; the window fills it
    Button,    // a push button with a Latin caption; the window wires its click
    Grid,      // a line grid; its columns are the window's
    Page,      // a page of the window: an area painted with `back`, holding its own rows
    Panel      // a framed panel painted with `back` that groups controls (options)
};

// Where a row's control is kept by the window; none for a caption nobody
// refers to.
using ControlSlot =
    std::variant<std::monostate, inkfield::Txt**, inkfield::UTxt**, ui::DatePicker**, QPushButton**,
                 QRadioButton**, QLabel**, ui::LineGrid**, QWidget**, QFrame**, QComboBox**>;

// A rectangle in twips; a height of 0 takes the kind's usual height.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One control of a page, as the window's design gives it.
struct ControlDef {
    ControlKind kind;
    ControlSlot slot = {};
    const char* name = "";
    // Urdu labels and options: the caption as the Urdu keys that type it.
    const char* caption = nullptr;
    // Urdu labels given as the display font's glyph codes themselves (bytes
    // as the window stores them), in place of `caption`.
    const char* glyphs = nullptr;
    // The word `caption` or `glyphs` must show, in Unicode: every Urdu caption
    // gives it, so that a slip of a key shows.
    const char16_t* word = nullptr;
    // Latin labels and buttons: the text they show.
    const char* text = nullptr;
    TwipsRect at;
    int tabIndex = -1; // -1: not in the tab order
    int masked = 0;
    int maxLength = 0;
    bool nc = false; // tagged "NC": kept on Clear
    bool required = false;
    bool disabled = false;
    bool rightAlign = false; // boxes
    // Latin labels: where the text stands; none: at the left, centred
    // from top to bottom.
    Qt::Alignment alignment = {};
    bool causesValidation = true;
    // Boxes: typing a character into the box marks the entry changed (the
    // entry window keeps the rule); a box whose change counts only through
    // its lookup says false.
    bool marksChange = true;
    // Urdu labels and options: the size of the display font, 12 unless
    // given. Latin labels, lists, buttons and boxes: the font, where the
    // row names one (a family, a size or bold); else the kind's own.
    double fontPoints = 0;
    const char* fontName = nullptr;
    bool bold = false;
    QColor colour{};                   // labels: the colour of the text, where not the usual
    const char* captionName = nullptr; // options: the caption label's name
    QLabel** captionSlot = nullptr;    // options: where the caption label is kept
    const char* format = nullptr;      // date pickers
    QBrush back{};                     // pages and panels: what they are painted with
};

// Creates the controls of one page (a window or a page widget inside it):
// each control is made, named, placed, given its font, registered with the
// window's focus rule and stored where its row says. A row whose slot does
// not fit its kind, or an Urdu caption without its word, is a fault of the
// table and throws std::logic_error.
void layOut(ui::FrameWindow& window, QWidget* page, const QList<ControlDef>& rows);

// Whether typing into a control marks its entry changed: a box whose row
// did not say otherwise.
bool marksChange(const QWidget* control);

// Whether the user could type into or press a control: a text box's own
// Enabled setting counts as well as the widget's.
bool controlEnabled(const QWidget* control);

// Moves the focus to a control under the window's focus rule when it is
// enabled (and, when asked, visible); a window still hidden gets it once it
// is shown. Nothing happens otherwise.
void focusIfEnabled(ui::FrameWindow& window, QWidget* control, bool mustBeVisible = false);

} // namespace core
