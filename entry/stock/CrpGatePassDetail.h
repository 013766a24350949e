#pragma once

#include "report/Report.h"

namespace dealdesk {

// The printed gate pass, one row of its data per line: the firm's logo and
// Urdu name, the copy number (parameter field 1), the gate pass's number,
// date, type, branch, area, driver and receiver, then its lines with their
// three quantities and the sums, and room for the signatures. Portrait.
class CrpGatePassDetail final : public report::Report {
public:
    CrpGatePassDetail();
};

} // namespace dealdesk
