#pragma once

namespace closing {

// The closing window's three runs: "Current" closes the current year's
// database, "Previous" trims the previous year's to the closed year,
// "History" keeps the latest sales and purchases in the current year's.
enum class ClosingButton { Current, Previous, History };

} // namespace closing
