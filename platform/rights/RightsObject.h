#pragma once

#include <QString>

namespace rights {

// The user-rights object that the menu program hands to a component library:
// the logged-in user's number, branch and rights. Every member may fail by
// throwing; the calling handler reports it before anything is written.
class RightsObject {
public:
    virtual ~RightsObject() = default;

    // Whether the user holds the modify right (modify == 1) or the delete
    // right (del == 1) on the window named by the menu key.
    virtual bool HasMenuRight(const QString& menuKey, int modify = 0, int del = 0) = 0;
    // Asks the user whether a posted record is to be changed.
    virtual void AskPostedChange() = 0;
    // The answer to the last AskPostedChange.
    virtual bool PostedChangeAllowed() = 0;
    // The user passes every menu-right check.
    virtual bool HasAllRights() = 0;
    // The user's number: a 16-bit signed value.
    virtual int UserNumber() = 0;
    // The user's branch code; "0" means every branch.
    virtual QString UserBranchCode() = 0;
};

} // namespace rights
