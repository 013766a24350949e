#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace core {

// The rules that saves and removes apply before they write anything. Each
// returns true when the rule passes; when it refuses it has already told the
// user (or, for a posted record the user chose not to change, ends silently).
// They read the rights object and the connection of the shared state; a
// failure of either is thrown to the handler, which reports it.
namespace guards {

inline constexpr const char* ModifyRefused = "You are not authorized to modify a record";
inline constexpr const char* PostedRefused = "You are not authorized to modify a posted record";
inline constexpr const char* DeleteRefused = "You are not authorized to Delete a record";
inline constexpr const char* DateRefused = "You are not authorized to add a record in this Date.";

// The modify right on a window's menu key: all rights pass; otherwise the
// menu right with the modify flag. Refused: `message` (critical, "Error").
bool CanModify(const QString& menuKey, const QString& message = QString::fromLatin1(ModifyRefused));

// Saving an existing record that is posted: asks the user first; a "no"
// ends the save without a message; then only a user with all rights passes.
bool CanChangePosted();

// The delete right on a window's menu key; refused: `message`.
bool CanDelete(const QString& menuKey, const QString& message = QString::fromLatin1(DeleteRefused));

// The user's date window (table Users): the document date must lie between
// FromDate and ToDate, both included, a null ToDate being an open end. No row
// with a FromDate: no limit. Refused: information box, "Information".
bool InDateWindow(const QDate& documentDate);

// The branch the user's lists and code checks are limited to; none when the
// user's branch code is "0" (every branch).
std::optional<QString> BranchLimit();

} // namespace guards
} // namespace core
