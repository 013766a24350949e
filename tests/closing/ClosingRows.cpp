#include "tests/closing/ClosingRows.h"

#include "db/Connection.h"

namespace fixtures {

QStringList rowsOf(db::Connection& conn, const QString& sql) {
    const db::Recordset rs = conn.execute(sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < rs.columnCount(); ++c)
            fields << rs.value(r, c).toString();
        out << fields.join(u' ');
    }
    return out;
}

QStringList historyRows(db::Connection& conn) {
    QStringList out;
    for (const char* sql : {"SELECT SHHID, BillID FROM SaleHeaderHistory ORDER BY SHHID",
                            "SELECT SerialNo, BillID FROM SalebodyHistory ORDER BY SerialNo",
                            "SELECT PHHID, PurID FROM PurchaseHeaderHistory ORDER BY PHHID",
                            "SELECT SerialNo, PurID FROM purchasebodyHistory ORDER BY SerialNo"})
        out << rowsOf(conn, QLatin1String(sql)) << QStringLiteral("--");
    return out;
}

} // namespace fixtures
