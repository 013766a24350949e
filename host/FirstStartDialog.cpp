#include "host/FirstStartDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace host {

FirstStartDialog::FirstStartDialog(QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_repeat(new QLineEdit(this))
    , m_message(new QLabel(this)) {
    setWindowTitle(tr("First start"));
    m_name->setObjectName(QStringLiteral("TxtUserName"));
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_repeat->setObjectName(QStringLiteral("TxtRepeat"));
    m_password->setEchoMode(QLineEdit::Password);
    m_repeat->setEchoMode(QLineEdit::Password);
    m_message->setStyleSheet(QStringLiteral("color: #a00000"));
    auto* intro = new QLabel(tr("The database is new. Choose the name and password of its first "
                                "administrator."),
                             this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Administrator"), m_name);
    form->addRow(tr("Password"), m_password);
    form->addRow(tr("Password again"), m_repeat);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstStartDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
}

QString FirstStartDialog::userName() const {
    return m_name->text().trimmed();
}
QString FirstStartDialog::password() const {
    return m_password->text();
}

void FirstStartDialog::tryAccept() {
    if (userName().isEmpty())
        m_message->setText(tr("Type the administrator's name."));
    else if (password().size() < 6)
        m_message->setText(tr("The password needs at least 6 characters."));
    else if (password() != m_repeat->text())
        m_message->setText(tr("The two passwords differ."));
    else
        accept();
}

} // namespace host
