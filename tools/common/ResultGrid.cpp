#include "tools/common/ResultGrid.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/MessageBoxService.h"

namespace tools {

namespace {

// A result's columns by position: a result may name two columns alike (a
// join of two tables with an ID each), and the grid finds its columns by
// name, so each is known to it by its number.
class ColumnsByPosition final : public ui::LineGridSource {
public:
    explicit ColumnsByPosition(db::Recordset rows)
        : m_rows(std::move(rows)) {}

    static QString key(int column) { return QString::number(column); }

    int rowCount() const override { return m_rows.rowCount(); }
    QStringList columnNames() const override {
        QStringList keys;
        for (int c = 0; c < m_rows.columnCount(); ++c)
            keys << key(c);
        return keys;
    }
    QVariant value(int row, int column) const override { return m_rows.value(row, column); }
    int currentRow() const override { return m_rows.currentRow(); }
    void setCurrentRow(int row) override { m_rows.setCurrentRow(row); }

private:
    db::Recordset m_rows;
};

} // namespace

ResultGrid::ResultGrid(QWidget* parent)
    : ui::LineGrid(parent) {}

void ResultGrid::showRows(const db::Recordset& rows) {
    QList<ui::LineGridColumn> columns;
    for (int c = 0; c < rows.columnCount(); ++c)
        columns.append({.key = ColumnsByPosition::key(c), .caption = rows.columnName(c)});
    unbind();
    setColumns(columns);
    bind(std::make_shared<ColumnsByPosition>(rows));
}

void ResultGrid::clearRows() {
    unbind();
    setColumns({});
}

void ResultGrid::run(db::Connection& conn, const QString& text, QWidget* owner) {
    const db::Recordset rows = conn.executeStatements(text);
    if (rows.columnCount() > 0) {
        showRows(rows);
        return;
    }
    ui::msgBox(QStringLiteral("%1 rows affected").arg(qMax(0, rows.rowsAffected())),
               ui::MsgButtons::Ok, ui::MsgIcon::None, QString(), owner);
}

} // namespace tools
