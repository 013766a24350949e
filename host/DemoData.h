#pragma once

namespace db {
class Connection;
}

namespace host {

// Fills a newly installed database with a small set of master data (two
// branches, their areas, staff, products with stock, sectors, parts,
// parties, accounts), so that a first start has something to work on.
void addDemoData(db::Connection& conn);

} // namespace host
