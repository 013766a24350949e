#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

struct sqlite3;

namespace db {

// Functions written as queries, registered on one SQLite connection through
// the engine's own interface (the driver has none). Statements prepared for
// them are finalised by release(), which must run before the connection
// closes.
class SqliteRoutines {
public:
    explicit SqliteRoutines(sqlite3* handle);
    ~SqliteRoutines();
    SqliteRoutines(const SqliteRoutines&) = delete;
    SqliteRoutines& operator=(const SqliteRoutines&) = delete;

    // Throws Error when the engine refuses the registration.
    void addScalar(const QString& name, int argumentCount, const QString& body);
    // `refusal`, when given, sees each call's arguments before the body runs;
    // a text it gives fails the call with that text.
    using ArgumentCheck = std::function<QString(const QVariantList&)>;
    void addTable(const QString& name, int argumentCount, const QStringList& columns,
                  const QString& body, ArgumentCheck refusal = {});
    void release();

    struct Scalar;

private:
    sqlite3* m_db;
    std::vector<Scalar*> m_scalars; // owned by the engine, statements by us
};

} // namespace db
