#include "rights/UserStore.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Transaction.h"

#include <stdexcept>

namespace rights {

namespace {
const QString CountLogins = QStringLiteral("SELECT COUNT(*) FROM Logins");
const QString AllLogins =
    QStringLiteral("SELECT UserNo, UserName, BranchCode, AllRights FROM Logins ORDER BY UserNo");
const QString NextUserNo = QStringLiteral("SELECT COALESCE(MAX(UserNo), 0) + 1 FROM Logins");
const QString InsertLogin =
    QStringLiteral("INSERT INTO Logins (UserNo, UserName, PasswordHash, BranchCode, AllRights) "
                   "VALUES (?, ?, ?, ?, ?)");
const QString UpdateHash = QStringLiteral("UPDATE Logins SET PasswordHash = ? WHERE UserNo = ?");
const QString OtherAdministrators =
    QStringLiteral("SELECT COUNT(*) FROM Logins WHERE AllRights <> 0 AND UserNo <> ?");
const QString IsAdministrator = QStringLiteral("SELECT AllRights FROM Logins WHERE UserNo = ?");
const QString DeleteLogin = QStringLiteral("DELETE FROM Logins WHERE UserNo = ?");
const QString DeleteMenuRights = QStringLiteral("DELETE FROM MenuRights WHERE UserNo = ?");
const QString DeleteMenuRight =
    QStringLiteral("DELETE FROM MenuRights WHERE UserNo = ? AND MenuKey = ?");
const QString InsertMenuRight = QStringLiteral(
    "INSERT INTO MenuRights (UserNo, MenuKey, CanModify, CanDelete) VALUES (?, ?, ?, ?)");
const QString MenuRightsOfUser =
    QStringLiteral("SELECT MenuKey, CanModify, CanDelete FROM MenuRights WHERE UserNo = ?");
const QString LoginByName =
    QStringLiteral("SELECT UserNo, PasswordHash FROM Logins WHERE UserName = ?");

const QString BranchExists = QStringLiteral("SELECT COUNT(*) FROM Branches WHERE BranchCode = ?");

void checkPassword(const QString& password) {
    if (password.size() < UserStore::MinimumPasswordLength)
        throw std::runtime_error("The password needs at least 6 characters.");
}
} // namespace

UserStore::UserStore(db::Connection& conn, int iterations)
    : m_conn(conn)
    , m_iterations(qMax(1, iterations)) {}

bool UserStore::hasUsers() const {
    return m_conn.scalar(CountLogins).toInt() > 0;
}

QList<UserStore::User> UserStore::users() const {
    QList<User> out;
    for (db::Recordset rs = m_conn.execute(AllLogins); !rs.eof(); rs.moveNext())
        out.append({int(rs.integer(QStringLiteral("UserNo"))), rs.text(QStringLiteral("UserName")),
                    rs.text(QStringLiteral("BranchCode")), rs.flag(QStringLiteral("AllRights"))});
    return out;
}

int UserStore::addUser(const QString& name, const QString& password, const QString& branchCode,
                       bool allRights) {
    if (name.trimmed().isEmpty())
        throw std::runtime_error("Type the user's name.");
    checkPassword(password);
    const QString branch =
        branchCode.trimmed().isEmpty() ? QStringLiteral("0") : branchCode.trimmed();
    if (branch != QLatin1String("0")) {
        // A login limited to a branch that does not exist would see nothing.
        bool number = false;
        const int code = branch.toInt(&number);
        if (!number || m_conn.scalar(BranchExists, {code}).toInt() == 0)
            throw std::runtime_error("There is no branch " + branch.toStdString() +
                                     " (0 gives every branch).");
    }
    const QString hash = hashPassword(password, m_iterations);
    db::Transaction tx(m_conn);
    const int userNo = m_conn.scalar(NextUserNo).toInt();
    if (userNo > 255)
        throw db::Error(QStringLiteral("No user number is free"));
    m_conn.execute(InsertLogin, {userNo, name.trimmed(), hash, branch, allRights ? 1 : 0});
    tx.commit();
    return userNo;
}

void UserStore::resetPassword(int userNo, const QString& password) {
    checkPassword(password);
    m_conn.execute(UpdateHash, {hashPassword(password, m_iterations), userNo});
}

void UserStore::removeUser(int userNo) {
    db::Transaction tx(m_conn);
    if (m_conn.scalar(IsAdministrator, {userNo}).toInt() != 0 &&
        m_conn.scalar(OtherAdministrators, {userNo}).toInt() == 0)
        throw std::runtime_error("This is the last user with all rights: it cannot be removed.");
    m_conn.execute(DeleteMenuRights, {userNo});
    m_conn.execute(DeleteLogin, {userNo});
    tx.commit();
}

void UserStore::setMenuRight(int userNo, const QString& menuKey, bool modify, bool del) {
    setMenuRights(userNo, {{menuKey, {modify, del}}});
}

void UserStore::setMenuRights(int userNo, const QMap<QString, MenuRight>& rights) {
    db::Transaction tx(m_conn);
    for (auto it = rights.begin(); it != rights.end(); ++it) {
        const QString key = it.key().trimmed();
        m_conn.execute(DeleteMenuRight, {userNo, key});
        if (it->modify || it->del)
            m_conn.execute(InsertMenuRight, {userNo, key, it->modify ? 1 : 0, it->del ? 1 : 0});
    }
    tx.commit();
}

QMap<QString, UserStore::MenuRight> UserStore::menuRights(int userNo) const {
    QMap<QString, MenuRight> out;
    for (db::Recordset rs = m_conn.execute(MenuRightsOfUser, {userNo}); !rs.eof(); rs.moveNext())
        out.insert(rs.text(QStringLiteral("MenuKey")),
                   {rs.flag(QStringLiteral("CanModify")), rs.flag(QStringLiteral("CanDelete"))});
    return out;
}

std::optional<int> UserStore::authenticate(const QString& name, const QString& password) {
    db::Recordset rs = m_conn.execute(LoginByName, {name.trimmed()});
    if (rs.eof()) {
        // A hash of nothing in particular, checked at the same count.
        verifyPassword(password, QStringLiteral("pbkdf2-sha256$%1$%2$%2")
                                     .arg(m_iterations)
                                     .arg(QLatin1String("AAAAAAAAAAAAAAAAAAAAAA==")));
        return std::nullopt;
    }
    const QString stored = rs.text(QStringLiteral("PasswordHash"));
    if (!verifyPassword(password, stored))
        return std::nullopt;
    const int userNo = int(rs.integer(QStringLiteral("UserNo")));
    // A hash from before the count was raised: made again with the present
    // count while the password is at hand (a read-only database keeps it).
    if (iterationsOf(stored) < m_iterations && !m_conn.readOnly())
        m_conn.execute(UpdateHash, {hashPassword(password, m_iterations), userNo});
    return userNo;
}

} // namespace rights
