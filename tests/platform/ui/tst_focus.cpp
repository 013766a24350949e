#include "ui/FocusCoordinator.h"
#include "ui/ModalService.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window with nested containers:
//   a(0)  page(1){ b(0) hidden(1) disabled(2) e(3) }  f(2)  ok(3)  cancel(4)
struct Fixture {
    QWidget window;
    ui::FocusCoordinator focus{&window};
    QLineEdit* a;
    QWidget* page;
    QLineEdit *b, *hidden, *disabled, *e, *f;
    QPushButton *ok, *cancel;
    QStringList log;

    Fixture() {
        window.resize(400, 400);
        a = edit(&window, "a", 0, 10);
        page = new QWidget(&window);
        page->setGeometry(0, 50, 400, 200);
        focus.add(page, 1);
        b = edit(page, "b", 0, 0);
        hidden = edit(page, "hidden", 1, 40);
        hidden->hide();
        disabled = edit(page, "disabled", 2, 80);
        disabled->setEnabled(false);
        e = edit(page, "e", 3, 120);
        f = edit(&window, "f", 2, 260);
        ok = button("ok", 3, 300);
        cancel = button("cancel", 4, 340);
        for (QWidget* w :
             {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(e),
              static_cast<QWidget*>(f), static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)}) {
            const QString n = w->objectName();
            focus.onGotFocus(w, [this, n] { log << QStringLiteral("got ") + n; });
            focus.onLostFocus(w, [this, n] {
                log << QStringLiteral("lost ") + n + QStringLiteral(" to ") +
                           (focus.activeControl() ? focus.activeControl()->objectName()
                                                  : QStringLiteral("-"));
            });
        }
    }

    QLineEdit* edit(QWidget* parent, const char* name, int tab, int y) {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(10, y, 150, 25);
        focus.add(w, tab);
        return w;
    }
    QPushButton* button(const char* name, int tab, int y) {
        auto* w = new QPushButton(QLatin1String(name), &window);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(10, y, 80, 25);
        focus.add(w, tab);
        return w;
    }
    bool show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    QString focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
};

} // namespace

class TstFocus : public QObject {
    Q_OBJECT
private slots:
    void tabOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("to");
        QTest::newRow("into the container") << "a" << false << "b";
        QTest::newRow("skips hidden and disabled") << "b" << false << "e";
        QTest::newRow("out of the container") << "e" << false << "f";
        QTest::newRow("wraps") << "cancel" << false << "a";
        QTest::newRow("back into the container") << "f" << true << "e";
        QTest::newRow("back skips too") << "e" << true << "b";
        QTest::newRow("back wraps") << "a" << true << "cancel";
    }
    void tabOrder() {
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, to);
        Fixture fx;
        QVERIFY(fx.show());
        auto* start = fx.window.findChild<QWidget*>(from);
        start->setFocus();
        QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(fx.focused(), to);
        QCOMPARE(fx.focus.activeControl()->objectName(), to);
    }

    void lostFocusSeesTheNewControl() {
        Fixture fx;
        QVERIFY(fx.show());
        fx.a->setFocus();
        fx.log.clear();
        QTest::keyClick(fx.a, Qt::Key_Tab);
        QCOMPARE(fx.log, (QStringList{QStringLiteral("lost a to b"), QStringLiteral("got b")}));
    }

    void cancelledValidateKeepsFocus() {
        Fixture fx;
        QVERIFY(fx.show());
        int validated = 0;
        fx.focus.onValidate(fx.a, [&](bool& cancel) {
            ++validated;
            cancel = fx.a->text().isEmpty();
        });
        QSignalSpy clicked(fx.ok, &QPushButton::clicked);
        fx.a->setFocus();
        fx.log.clear();

        QTest::keyClick(fx.a, Qt::Key_Tab);
        QCOMPARE(fx.focused(), QStringLiteral("a"));
        QTest::mouseClick(fx.ok, Qt::LeftButton);
        QCOMPARE(fx.focused(), QStringLiteral("a"));
        QCOMPARE(clicked.count(), 0); // the click was refused with the move
        QVERIFY(!fx.log.contains(QStringLiteral("lost a to ok")));
        QCOMPARE(validated, 2);

        fx.a->setText(QStringLiteral("K12"));
        QTest::mouseClick(fx.ok, Qt::LeftButton);
        QCOMPARE(fx.focused(), QStringLiteral("ok"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(validated, 3);
    }

    void validateThatShowsASearchRunsOnce() {
        Fixture fx;
        QVERIFY(fx.show());
        ui::ScriptedModal modal;
        QWidget search;
        modal.then([](QWidget* w) { w->close(); });
        int validated = 0;
        fx.focus.onValidate(fx.a, [&](bool&) {
            ++validated;
            ui::showModal(&search, &fx.window); // a code not found opens its search
        });
        fx.a->setFocus();
        QTest::keyClick(fx.a, Qt::Key_Tab);
        QTRY_COMPARE(fx.focused(), QStringLiteral("b"));
        QCOMPARE(fx.focus.activeControl(), fx.b);
        QCOMPARE(validated, 1);
        QCOMPARE(modal.shownCount(), 1);
    }

    void controlWithoutValidationIsReachedWithoutValidate() {
        Fixture fx;
        QVERIFY(fx.show());
        fx.focus.setCausesValidation(fx.cancel, false);
        int validated = 0;
        fx.focus.onValidate(fx.a, [&](bool& cancel) {
            ++validated;
            cancel = true;
        });
        QSignalSpy clicked(fx.cancel, &QPushButton::clicked);
        fx.a->setFocus();
        QTest::mouseClick(fx.cancel, Qt::LeftButton);
        QCOMPARE(validated, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(fx.focused(), QStringLiteral("cancel"));
    }

    // The moves of the program (a window starting its next document) leave
    // a box without its Validate or LostFocus, also when the move arrives
    // only once the window is active again; the user's next move runs them.
    void programMovesRunNoLeaveRoutine_data() {
        QTest::addColumn<bool>("inactive");
        QTest::newRow("window active") << false;
        QTest::newRow("arriving on activation") << true;
    }
    void programMovesRunNoLeaveRoutine() {
        QFETCH(bool, inactive);
        Fixture fx;
        QVERIFY(fx.show());
        int validated = 0;
        fx.focus.onValidate(fx.a, [&](bool& cancel) {
            ++validated;
            cancel = true;
        });
        fx.a->setFocus();
        fx.log.clear();
        QWidget other;
        if (inactive) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        {
            const ui::FocusCoordinator::ProgramMoves programMoves(fx.focus);
            QVERIFY(fx.focus.moveFocus(fx.b));
        }
        if (inactive) {
            QCOMPARE(fx.focus.activeControl(), fx.a); // not arrived yet
            other.hide();
            fx.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fx.window));
        }
        QTRY_COMPARE(fx.focus.activeControl(), fx.b);
        QCOMPARE(validated, 0);
        QCOMPARE(fx.log, QStringList{QStringLiteral("got b")});
        QTest::keyClick(fx.b, Qt::Key_Tab);
        QCOMPARE(fx.log.last(), QStringLiteral("got e"));
        QVERIFY(fx.log.contains(QStringLiteral("lost b to e")));
    }

    void codeMovingTheFocusIsValidatedToo() {
        Fixture fx;
        QVERIFY(fx.show());
        fx.focus.onValidate(fx.a, [](bool& cancel) { cancel = true; });
        fx.a->setFocus();
        fx.f->setFocus();
        QCOMPARE(fx.focused(), QStringLiteral("a"));
        QVERIFY(!fx.focus.moveFocus(fx.f));
    }
};

QTEST_MAIN(TstFocus)
#include "tst_focus.moc"
