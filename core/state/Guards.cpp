#include "core/state/Guards.h"

#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "rights/RightsObject.h"
#include "ui/MessageBoxService.h"

namespace core::guards {

namespace {
const QString UsersDateWindow =
    QStringLiteral("SELECT FromDate, ToDate FROM Users WHERE UserNo = ? AND FromDate IS NOT NULL");

bool refuse(const QString& message) {
    ui::msgBox(message, ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Error"));
    return false;
}
} // namespace

bool CanModify(const QString& menuKey, const QString& message) {
    rights::RightsObject& sec = security();
    if (sec.HasAllRights() || sec.HasMenuRight(menuKey, 1))
        return true;
    return refuse(message);
}

bool CanChangePosted() {
    rights::RightsObject& sec = security();
    sec.AskPostedChange();
    if (!sec.PostedChangeAllowed())
        return false;
    if (sec.HasAllRights())
        return true;
    return refuse(QString::fromLatin1(PostedRefused));
}

bool CanDelete(const QString& menuKey, const QString& message) {
    rights::RightsObject& sec = security();
    if (sec.HasAllRights() || sec.HasMenuRight(menuKey, 0, 1))
        return true;
    return refuse(message);
}

bool InDateWindow(const QDate& documentDate) {
    db::Recordset rs = connection().execute(UsersDateWindow, {int(Declarations::CurrentUserNo())});
    if (rs.eof())
        return true;
    const QDate from = rs.date(QStringLiteral("FromDate"));
    const QDate to = rs.date(QStringLiteral("ToDate"));
    if (documentDate >= from && (!to.isValid() || documentDate <= to))
        return true;
    ui::msgBox(QString::fromLatin1(DateRefused), ui::MsgButtons::Ok, ui::MsgIcon::Information,
               QStringLiteral("Information"));
    return false;
}

std::optional<QString> BranchLimit() {
    const QString branch = security().UserBranchCode().trimmed();
    if (branch == QLatin1String("0"))
        return std::nullopt;
    return branch;
}

} // namespace core::guards
