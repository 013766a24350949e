#pragma once

namespace db {

class Connection;

// Brackets a save or a remove: begins on construction, commit() ends it,
// and leaving the scope without commit() rolls it back (an exception on the
// way out included). A rollback failure in the destructor is swallowed; the
// error that caused it is the one to report.
class Transaction {
public:
    explicit Transaction(Connection& conn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    Connection& m_conn;
    bool m_active = false;
};

} // namespace db
