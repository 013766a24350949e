// The line row's own rules, apart from any one window: where a new line
// lands in the grid, how the total follows a line added, changed and
// removed, and a chosen line that has left the batch.

#include "controls/Txt.h"
#include "core/kit/LineRow.h"
#include "core/kit/NumberText.h"
#include "db/LineBatch.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/FrameWindow.h"
#include "ui/LineGrid.h"

#include <QtTest>

#include <stdexcept>

namespace {

const QString ID = QStringLiteral("ID");
const QString Amount = QStringLiteral("Amount");
const QString PartID = QStringLiteral("PartID");

// A window with the least a line row needs: a part box, an amount box, the
// total and the grid over one voucher's parts.
struct PartsWindow {
    explicit PartsWindow(fixtures::TestDatabase& db, core::LineTotal rule)
        : batch(db.connection(),
                QStringLiteral("SELECT * FROM WorkShopPartsBody WHERE VoucherID = ?"), {1},
                QStringLiteral("WorkShopPartsBody"), {QStringLiteral("VoucherID"), PartID}) {
        grid->setColumns({{.key = ID}, {.key = Amount}});
        lines = std::make_unique<core::LineRow>(
            window, core::LineRowDef{.grid = grid,
                                     .batch = &batch,
                                     .keyBox = part,
                                     .locked = {part},
                                     .show =
                                         [this] {
                                             part->SetText(grid->cellText(ID).trimmed());
                                             amount->SetText(grid->cellText(Amount));
                                         },
                                     .clear =
                                         [this] {
                                             part->SetText(QString());
                                             amount->SetText(QString());
                                         },
                                     .gridLine = [this] { return lineOf(grid->cellText(ID)); },
                                     .total = total,
                                     .totalRule = rule});
        lines->reset();
    }

    static QList<db::Condition> lineOf(const QString& part) {
        return {{PartID, db::Match::Equals, part.trimmed().toInt()}};
    }

    // Types a line into the row and writes it.
    void enter(int partId, double value) {
        const QList<db::Condition> line = lineOf(QString::number(partId));
        QVERIFY(lines->admits(line));
        lines->write({.line = line,
                      .keys = {{QStringLiteral("VoucherID"), 1}, {PartID, partId}},
                      .keyCells = {{ID, QString::number(partId)}},
                      .values = {{Amount, value}},
                      .cells = {{Amount, core::plainNumber(value)}}});
    }

    // The grid's current row becomes row `row` and is chosen, as leaving
    // the grid there would.
    void choose(int row) {
        grid->setCurrentRow(row);
        lines->choose();
    }

    QStringList shown() const {
        const int current = grid->currentRow();
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r) {
            grid->setCurrentRow(r);
            rows << grid->cellText(ID).trimmed() + QLatin1Char('=') + grid->cellText(Amount);
        }
        grid->setCurrentRow(current);
        return rows;
    }

    ui::FrameWindow window{ui::FrameKind::Entry};
    inkfield::Txt* part = new inkfield::Txt(&window);
    inkfield::Txt* amount = new inkfield::Txt(&window);
    inkfield::Txt* total = new inkfield::Txt(&window);
    ui::LineGrid* grid = new ui::LineGrid(&window);
    db::LineBatch batch;
    std::unique_ptr<core::LineRow> lines;
};

} // namespace

Q_DECLARE_METATYPE(core::LineTotal)

class TstLineRow : public QObject {
    Q_OBJECT
private slots:
    // A new line goes to the entry row, whichever line the grid showed last:
    // writing it over that line would leave the grid one line short of the
    // batch the save writes.
    void newLineLandsOnTheEntryRow() {
        fixtures::TestDatabase db;
        PartsWindow w(db, core::LineTotal::None);
        w.enter(7, 10);
        w.enter(8, 20);
        w.grid->setCurrentRow(0);
        QVERIFY(w.lines->isNew());
        w.enter(9, 30);
        QCOMPARE(w.shown(), (QStringList{QStringLiteral("7=10"), QStringLiteral("8=20"),
                                         QStringLiteral("9=30"), QStringLiteral("=")}));
        QCOMPARE(w.batch.recordCount(), 3);
    }

    // Whichever way the total is kept, it ends as the lines' sum: a changed
    // line counts once, a removed one not at all.
    void totalFollowsTheLines_data() {
        QTest::addColumn<core::LineTotal>("rule");
        QTest::newRow("running") << core::LineTotal::Running;
        QTest::newRow("summed") << core::LineTotal::Summed;
    }
    void totalFollowsTheLines() {
        QFETCH(core::LineTotal, rule);
        fixtures::TestDatabase db;
        PartsWindow w(db, rule);
        w.enter(7, 10);
        w.enter(8, 20);
        QCOMPARE(w.total->Text(), QStringLiteral("30"));

        w.choose(0);
        QVERIFY(!w.lines->isNew());
        w.enter(7, 15);
        QCOMPARE(w.total->Text(), QStringLiteral("35"));
        QVERIFY(w.lines->isNew());

        w.grid->setCurrentRow(1);
        w.lines->removeLine();
        QCOMPARE(w.total->Text(), QStringLiteral("15"));
        QCOMPARE(w.shown(), (QStringList{QStringLiteral("7=15"), QStringLiteral("=")}));
        QCOMPARE(w.batch.recordCount(), 1);
        w.batch.moveFirst();
        QCOMPARE(w.batch.value(PartID).toInt(), 7);
    }

    // A chosen line that is no longer in the batch is refused as a fault,
    // never written as a new one; a new line already there is refused
    // without a word from the kit.
    void chosenLineGone() {
        fixtures::TestDatabase db;
        PartsWindow w(db, core::LineTotal::None);
        w.enter(7, 10);
        QVERIFY(!w.lines->admits(PartsWindow::lineOf(QStringLiteral("7"))));
        w.choose(0);
        w.batch.moveFirst();
        w.batch.deleteCurrent();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 w.lines->admits(PartsWindow::lineOf(QStringLiteral("7"))));
    }
};

QTEST_MAIN(TstLineRow)
#include "tst_linerow.moc"
