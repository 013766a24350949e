#include "ui/FocusCoordinator.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/ScriptedMessageBoxes.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using ui::LineGrid;

namespace {

// A read-only list held in memory; counts the cells the grid asks for.
class MemoryList final : public ui::LineGridSource {
public:
    MemoryList(QStringList names, QList<QVariantList> rows)
        : names(std::move(names))
        , rows(std::move(rows))
        , current(this->rows.isEmpty() ? -1 : 0) {}
    int rowCount() const override { return int(rows.size()); }
    QStringList columnNames() const override { return names; }
    QVariant value(int row, int column) const override {
        ++reads;
        return rows.at(row).at(column);
    }
    int currentRow() const override { return current; }
    void setCurrentRow(int row) override { current = row; }

    QStringList names;
    QList<QVariantList> rows;
    int current;
    mutable int reads = 0;
};

std::shared_ptr<MemoryList> areas(int count) {
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({QString(QStringLiteral("A%1")).arg(i, 6, 10, QChar(u'0')),
                     QString(QStringLiteral("name %1")).arg(i), i});
    return std::make_shared<MemoryList>(QStringList{QStringLiteral("AreaCode"),
                                                    QStringLiteral("AreaName"),
                                                    QStringLiteral("BranchCode")},
                                        std::move(rows));
}

QList<ui::LineGridColumn> areaColumns() {
    return {{.key = QStringLiteral("ID"),
             .caption = QStringLiteral("Code"),
             .widthTwips = 1200,
             .dataField = QStringLiteral("areacode")},
            {.key = QStringLiteral("Name"),
             .caption = QStringLiteral("Name"),
             .widthTwips = 3000,
             .dataField = QStringLiteral("AreaName"),
             .urdu = true}};
}

QList<ui::LineGridColumn> lineColumns() {
    return {{.key = QStringLiteral("ID"), .caption = QStringLiteral("Card"), .widthTwips = 900},
            {.key = QStringLiteral("InsCustomerID"), .hidden = true},
            {.key = QStringLiteral("Amount"),
             .widthTwips = 900,
             .alignment = Qt::AlignRight | Qt::AlignVCenter}};
}

// A line grid as the entry windows keep it: lines and the blank row.
void fillLines(LineGrid& g, int lines) {
    g.setColumns(lineColumns());
    for (int i = 1; i <= lines; ++i)
        g.appendRow({{QStringLiteral("ID"), QString(QStringLiteral("C%1")).arg(i)},
                     {QStringLiteral("Amount"), i * 100.0}});
    g.appendRow({{QStringLiteral("ID"), QStringLiteral(" ")}});
}

QStringList ids(const LineGrid& g) {
    QStringList out;
    const int c = g.columnIndex(QStringLiteral("ID"));
    for (int r = 0; r < g.rowCount(); ++r)
        out << g.model()->index(r, c).data().toString();
    return out;
}

QPoint rowPoint(const LineGrid& g, int row) {
    return g.visualRect(g.model()->index(row, 0)).center();
}

// The dark strokes of the text drawn in an image (the background may be
// shaded), cut to their bounds; a null image when there are none.
QImage ink(const QImage& image) {
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y))
                bounds |= QRect(x, y, 1, 1);
    if (bounds.isEmpty())
        return QImage();
    QImage out(bounds.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < bounds.height(); ++y)
        for (int x = 0; x < bounds.width(); ++x)
            out.setPixel(x, y, dark(bounds.x() + x, bounds.y() + y) ? 0 : 255);
    return out;
}

// Records the keys that the grid lets through to its window.
class Window final : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

} // namespace

class TstLineGrid : public QObject {
    Q_OBJECT
private slots:
    void boundShowsTheListByFieldName() {
        LineGrid g;
        g.resize(400, 300);
        g.setColumns(areaColumns());
        auto list = areas(3);
        g.bind(list);
        QVERIFY(g.isBound());
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.model()->index(1, 0).data().toString(), QStringLiteral("A000001"));
        QCOMPARE(g.model()->index(1, 1).data().toString(), QStringLiteral("name 1"));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(g.columnWidth(0), ui::px(1200));
        QCOMPARE(g.model()->index(0, 1).data(Qt::FontRole).value<QFont>().family(),
                 QString::fromLatin1(ui::UrduFontFamily));
        QVERIFY(!g.model()->index(0, 0).data(Qt::FontRole).isValid());
        QCOMPARE(g.cellText(QStringLiteral("name")), QStringLiteral("name 0"));

        // A design naming a column the list lacks is refused; the grid keeps
        // the list it showed.
        auto wrong = std::make_shared<MemoryList>(QStringList{QStringLiteral("AreaCode")},
                                                  QList<QVariantList>{{QStringLiteral("X")}});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, g.bind(wrong));
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.source(), list.get());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, g.appendRow());
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 g.setCell(QStringLiteral("ID"), QStringLiteral("x")));
        QVERIFY(!g.deleteSelected());

        // A list that drops rows itself (a filter) is never read past its
        // end, and refresh takes up its new rows.
        list->rows.removeLast();
        QVERIFY(g.model()->index(2, 0).data().toString().isEmpty());
        g.refresh();
        QCOMPARE(g.rowCount(), 2);
        QCOMPARE(g.cellText(QStringLiteral("ID")), QStringLiteral("A000000"));

        g.removeAll();
        QVERIFY(!g.isBound());
        QCOMPARE(g.rowCount(), 0);
        QCOMPARE(g.columnIndex(QStringLiteral("Name")), 1);
    }

    void boundReadsOnlyWhatItPaints() {
        LineGrid g;
        g.resize(400, 300);
        g.setColumns(areaColumns());
        auto list = areas(100000);
        g.bind(list);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.moveLast();
        QCoreApplication::processEvents();
        QCOMPARE(list->current, 99999);
        QCOMPARE(g.cellText(QStringLiteral("ID")), QStringLiteral("A099999"));
        QVERIFY2(list->reads < 5000, qPrintable(QString::number(list->reads)));
    }

    void boundCurrentRowIsTheLists() {
        LineGrid g;
        g.setColumns(areaColumns());
        auto list = areas(10);
        list->current = 3;
        QSignalSpy rowChange(&g, &LineGrid::RowChange);
        g.bind(list);
        QCOMPARE(g.currentRow(), 3);
        QCOMPARE(rowChange.count(), 0); // loading is no move

        g.show();
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Down);
        QCOMPARE(list->current, 4);
        QCOMPARE(rowChange.count(), 1);

        list->current = 7; // a find on the list itself
        g.syncCurrentRow();
        QCOMPARE(g.currentRow(), 7);
        QCOMPARE(rowChange.count(), 2);
        g.syncCurrentRow();
        QCOMPARE(rowChange.count(), 2);

        list->current = -1; // past the end: no row
        g.syncCurrentRow();
        QCOMPARE(g.currentRow(), -1);
        QVERIFY(g.cell(QStringLiteral("ID")).isNull());
        g.moveFirst();
        QCOMPARE(list->current, 0);
        QCOMPARE(rowChange.count(), 3);

        // Moves by the code leave the selected rows to the code.
        g.clearSelectedRows();
        g.addSelectedRow(g.bookmark());
        g.moveLast();
        QCOMPARE(g.selectedRows(), QList<LineGrid::Bookmark>{0});

        // A fresh list starts quietly on its current row.
        auto empty = areas(0);
        g.bind(empty);
        QCOMPARE(g.rowCount(), 0);
        QCOMPARE(g.currentRow(), -1);
        g.bind(list);
        QCOMPARE(g.currentRow(), 9);
        QCOMPARE(rowChange.count(), 4);
    }

    void filledRowsByKey() {
        LineGrid g;
        fillLines(g, 2);
        QCOMPARE(ids(g),
                 (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral(" ")}));
        QCOMPARE(g.currentRow(), 0); // the first row of an empty grid becomes current
        QVERIFY(g.isColumnHidden(1));

        g.moveLast();
        QCOMPARE(g.cellText(QStringLiteral("ID")).trimmed(), QString());
        g.setCell(QStringLiteral("id"), QStringLiteral("C3"));
        g.setCell(QStringLiteral("InsCustomerID"), QStringLiteral("A1 C3"));
        g.setCell(QStringLiteral("Amount"), 250.5);
        QCOMPARE(g.cell(QStringLiteral("Amount")).toDouble(), 250.5);
        QCOMPARE(g.cellText(QStringLiteral("insCustomerId")), QStringLiteral("A1 C3"));
        QCOMPARE(g.model()->index(2, 2).data().toString(), QStringLiteral("250.5"));
        g.setCell(QStringLiteral("Amount"), 1234.56 - 1000.1); // no binary noise on show
        QCOMPARE(g.model()->index(2, 2).data().toString(), QStringLiteral("234.46"));
        g.setCell(QStringLiteral("Amount"), 1500.0);
        QCOMPARE(g.model()->index(2, 2).data().toString(), QStringLiteral("1500"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, g.setCell(QStringLiteral("Qty"), 1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, g.cell(QStringLiteral("Qty")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, g.appendRow({{QStringLiteral("Qty"), 1}}));
        QCOMPARE(g.rowCount(), 3);

        const int blank = g.appendRow({{QStringLiteral("ID"), QStringLiteral(" ")}});
        QCOMPARE(g.currentRow(), 2); // appending does not move
        g.setCurrentRow(blank);
        QCOMPARE(g.currentRow(), 3);

        g.setRedraw(false);
        QVERIFY(!g.updatesEnabled());
        g.removeAll();
        QCOMPARE(g.rowCount(), 0);
        QCOMPARE(g.currentRow(), -1);
        QCOMPARE(g.bookmark(), LineGrid::NoBookmark);
        QVERIFY(g.cell(QStringLiteral("ID")).isNull());
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 g.setCell(QStringLiteral("ID"), QStringLiteral("x")));
        g.setRedraw(true);
        QVERIFY(g.updatesEnabled());
    }

    // A cell of a right-to-left grid draws its text in stored order, as the
    // boxes show it: the same text as the same cell, right-aligned, of a
    // left-to-right grid.
    // A number stays at the right in a right-to-left grid too.
    void rightToLeftCellsKeepStoredOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("urdu");
        QTest::addColumn<Qt::Alignment>("rtlAlignment");
        const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("glyph codes, a neutral word first")
            << QString::fromLatin1("\xA7\xAF \xC7\xC8") << true << leading;
        QTest::newRow("glyph codes, a word ending in a neutral glyph")
            << QString::fromLatin1("\xC7\xC8 \xCD\xAF") << true << leading;
        QTest::newRow("digits first, not Urdu") << QStringLiteral("12 K") << false << leading;
        QTest::newRow("a number") << QStringLiteral("1500") << false
                                  << (Qt::AlignRight | Qt::AlignVCenter);
    }
    void rightToLeftCellsKeepStoredOrder() {
        QFETCH(QString, text);
        QFETCH(bool, urdu);
        QFETCH(Qt::Alignment, rtlAlignment);
        auto cellImage = [&](Qt::LayoutDirection direction, Qt::Alignment alignment) {
            LineGrid g;
            g.setLayoutDirection(direction);
            g.resize(300, 120);
            g.setColumns({{.key = QStringLiteral("Name"),
                           .widthTwips = 3000,
                           .urdu = urdu,
                           .alignment = alignment}});
            g.appendRow({{QStringLiteral("Name"), text}});
            g.show();
            if (!QTest::qWaitForWindowExposed(&g))
                return QImage();
            const QRect cell = g.visualRect(g.model()->index(0, 0)).adjusted(2, 1, -2, -1);
            return g.viewport()->grab(cell).toImage();
        };
        // The leading edge of a right-to-left grid is its right.
        const QImage rtl = cellImage(Qt::RightToLeft, rtlAlignment);
        const QImage ltr = cellImage(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter);
        QVERIFY(!ink(ltr).isNull());
        QCOMPARE(ink(rtl), ink(ltr));
    }

    // The windows size their columns to fill the grid exactly; the frame and
    // a vertical scroll bar must not push the last of them out of sight, nor
    // may a hidden column take room.
    void columnsThatFitNeedNoScrolling_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("scrolls");
        const QString card = QStringLiteral("Card");
        QTest::newRow("a few lines") << Qt::LeftToRight << 2 << card << false;
        QTest::newRow("right to left") << Qt::RightToLeft << 2 << card << false;
        QTest::newRow("lines past the bottom") << Qt::RightToLeft << 40 << card << false;
        // Captions are never cut to make room: then the grid scrolls.
        QTest::newRow("captions wider than the grid")
            << Qt::LeftToRight << 2 << QString(100, u'W') << true;
    }
    void columnsThatFitNeedNoScrolling() {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, lines);
        QFETCH(QString, caption);
        QFETCH(bool, scrolls);
        QWidget window;
        auto* g = new LineGrid(&window);
        g->setLayoutDirection(direction);
        g->setGeometry(0, 0, ui::px(1200 + 1800 + 1500), ui::px(2400));
        QList<ui::LineGridColumn> columns = lineColumns();
        columns[0].caption = caption;
        columns[0].widthTwips = 1200;
        columns[1].widthTwips = 3000; // hidden
        columns[2].widthTwips = 1500;
        columns.insert(
            1,
            {.key = QStringLiteral("Name"), .caption = QStringLiteral("Name"), .widthTwips = 1800});
        g->setColumns(columns);
        for (int i = 0; i < lines; ++i)
            g->appendRow({{QStringLiteral("ID"), QStringLiteral("C%1").arg(i)},
                          {QStringLiteral("Amount"), i * 10.0}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(g->verticalScrollBar()->isVisible(), lines > 10);
        QCOMPARE(g->horizontalScrollBar()->isVisible(), scrolls);
        QCOMPARE(g->columnWidth(g->columnIndex(QStringLiteral("InsCustomerID"))), 0);
        for (int c : {0, 1, 3})
            QVERIFY(g->columnWidth(c) >= g->horizontalHeader()->sectionSizeHint(c));
        if (!scrolls)
            QCOMPARE(g->horizontalHeader()->length(), g->viewport()->width());
    }

    void deleteSelected_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("suppress");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QStringList>("left");
        const QStringList all{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                              QStringLiteral(" ")};
        const QStringList less{QStringLiteral("C1"), QStringLiteral("C3"), QStringLiteral(" ")};
        QTest::newRow("prompt suppressed") << false << true << 0 << 0 << less;
        QTest::newRow("prompt answered yes")
            << false << false << int(ui::MsgAnswer::Yes) << 1 << less;
        QTest::newRow("prompt answered no") << false << false << int(ui::MsgAnswer::No) << 1 << all;
        QTest::newRow("cancelled") << true << false << 0 << 0 << all;
    }
    void deleteSelected() {
        QFETCH(bool, cancel);
        QFETCH(bool, suppress);
        QFETCH(int, answer);
        QFETCH(int, prompts);
        QFETCH(QStringList, left);
        ui::ScriptedMessageBoxes boxes;
        if (answer)
            boxes.answer(ui::MsgAnswer(answer));
        LineGrid g;
        fillLines(g, 3);
        g.setCurrentRow(1);
        g.clearSelectedRows();
        g.addSelectedRow(g.bookmark());
        QString amountSeen;
        connect(&g, &LineGrid::BeforeDelete, this, [&](bool& c, bool& prompt) {
            amountSeen = g.cellText(QStringLiteral("Amount")); // the handler still sees the row
            c = cancel;
            if (suppress)
                prompt = false;
        });
        QSignalSpy rowChange(&g, &LineGrid::RowChange);

        QCOMPARE(g.deleteSelected(), left.size() < 4);
        QCOMPARE(amountSeen, QStringLiteral("200"));
        QCOMPARE(ids(g), left);
        QCOMPARE(boxes.shown().size(), prompts);
        QVERIFY(boxes.unexpected().isEmpty());
        if (prompts)
            QCOMPARE(boxes.last().buttons, ui::MsgButtons::YesNo);
        if (left.size() < 4) {
            // The row that followed the deleted one is current.
            QCOMPARE(g.cellText(QStringLiteral("ID")), QStringLiteral("C3"));
            QCOMPARE(rowChange.count(), 1);
            QVERIFY(g.selectedRows().isEmpty());
        } else {
            QCOMPARE(g.cellText(QStringLiteral("ID")), QStringLiteral("C2"));
            QCOMPARE(rowChange.count(), 0);
        }
    }

    void bookmarksOutliveOtherRows() {
        ui::ScriptedMessageBoxes boxes;
        LineGrid g;
        fillLines(g, 4);
        g.setCurrentRow(2);
        const LineGrid::Bookmark third = g.bookmark();
        g.clearSelectedRows();
        g.setCurrentRow(0);
        g.addSelectedRow(g.bookmark());
        g.setCurrentRow(3);
        g.addSelectedRow(g.bookmark());
        g.setCurrentRow(2);
        connect(&g, &LineGrid::BeforeDelete, this, [](bool&, bool& p) { p = false; });
        QVERIFY(g.deleteSelected());
        QCOMPARE(ids(g),
                 (QStringList{QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral(" ")}));
        QCOMPARE(g.bookmark(), third); // the current row was kept, one place up
        QCOMPARE(g.rowOf(third), 1);
        QVERIFY(boxes.shown().isEmpty());
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("raised");
        QTest::addColumn<bool>("swallow");
        QTest::addColumn<bool>("reachesWindow");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << 97 << false << false;
        QTest::newRow("enter passed on") << int(Qt::Key_Return) << "\r" << 13 << false << true;
        QTest::newRow("enter swallowed") << int(Qt::Key_Return) << "\r" << 13 << true << false;
        QTest::newRow("esc swallowed") << int(Qt::Key_Escape) << "\x1b" << 27 << true << false;
        QTest::newRow("delete") << int(Qt::Key_Delete) << "" << 0 << false << true;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, raised);
        QFETCH(bool, swallow);
        QFETCH(bool, reachesWindow);
        Window w;
        auto* g = new LineGrid(&w);
        (new QVBoxLayout(&w))->addWidget(g);
        fillLines(*g, 2);
        g->setCurrentRow(1);
        g->clearSelectedRows();
        g->addSelectedRow(g->bookmark());
        QList<int> seen;
        connect(g, &LineGrid::KeyPress, this, [&](int& ascii) {
            seen << ascii;
            if (swallow)
                ascii = 0;
        });
        int beforeDelete = 0;
        connect(g, &LineGrid::BeforeDelete, this, [&](bool&, bool&) { ++beforeDelete; });
        w.show();
        g->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(g, &press);
        QCOMPARE(seen, raised ? QList<int>{raised} : QList<int>{});
        QCOMPARE(w.keys.contains(key), reachesWindow);
        // Typing never moves the row, and the grid deletes nothing by itself.
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(beforeDelete, 0);
    }

    void mouse() {
        LineGrid g;
        g.resize(400, 300);
        fillLines(g, 3);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.setCurrentRow(1);
        QSignalSpy up(&g, &LineGrid::MouseUp);
        QSignalSpy rowChange(&g, &LineGrid::RowChange);
        QSignalSpy dbl(&g, &LineGrid::DblClick);

        // The right button acts on the current row, not on the row under it.
        QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::NoModifier, rowPoint(g, 3));
        QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::ShiftModifier, rowPoint(g, 3));
        QCOMPARE(g.currentRow(), 1);
        QCOMPARE(rowChange.count(), 0);

        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(g, 2));
        QCOMPARE(g.currentRow(), 2);
        QCOMPARE(rowChange.count(), 1);
        QCOMPARE(g.selectedRows(), QList<LineGrid::Bookmark>{g.bookmark()});

        QCOMPARE(up.count(), 3);
        QCOMPARE(up.at(0), (QVariantList{LineGrid::RightButton, 0}));
        QCOMPARE(up.at(1), (QVariantList{LineGrid::RightButton, ui::ShiftMask::Shift}));
        QCOMPARE(up.at(2), (QVariantList{LineGrid::LeftButton, 0}));

        QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(g, 2));
        QCOMPARE(dbl.count(), 1);
    }

    void focus() {
        QWidget w;
        auto* before = new QLineEdit(&w);
        auto* g = new LineGrid(&w);
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(before);
        layout->addWidget(g);
        fillLines(*g, 1);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        before->setFocus();
        QSignalSpy got(g, &LineGrid::GotFocus);
        QSignalSpy lost(g, &LineGrid::LostFocus);
        g->setFocus(Qt::TabFocusReason);
        QCOMPARE(got.count(), 1);

        // A popup over the grid (the entry windows' "Remove This Row") takes
        // the focus for a moment; the grid keeps it for the window's code.
        QMenu menu;
        menu.addAction(QStringLiteral("Remove This Row"));
        QTimer::singleShot(0, &menu, &QMenu::close);
        menu.exec(g->mapToGlobal(QPoint(5, 5)));
        // The offscreen platform does not hand activation back by itself.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(g->hasFocus());
        QCOMPARE(lost.count(), 0);
        QCOMPARE(got.count(), 1);

        // Tab leaves the grid instead of moving between its cells.
        QTest::keyClick(g, Qt::Key_Tab);
        QVERIFY(!g->hasFocus());
        QCOMPARE(lost.count(), 1);
    }

    void focusUnderTheFocusRule() {
        QWidget w;
        ui::FocusCoordinator focus(&w);
        auto* code = new QLineEdit(&w);
        auto* g = new LineGrid(&w);
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(code);
        layout->addWidget(g);
        fillLines(*g, 2);
        focus.add(code, 0);
        focus.add(g, 1);
        g->useFocusRule(focus);
        bool refuse = true;
        focus.onValidate(code, [&](bool& cancel) { cancel = refuse; });
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        code->setFocus();
        QSignalSpy got(g, &LineGrid::GotFocus);
        QSignalSpy lost(g, &LineGrid::LostFocus);

        // A click the code box's Validate refuses never reaches the grid.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(*g, 1));
        QVERIFY(code->hasFocus());
        QCOMPARE(got.count(), 0);
        QCOMPARE(lost.count(), 0);

        refuse = false;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(*g, 1));
        QVERIFY(g->hasFocus());
        QCOMPARE(got.count(), 1);
        QTest::keyClick(g, Qt::Key_Tab);
        QVERIFY(code->hasFocus());
        QCOMPARE(lost.count(), 1);
        QCOMPARE(got.count(), 1);
    }
};

QTEST_MAIN(TstLineGrid)
#include "tst_linegrid.moc"
