#pragma once

#include "rights/RightsObject.h"

#include <QStringList>

namespace rights {

// Test double of the rights object: answers from its fields and logs every
// call, so a test can tell which members a rule asked and in which order.
class ScriptedRights final : public RightsObject {
public:
    int userNumber = 1;
    QString branchCode = QStringLiteral("0");
    bool allRights = false;
    bool postedChangeAllowed = false;
    QStringList modifyKeys; // menu keys with the modify right
    QStringList deleteKeys; // menu keys with the delete right
    mutable QStringList calls;

    bool HasMenuRight(const QString& menuKey, int modify = 0, int del = 0) override {
        calls << QStringLiteral("HasMenuRight %1 %2 %3").arg(menuKey).arg(modify).arg(del);
        return (modify == 1 && modifyKeys.contains(menuKey, Qt::CaseInsensitive)) ||
               (del == 1 && deleteKeys.contains(menuKey, Qt::CaseInsensitive));
    }
    void AskPostedChange() override { calls << QStringLiteral("AskPostedChange"); }
    bool PostedChangeAllowed() override {
        calls << QStringLiteral("PostedChangeAllowed");
        return postedChangeAllowed;
    }
    bool HasAllRights() override {
        calls << QStringLiteral("HasAllRights");
        return allRights;
    }
    int UserNumber() override {
        calls << QStringLiteral("UserNumber");
        return userNumber;
    }
    QString UserBranchCode() override {
        calls << QStringLiteral("UserBranchCode");
        return branchCode;
    }
};

} // namespace rights
