#pragma once

#include "rights/RightsObject.h"

namespace db {
class Connection;
}

namespace rights {

// The rights object of a signed-in user, read from the logins and menu
// rights tables each time it is asked, so a change made by an administrator
// holds at the next check.
class UserRights final : public RightsObject {
public:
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
    db::Connection& m_conn;
    int m_userNo;
    bool m_postedChangeAllowed = false;
};

} // namespace rights
