#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace rights {
class UserStore;
}

namespace host {

// The administrator's window: adds users (name, password, branch code, all
// rights), resets a password, removes a user, and gives or takes the modify
// and delete rights of each menu key. What it changes holds from the user's
// next sign-in. It never shows a password or its hash.
class UsersWindow final : public QDialog {
    Q_OBJECT
public:
    // signedIn: the administrator using the window, who cannot remove
    // their own login.
    UsersWindow(rights::UserStore& users, int signedIn, QWidget* parent = nullptr);

    // Columns of the rights grid ("GridRights"): one row per menu key.
    enum Column { CaptionColumn, ModifyColumn, DeleteColumn };

    void BtnAdd_Click();
    void BtnResetPassword_Click();
    void BtnRemove_Click();
    void BtnSaveRights_Click();

private:
    void LoadUsers(int select);
    void LoadRights();
    int currentUser() const;

    rights::UserStore& m_users;
    int m_signedIn;
    QListWidget* m_list;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_branch;
    QCheckBox* m_allRights;
    QTableWidget* m_rights;
};

} // namespace host
