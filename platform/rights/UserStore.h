#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace rights {

// The logins of the system: who may sign in, with which branch and rights.
class UserStore {
public:
    explicit UserStore(db::Connection& conn);

    bool hasUsers() const;
    // Adds a login and returns its user number (1 to 255, the next free one).
    int addUser(const QString& name, const QString& password, const QString& branchCode,
                bool allRights);
    // Grants (or takes away) the modify and delete rights on a menu key.
    void setMenuRight(int userNo, const QString& menuKey, bool modify, bool del);
    // The user number for a name and password; none when either is wrong.
    std::optional<int> authenticate(const QString& name, const QString& password) const;

private:
    db::Connection& m_conn;
};

} // namespace rights
