// Binding and scrolling a long list in the line grid, against a plain table
// model over the same rows in a plain table view (what the toolkit itself
// gives), interleaved run by run.
//
//   QT_QPA_PLATFORM=offscreen bench_grid [--rows N] [--rounds N]
//
// Two sources of rows: a list held in memory, and the database layer's
// read-only list over an SQLite table (its query timed apart). Prints, per
// case, the median time of the grid and of the plain view, and RESULT lines:
// the first paint of the bound grid within 100 ms, scrolling, paging and
// the move to the last row within 1.2 times the plain view.

#include "bench/common/BenchSupport.h"
#include "db/Connection.h"
#include "ui/LineGrid.h"
#include "ui/LineGridList.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Rows in memory with the same grid access as the database layer's list.
class MemoryList {
public:
    explicit MemoryList(int count = 0)
        : m_rows(std::make_shared<std::vector<QVariantList>>()) {
        m_rows->reserve(count);
        for (int i = 0; i < count; ++i)
            m_rows->push_back({QString(QStringLiteral("A%1")).arg(i, 6, 10, QChar(u'0')),
                               QString(QStringLiteral("area name %1")).arg(i), i * 1.5});
    }
    int rowCount() const { return int(m_rows->size()); }
    QStringList columnNames() const {
        return {QStringLiteral("AreaCode"), QStringLiteral("AreaName"), QStringLiteral("Stock")};
    }
    QVariant value(int row, int column) const { return (*m_rows)[row][column]; }
    int currentRow() const { return *m_pos; }
    void setCurrentRow(int row) { *m_pos = row; }

private:
    std::shared_ptr<std::vector<QVariantList>> m_rows;
    std::shared_ptr<int> m_pos = std::make_shared<int>(0);
};

// What a plain model over the same list would be.
template <class List> class RawModel final : public QAbstractTableModel {
public:
    explicit RawModel(List list)
        : m_list(std::move(list)) {}
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : m_list.rowCount();
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(m_list.columnNames().size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return m_list.value(i.row(), i.column()).toString();
    }

private:
    List m_list;
};

double timeMs(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Scrolls from top to bottom in long jumps, painting each stop.
void scrollThrough(QTableView& v) {
    QScrollBar* bar = v.verticalScrollBar();
    const int step = std::max(1, bar->pageStep());
    for (int at = 0; at <= bar->maximum(); at += step * 50) {
        bar->setValue(at);
        v.viewport()->repaint();
    }
}

// Moves the current row down a page at a time by keys, painting each page.
void pageDown(QTableView& v, int pages) {
    for (int i = 0; i < pages; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&v, &press);
        v.viewport()->repaint();
    }
}

void report(const QString& measure, const char* what, const std::vector<double>& grid,
            const std::vector<double>& raw) {
    const bench::Stats g = bench::stats(grid);
    const bench::Stats r = bench::stats(raw);
    const QString m = QStringLiteral("grid.%1").arg(measure);
    bench::detail(m, what, g);
    bench::detail(m, "plain view", r);
    bench::result(m, g.median, r.median, 1.2);
}

// source names the rows' source in the measures.
template <class List>
void runCase(const char* source, const std::function<List()>& open, int rows, int runs) {
    std::vector<double> query, gBind, rBind, gScroll, rScroll, gPage, rPage, gEnd, rEnd;
    for (int run = 0; run < runs; ++run) {
        ui::LineGrid grid;
        grid.resize(800, 600);
        grid.setColumns({{.key = QStringLiteral("ID"),
                          .caption = QStringLiteral("Code"),
                          .widthTwips = 1500,
                          .dataField = QStringLiteral("AreaCode")},
                         {.key = QStringLiteral("Name"),
                          .caption = QStringLiteral("Name"),
                          .widthTwips = 4500,
                          .dataField = QStringLiteral("AreaName"),
                          .urdu = true},
                         {.key = QStringLiteral("Stock"),
                          .caption = QStringLiteral("Stock"),
                          .widthTwips = 1200}});
        grid.show();
        QTableView raw;
        raw.resize(800, 600);
        raw.verticalHeader()->hide();
        raw.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        raw.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        raw.show();
        QCoreApplication::processEvents();

        List list;
        query.push_back(timeMs([&] { list = open(); }));
        RawModel<List> model(list);
        const int count = list.rowCount();
        gBind.push_back(timeMs([&] {
            grid.bind(ui::gridSource(list));
            grid.viewport()->repaint();
        }));
        rBind.push_back(timeMs([&] {
            raw.setModel(&model);
            raw.viewport()->repaint();
        }));
        gScroll.push_back(timeMs([&] { scrollThrough(grid); }));
        rScroll.push_back(timeMs([&] { scrollThrough(raw); }));
        grid.setFocus();
        raw.setCurrentIndex(model.index(0, 0));
        gPage.push_back(timeMs([&] { pageDown(grid, 200); }));
        rPage.push_back(timeMs([&] { pageDown(raw, 200); }));
        gEnd.push_back(timeMs([&] {
            grid.moveLast();
            grid.viewport()->repaint();
        }));
        rEnd.push_back(timeMs([&] {
            raw.setCurrentIndex(model.index(count - 1, 0));
            raw.scrollTo(raw.currentIndex());
            raw.viewport()->repaint();
        }));
    }
    const QString at = QStringLiteral("%1.%2").arg(QLatin1String(source)).arg(rows);
    if (bench::stats(query).median > 0.5)
        bench::detail(QStringLiteral("grid.query.%1").arg(at), "query (both)", bench::stats(query));
    // The grid's own first paint, however long the list: its growth with the
    // rows is checked with the searches' first paints.
    const QString paint = QStringLiteral("paint.grid.%1").arg(at);
    bench::detail(paint, "bind and first paint", bench::stats(gBind));
    bench::detail(paint, "plain view", bench::stats(rBind));
    bench::result(paint, bench::stats(gBind).median, bench::Goal::Below, 100);
    report(QStringLiteral("scroll.%1").arg(at), "scroll, painting", gScroll, rScroll);
    report(QStringLiteral("pagedown.%1").arg(at), "200 x Page Down", gPage, rPage);
    report(QStringLiteral("end.%1").arg(at), "to the last row", gEnd, rEnd);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(
        argc, argv,
        "bench_grid: binding and scrolling a long list in the line grid against a plain "
        "table view (SQLite only)");
    const int count = o.rows;

    const MemoryList memory(count);
    runCase<MemoryList>(
        "memory", [&] { return memory; }, count, o.rounds);

    db::Connection conn(QStringLiteral(":memory:"));
    conn.execute(QStringLiteral("CREATE TABLE Areas (AreaCode TEXT, AreaName TEXT, Stock REAL)"));
    // One statement makes the rows, the same as the list in memory.
    conn.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < %1) INSERT INTO Areas SELECT printf('A%06d', i), "
                                "'area name ' || i, i * 1.5 FROM n")
                     .arg(count - 1));
    runCase<db::Recordset>(
        "sqlite",
        [&] {
            return conn.execute(
                QStringLiteral("SELECT AreaCode, AreaName, Stock FROM Areas ORDER BY AreaCode"));
        },
        count, o.rounds);
    return 0;
}
