#pragma once

// What the search tests share: a fixture database handed to the core as its
// connection, an asking window, and a modal showing driven by a script.

#include "controls/InnerTextBox.h"
#include "controls/Txt.h"
#include "core/state/Declarations.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/LineGrid.h"
#include "ui/ModalService.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

namespace searchtest {

struct Env {
    fixtures::TestDatabase db;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();

    explicit Env(db::Backend backend = db::Backend::Sqlite)
        : db(backend) {
        core::Declarations::StoreConnection(&db.connection());
        owner->resize(900, 700);
        owner->show();
    }
    ~Env() {
        owner.reset(); // takes the searches shown over it
        core::Declarations::reset();
    }
    db::Connection& conn() { return db.connection(); }
};

// Shows the search over the asking window and runs the script against it
// while it is shown; returns once it has closed or hidden.
template <class W> void run(W& search, QWidget* owner, const std::function<void(W&)>& script) {
    ui::ScriptedModal modal;
    modal.then([&](QWidget* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        script(*static_cast<W*>(w));
    });
    search.showModal(owner);
    QCOMPARE(modal.shownCount(), 1);
}

// The values of one column of every listed row, in list order.
inline QStringList column(ui::LineGrid* grid, const QString& key) {
    QStringList out;
    const int c = grid->columnIndex(key);
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->model()->index(r, c).data().toString();
    return out;
}

// The current row is the only selected row.
inline bool onlyCurrentSelected(ui::LineGrid* grid) {
    const auto sel = grid->selectedRows();
    return sel.size() == 1 && sel.first() == grid->bookmark();
}

inline void type(inkfield::TextBoxBase* box, const QString& text) {
    QTest::keyClicks(box->T(), text);
}
inline void key(QWidget* target, Qt::Key k) {
    if (auto* box = qobject_cast<inkfield::TextBoxBase*>(target))
        target = box->T();
    QTest::keyClick(target, k);
}
inline bool hasFocus(QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace searchtest
