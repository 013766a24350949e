#pragma once

#include "db/Backend.h"
#include "db/FieldAccess.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace db {

class Connection;

enum class Locking {
    // The row is locked from open until the transaction ends (PostgreSQL:
    // SELECT ... FOR UPDATE; SQLite: the write lock that begin() took).
    Pessimistic,
    // Nothing is locked; update() fails when another connection changed the
    // fields being written since they were read.
    Optimistic
};

// A document header for update: the one row of table whose key columns hold
// the key values, opened inside the save. Add a row when there is none, set
// the fields, update. Table and column names come from the program, never
// from what a user typed; they must be plain identifiers.
class HeaderRecord : public FieldAccess<HeaderRecord> {
public:
    HeaderRecord(Connection& conn, const QString& table, const QStringList& keyColumns,
                 const Params& keyValues, Locking locking = Locking::Pessimistic,
                 const QString& identityColumn = {});
    ~HeaderRecord();
    HeaderRecord(HeaderRecord&&) noexcept;
    HeaderRecord& operator=(HeaderRecord&&) noexcept;

    // 1 when the row exists (or was added), else 0.
    int recordCount() const;
    bool eof() const { return recordCount() == 0; }
    bool isNew() const;

    // Starts a new row; every field null until set.
    void addNew();
    void setValue(const QString& column, const QVariant& value);
    QVariant value(const QString& column) const;

    // Writes the row: an insert for a new row (a key numbered by the server
    // is read back into identityColumn), else an update of the fields set.
    // Throws Error when an existing row has gone or, optimistic, changed.
    void update();

    void close();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace db
