#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// Values of the answers as the windows compare them.
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
    int defaultButton = 1; // 1, 2 or 3: which of the buttons is the default
};

// Every message box of the system goes through this service, so tests can see
// what a user would have seen and answer it from a script.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgAnswer show(QWidget* parent, const MessageRequest& request) = 0;

    // The service in force: the real dialogs unless a test installed another.
    static MessageBoxService& instance();
    // Installs a service (not owned); nullptr restores the real dialogs.
    static void install(MessageBoxService* service);
};

// Shows a box through the service in force and returns the answer.
MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                 QWidget* parent = nullptr, int defaultButton = 1);

} // namespace ui
