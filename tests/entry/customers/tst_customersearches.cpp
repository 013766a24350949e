// The two searches of the customer windows as a user sees them: their window
// texts and captions, and opening an account by each way of choosing it.

#include "controls/InnerTextBox.h"
#include "core/search/SchInsCustomer.h"
#include "db/Connection.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "entry/customers/SchConvertArea.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using fixtures::Documents;
using namespace Qt::StringLiterals;

namespace {

enum class Search { InsCustomer, ConvertArea };

core::DocumentSearch& shown(Search which) {
    if (which == Search::InsCustomer)
        return core::SchInsCustomer::instance();
    return dealdesk::SchConvertArea::instance();
}

// The label that stands directly above a box, or nullptr.
QLabel* captionOf(QWidget* window, QWidget* box) {
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->isVisibleTo(window) && l->geometry().bottom() < box->y() &&
            box->y() - l->geometry().bottom() <= 4 && l->x() < box->geometry().right() &&
            l->geometry().right() > box->x())
            return l;
    }
    return nullptr;
}

QStringList unicodeWords(const QStringList& glyphTexts) {
    QStringList out;
    for (const QString& t : glyphTexts)
        out << urdu::toUnicode(t);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Search)

class TstCustomerSearches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void cleanup() {
        delete &core::SchInsCustomer::instance();
        delete &dealdesk::SchConvertArea::instance();
    }

    // Each search has its own window text, a caption over every box, Urdu
    // column captions spelled right and wide enough to read whole.
    void captions_data() {
        QTest::addColumn<Search>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("columnWords"); // left to right, Unicode
        QTest::newRow("account search")
            << Search::InsCustomer << QStringLiteral("Installment Account Search")
            << QStringList{QStringLiteral("TxtAreaCode"),   QStringLiteral("TxtFilter"),
                           QStringLiteral("TxtName"),       QStringLiteral("TxtFName"),
                           QStringLiteral("TxtFrenchiser"), QStringLiteral("TxtReceiving"),
                           QStringLiteral("DtpFrom"),       QStringLiteral("DtpTo")}
            << QStringList{u"کل رقم"_s,   u"تعداد"_s, u"وعدہ"_s, u"تاریخ"_s, u"وصول کنندہ"_s,
                           u"فرنچائزر"_s, u"ولدیت"_s, u"نام"_s,  u"کارڈ"_s,  u"علاقہ"_s};
        QTest::newRow("conversion search")
            << Search::ConvertArea << QStringLiteral("Area Conversion Search")
            << QStringList{QStringLiteral("TxtPrevAreaCode"), QStringLiteral("TxtPrevCardNo"),
                           QStringLiteral("TxtName"), QStringLiteral("DtpFrom"),
                           QStringLiteral("DtpTo")}
            << QStringList{u"باقی رقم"_s,  u"تاریخ"_s,      u"نیا کارڈ"_s,
                           u"نیا علاقہ"_s, u"وصول شدہ"_s,   u"کل رقم"_s,
                           u"نام"_s,       u"پرانا کارڈ"_s, u"پرانا علاقہ"_s};
    }
    void captions() {
        QFETCH(Search, which);
        QFETCH(QString, title);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, columnWords);
        fixtures::WindowDriver<dealdesk::FrmInstallmentCustomer> s;
        core::DocumentSearch& w = shown(which);
        w.show();
        QCOMPARE(w.windowTitle(), title);
        for (const QString& name : boxes) {
            auto* box = w.findChild<QWidget*>(name);
            QVERIFY2(box, qPrintable(name));
            QLabel* caption = captionOf(&w, box);
            QVERIFY2(caption && !caption->text().trimmed().isEmpty(), qPrintable(name));
        }
        ui::LineGrid* grid = w.Grid();
        QStringList captions;
        for (int i = 0; i < grid->columns().size(); ++i) {
            if (grid->isColumnHidden(i))
                continue;
            captions << grid->columns().at(i).caption;
            QVERIFY2(grid->columnWidth(i) >= grid->horizontalHeader()->sectionSizeHint(i),
                     qPrintable(grid->columns().at(i).key));
        }
        QCOMPARE(unicodeWords(captions), columnWords);
        // The whole list fits across the grid.
        int total = 0;
        for (int i = 0; i < grid->columns().size(); ++i)
            total += grid->isColumnHidden(i) ? 0 : grid->columnWidth(i);
        QVERIFY(total <= grid->viewport()->width());
        w.close();
    }

    // However the account is chosen in the search, the customer window
    // shows it with the focus where Select leaves it.
    void chooseWays_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("select button") << QStringLiteral("button");
        QTest::newRow("enter in a box") << QStringLiteral("enter");
        QTest::newRow("enter in the list") << QStringLiteral("grid");
        QTest::newRow("double click") << QStringLiteral("double");
    }
    void chooseWays() {
        QFETCH(QString, way);
        fixtures::WindowDriver<dealdesk::FrmInstallmentCustomer> s;
        Documents::addAccount(s.conn(), {QStringLiteral("K12"),
                                         QStringLiteral("45"),
                                         fixtures::glyphs("\xC7\xE1\xED"),
                                         QDate::currentDate(),
                                         {}});
        auto& w = s.open();
        // The real modal showing: the search runs its own event loop.
        ui::ModalService::install(nullptr);
        QTimer::singleShot(0, [way] {
            auto& search = core::SchInsCustomer::instance();
            search.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&search));
            if (way == QLatin1String("button")) {
                QTest::mouseClick(search.BtnSelect(), Qt::LeftButton);
            } else if (way == QLatin1String("enter")) {
                QTest::keyClick(search.TxtAreaCode()->T(), Qt::Key_Return);
            } else if (way == QLatin1String("grid")) {
                QTest::keyClick(search.TxtAreaCode()->T(), Qt::Key_Down);
                QTest::keyClick(search.Grid(), Qt::Key_Return);
            } else {
                ui::LineGrid* grid = search.Grid();
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                                   grid->visualRect(grid->model()->index(0, 0)).center());
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        ui::ModalService::install(&s.modal);
        s.settle();
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QCOMPARE(w.TxtInsCustomerID->Text(), QStringLiteral("K12 45"));
        QTRY_COMPARE(w.focus().activeControl(), w.TxtFrenchiserCode);
        QCOMPARE(w.focus().controlOf(QApplication::focusWidget()), w.TxtFrenchiserCode);
        // The key that chose travels no further: the next one typed lands
        // in that box.
        s.type(QStringLiteral("7"));
        QCOMPARE(w.TxtFrenchiserCode->Text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TstCustomerSearches)
#include "tst_customersearches.moc"
