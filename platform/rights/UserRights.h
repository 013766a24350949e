#pragma once

#include "rights/RightsObject.h"

#include <QMap>

namespace db {
class Connection;
}

namespace rights {

// The rights object of a signed-in user, read from the logins and menu
// rights tables when the user signs in: a change an administrator makes
// meanwhile holds from the user's next sign-in, never halfway through a
// session.
class UserRights final : public RightsObject {
public:
    // Throws db::Error when the user has no login.
    UserRights(db::Connection& conn, int userNo);

    bool HasMenuRight(const QString& menuKey, int modify = 0, int del = 0) override;
    // Asks through the message box service whether the posted record is to
    // be changed; PostedChangeAllowed gives the answer.
    void AskPostedChange() override;
    bool PostedChangeAllowed() override;
    bool HasAllRights() override;
    int UserNumber() override;
    QString UserBranchCode() override;

private:
    struct Right {
        bool modify = false;
        bool del = false;
    };
    int m_userNo;
    QString m_branchCode;
    bool m_allRights = false;
    QMap<QString, Right> m_menuRights; // by menu key in lower case
    bool m_postedChangeAllowed = false;
};

} // namespace rights
