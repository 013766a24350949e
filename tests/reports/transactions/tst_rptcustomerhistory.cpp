#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "db/Connection.h"
#include "report/DataSource.h"
#include "report/Report.h"
#include "reports/transactions/RptCustomerHistory.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/LineGrid.h"

#include <QtTest>

using fixtures::Documents;
using tallybook::RptCustomerHistory;

namespace {

// Three accounts of area K12 sold in January: card 1 (name glyphs
// "\xC7\xD3\xE1\xE3", address "\xE1\xC7\xE5\xE6\xD1", card 35201-1234567-1,
// paid 1000 of 20000), card 2 (name "\xC8\xC7\xC8", address "\xDF\xD1\xC7"),
// card 3 (name "ABC", glyph codes that share their values with Latin
// capitals).
struct Session : fixtures::WindowDriver<RptCustomerHistory> {
    explicit Session(db::Backend backend)
        : WindowDriver(backend) {
        db::Connection& c = conn();
        const auto account = [&c](const char* card, const char* name, const char* address) {
            const QString id =
                Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                                          .cardNo = QLatin1String(card),
                                          .name = fixtures::glyphs(name),
                                          .saleDate = QDate(2026, 1, 10),
                                          .lines = {{QStringLiteral("101"), 20000, 1, {}, {}}}});
            c.execute(QStringLiteral("UPDATE InsCustomerHeader SET PAddress = ? WHERE "
                                     "InsCustomerID = ?"),
                      {fixtures::glyphs(address), id});
            return id;
        };
        ids << account("1", "\xC7\xD3\xE1\xE3", "\xE1\xC7\xE5\xE6\xD1")
            << account("2", "\xC8\xC7\xC8", "\xDF\xD1\xC7") << account("3", "ABC", "\xC8");
        c.execute(QStringLiteral("UPDATE InsCustomerHeader SET NICNew = '35201-1234567-1' "
                                 "WHERE CardNo = '1'"));
        Documents::addRecovery(c, 1, QDate(2026, 3, 5), QStringLiteral("K12"),
                               QStringLiteral("AM1"), {{ids[0], 11, 1000}});
    }

    QStringList filter(const QString& name, const QString& address, const QString& card) {
        w().TxtName->SetText(name);
        w().TxtAddress->SetText(address);
        w().TxtNICNew->SetText(card);
        click(w().BtnFilter);
        // PostgreSQL names the columns in lower case.
        const db::Recordset& found = w().customers();
        int column = 0;
        while (column < found.columnNames().size() &&
               found.columnNames().value(column).compare(QLatin1String("CardNo"),
                                                         Qt::CaseInsensitive) != 0)
            ++column;
        QStringList cards;
        for (int r = 0; r < found.rowCount(); ++r)
            cards << found.value(r, column).toString();
        return cards;
    }

    QStringList ids;
};

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items)
        out << QString::fromLatin1(i);
    return out;
}

QString shownAccount() {
    const auto data = core::RptReportViewer::shared().Report()->dataSource();
    return data->value(0, data->columnIndex(QStringLiteral("InsCustomerID"))).toString();
}

} // namespace

class TstRptCustomerHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void cleanup() {
        core::RptReportViewer::shared().done(0);
        core::RptReportViewer::shared().setReport(nullptr);
    }

    void opensEmpty();
    void filters_data();
    void filters();
    void previewsCurrentRow();
    void nothingToPreview();
};

void TstRptCustomerHistory::opensEmpty() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerHistory& w = s.open();
    QVERIFY(w.windowTitle().isEmpty());
    QVERIFY(!w.BtnPrint);
    QCOMPARE(w.Grid->rowCount(), 0);
    QCOMPARE(s.focusedControl(), static_cast<QWidget*>(w.TxtName));
    QCOMPARE(w.TxtNICNew->MaxLength(), 15);
    // The balances were refilled as the window loaded.
    QCOMPARE(s.filter(QString(), QString(), QStringLiteral("35201-1234567-1")), list({"1"}));
    QCOMPARE(w.Grid->cell(QStringLiteral("Balance")).toDouble(), 19000.0);
    // F1 opens nothing here.
    s.focusTo(w.TxtName);
    s.key(Qt::Key_F1);
    QCOMPARE(s.modal.shownCount(), 0);
}

void TstRptCustomerHistory::filters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("every account") << QString() << QString() << QString() << list({"1", "2", "3"});
    QTest::newRow("name from the middle")
        << fixtures::glyphs("\xD3\xE1") << QString() << QString() << list({"1"});
    QTest::newRow("address from the middle")
        << QString() << fixtures::glyphs("\xD1\xC7") << QString() << list({"2"});
    QTest::newRow("name and address")
        << fixtures::glyphs("\xC7") << fixtures::glyphs("\xE5") << QString() << list({"1"});
    QTest::newRow("glyphs are not letters")
        << fixtures::glyphs("abc") << QString() << QString() << QStringList{};
    QTest::newRow("card whole") << QString() << QString() << QStringLiteral("35201-1234567-1")
                                << list({"1"});
    QTest::newRow("card without dashes")
        << QString() << QString() << QStringLiteral("3520112345671") << QStringList{};
    QTest::newRow("card in part") << QString() << QString() << QStringLiteral("35201")
                                  << QStringList{};
}

void TstRptCustomerHistory::filters() {
    FIXTURE_BACKEND(backend);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, card);
    QFETCH(QStringList, cards);
    Session s(backend);
    RptCustomerHistory& w = s.open();
    // A second filter replaces the first, and its first row is current.
    s.filter(fixtures::glyphs("\xC8\xC7\xC8"), QString(), QString());
    QCOMPARE(s.filter(name, address, card), cards);
    QCOMPARE(w.Grid->rowCount(), cards.size());
    if (cards.isEmpty()) {
        QVERIFY(w.Grid->selectedRows().isEmpty());
        return;
    }
    QCOMPARE(w.Grid->currentRow(), 0);
    QCOMPARE(w.Grid->selectedRows(), QList<ui::LineGrid::Bookmark>{w.Grid->bookmark()});
}

void TstRptCustomerHistory::previewsCurrentRow() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerHistory& w = s.open();
    s.filter(QString(), QString(), QString());
    w.Grid->setCurrentRow(1);
    s.click(w.BtnPreview);
    core::RptReportViewer& viewer = core::RptReportViewer::shared();
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Customer History Report"));
    QCOMPARE(shownAccount(), s.ids[1]);
    // A double-click previews the row then current.
    w.Grid->setCurrentRow(0);
    emit w.Grid->DblClick();
    QCOMPARE(shownAccount(), s.ids[0]);
    QCOMPARE(s.modal.shownCount(), 0);
    QVERIFY(s.boxes.shown().isEmpty());
}

void TstRptCustomerHistory::nothingToPreview() {
    FIXTURE_BACKEND(backend);
    Session s(backend);
    RptCustomerHistory& w = s.open();
    // Before any filter the account is empty: no ledger, under an empty
    // title.
    s.boxes.answer(ui::MsgAnswer::Ok);
    s.click(w.BtnPreview);
    QCOMPARE(s.boxes.last().text, QStringLiteral("No record exists."));
    QVERIFY(s.boxes.last().title.isEmpty());
    // A double-click on an empty list does nothing.
    QCOMPARE(s.filter(QStringLiteral("zzz"), QString(), QString()), QStringList{});
    emit w.Grid->DblClick();
    QCOMPARE(s.boxes.shown().size(), 1);
    QVERIFY(!core::RptReportViewer::shared().isVisible());
}

QTEST_MAIN(TstRptCustomerHistory)
#include "tst_rptcustomerhistory.moc"
