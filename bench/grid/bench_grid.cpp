// Binding and scrolling a long list in the line grid, against a plain table
// model over the same rows in a plain table view.
//
//   QT_QPA_PLATFORM=offscreen bench_grid [rows] [runs]
//
// Two sources of rows: a list held in memory, and the database layer's
// read-only list over an SQLite table (its query timed apart). Prints, per
// case, the median time of the grid, of the plain view, and their ratio.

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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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

void report(const char* what, double grid, double raw) {
    std::printf("  %-34s grid %9.2f ms   raw %9.2f ms   ratio %5.2f\n", what, grid, raw,
                raw > 0 ? grid / raw : 0.0);
}

template <class List> void runCase(const char* title, const std::function<List()>& open, int runs) {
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
    std::printf("%s\n", title);
    report("bind and first paint", median(gBind), median(rBind));
    if (median(query) > 0.5) {
        std::printf("  %-34s %9.2f ms\n", "query (both)", median(query));
        report("query, bind and first paint", median(query) + median(gBind),
               median(query) + median(rBind));
    }
    report("scroll through, painting", median(gScroll), median(rScroll));
    report("200 x Page Down, painting", median(gPage), median(rPage));
    report("move to the last row, painting", median(gEnd), median(rEnd));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    std::printf("%d rows, median of %d runs\n", count, runs);

    const MemoryList memory(count);
    runCase<MemoryList>(
        "list in memory", [&] { return memory; }, runs);

    db::Connection conn(QStringLiteral(":memory:"));
    conn.execute(QStringLiteral("CREATE TABLE Areas (AreaCode TEXT, AreaName TEXT, Stock REAL)"));
    conn.begin();
    for (int i = 0; i < count; ++i)
        conn.execute(QStringLiteral("INSERT INTO Areas VALUES (?, ?, ?)"),
                     {QString(QStringLiteral("A%1")).arg(i, 6, 10, QChar(u'0')),
                      QString(QStringLiteral("area name %1")).arg(i), i * 1.5});
    conn.commit();
    runCase<db::Recordset>(
        "read-only list over an SQLite table",
        [&] {
            return conn.execute(
                QStringLiteral("SELECT AreaCode, AreaName, Stock FROM Areas ORDER BY AreaCode"));
        },
        runs);
    return 0;
}
