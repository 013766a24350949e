#include "rights/UserStore.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Transaction.h"
#include "rights/PasswordHash.h"

namespace rights {

namespace {
const QString CountLogins = QStringLiteral("SELECT COUNT(*) FROM Logins");
const QString NextUserNo = QStringLiteral("SELECT COALESCE(MAX(UserNo), 0) + 1 FROM Logins");
const QString InsertLogin =
    QStringLiteral("INSERT INTO Logins (UserNo, UserName, PasswordHash, BranchCode, AllRights) "
                   "VALUES (?, ?, ?, ?, ?)");
const QString DeleteMenuRight =
    QStringLiteral("DELETE FROM MenuRights WHERE UserNo = ? AND MenuKey = ?");
const QString InsertMenuRight = QStringLiteral(
    "INSERT INTO MenuRights (UserNo, MenuKey, CanModify, CanDelete) VALUES (?, ?, ?, ?)");
const QString LoginByName =
    QStringLiteral("SELECT UserNo, PasswordHash FROM Logins WHERE UserName = ?");
} // namespace

UserStore::UserStore(db::Connection& conn)
    : m_conn(conn) {}

bool UserStore::hasUsers() const {
    return m_conn.scalar(CountLogins).toInt() > 0;
}

int UserStore::addUser(const QString& name, const QString& password, const QString& branchCode,
                       bool allRights) {
    db::Transaction tx(m_conn);
    const int userNo = m_conn.scalar(NextUserNo).toInt();
    if (userNo > 255)
        throw db::Error(QStringLiteral("No user number is free"));
    m_conn.execute(InsertLogin,
                   {userNo, name.trimmed(), hashPassword(password),
                    branchCode.trimmed().isEmpty() ? QStringLiteral("0") : branchCode.trimmed(),
                    allRights ? 1 : 0});
    tx.commit();
    return userNo;
}

void UserStore::setMenuRight(int userNo, const QString& menuKey, bool modify, bool del) {
    db::Transaction tx(m_conn);
    m_conn.execute(DeleteMenuRight, {userNo, menuKey.trimmed()});
    if (modify || del)
        m_conn.execute(InsertMenuRight, {userNo, menuKey.trimmed(), modify ? 1 : 0, del ? 1 : 0});
    tx.commit();
}

std::optional<int> UserStore::authenticate(const QString& name, const QString& password) const {
    db::Recordset rs = m_conn.execute(LoginByName, {name.trimmed()});
    if (rs.eof() || !verifyPassword(password, rs.text(QStringLiteral("PasswordHash"))))
        return std::nullopt;
    return int(rs.integer(QStringLiteral("UserNo")));
}

} // namespace rights
