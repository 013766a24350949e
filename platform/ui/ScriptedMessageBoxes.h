#pragma once

#include "ui/MessageBoxService.h"

#include <QList>
#include <QQueue>

namespace ui {

// Test double of the message box service: records every box and answers from
// a queue. A box shown while the queue is empty is "unexpected": it is
// recorded apart and answered with its default button, so a test can fail on
// it instead of hanging on a dialog.
// Installs itself for its lifetime.
class ScriptedMessageBoxes final : public MessageBoxService {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the answer to the next box.
    ScriptedMessageBoxes& answer(MsgAnswer a);

    const QList<MessageRequest>& shown() const { return m_shown; }
    const QList<MessageRequest>& unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return int(m_answers.size()); }
    // The last box shown, or an empty request.
    MessageRequest last() const;
    void clear();

    MsgAnswer show(QWidget* parent, const MessageRequest& request) override;

private:
    QList<MessageRequest> m_shown;
    QList<MessageRequest> m_unexpected;
    QQueue<MsgAnswer> m_answers;
};

} // namespace ui
