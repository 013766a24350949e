#include "tools/scriptrun/PasswordPrompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scriptrun {

PasswordPrompt::PasswordPrompt(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PasswordPrompt"));
    setWindowTitle(QStringLiteral("Execute Script"));
    LblPrompt = new QLabel(QStringLiteral("Enter Password"), this);
    TxtPassword = new QLineEdit(this);
    TxtPassword->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(this);
    CmdOK = buttons->addButton(QDialogButtonBox::Ok);
    CmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblPrompt);
    layout->addWidget(TxtPassword);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PasswordPrompt::entry() const {
    return result() == QDialog::Accepted ? TxtPassword->text() : QString();
}

} // namespace scriptrun
