#include "rights/UserRights.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "ui/MessageBoxService.h"

namespace rights {

namespace {
const QString LoginOfUser =
    QStringLiteral("SELECT BranchCode, AllRights FROM Logins WHERE UserNo = ?");
const QString MenuRightOfUser =
    QStringLiteral("SELECT CanModify, CanDelete FROM MenuRights WHERE UserNo = ? AND MenuKey = ?");
} // namespace

UserRights::UserRights(db::Connection& conn, int userNo)
    : m_conn(conn)
    , m_userNo(userNo) {}

bool UserRights::HasMenuRight(const QString& menuKey, int modify, int del) {
    db::Recordset rs = m_conn.execute(MenuRightOfUser, {m_userNo, menuKey.trimmed()});
    if (rs.eof())
        return false;
    return (modify == 1 && rs.flag(QStringLiteral("CanModify"))) ||
           (del == 1 && rs.flag(QStringLiteral("CanDelete")));
}

void UserRights::AskPostedChange() {
    m_postedChangeAllowed =
        ui::msgBox(QStringLiteral("This record is posted. Do you want to change it?"),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Question, QStringLiteral("Posted record"),
                   nullptr, 2) == ui::MsgAnswer::Yes;
}

bool UserRights::PostedChangeAllowed() {
    return m_postedChangeAllowed;
}

bool UserRights::HasAllRights() {
    db::Recordset rs = m_conn.execute(LoginOfUser, {m_userNo});
    return !rs.eof() && rs.flag(QStringLiteral("AllRights"));
}

int UserRights::UserNumber() {
    return m_userNo;
}

QString UserRights::UserBranchCode() {
    db::Recordset rs = m_conn.execute(LoginOfUser, {m_userNo});
    if (rs.eof())
        throw db::Error(QStringLiteral("The user %1 has no login").arg(m_userNo));
    return rs.text(QStringLiteral("BranchCode"));
}

} // namespace rights
