#include "ui/CornerImage.h"
#include "ui/FrameWindow.h"
#include "ui/Guarded.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {

// A small entry window: three boxes in a container, another box, a label
// and a button.
class Entry final : public ui::FrameWindow {
public:
    explicit Entry(ui::FrameKind kind = ui::FrameKind::Entry)
        : ui::FrameWindow(kind) {
        box = new QWidget(this);
        box->setGeometry(20, 40, 300, 200);
        txtA = edit("TxtA", box, 0, 0);
        txtB = edit("TxtB", box, 1, 40);
        txtC = edit("TxtC", box, 2, 80);
        other = edit("OtherBox", this, 2, 260);
        label = new QLabel(QStringLiteral("label"), this);
        label->setGeometry(400, 40, 100, 30);
        save = new QPushButton(QStringLiteral("Save"), this);
        save->setGeometry(20, 520, 80, 30);
        focus().add(box, 1);
        focus().add(save, 3);
    }

    void Form_QueryUnload(bool& cancel) override {
        if (refuseClose)
            cancel = true;
    }

    QLineEdit* edit(const char* name, QWidget* parent, int tab, int y) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(10, 10 + y, 150, 25);
        focus().add(e, tab);
        return e;
    }

    QWidget* box;
    QLineEdit *txtA, *txtB, *txtC, *other;
    QLabel* label;
    QPushButton* save;
    bool refuseClose = false;
};

void showActive(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TstFrame : public QObject {
    Q_OBJECT
private slots:
    void fixedFramelessSize() {
        Entry w;
        QCOMPARE(w.size(), QSize(800, 600));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        ui::FrameWindow pay(ui::FrameKind::Entry, nullptr, 12030, 9030);
        QCOMPARE(pay.size(), QSize(802, 602));
        w.SetWindowText(QStringLiteral("Gate Pass"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Gate Pass"));
        QVERIFY(w.ImgExit()->geometry().right() > 760);
    }

    void enterMovesOn_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("enter") << int(Qt::NoModifier);
        QTest::newRow("shift enter") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl enter") << int(Qt::ControlModifier);
    }
    void enterMovesOn() {
        QFETCH(int, modifiers);
        Entry w;
        showActive(&w);
        w.txtA->setFocus();
        w.txtA->setText(QStringLiteral("x"));
        QSignalSpy returned(w.txtA, &QLineEdit::returnPressed);
        QTest::keyClick(w.txtA, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), w.txtB);
        QCOMPARE(returned.count(), 0); // the box never saw the Enter
    }

    void enterInSearchDoesNotMove() {
        Entry w(ui::FrameKind::Search);
        showActive(&w);
        w.txtA->setFocus();
        QTest::keyClick(w.txtA, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtA);
    }

    void drag_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<bool>("onLabel");
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("dragged");
        QTest::newRow("left on background") << QList<int>{Qt::LeftButton} << false << false << true;
        QTest::newRow("right") << QList<int>{Qt::RightButton} << false << false << false;
        QTest::newRow("left and right")
            << QList<int>{Qt::LeftButton, Qt::RightButton} << false << false << false;
        QTest::newRow("left on a label") << QList<int>{Qt::LeftButton} << true << false << false;
        QTest::newRow("search window") << QList<int>{Qt::LeftButton} << false << true << false;
    }
    void drag() {
        QFETCH(QList<int>, buttons);
        QFETCH(bool, onLabel);
        QFETCH(bool, search);
        QFETCH(bool, dragged);
        Entry w(search ? ui::FrameKind::Search : ui::FrameKind::Entry);
        showActive(&w);
        QSignalSpy spy(&w, &ui::FrameWindow::DragStarted);
        const QPoint at = onLabel ? w.label->geometry().center() : QPoint(600, 300);
        QWidget* target = onLabel ? static_cast<QWidget*>(w.label) : &w;
        const QPoint local = onLabel ? w.label->rect().center() : at;
        for (int b : buttons)
            QTest::mousePress(target, Qt::MouseButton(b), {}, local);
        QTest::mouseMove(target, local + QPoint(5, 5));
        for (int b : buttons)
            QTest::mouseRelease(target, Qt::MouseButton(b), {}, local + QPoint(5, 5));
        QCOMPARE(spy.count() > 0, dragged);
    }

    // A frame stands first in the middle of the screen or of its owner, as
    // its rules say, whatever else it does.
    void centring_data() {
        QTest::addColumn<bool>("onOwner");
        QTest::newRow("on the screen") << false;
        QTest::newRow("on the owner") << true;
    }
    void centring() {
        QFETCH(bool, onOwner);
        QWidget owner;
        owner.setGeometry(40, 50, 300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ui::FrameWindow w(
            ui::FrameRules{.enterAsTab = true,
                           .dragByBackground = true,
                           .centring = onOwner ? ui::Centring::OnOwner : ui::Centring::OnScreen},
            &owner);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = onOwner ? owner.frameGeometry() : w.screen()->availableGeometry();
        QCOMPARE(w.geometry().center(), area.center());
    }

    void closeImage_data() {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("closes") << false;
        QTest::newRow("handler refuses") << true;
    }
    void closeImage() {
        QFETCH(bool, refuse);
        Entry w;
        w.refuseClose = refuse;
        showActive(&w);
        QTest::mouseClick(w.ImgExit(), Qt::LeftButton);
        QCOMPARE(w.isVisible(), refuse);
    }

    void guardedReportsFailure() {
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        const bool ok = ui::guarded([] { throw std::runtime_error("Invalid column name 'X'."); });
        QVERIFY(!ok);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Invalid column name 'X'."));
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
        QCOMPARE(boxes.last().title, QStringLiteral("Error occured"));
        QCOMPARE(boxes.last().buttons, ui::MsgButtons::Ok);
        QVERIFY(boxes.unexpected().isEmpty());
    }

    void ignoredKeyIsPreviewedOnce_data() {
        QTest::addColumn<bool>("opensWindow");
        QTest::newRow("key alone") << false;
        // The new window's filters join the application's while the key is
        // on its way.
        QTest::newRow("key that makes a window") << true;
    }

    void ignoredKeyIsPreviewedOnce() {
        // A key the focused control ignores travels on to its parents.
        QFETCH(bool, opensWindow);
        struct Counting final : ui::FrameWindow {
            Counting()
                : ui::FrameWindow(ui::FrameKind::Entry) {
                inner = new QWidget(this);
                inner->setFocusPolicy(Qt::StrongFocus);
                inner->setGeometry(10, 40, 50, 20);
                focus().add(inner, 0);
            }
            void Form_KeyDown(int& code, int) override {
                if (code != 116)
                    return;
                ++f5;
                if (opens && !made)
                    made = std::make_unique<Entry>();
            }
            QWidget* inner;
            int f5 = 0;
            bool opens = false;
            std::unique_ptr<Entry> made;
        } w;
        w.opens = opensWindow;
        showActive(&w);
        w.inner->setFocus();
        QTest::keyClick(w.inner, Qt::Key_F5);
        QCOMPARE(w.f5, 1);
    }

    void failingKeyHandlerIsReported() {
        // A window whose key handler throws keeps running and reports once.
        struct Failing final : ui::FrameWindow {
            Failing()
                : ui::FrameWindow(ui::FrameKind::Entry) {
                box = new QLineEdit(this);
                focus().add(box, 0);
            }
            void Form_KeyDown(int& code, int) override {
                if (code == 'Q')
                    throw std::runtime_error("boom");
            }
            QLineEdit* box;
        } w;
        ui::ScriptedMessageBoxes boxes;
        showActive(&w);
        w.box->setFocus();
        QTest::keyClick(w.box, Qt::Key_Q);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("boom"));
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TstFrame)
#include "tst_frame.moc"
