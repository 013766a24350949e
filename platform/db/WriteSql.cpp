#include "db/WriteSql.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <QRegularExpression>

namespace db::write_sql {

void checkIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(name).hasMatch())
        throw Error(QStringLiteral("%1 is not a plain table or column name.").arg(name));
}

QStringList tableColumns(Connection& conn, const QString& table) {
    checkIdentifier(table);
    return conn
        .execute(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(conn.dialect().quote(table)))
        .columnNames();
}

QString equals(Connection& conn, const QString& column, const QVariant& value, Params& params) {
    const QString quoted = conn.dialect().quote(column);
    if (value.isNull())
        return quoted + QStringLiteral(" IS NULL");
    params << value;
    return quoted + QStringLiteral(" = ?");
}

} // namespace db::write_sql
