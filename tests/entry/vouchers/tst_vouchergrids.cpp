// The line grids of the three voucher windows as a user sees them: every
// column in sight without scrolling, running right to left as the Urdu
// captions above them read, each under its Urdu heading.

#include "entry/vouchers/FrmConcession.h"
#include "entry/vouchers/FrmRecoveryVoucher.h"
#include "entry/vouchers/FrmReturn.h"
#include "tests/fixtures/GridView.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QLabel>
#include <QtTest>

#include <type_traits>

namespace {

enum class Grid { Recovery, Concession, Return, ReturnProducts };

// The headings of the columns in sight, left to right, as "key word" with
// the word in Unicode.
QStringList headings(const ui::LineGrid& grid) {
    QStringList out;
    for (const QString& key : fixtures::columnsInView(grid)) {
        const int c = grid.columnIndex(key);
        const QString caption = grid.model()->headerData(c, Qt::Horizontal).toString();
        out << key + u' ' + urdu::toUnicode(caption);
    }
    return out;
}

template <class W> QStringList shownHeadings(ui::LineGrid* W::*grid, QString* title = nullptr) {
    fixtures::WindowDriver<W> s;
    W& w = s.open();
    ui::LineGrid* g = w.*grid;
    g->show(); // the products grid shows only while a line stands in the row
    QCoreApplication::processEvents();
    if constexpr (std::is_same_v<W, dealdesk::FrmReturn>) {
        if (title)
            *title = w.LblTitle->isVisible() ? w.LblTitle->text() : QString();
    }
    return headings(*g);
}

} // namespace

class TstVoucherGrids : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }

    void columnsInSightUnderUrduHeadings_data() {
        QTest::addColumn<Grid>("grid");
        QTest::addColumn<QStringList>("expected");
        const QString card = QStringLiteral("ID کارڈ");
        const QString name = QStringLiteral("Name نام");
        const QString father = QStringLiteral("FName ولدیت");
        const QString city = QStringLiteral("City شہر");
        const QString remarks = QStringLiteral("Remarks ریمارکس");
        const QString amount = QStringLiteral("Amount رقم");
        QTest::newRow("recovery") << Grid::Recovery
                                  << QStringList{amount, QStringLiteral("ReceiptNo رسید نمبر"),
                                                 city,   father,
                                                 name,   card};
        QTest::newRow("concession")
            << Grid::Concession << QStringList{amount, remarks, city, father, name, card};
        QTest::newRow("return") << Grid::Return
                                << QStringList{amount,  QStringLiteral("TotalRecovery وصولی"),
                                               remarks, city,
                                               father,  name,
                                               card};
        QTest::newRow("return products")
            << Grid::ReturnProducts
            << QStringList{QStringLiteral("Qty تعداد"), QStringLiteral("Name پروڈکٹ"),
                           QStringLiteral("ID کوڈ")};
    }
    void columnsInSightUnderUrduHeadings() {
        QFETCH(Grid, grid);
        QFETCH(QStringList, expected);
        using namespace dealdesk;
        switch (grid) {
        case Grid::Recovery:
            QCOMPARE(shownHeadings<FrmRecoveryVoucher>(&FrmRecoveryVoucher::Grid), expected);
            break;
        case Grid::Concession:
            QCOMPARE(shownHeadings<FrmConcession>(&FrmConcession::Grid), expected);
            break;
        case Grid::Return: {
            QString title;
            QCOMPARE(shownHeadings<FrmReturn>(&FrmReturn::Grid, &title), expected);
            QCOMPARE(title, QStringLiteral("Return"));
            break;
        }
        case Grid::ReturnProducts:
            QCOMPARE(shownHeadings<FrmReturn>(&FrmReturn::GridDetail), expected);
            break;
        }
    }
};

QTEST_MAIN(TstVoucherGrids)
#include "tst_vouchergrids.moc"
