#include "rights/UserRights.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "ui/MessageBoxService.h"

namespace rights {

namespace {
const QString LoginOfUser =
    QStringLiteral("SELECT BranchCode, AllRights FROM Logins WHERE UserNo = ?");
const QString MenuRightsOfUser =
    QStringLiteral("SELECT MenuKey, CanModify, CanDelete FROM MenuRights WHERE UserNo = ?");

// Menu keys are codes: compared without regard to case, trimmed.
QString keyOf(const QString& menuKey) {
    return menuKey.trimmed().toLower();
}
} // namespace

UserRights::UserRights(db::Connection& conn, int userNo)
    : m_userNo(userNo) {
    db::Recordset login = conn.execute(LoginOfUser, {userNo});
    if (login.eof())
        throw db::Error(QStringLiteral("The user %1 has no login").arg(userNo));
    m_branchCode = login.text(QStringLiteral("BranchCode"));
    m_allRights = login.flag(QStringLiteral("AllRights"));
    for (db::Recordset rs = conn.execute(MenuRightsOfUser, {userNo}); !rs.eof(); rs.moveNext())
        m_menuRights.insert(
            keyOf(rs.text(QStringLiteral("MenuKey"))),
            {rs.flag(QStringLiteral("CanModify")), rs.flag(QStringLiteral("CanDelete"))});
}

bool UserRights::HasMenuRight(const QString& menuKey, int modify, int del) {
    const auto it = m_menuRights.constFind(keyOf(menuKey));
    if (it == m_menuRights.constEnd())
        return false;
    return (modify == 1 && it->modify) || (del == 1 && it->del);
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
    return m_allRights;
}

int UserRights::UserNumber() {
    return m_userNo;
}

QString UserRights::UserBranchCode() {
    return m_branchCode;
}

} // namespace rights
