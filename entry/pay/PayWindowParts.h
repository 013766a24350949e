#pragma once

#include "controls/Txt.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/HeaderBinding.h"
#include "core/state/Common.h"
#include "ui/Twips.h"

#include <QList>
#include <QPushButton>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace ui {
class DatePicker;
}

namespace dealdesk {

// What the three pay windows (field staff, workshop, franchiser) share: the
// button that works out the pay, the outstanding advance label, the button
// row, the totals kept current, the month kept on its first day and the
// amounts of a pay of the staff member's own tables. A window W names its
// controls and handlers alike (BtnGenerate, BtnGenerate_Click, CalcTotals,
// TxtAdvance, ...).

// The magenta label beside the staff row that shows the outstanding advance.
QLabel* advanceLabel(QWidget* window, int leftTwips, int topTwips);

// Keeps the month picker on the first day of the month the user moved it
// to; alsoOnChange (may be empty) runs after every change.
void keepOnFirstDay(ui::DatePicker* month, std::function<void()> alsoOnChange = {});

// The button that works out the pay (Generate, Calculate), third in the
// tab order, its click under the error report.
template <class W>
void addGenerateButton(W& w, const QString& caption, int leftTwips, int topTwips) {
    w.BtnGenerate = new QPushButton(caption, &w);
    w.BtnGenerate->setObjectName(QStringLiteral("BtnGenerate"));
    w.BtnGenerate->setGeometry(ui::px(leftTwips), ui::px(topTwips), ui::px(1300), ui::px(420));
    w.focus().add(w.BtnGenerate, 3);
    QObject::connect(w.BtnGenerate, &QPushButton::clicked, &w,
                     [&w] { core::guarded([&w] { w.BtnGenerate_Click(); }); });
}

// Print, Open, Clear, Save, Remove and Close along the bottom, from
// firstLeft in steps of 1680 twips, tab indexes from firstTab.
template <class W> QList<core::EntryButton> payButtons(W& w, int firstLeft, int firstTab) {
    const int step = 1680;
    using M = core::InMode;
    return QList<core::EntryButton>{{.button = &w.BtnPrint,
                                     .name = "BtnPrint",
                                     .caption = "Print",
                                     .leftTwips = firstLeft,
                                     .tabIndex = firstTab,
                                     .causesValidation = false,
                                     .click = [&w] { w.BtnPrint_Click(); },
                                     .inNew = M::Off,
                                     .inChanged = M::Off,
                                     .inOpened = M::On,
                                     .ctrlKey = 'P'}} +
           core::documentButtons(
               w, {.buttons = {&w.BtnOpen, &w.BtnClear, &w.BtnSave, &w.BtnDelete, &w.BtnClose},
                   .leftTwips = core::inSteps(firstLeft + step, step),
                   .tabIndexes = core::inSteps(firstTab + 1, 1),
                   .open = [&w] { w.BtnOpen_Click(); },
                   .save = [&w] { w.BtnSave_Click(); },
                   .remove = [&w] { w.BtnDelete_Click(); }});
}

// Every change of a hand-entered amount, typed or written by the window,
// brings the totals up to date; emptying the window empties the totals too.
template <class W> void keepTotalsCurrent(W& w) {
    for (inkfield::Txt* box : {w.TxtAdvance, w.TxtLess, w.TxtOthers, w.TxtRecoveryLoan}) {
        QObject::connect(
            box, &inkfield::TextBoxBase::Change, &w,
            [&w] {
                if (!w.clearingBoxes())
                    core::guarded([&w] { w.CalcTotals(); });
            },
            Qt::DirectConnection);
    }
}

// The seven amounts of a pay kept in the staff member's own pay tables
// (workshop, franchiser), in the order Save writes them; an empty box is 0.
template <class W> core::HeaderBinding ownPayAmounts(W& w) {
    using B = core::Bind;
    return core::HeaderBinding({
        {w.TxtPay, QStringLiteral("BasicSalary"), B::Amount},
        {w.TxtGPFound, QStringLiteral("GPFund"), B::Amount},
        {w.TxtKFFound, QStringLiteral("KFFund"), B::Amount},
        {w.TxtRecoveryLoan, QStringLiteral("Recloan"), B::Amount},
        {w.TxtOthers, QStringLiteral("Other"), B::Amount},
        {w.TxtLess, QStringLiteral("Less"), B::Amount},
        {w.TxtAdvance, QStringLiteral("Advance"), B::Amount},
    });
}

} // namespace dealdesk
