#include "host/UsersWindow.h"

#include "host/MenuItems.h"
#include "rights/UserStore.h"
#include "ui/Guarded.h"
#include "ui/MessageBoxService.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace host {

namespace {
const QString Title = QStringLiteral("Users and rights");

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void told(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Information, Title);
}
} // namespace

UsersWindow::UsersWindow(rights::UserStore& users, int signedIn, QWidget* parent)
    : QDialog(parent)
    , m_users(users)
    , m_signedIn(signedIn)
    , m_list(new QListWidget(this))
    , m_name(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_branch(new QLineEdit(this))
    , m_allRights(new QCheckBox(tr("All rights"), this))
    , m_rights(new QTableWidget(this)) {
    setWindowTitle(Title);
    m_list->setObjectName(QStringLiteral("LstUsers"));
    m_name->setObjectName(QStringLiteral("TxtUserName"));
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_branch->setObjectName(QStringLiteral("TxtBranchCode"));
    m_branch->setPlaceholderText(tr("0: every branch"));
    m_allRights->setObjectName(QStringLiteral("ChkAllRights"));
    m_rights->setObjectName(QStringLiteral("GridRights"));

    const QStringList keys = menuKeys();
    m_rights->setColumnCount(3);
    m_rights->setRowCount(int(keys.size()));
    m_rights->setHorizontalHeaderLabels({tr("Window"), tr("Modify"), tr("Delete")});
    m_rights->verticalHeader()->hide();
    m_rights->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    for (int row = 0; row < keys.size(); ++row) {
        QStringList captions;
        for (const MenuItem& item : menuItems())
            if (item.menuKey == keys[row])
                captions << item.caption;
        auto* caption = new QTableWidgetItem(captions.join(QStringLiteral(", ")));
        caption->setData(Qt::UserRole, keys[row]);
        caption->setFlags(Qt::ItemIsEnabled);
        m_rights->setItem(row, CaptionColumn, caption);
        for (int column : {int(ModifyColumn), int(DeleteColumn)}) {
            auto* flag = new QTableWidgetItem;
            flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            flag->setCheckState(Qt::Unchecked);
            m_rights->setItem(row, column, flag);
        }
    }

    auto* add = button(QStringLiteral("BtnAdd"), tr("Add user"), this);
    auto* reset = button(QStringLiteral("BtnResetPassword"), tr("Reset password"), this);
    auto* remove = button(QStringLiteral("BtnRemove"), tr("Remove user"), this);
    auto* saveRights = button(QStringLiteral("BtnSaveRights"), tr("Save rights"), this);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(add, &QPushButton::clicked, this, &UsersWindow::BtnAdd_Click);
    connect(reset, &QPushButton::clicked, this, &UsersWindow::BtnResetPassword_Click);
    connect(remove, &QPushButton::clicked, this, &UsersWindow::BtnRemove_Click);
    connect(saveRights, &QPushButton::clicked, this, &UsersWindow::BtnSaveRights_Click);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this] { ui::guarded([this] { LoadRights(); }); });

    auto* form = new QFormLayout;
    form->addRow(tr("User name"), m_name);
    form->addRow(tr("Password"), m_password);
    form->addRow(tr("Branch code"), m_branch);
    form->addRow(QString(), m_allRights);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(reset);
    buttons->addWidget(remove);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Users"), this));
    left->addWidget(m_list);
    left->addLayout(form);
    left->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Rights of the chosen user (from their next sign-in)"), this));
    right->addWidget(m_rights);
    right->addWidget(saveRights);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(close);
    resize(820, 480);
    LoadUsers(signedIn);
}

int UsersWindow::currentUser() const {
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void UsersWindow::LoadUsers(int select) {
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const rights::UserStore::User& u : m_users.users()) {
        QString text = QStringLiteral("%1  (branch %2)").arg(u.name, u.branchCode);
        if (u.allRights)
            text += tr(", all rights");
        auto* item = new QListWidgetItem(text, m_list);
        item->setData(Qt::UserRole, u.userNo);
        if (u.userNo == select)
            m_list->setCurrentItem(item);
    }
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    LoadRights();
}

void UsersWindow::LoadRights() {
    const int user = currentUser();
    const QMap<QString, rights::UserStore::MenuRight> granted =
        user ? m_users.menuRights(user) : QMap<QString, rights::UserStore::MenuRight>();
    for (int row = 0; row < m_rights->rowCount(); ++row) {
        const QString key = m_rights->item(row, CaptionColumn)->data(Qt::UserRole).toString();
        rights::UserStore::MenuRight right;
        for (auto it = granted.begin(); it != granted.end(); ++it)
            if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                right = it.value();
        m_rights->item(row, ModifyColumn)
            ->setCheckState(right.modify ? Qt::Checked : Qt::Unchecked);
        m_rights->item(row, DeleteColumn)->setCheckState(right.del ? Qt::Checked : Qt::Unchecked);
    }
}

void UsersWindow::BtnAdd_Click() {
    ui::guarded([this] {
        const int added = m_users.addUser(m_name->text(), m_password->text(), m_branch->text(),
                                          m_allRights->isChecked());
        m_password->clear();
        m_name->clear();
        m_branch->clear();
        m_allRights->setChecked(false);
        LoadUsers(added);
    });
}

void UsersWindow::BtnResetPassword_Click() {
    ui::guarded([this] {
        const int user = currentUser();
        if (!user)
            throw std::runtime_error("Choose the user whose password is to be reset.");
        const QString password = m_password->text();
        m_password->clear();
        if (ui::msgBox(tr("Reset the password of %1?").arg(m_list->currentItem()->text()),
                       ui::MsgButtons::YesNo, ui::MsgIcon::Question, Title, nullptr,
                       2) != ui::MsgAnswer::Yes)
            return;
        m_users.resetPassword(user, password);
        told(tr("The password is reset; it holds from the user's next sign-in."));
    });
}

void UsersWindow::BtnRemove_Click() {
    ui::guarded([this] {
        const int user = currentUser();
        if (!user)
            throw std::runtime_error("Choose the user to remove.");
        if (user == m_signedIn)
            throw std::runtime_error("You cannot remove the login you are signed in with.");
        if (ui::msgBox(tr("Remove the user %1?").arg(m_list->currentItem()->text()),
                       ui::MsgButtons::YesNo, ui::MsgIcon::Question, Title, nullptr,
                       2) != ui::MsgAnswer::Yes)
            return;
        m_users.removeUser(user);
        LoadUsers(m_signedIn);
    });
}

void UsersWindow::BtnSaveRights_Click() {
    ui::guarded([this] {
        const int user = currentUser();
        if (!user)
            throw std::runtime_error("Choose the user whose rights are to be saved.");
        QMap<QString, rights::UserStore::MenuRight> chosen;
        for (int row = 0; row < m_rights->rowCount(); ++row)
            chosen.insert(m_rights->item(row, CaptionColumn)->data(Qt::UserRole).toString(),
                          {m_rights->item(row, ModifyColumn)->checkState() == Qt::Checked,
                           m_rights->item(row, DeleteColumn)->checkState() == Qt::Checked});
        m_users.setMenuRights(user, chosen);
        told(tr("The rights are saved; they hold from the user's next sign-in."));
    });
}

} // namespace host
