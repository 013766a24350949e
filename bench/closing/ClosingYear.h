#pragma once

#include "db/Backend.h"

#include <QDate>

namespace db {
class Connection;
}

namespace bench {

// The year the closing benchmarks close: 1,000 products in 5 stores and 2
// organisations with their opening stock (5,000 lines), a tenth as many sale
// bills as sale lines, 500 customers, and a fiftieth as many purchases of 10
// lines each (a fifth of the sale lines), from 1 July 2024 over 395 days,
// so that about a thirteenth of the documents lie after the closing date.
class ClosingYear {
public:
    static QDate closingDate() { return {2025, 6, 30}; }
    // Fills a closing database made by ClosingSchema::install, and has both
    // engines gather the statistics they plan by.
    static void fill(db::Connection& conn, int saleLines);

    // A closing benchmark's command line (see parseOptions; at least 1,000
    // sale lines): runs `measure` on SQLite, and on PostgreSQL when TEST_PG
    // names a server.
    using Measure = void (*)(db::Backend backend, int saleLines, int rounds);
    static int benchmark(int argc, char** argv, const char* what, Measure measure);
};

} // namespace bench
