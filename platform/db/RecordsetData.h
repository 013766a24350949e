#pragma once

#include "db/Backend.h"
#include "db/Column.h"
#include "db/Condition.h"
#include "db/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db {

// The rows of a read result, shared by the layer's result sets: one typed
// store per column (see Column).
struct Rows {
    QStringList columns;
    std::vector<Column> data; // one per column
    int rowCount = 0;
    int rowsAffected = -1;

    // Names the columns and empties their stores.
    void setColumns(const QStringList& names);
    int column(const QString& name) const; // -1 when none
    int columnCount() const { return static_cast<int>(columns.size()); }
    QVariant at(int row, int column) const { return data[static_cast<size_t>(column)].value(row); }
    // Called once the last row is in.
    void finish();

private:
    // lower-case name -> first column of that name; made when first asked,
    // as most one-row reads never look a column up by name.
    mutable QHash<QString, int> m_index;
    mutable bool m_indexed = false;
};

struct Recordset::Data {
    Data() = default;
    // A list still being read is let go on the connection first: it stops
    // the command there.
    ~Data();
    Data(Data&&) = default;
    Data& operator=(Data&&) = default; // only onto a set that is not reading

    Connection* conn = nullptr;
    QString sql;
    Params params;
    bool open = false;
    Rows rows;
    bool filtered = false;
    std::vector<int> view; // when filtered: the rows seen
    int pos = 0;           // among the rows seen; <0 bof, >=count eof
    // While the rest of the rows is still to be read: the connection reading
    // them (see Connection::read).
    Connection* reader = nullptr;
    // Why the read broke off: the rows are not all there, and every use
    // that needs them all throws this.
    QString failure;

    // Reads the rest, if any; throws when the read failed.
    void complete();
    // Lets go of a read still going; the rows read so far stay.
    void stopReading();
};

} // namespace db
