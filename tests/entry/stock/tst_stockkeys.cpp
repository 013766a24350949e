// Ctrl+S and Ctrl+W pressed in the grid of each stock window do what a
// click on Save or Clear does: the grid is left as for the button, the
// document is saved or dropped, and the next one starts empty with the
// focus in its first box; no search opens over it. After the largest
// 32-bit number no window proposes one beyond it.
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "entry/stock/FrmGatePass.h"
#include "entry/stock/FrmStockIn.h"
#include "entry/stock/FrmStockInDetail.h"
#include "entry/stock/FrmStockOut.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/SaveOrClear.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <type_traits>

using dealdesk::FrmGatePass;
using dealdesk::FrmStockIn;
using dealdesk::FrmStockInDetail;
using dealdesk::FrmStockOut;

namespace {

using fixtures::Button;
using fixtures::ButtonUse;

enum class Kind { StockIn, StockOut, StockInDetail, GatePass };
enum class Row { Entry, Line };

int count(db::Connection& c, const QString& table) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

template <class W> void typeAndEnter(fixtures::WindowDriver<W>& s, const char* text) {
    s.type(QString::fromLatin1(text));
    s.enter();
}

// The header and one line of product 101, typed; the focus back in the
// product box. Returns the header and line tables and the first box.
template <class W>
std::tuple<QString, QString, QWidget*> typeDocument(fixtures::WindowDriver<W>& s) {
    W& w = s.current();
    QString header, body;
    QWidget* first = nullptr;
    if constexpr (std::is_same_v<W, FrmGatePass>) {
        header = QStringLiteral("GatePassHeader");
        body = QStringLiteral("GatePassBody");
        first = w.TxtDriverCode;
        for (const char* text : {"D01", "R02", "k12", "1"})
            typeAndEnter(s, text);
        for (const char* text : {"101", "3", "1", ""})
            typeAndEnter(s, text);
    } else if constexpr (std::is_same_v<W, FrmStockInDetail>) {
        header = QStringLiteral("StockInDetailHeader");
        body = QStringLiteral("StockInDetailBody");
        first = w.TxtReceivingCode;
        for (const char* text : {"R02", "", "101", "E9", "C9"})
            typeAndEnter(s, text);
    } else {
        header = QString::fromLatin1(w.tables().header);
        body = QString::fromLatin1(w.tables().body);
        first = w.TxtBranchID;
        for (const char* text : {"1", "1001", "", "101", "2"})
            typeAndEnter(s, text);
    }
    return {header, body, first};
}

template <class W> void pressOrClick(const ButtonUse& way, Row row) {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<W> s(backend);
    W& w = s.open();
    const auto [header, body, first] = typeDocument(s);
    QCOMPARE(w.focus().activeControl(), w.TxtProductID);
    QCOMPARE(w.LineBatch().recordCount(), 1);
    QCOMPARE(s.boxes.shown().size(), 0);
    const int headers = count(s.conn(), header);
    const int lines = count(s.conn(), body);

    s.key(Qt::Key_Down);
    QCOMPARE(w.focus().activeControl(), w.Grid);
    w.Grid->setCurrentRow(row == Row::Line ? 0 : w.Grid->rowCount() - 1);
    s.settle();
    if constexpr (std::is_same_v<W, FrmGatePass>) {
        if (way.button == Button::Save)
            s.boxes.answer(ui::MsgAnswer::No); // no print
    }

    fixtures::use(s, way);

    // No search over the next document, and no word but the print question.
    QCOMPARE(s.modal.shownCount(), 0);
    QCOMPARE(s.boxes.unexpected().size(), 0);
    const bool saved = way.button == Button::Save;
    QCOMPARE(count(s.conn(), header), headers + (saved ? 1 : 0));
    QCOMPARE(count(s.conn(), body), lines + (saved ? 1 : 0));
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(w.LineBatch().recordCount(), 0);
    QCOMPARE(w.Grid->rowCount(), 1);
    QVERIFY(w.TxtProductID->Text().isEmpty());
    QVERIFY(w.TxtProductID->Enabled());
    QVERIFY(w.LineIsNew());
    QCOMPARE(w.focus().activeControl(), first);
}

// A document under the largest number there is: the next one has none to
// propose; the user is told and the box shows 0, which no save takes.
template <class W> void noNumberAfterTheLargest(const char* insert) {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<W> s(backend);
    s.conn().execute(QString::fromLatin1(insert));
    W& w = s.open();
    QCOMPARE(s.boxes.shown().size(), 1);
    if constexpr (std::is_same_v<W, FrmGatePass>)
        QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("0"));
    else
        QCOMPARE(w.TxtID->Text(), QStringLiteral("0"));
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Row)

class TstStockKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void keyActsAsItsButtonsClick_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<ButtonUse>("way");
        QTest::addColumn<Row>("row");
        const std::pair<Kind, const char*> kinds[] = {{Kind::StockIn, "stock in"},
                                                      {Kind::StockOut, "stock out"},
                                                      {Kind::StockInDetail, "stock in by unit"},
                                                      {Kind::GatePass, "gate pass"}};
        for (const auto& [kind, name] : kinds) {
            for (Row row : {Row::Entry, Row::Line}) {
                for (const ButtonUse& way : fixtures::SaveOrClear)
                    QTest::addRow("%s, %s, %s", name, row == Row::Entry ? "entry row" : "on a line",
                                  way.name)
                        << kind << way << row;
            }
        }
    }
    void keyActsAsItsButtonsClick() {
        QFETCH(Kind, kind);
        QFETCH(ButtonUse, way);
        QFETCH(Row, row);
        switch (kind) {
        case Kind::StockIn:
            pressOrClick<FrmStockIn>(way, row);
            break;
        case Kind::StockOut:
            pressOrClick<FrmStockOut>(way, row);
            break;
        case Kind::StockInDetail:
            pressOrClick<FrmStockInDetail>(way, row);
            break;
        case Kind::GatePass:
            pressOrClick<FrmGatePass>(way, row);
            break;
        }
    }

    void noNumberAfterTheLargest_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("stock in") << Kind::StockIn;
        QTest::newRow("stock out") << Kind::StockOut;
        QTest::newRow("stock in by unit") << Kind::StockInDetail;
        QTest::newRow("gate pass") << Kind::GatePass;
    }
    void noNumberAfterTheLargest() {
        QFETCH(Kind, kind);
        switch (kind) {
        case Kind::StockIn:
            ::noNumberAfterTheLargest<FrmStockIn>(
                "INSERT INTO StockInHeader (StockID, BranchCode) VALUES (2147483647, 1)");
            break;
        case Kind::StockOut:
            ::noNumberAfterTheLargest<FrmStockOut>(
                "INSERT INTO StockOutHeader (StockID, BranchCode) VALUES (2147483647, 1)");
            break;
        case Kind::StockInDetail:
            ::noNumberAfterTheLargest<FrmStockInDetail>(
                "INSERT INTO StockInDetailHeader (StockID) VALUES (2147483647)");
            break;
        case Kind::GatePass:
            ::noNumberAfterTheLargest<FrmGatePass>(
                "INSERT INTO GatePassHeader (GatePassID) VALUES (2147483647)");
            break;
        }
    }
};

QTEST_MAIN(TstStockKeys)
#include "tst_stockkeys.moc"
