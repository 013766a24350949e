#pragma once

#include "db/Backend.h"
#include "db/Condition.h"
#include "db/FieldAccess.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace db {

class Connection;

// A document's lines held on the client: read by a query, added, changed and
// marked deleted here, filtered here, and written to table in one call.
//
// The query may join other tables for display; only its columns that are
// columns of table are written (an added row writes
// the fields set on it; the others take the column's default). keyColumns identify a row of table
// (their values as read locate it for update and delete, so a key column may be changed, as when
// lines move to a renumbered document). identityColumn, when given, is numbered by the server on
// insert and read back.
//
// updateBatch() inside a transaction leaves the rows pending: they become
// clean when the transaction commits, and come back as they were when it
// rolls back, so the same save can be tried again. Outside a transaction
// they are clean at once.
//
// Deleted rows are no longer seen (count, navigation, grid) but are written
// as deletes. Every write is checked to touch exactly one row; a line that
// another user changed or removed since it was read fails the batch.
class LineBatch : public FieldAccess<LineBatch> {
public:
    LineBatch(); // closed
    LineBatch(Connection& conn, const QString& sql, const Params& params, const QString& table,
              const QStringList& keyColumns, const QString& identityColumn = {});
    ~LineBatch();
    LineBatch(LineBatch&&) noexcept;
    LineBatch& operator=(LineBatch&&) noexcept;

    bool isOpen() const;
    void close();

    int recordCount() const; // rows seen: not deleted, passing the filter
    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveNext();
    void moveLast();

    QVariant value(const QString& column) const;
    bool hasColumn(const QString& column) const;
    // Changes a field of the current row (throws on no current row).
    void setValue(const QString& column, const QVariant& value);
    // Sets a field on every row not deleted, whatever the filter.
    void setValueAll(const QString& column, const QVariant& value);

    // Appends a row (every field null) and makes it current; it is seen even
    // when the filter would hide it, until the filter is set again.
    void addNew();
    // Marks the current row deleted and moves to the next row seen.
    void deleteCurrent();

    bool find(const Condition& condition);
    bool find(const QString& column, Match match, const QVariant& value,
              Compare compare = Compare::Exact);
    void setFilter(const Condition& condition);
    void setFilter(const QList<Condition>& conditions);
    void clearFilter();
    bool isFiltered() const;

    // Rows added, changed or deleted and not yet written and committed.
    bool hasChanges() const;
    // Writes every pending change, whatever the filter: deletes, then
    // updates of the changed fields, then inserts.
    void updateBatch();
    // Reads the lines again; pending changes are dropped.
    void requery();

    // Grid access: rows seen, zero-based.
    int rowCount() const { return recordCount(); }
    int columnCount() const;
    QStringList columnNames() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;
    QVariant value(int row, int column) const;
    int currentRow() const;
    void setCurrentRow(int row);

private:
    struct State;
    std::shared_ptr<State> d;
};

} // namespace db
