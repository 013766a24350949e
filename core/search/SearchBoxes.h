#pragma once

#include "controls/Txt.h"
#include "controls/UTxt.h"

#include <QObject>
#include <QString>

namespace core {

// The text boxes of the search windows: a code box and an Urdu name box.
// Everything the searches do with them goes through here.
using CodeBox = inkfield::Txt;
using NameBox = inkfield::UTxt;

inline QString boxText(const inkfield::TextBoxBase* box) {
    return box->Text();
}
inline void setBoxText(inkfield::TextBoxBase* box, const QString& text) {
    box->SetText(text);
}
inline void setBoxMaxLength(inkfield::TextBoxBase* box, int letters) {
    box->SetMaxLength(letters);
}
// Runs handler on every change of the box's text, by the user or by code.
template <class Receiver, class Handler>
void onBoxChange(inkfield::TextBoxBase* box, Receiver* receiver, Handler handler) {
    QObject::connect(
        box, &inkfield::TextBoxBase::Change, receiver, [handler] { handler(); },
        Qt::DirectConnection);
}

} // namespace core
