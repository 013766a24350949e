#include "ui/ScriptedMessageBoxes.h"

namespace ui {

namespace {
MsgAnswer defaultAnswer(const MessageRequest& r) {
    static const MsgAnswer ok[] = {MsgAnswer::Ok};
    static const MsgAnswer okCancel[] = {MsgAnswer::Ok, MsgAnswer::Cancel};
    static const MsgAnswer yesNo[] = {MsgAnswer::Yes, MsgAnswer::No};
    static const MsgAnswer yesNoCancel[] = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    const int i = qMax(1, r.defaultButton) - 1;
    switch (r.buttons) {
    case MsgButtons::Ok:
        return ok[0];
    case MsgButtons::OkCancel:
        return okCancel[qMin(i, 1)];
    case MsgButtons::YesNo:
        return yesNo[qMin(i, 1)];
    case MsgButtons::YesNoCancel:
        return yesNoCancel[qMin(i, 2)];
    }
    return MsgAnswer::Ok;
}
} // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    MessageBoxService::install(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    MessageBoxService::install(nullptr);
}

ScriptedMessageBoxes& ScriptedMessageBoxes::answer(MsgAnswer a) {
    m_answers.enqueue(a);
    return *this;
}

MessageRequest ScriptedMessageBoxes::last() const {
    return m_shown.isEmpty() ? MessageRequest{} : m_shown.last();
}

void ScriptedMessageBoxes::clear() {
    m_shown.clear();
    m_unexpected.clear();
    m_answers.clear();
}

MsgAnswer ScriptedMessageBoxes::show(QWidget*, const MessageRequest& request) {
    m_shown.append(request);
    if (m_answers.isEmpty()) {
        m_unexpected.append(request);
        return defaultAnswer(request);
    }
    return m_answers.dequeue();
}

} // namespace ui
