#pragma once

#include "report/Report.h"

namespace tallybook {

// The gate passes of a period, one row each with its driver and its summed
// quantities, under the firm's header.
//
// Data: GatePassID, GatePassDate, OutNew, ReturnOld, ReturnNew, Name.
class CrpGatePassSummary final : public report::Report {
public:
    CrpGatePassSummary();
};

} // namespace tallybook
