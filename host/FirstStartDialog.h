#pragma once

#include <QDialog>

class QLineEdit;
class QLabel;

namespace host {

// Shown once, when the database has no login yet: the first administrator's
// name and password (typed twice).
class FirstStartDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FirstStartDialog(QWidget* parent = nullptr);

    QString userName() const;
    QString password() const;

private:
    void tryAccept();

    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_repeat;
    QLabel* m_message;
};

} // namespace host
