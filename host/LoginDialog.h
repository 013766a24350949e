#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QLabel;

namespace host {

// Asks for a user name and password until the check accepts them or the user
// gives up. A refusal never says which of the two was wrong.
class LoginDialog final : public QDialog {
    Q_OBJECT
public:
    // check returns the user number for a name and password, or none.
    using Check = std::function<std::optional<int>(const QString& name, const QString& password)>;
    LoginDialog(Check check, QWidget* parent = nullptr);

    std::optional<int> userNo() const { return m_userNo; }

private:
    void tryLogin();

    Check m_check;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLabel* m_message;
    std::optional<int> m_userNo;
};

} // namespace host
