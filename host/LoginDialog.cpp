#include "host/LoginDialog.h"

#include "ui/Guarded.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace host {

LoginDialog::LoginDialog(Check check, SignInThrottle::Wait wait, QWidget* parent)
    : QDialog(parent)
    , m_check(std::move(check))
    , m_name(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_message(new QLabel(this))
    , m_throttle(
          wait ? std::move(wait)
               : SignInThrottle::Wait([this](std::chrono::milliseconds ms) { waitShown(ms); })) {
    setWindowTitle(tr("Sign in"));
    m_name->setObjectName(QStringLiteral("TxtUserName"));
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_message->setObjectName(QStringLiteral("LblMessage"));
    m_message->setStyleSheet(QStringLiteral("color: #a00000"));
    auto* form = new QFormLayout;
    form->addRow(tr("User name"), m_name);
    form->addRow(tr("Password"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Sign in"));
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::tryLogin);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
}

void LoginDialog::waitShown(std::chrono::milliseconds wait) {
    m_message->setText(tr("Too many failed attempts: wait %n second(s).", nullptr,
                          int((wait.count() + 999) / 1000)));
    setEnabled(false);
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    setEnabled(true);
}

void LoginDialog::tryLogin() {
    ui::guarded([this] {
        const QString name = m_name->text();
        const QString password = m_password->text();
        m_password->clear();
        m_throttle.beforeAttempt();
        m_userNo = m_check(name, password);
        if (m_userNo) {
            m_throttle.succeeded();
            accept();
            return;
        }
        m_throttle.failed();
        m_message->setText(tr("The user name or the password is not right."));
        m_password->setFocus();
    });
}

} // namespace host
