#pragma once

#include "report/Report.h"

namespace tallybook {

// One notice per account of the defaulter columns, signed in its body by
// the firm's Urdu name with the owner's name and by the owner's mobile
// number; no logo or firm header.
class CrpDefaulterNotice : public report::Report {
public:
    CrpDefaulterNotice();
};

} // namespace tallybook
