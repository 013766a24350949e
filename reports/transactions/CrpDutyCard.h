#pragma once

#include "report/Report.h"

namespace tallybook {

// The duty card of an area and month: the cards per promise day (current,
// recovered this month and the month before, closed, new, remaining), with
// their totals, under the firm's header and the month the window passes as
// parameter field 1.
//
// Data: AreaCode, PromiseDate, TCard, RCard, CCard, NCard, PCard, Remaining.
class CrpDutyCard final : public report::Report {
public:
    CrpDutyCard();
};

} // namespace tallybook
