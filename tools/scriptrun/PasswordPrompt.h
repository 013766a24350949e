#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace scriptrun {

// The small prompt that asks for the statement window's password: one
// masked entry, OK and Cancel. Shown through the modal-window service.
class PasswordPrompt : public QDialog {
    Q_OBJECT
public:
    explicit PasswordPrompt(QWidget* parent = nullptr);

    QLabel* LblPrompt = nullptr;
    QLineEdit* TxtPassword = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

    // What was typed, when the prompt ended with OK; empty otherwise.
    QString entry() const;
};

} // namespace scriptrun
