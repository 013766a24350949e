#pragma once

#include "rights/PasswordHash.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace rights {

// The logins of the system: who may sign in, with which branch and rights.
// Passwords are hashed with the store's iteration count; a login whose hash
// has a smaller count is hashed again at its next sign-in.
class UserStore {
public:
    struct User {
        int userNo = 0;
        QString name;
        QString branchCode;
        bool allRights = false;
    };
    struct MenuRight {
        bool modify = false;
        bool del = false;
    };

    explicit UserStore(db::Connection& conn, int iterations = DefaultIterations);

    bool hasUsers() const;
    // Every login, by user number.
    QList<User> users() const;
    // Adds a login and returns its user number (1 to 255, the next free one).
    // A blank branch code is "0" (every branch); any other must be a branch.
    int addUser(const QString& name, const QString& password, const QString& branchCode,
                bool allRights);
    void resetPassword(int userNo, const QString& password);
    // Removes a login and its menu rights. Refuses (std::runtime_error) to
    // remove the last login with all rights, which would lock everyone out
    // of this window.
    void removeUser(int userNo);
    // Grants (or takes away) the modify and delete rights on a menu key.
    void setMenuRight(int userNo, const QString& menuKey, bool modify, bool del);
    // The same for several menu keys, in one transaction; keys not named
    // keep their rights.
    void setMenuRights(int userNo, const QMap<QString, MenuRight>& rights);
    QMap<QString, MenuRight> menuRights(int userNo) const;
    // The user number for a name and password; none when either is wrong.
    // An unknown name costs as long as a wrong password, so the time taken
    // does not tell which names exist.
    std::optional<int> authenticate(const QString& name, const QString& password);

    // The shortest password a login may have.
    static constexpr int MinimumPasswordLength = 6;

private:
    db::Connection& m_conn;
    int m_iterations;
};

} // namespace rights
