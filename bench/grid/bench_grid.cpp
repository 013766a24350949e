// Binding and scrolling a long list in the line grid, against a plain table
// model over the same rows in a plain table view.
//
//   QT_QPA_PLATFORM=offscreen bench_grid [rows] [runs]
//
// Prints, per case, the median time of the grid, of the plain view, and the
// ratio between them.

#include "LineGrid.h"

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

struct Rows {
    QStringList names{"AreaCode", "AreaName", "Stock"};
    std::vector<QVariantList> rows;
};

std::shared_ptr<Rows> makeRows(int count) {
    auto r = std::make_shared<Rows>();
    r->rows.reserve(count);
    for (int i = 0; i < count; ++i)
        r->rows.push_back(
            {QString("A%1").arg(i, 6, 10, QChar('0')), QString("area name %1").arg(i), i * 1.5});
    return r;
}

class List final : public ui::LineGridSource {
public:
    explicit List(std::shared_ptr<Rows> r)
        : m_rows(std::move(r)) {}
    int rowCount() const override { return int(m_rows->rows.size()); }
    QStringList columnNames() const override { return m_rows->names; }
    QVariant value(int row, int column) const override { return m_rows->rows[row][column]; }
    int currentRow() const override { return m_current; }
    void setCurrentRow(int row) override { m_current = row; }

private:
    std::shared_ptr<Rows> m_rows;
    int m_current = 0;
};

class RawModel final : public QAbstractTableModel {
public:
    explicit RawModel(std::shared_ptr<Rows> r)
        : m_rows(std::move(r)) {}
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(m_rows->rows.size());
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(m_rows->names.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows->rows[i.row()][i.column()].toString();
    }

private:
    std::shared_ptr<Rows> m_rows;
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

// Scrolls from top to bottom a page at a time, painting each page.
void scrollThrough(QTableView& v) {
    QScrollBar* bar = v.verticalScrollBar();
    const int step = std::max(1, bar->pageStep());
    for (int at = 0; at <= bar->maximum(); at += step * 50) {
        bar->setValue(at);
        v.viewport()->repaint();
    }
}

// Moves the current row down a page at a time through the list by keys.
void pageDown(QTableView& v, int pages) {
    for (int i = 0; i < pages; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&v, &press);
        v.viewport()->repaint();
    }
}

void report(const char* what, double grid, double raw) {
    std::printf("%-34s grid %9.2f ms   raw %9.2f ms   ratio %5.2f\n", what, grid, raw,
                raw > 0 ? grid / raw : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    auto rows = makeRows(count);
    std::printf("%d rows, median of %d runs\n", count, runs);

    std::vector<double> gBind, rBind, gScroll, rScroll, gPage, rPage, gEnd, rEnd;
    for (int run = 0; run < runs; ++run) {
        ui::LineGrid grid;
        grid.resize(800, 600);
        grid.setColumns(
            {{.key = "ID", .caption = "Code", .widthTwips = 1500, .dataField = "AreaCode"},
             {.key = "Name",
              .caption = "Name",
              .widthTwips = 4500,
              .dataField = "AreaName",
              .urdu = true},
             {.key = "Stock", .caption = "Stock", .widthTwips = 1200}});
        grid.show();
        QTableView raw;
        raw.resize(800, 600);
        raw.verticalHeader()->hide();
        raw.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        raw.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        raw.show();
        QCoreApplication::processEvents();

        RawModel model(rows);
        gBind.push_back(timeMs([&] {
            grid.bind(std::make_shared<List>(rows));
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
    report("bind and first paint", median(gBind), median(rBind));
    report("scroll through, painting", median(gScroll), median(rScroll));
    report("200 x Page Down, painting", median(gPage), median(rPage));
    report("move to the last row, painting", median(gEnd), median(rEnd));
    return 0;
}
