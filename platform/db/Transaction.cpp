#include "db/Transaction.h"

#include "db/Connection.h"

namespace db {

Transaction::Transaction(Connection& conn)
    : m_conn(conn) {
    m_conn.begin();
    m_active = true;
}

Transaction::~Transaction() {
    if (!m_active)
        return;
    try {
        m_conn.rollback();
    } catch (...) {
        // The failure that brought us here is the one to report.
    }
}

void Transaction::commit() {
    if (!m_active)
        return;
    // Whatever the commit's outcome, the transaction is over.
    m_active = false;
    m_conn.commit();
}

void Transaction::rollback() {
    if (!m_active)
        return;
    m_active = false;
    m_conn.rollback();
}

} // namespace db
