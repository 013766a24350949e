#pragma once

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/CodeNameSearch.h"
#include "core/Declarations.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <memory>

// What the customer window tests share: a fixture database handed to the
// library as the menu program would, scripted rights, message boxes and
// searches, and a shown window driven by keys.
namespace kit {

// The window the keys go to.
inline QPointer<QWidget>& current() {
    static QPointer<QWidget> w;
    return w;
}

// A search shown by the scripted modal hook takes the activation with it;
// the user's next key goes back to the window, as after a real dialog.
inline void backToWindow() {
    QWidget* w = current();
    if (!w || QApplication::activeWindow() == w)
        return;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the customer window did not become active again");
    QCoreApplication::processEvents();
}

struct Session {
    explicit Session(
        db::Backend backend = db::Backend::Sqlite,
        fixtures::TestDatabase::Storage storage = fixtures::TestDatabase::Storage::Memory)
        : db(backend, storage) {
        core::Declarations::reset();
        core::Declarations::StoreConnection(&db.connection());
        rights.userNumber = 3; // no date window
        core::Declarations::StoreSecurity(&rights);
    }
    ~Session() {
        window.reset();
        core::Declarations::reset();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    dealdesk::FrmInstallmentCustomer& open() {
        window = std::make_unique<dealdesk::FrmInstallmentCustomer>();
        current() = window.get();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the customer window did not become active");
        QCoreApplication::processEvents();
        return *window;
    }

    dealdesk::FrmInstallmentCustomer& w() { return *window; }
    db::Connection& conn() { return db.connection(); }

    fixtures::TestDatabase db;
    rights::ScriptedRights rights;
    ui::ScriptedMessageBoxes boxes;
    ui::ScriptedModal modal;
    std::unique_ptr<dealdesk::FrmInstallmentCustomer> window;
};

inline QWidget* focused() {
    backToWindow();
    QWidget* f = QApplication::focusWidget();
    if (!f)
        qFatal("no control has the focus");
    return f;
}

inline void type(const QString& keys) {
    QTest::keyClicks(focused(), keys);
    QCoreApplication::processEvents();
    backToWindow();
}

inline void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(focused(), k, mods);
    QCoreApplication::processEvents();
    backToWindow();
}

// After a click or a call that may have shown a search.
inline void settle() {
    QCoreApplication::processEvents();
    backToWindow();
}

inline void enter() {
    key(Qt::Key_Return);
}

// Puts the focus into a control as a click into it would (under the
// window's validation rule).
inline void focusTo(dealdesk::FrmInstallmentCustomer& w, QWidget* control) {
    backToWindow();
    w.focus().moveFocus(control);
    settle();
}

// A search script choosing the row whose code is typed into the search's
// code box (nothing chosen when the code is not listed).
inline ui::ScriptedModal::Script choose(const QString& code) {
    return [code](QWidget* window) {
        auto* search = qobject_cast<core::CodeNameSearch*>(window);
        QVERIFY2(search, "a code and name search was expected");
        search->TxtID()->SetText(code);
        search->Select();
    };
}

inline ui::ScriptedModal::Script cancel() {
    return [](QWidget* window) {
        auto* search = qobject_cast<core::SearchWindow*>(window);
        QVERIFY2(search, "a search was expected");
        search->Close();
    };
}

} // namespace kit
