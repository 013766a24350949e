#include "core/kit/ControlLayout.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/UrduCaption.h"
#include "ui/DatePicker.h"
#include "ui/FrameWindow.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"
#include "urdu/UrduFont.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace core {

namespace {

constexpr int BoxHeight = inkfield::TextBoxBase::HeightTwips;
constexpr int ButtonHeight = 420;

// Where a box's row says whether typing into it marks a change.
constexpr const char* MarksChangeProperty = "marksChange";

// An option's caption: a click on it chooses the option, as a click on the
// option itself does.
class OptionCaption final : public QLabel {
public:
    OptionCaption(const QString& text, QRadioButton* option, QWidget* parent)
        : QLabel(text, parent)
        , m_option(option) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && m_option->isEnabled() &&
            rect().contains(event->position().toPoint())) {
            m_option->setFocus(Qt::MouseFocusReason);
            m_option->setChecked(true);
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    QRadioButton* m_option;
};

void place(QWidget* w, const TwipsRect& r, int defaultHeight) {
    w->setGeometry(ui::px(r.left), ui::px(r.top), ui::px(r.width),
                   ui::px(r.height > 0 ? r.height : defaultHeight));
}

QFont urduFont(double points) {
    QFont f(QString::fromLatin1(ui::UrduFontFamily));
    f.setPointSizeF(points > 0 ? points : 12);
    return f;
}

bool namesFont(const ControlDef& row) {
    return row.fontName || row.fontPoints > 0 || row.bold;
}

// The font a row names, on the kind's own.
QFont fontOf(const ControlDef& row, QFont font) {
    if (row.fontName)
        font.setFamily(QString::fromLatin1(row.fontName));
    if (row.fontPoints > 0)
        font.setPointSizeF(row.fontPoints);
    if (row.bold)
        font.setBold(true);
    return font;
}

void setLatinFont(const ControlDef& row, QWidget* control) {
    if (namesFont(row))
        control->setFont(fontOf(row, QFont()));
}

void setColour(const ControlDef& row, QLabel* label) {
    if (!row.colour.isValid())
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, row.colour);
    label->setPalette(p);
}

// The caption of a label or an option, checked to carry its word; a label
// the window fills itself starts empty.
QString captionOf(const ControlDef& row) {
    if (!row.caption && !row.glyphs)
        return {};
    if (!row.word)
        throw std::logic_error(std::string("the caption of ") + row.name + " gives no word");
    return row.glyphs ? core::urduGlyphCaption(row.glyphs, row.word)
                      : core::urduCaption(row.caption, row.word);
}

template <class T> void store(const ControlDef& row, T* control) {
    if (std::holds_alternative<std::monostate>(row.slot))
        return;
    T** const* slot = std::get_if<T**>(&row.slot);
    if (!slot)
        throw std::logic_error(std::string("the control ") + row.name +
                               " is kept where a control of another kind belongs");
    **slot = control;
}

void setUpBox(const ControlDef& row, inkfield::TextBoxBase* box) {
    box->SetAppearance(0);
    if (row.maxLength > 0)
        box->SetMaxLength(row.maxLength);
    if (row.required)
        box->SetMandatory(1);
    static_cast<QObject*>(box)->setProperty("Tag", row.nc ? QStringLiteral("NC") : QString());
    if (row.disabled)
        box->SetEnabled(false);
    if (namesFont(row))
        box->SetFont(fontOf(row, box->Font()));
    static_cast<QObject*>(box)->setProperty(MarksChangeProperty, row.marksChange);
}

} // namespace

void layOut(ui::FrameWindow& window, QWidget* page, const QList<ControlDef>& rows) {
    for (const ControlDef& row : rows) {
        QWidget* made = nullptr;
        switch (row.kind) {
        case ControlKind::Txt: {
            auto* box = new inkfield::Txt(page);
            setUpBox(row, box);
            if (row.masked != 0)
                box->SetMasked(row.masked);
            if (row.rightAlign)
                box->SetAlignment(inkfield::Aligment::RightAlign);
            place(box, row.at, BoxHeight);
            store(row, box);
            made = box;
            break;
        }
        case ControlKind::UTxt: {
            auto* box = new inkfield::UTxt(page);
            setUpBox(row, box);
            place(box, row.at, BoxHeight);
            store(row, box);
            made = box;
            break;
        }
        case ControlKind::Date: {
            auto* d = new ui::DatePicker(page);
            d->setCustomFormat(row.format ? QString::fromLatin1(row.format)
                                          : QStringLiteral("dd/MM/yyyy"));
            place(d, row.at, BoxHeight);
            store(row, d);
            made = d;
            break;
        }
        case ControlKind::Dots: {
            auto* b = new QPushButton(QStringLiteral("..."), page);
            QPalette p = b->palette();
            p.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
            b->setPalette(p);
            place(b,
                  {row.at.left, row.at.top + 30, row.at.width > 0 ? row.at.width : 330,
                   row.at.height},
                  420);
            store(row, b);
            made = b;
            break;
        }
        case ControlKind::Option: {
            auto* o = new QRadioButton(page);
            place(o, {row.at.left, row.at.top, 270, 270}, 270);
            auto* caption = new OptionCaption(captionOf(row), o, page);
            if (row.captionName)
                caption->setObjectName(QString::fromLatin1(row.captionName));
            if (row.captionSlot)
                *row.captionSlot = caption;
            caption->setFont(urduFont(row.fontPoints));
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            place(caption,
                  {row.at.left + 300, row.at.top - 90, row.at.width > 0 ? row.at.width : 1050},
                  420);
            store(row, o);
            made = o;
            break;
        }
        case ControlKind::UrduLabel: {
            auto* l = new QLabel(captionOf(row), page);
            l->setFont(urduFont(row.fontPoints));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setColour(row, l);
            place(l, row.at, BoxHeight);
            store(row, l);
            made = l;
            break;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(QString::fromLatin1(row.text), page);
            setLatinFont(row, l);
            setColour(row, l);
            if (row.alignment)
                l->setAlignment(row.alignment);
            place(l, row.at, BoxHeight);
            store(row, l);
            made = l;
            break;
        }
        case ControlKind::List: {
            auto* list = new QComboBox(page);
            setLatinFont(row, list);
            place(list, row.at, BoxHeight);
            store(row, list);
            made = list;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(QString::fromLatin1(row.text), page);
            setLatinFont(row, b);
            place(b, row.at, ButtonHeight);
            store(row, b);
            made = b;
            break;
        }
        case ControlKind::Page:
        case ControlKind::Panel: {
            auto* f = new QFrame(page);
            f->setFrameShape(row.kind == ControlKind::Panel ? QFrame::StyledPanel
                                                            : QFrame::NoFrame);
            f->setAutoFillBackground(true);
            QPalette p = f->palette();
            p.setBrush(QPalette::Window, row.back);
            f->setPalette(p);
            place(f, row.at, BoxHeight);
            if (row.kind == ControlKind::Page)
                store<QWidget>(row, f);
            else
                store(row, f);
            made = f;
            break;
        }
        case ControlKind::Grid: {
            auto* g = new ui::LineGrid(page);
            place(g, row.at, BoxHeight);
            store(row, g);
            made = g;
            break;
        }
        }
        if (row.name && *row.name)
            made->setObjectName(QString::fromLatin1(row.name));
        if (row.tabIndex >= 0) {
            window.focus().add(made, row.tabIndex, row.causesValidation);
        } else if (!row.causesValidation) {
            // Out of the tab order, but reached by a click: the click must
            // not check the box being left.
            window.focus().setCausesValidation(made, false);
            window.focus().setTabStop(made, false);
        }
    }
}

bool marksChange(const QWidget* control) {
    return control && control->property(MarksChangeProperty).toBool();
}

bool controlEnabled(const QWidget* w) {
    if (auto* box = qobject_cast<const inkfield::TextBoxBase*>(w))
        return box->Enabled() && box->isEnabled();
    return w->isEnabled();
}

void focusIfEnabled(ui::FrameWindow& window, QWidget* control, bool mustBeVisible) {
    if (!control || !controlEnabled(control))
        return;
    if (mustBeVisible && !control->isVisibleTo(&window))
        return;
    window.focusWhenShown(control);
}

} // namespace core
