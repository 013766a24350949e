#pragma once

#include "report/Report.h"

#include <QList>
#include <QString>

namespace dealdesk {

// A caption on the statement and the column of its rows shown beside it.
struct PayStatementField {
    const char* caption;
    const char* column;
};

// How a column of a statement's lines is drawn: as it stands, in the Urdu
// display font (names and kind words are kept as its codes), or as a
// number with two decimals on the right.
enum class PayStatementCell { Text, Urdu, Number };

// A column of a statement's lines and where it stands on the line.
struct PayStatementColumn {
    const char* column;
    qreal left;
    qreal width;
    PayStatementCell cell;
};

// What sets one pay statement apart: its title, who is paid (under the
// month), the pay's amounts, and the columns of its lines.
struct PayStatementDef {
    QString title;
    QList<PayStatementField> details;
    QList<PayStatementField> amounts;
    // None: a statement of one row, the amounts under the details; else
    // one row per line, the details above the lines and the amounts once
    // under them.
    QList<PayStatementColumn> lines = {};
};

// A pay statement of one staff member and month. Its data is the rows the
// printing window reads; it runs no query. The report header shows the
// firm's logo and Urdu name, the title and the copy, parameter field 1
// ("1", "2"); then the month and the details, each name in the Urdu font
// (all but the staff code); then the lines if any and the amounts.
class PayStatement : public report::Report {
protected:
    explicit PayStatement(const PayStatementDef& def);

    // The staff code, name, father's name, designation and address, the
    // three as the statement's rows spell their columns.
    static QList<PayStatementField> staffDetails(const char* name, const char* father,
                                                 const char* designation);
    // The seven amounts of a staff member's own pay tables (workshop,
    // franchiser).
    static QList<PayStatementField> ownPayAmounts();
};

} // namespace dealdesk
