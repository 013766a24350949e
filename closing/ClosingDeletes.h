#pragma once

#include <QStringList>

namespace closing {

// Which side of the closing date a delete takes: the closed period (up to and
// including the date) or what lies after it.
enum class DeleteRange { UpTo, After };

// The closing's deletes by date, as fixed lists of statements, each run by
// itself with one value: the closing day's first moment (a stamp after
// midnight of the closing day is after it; a null date is on neither side).
//
// A table's rows are chosen by a date column of their own, or, for lines
// whose date is their header's, through the header: the lines whose key a
// header of the chosen dates holds. A lines row without a header is never
// chosen. Every lines table comes before its header, so that the header is
// still there when its lines are chosen.
class ClosingDeletes {
public:
    // The transactions of the closed period (56 statements), or those after
    // it in the previous year's database (43: the production, bank and sale
    // union documents stay, and salaries go by VoucherDate, not EntryDate).
    static QStringList transactions(DeleteRange range);
    // The bin of deleted sale, sale return, purchase and purchase return
    // documents, lines first, then the activity log, up to the date (9).
    static QStringList binAndLog();
};

} // namespace closing
