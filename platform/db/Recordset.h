#pragma once

#include "db/Backend.h"
#include "db/Condition.h"
#include "db/FieldAccess.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

class Connection;

// A command result or a read-only list: the rows of one query read into
// memory, so the count is exact and the set can be scrolled, searched and
// filtered without going back to the server.
//
// A set opened by open() reads every row when it runs. A list opened by
// openReading() has read its first rows only, so that a window can show them
// at once; the rest comes a part at a time as readOn() is called, and all of
// it the moment something needs every row: the count, a find, a filter,
// moving past the last row read, or any other command on the connection.
// What the set answers is therefore always what the whole result holds.
//
// Positions: the current row is one of the rows that pass the filter, or
// none (bof() before the first, eof() after the last; both on an empty set).
// Column names compare without regard to case.
//
// The row/column members at the end are what a grid model reads: rows are
// those passing the filter, in order, zero-based.
class Recordset : public FieldAccess<Recordset> {
public:
    Recordset(); // closed

    // Runs sql with its parameters on conn; same as conn.execute(sql, params).
    static Recordset open(Connection& conn, const QString& sql, const Params& params = {});
    // Runs a query on conn and reads at least its first `firstRows` rows (all
    // of them when there are no more).
    static Recordset openReading(Connection& conn, const QString& sql, const Params& params,
                                 int firstRows);

    // Every row of the result is in.
    bool isComplete() const;
    // Reads on for about `milliseconds` (a few rows at least, once the
    // server sends them); true once
    // complete. A failing read throws; the rows read stay for the grid, and
    // every use that needs them all throws the failure again.
    bool readOn(int milliseconds);
    // Reads the rest now; throws as readOn does.
    void complete() const;

    bool isOpen() const;
    void close();

    // Rows passing the filter; for a command that returns no rows, 0.
    int recordCount() const;
    // Rows that the command inserted, changed or deleted (-1 when unknown).
    int rowsAffected() const;

    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveNext();
    void moveLast();

    // A field of the current row; throws Error when there is no current row
    // or no such column.
    QVariant value(const QString& column) const;
    bool hasColumn(const QString& column) const;

    // Moves to the first row, searching forwards from the first row, whose
    // column meets the condition; true when found. No match leaves the set
    // at its end (eof()).
    bool find(const Condition& condition);
    bool find(const QString& column, Match match, const QVariant& value,
              Compare compare = Compare::Exact);

    // Only the rows that meet every condition are seen until the filter is
    // cleared; both move to the first row.
    void setFilter(const Condition& condition);
    void setFilter(const QList<Condition>& conditions);
    void clearFilter();
    bool isFiltered() const;

    // Runs the same command with the same parameters again (the filter is
    // dropped) and moves to the first row.
    void requery();

    // Grid access: the rows read so far (those passing the filter), so a
    // grid can show a list that is still being read.
    int rowCount() const;
    int columnCount() const;
    QStringList columnNames() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const; // -1 when there is none
    QVariant value(int row, int column) const;
    int currentRow() const;      // -1 on no row
    void setCurrentRow(int row); // out of range: no current row (eof)

private:
    friend class Connection;
    struct Data;
    std::shared_ptr<Data> d;
};

} // namespace db
