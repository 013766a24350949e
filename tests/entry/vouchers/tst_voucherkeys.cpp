// Ctrl+S and Ctrl+W pressed in the amount box of each voucher window do what
// a click on Save or Clear does: the line pending in the row goes into the
// voucher being saved (or is dropped with the one cleared), and the next
// voucher starts empty with the focus in the area box.
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "entry/vouchers/FrmConcession.h"
#include "entry/vouchers/FrmRecoveryVoucher.h"
#include "entry/vouchers/FrmReturn.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/SaveOrClear.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <type_traits>

using dealdesk::FrmConcession;
using dealdesk::FrmRecoveryVoucher;
using dealdesk::FrmReturn;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

using fixtures::Button;
using fixtures::ButtonUse;

enum class Kind { Recovery, Concession, Return };

int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
    return c.scalar(sql, params).toInt();
}

// Card 1 of area K12, sold products 101 and 102, with an installment.
void addCustomer(db::Connection& c) {
    Documents::Account account;
    account.areaCode = QStringLiteral("K12");
    account.cardNo = QStringLiteral("1");
    account.name = glyphs("\xC7\xE1\xED");
    account.saleDate = QDate(2024, 1, 10);
    for (const char* product : {"101", "102"}) {
        Documents::ProductLine line;
        line.productId = QString::fromLatin1(product);
        line.price = 5000;
        account.lines.append(line);
    }
    c.execute(QStringLiteral("UPDATE InsCustomerHeader SET MonthlyInstallment = 500 "
                             "WHERE InsCustomerID = ?"),
              {Documents::addAccount(c, account)});
}

// The header, then card 1 up to the amount box, the proposed amount left
// standing there: a line not yet added.
template <class W> void typePendingLine(fixtures::WindowDriver<W>& s) {
    W& w = s.current();
    QCOMPARE(s.focusedControl(), w.TxtAreaCode);
    s.type(QStringLiteral("k12"));
    s.enter();
    if (w.TxtStaffID) {
        s.enter(); // the area's managers
        s.enter();
        s.type(QStringLiteral("W01"));
        s.enter();
    }
    while (s.focusedControl() != w.TxtCID)
        s.enter(); // the date, the number
    s.type(QStringLiteral("1"));
    s.enter();
    if (w.TxtReceiptNo) {
        w.TxtReceiptNo->SetText(QString());
        s.type(QStringLiteral("101"));
        s.enter();
    } else {
        QCOMPARE(s.focusedControl(), w.TxtRemarks);
        s.enter();
    }
    QCOMPARE(s.focusedControl(), w.TxtAmount);
    QVERIFY(!w.TxtAmount->Text().isEmpty());
    QCOMPARE(w.LineBatch().recordCount(), 0);
}

template <class W> void pressOrClick(const ButtonUse& way) {
    FIXTURE_BACKEND(backend);
    fixtures::WindowDriver<W> s(backend);
    s.rights.modifyKeys = {QString::fromLatin1(W::MenuKey)};
    addCustomer(s.conn());
    W& w = s.open();
    typePendingLine(s);
    if (QTest::currentTestFailed())
        return;
    const QString amount = w.TxtAmount->Text();
    const QString header = w.kind().headerTable;
    const QString body = w.kind().bodyTable;
    s.boxes.clear();

    fixtures::use(s, way);
    const Button button = way.button;

    QCOMPARE(s.modal.shownCount(), 0);
    if (button == Button::Save) {
        // The pending line was saved with the voucher.
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(header)), 1);
        QCOMPARE(count(s.conn(),
                       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE VoucherID = 1 AND Amount = ?")
                           .arg(body),
                       {amount.toDouble()}),
                 1);
        if (w.kind().savedStaysShown) {
            QCOMPARE(s.boxes.shown().size(), 1);
            QCOMPARE(s.boxes.last().text, QStringLiteral("Record has been saved"));
            QCOMPARE(w.LineBatch().recordCount(), 1);
            return;
        }
        if constexpr (std::is_same_v<W, FrmReturn>)
            QVERIFY(count(s.conn(),
                          QStringLiteral(
                              "SELECT COUNT(*) FROM ReturnProducts WHERE VoucherID = 1")) > 0);
    } else {
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(header)), 0);
    }
    // The next voucher, empty: nothing of the line came over into it.
    QCOMPARE(s.boxes.shown().size(), 0);
    QCOMPARE(w.GetMode(), core::Mode::New);
    QCOMPARE(w.TxtVoucher->Text(), QString::number(button == Button::Save ? 2 : 1));
    QCOMPARE(w.LineBatch().recordCount(), 0);
    QCOMPARE(w.Grid->rowCount(), 1);
    QVERIFY(w.TxtTotalAmount->Text().isEmpty());
    QVERIFY(w.TxtCID->Text().isEmpty());
    QVERIFY(w.TxtAmount->Text().isEmpty());
    QCOMPARE(s.focusedControl(), w.TxtAreaCode);
    if constexpr (std::is_same_v<W, FrmReturn>)
        QVERIFY(!w.GridDetail->isVisible());
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TstVoucherKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void keyActsAsItsButtonsClick_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<ButtonUse>("way");
        const std::pair<Kind, const char*> kinds[] = {{Kind::Recovery, "recovery"},
                                                      {Kind::Concession, "concession"},
                                                      {Kind::Return, "return"}};
        for (const auto& [kind, name] : kinds) {
            for (const ButtonUse& way : fixtures::SaveOrClear)
                QTest::addRow("%s, %s", name, way.name) << kind << way;
        }
    }
    void keyActsAsItsButtonsClick() {
        QFETCH(Kind, kind);
        QFETCH(ButtonUse, way);
        switch (kind) {
        case Kind::Recovery:
            pressOrClick<FrmRecoveryVoucher>(way);
            break;
        case Kind::Concession:
            pressOrClick<FrmConcession>(way);
            break;
        case Kind::Return:
            pressOrClick<FrmReturn>(way);
            break;
        }
    }
};

QTEST_MAIN(TstVoucherKeys)
#include "tst_voucherkeys.moc"
