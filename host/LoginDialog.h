#pragma once

#include "host/SignInThrottle.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QLabel;

namespace host {

// Asks for a user name and password until the check accepts them or the user
// gives up. A refusal never says which of the two was wrong; after a few
// refusals each attempt waits longer (SignInThrottle) before it is checked.
class LoginDialog final : public QDialog {
    Q_OBJECT
public:
    // check returns the user number for a name and password, or none.
    using Check = std::function<std::optional<int>(const QString& name, const QString& password)>;
    // wait: how the throttle waits; by default the dialog stays painted and
    // takes no input meanwhile.
    explicit LoginDialog(Check check, SignInThrottle::Wait wait = {}, QWidget* parent = nullptr);

    std::optional<int> userNo() const { return m_userNo; }

private:
    void tryLogin();
    void waitShown(std::chrono::milliseconds wait);

    Check m_check;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLabel* m_message;
    SignInThrottle m_throttle;
    std::optional<int> m_userNo;
};

} // namespace host
