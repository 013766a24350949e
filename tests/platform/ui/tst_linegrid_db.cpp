#include "db/Connection.h"
#include "ui/LineGrid.h"
#include "ui/LineGridList.h"

#include <QSignalSpy>
#include <QtTest>

using ui::LineGrid;

// The grid over the database layer's read-only list: the cells come from the
// list by the names the database reports, and the list's position is the
// grid's current row in both directions.
class TstLineGridDb : public QObject {
    Q_OBJECT
private slots:
    void boundToAResultSet() {
        db::Connection conn(QStringLiteral(":memory:"));
        conn.execute(QStringLiteral(
            "CREATE TABLE Areas (AreaCode TEXT, AreaName TEXT, BranchCode INTEGER)"));
        for (int i = 1; i <= 5; ++i)
            conn.execute(QStringLiteral("INSERT INTO Areas VALUES (?, ?, ?)"),
                         {QString(QStringLiteral("A%1")).arg(i),
                          QString(QStringLiteral("name %1")).arg(i), i % 2});
        db::Recordset list = conn.execute(
            QStringLiteral("SELECT * FROM Areas WHERE BranchCode = ? ORDER BY AreaCode"), {1});

        LineGrid g;
        g.setColumns({{.key = QStringLiteral("ID"),
                       .caption = QStringLiteral("Code"),
                       .dataField = QStringLiteral("areacode")},
                      {.key = QStringLiteral("Name"),
                       .caption = QStringLiteral("Name"),
                       .dataField = QStringLiteral("AreaName"),
                       .urdu = true}});
        g.bind(ui::gridSource(list));
        QSignalSpy rowChange(&g, &LineGrid::RowChange);
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.model()->index(2, 1).data().toString(), QStringLiteral("name 5"));
        QCOMPARE(g.cellText(QStringLiteral("ID")), QStringLiteral("A1"));

        g.moveLast();
        QCOMPARE(list.text(QStringLiteral("AreaCode")), QStringLiteral("A5"));
        QVERIFY(list.find(QStringLiteral("AreaCode"), db::Match::BeginsWith, QStringLiteral("A3")));
        g.syncCurrentRow();
        QCOMPARE(g.cellText(QStringLiteral("Name")), QStringLiteral("name 3"));
        QCOMPARE(rowChange.count(), 2);

        // No match leaves the list at its end: the grid has no current row.
        QVERIFY(!list.find(QStringLiteral("AreaCode"), db::Match::BeginsWith, QStringLiteral("Z")));
        g.syncCurrentRow();
        QCOMPARE(g.currentRow(), -1);

        // The window opening another list in the same member does not pull
        // the rows from under the grid.
        list = conn.execute(QStringLiteral("SELECT * FROM Areas WHERE 0 = 1"));
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.model()->index(0, 0).data().toString(), QStringLiteral("A1"));
        g.bind(ui::gridSource(list));
        QCOMPARE(g.rowCount(), 0);

        // A list without a column the design names is refused.
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            g.bind(ui::gridSource(conn.execute(QStringLiteral("SELECT AreaCode FROM Areas")))));
    }
};

QTEST_MAIN(TstLineGridDb)
#include "tst_linegrid_db.moc"
