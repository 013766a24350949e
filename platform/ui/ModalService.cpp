#include "ui/ModalService.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Ends the local event loop when the watched window is hidden or goes away.
class HideWatcher final : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop)
        : m_loop(loop) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isMinimized())
            m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

void placeOverOwner(QWidget* window, QWidget* owner) {
    if (!owner)
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    if (window->parentWidget() != owner)
        window->setParent(owner, flags | Qt::Window);
    window->setWindowModality(Qt::ApplicationModal);
}

// The owner is active again once the modal window has gone, as after a
// dialog: its focused control gets the focus back at once.
void giveBackActivation(QWidget* owner) {
    if (owner && owner->isVisible())
        owner->window()->activateWindow();
}

class EventLoopModal final : public ModalService {
public:
    void showModal(QWidget* window, QWidget* owner) override {
        if (!window)
            return;
        placeOverOwner(window, owner);
        window->setWindowModality(Qt::ApplicationModal);
        QPointer<QWidget> guard(window);
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        window->show();
        window->raise();
        window->activateWindow();
        if (guard && guard->isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard)
            guard->removeEventFilter(&watcher);
        giveBackActivation(owner);
    }
};

EventLoopModal& eventLoopModal() {
    static EventLoopModal m;
    return m;
}

ModalService* installed = nullptr;

// The windows inside a showModal call now, innermost last.
QList<const QWidget*>& showing() {
    static QList<const QWidget*> windows;
    return windows;
}

class Showing {
public:
    explicit Showing(const QWidget* window)
        : m_window(window) {
        showing().append(window);
    }
    ~Showing() { showing().removeOne(m_window); }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    const QWidget* m_window;
};

} // namespace

ModalService& ModalService::instance() {
    return installed ? *installed : eventLoopModal();
}
void ModalService::install(ModalService* service) {
    installed = service;
}

bool showModal(QWidget* window, QWidget* owner) {
    if (!window || isShownModal(window))
        return false;
    Showing mark(window);
    ModalService::instance().showModal(window, owner);
    return true;
}

bool isShownModal(const QWidget* window) {
    return window && showing().contains(window);
}

ScriptedModal::ScriptedModal() {
    ModalService::install(this);
}
ScriptedModal::~ScriptedModal() {
    ModalService::install(nullptr);
}

ScriptedModal& ScriptedModal::then(Script script) {
    m_scripts.enqueue(std::move(script));
    return *this;
}

void ScriptedModal::showModal(QWidget* window, QWidget* owner) {
    if (!window)
        return;
    ++m_shown;
    placeOverOwner(window, owner);
    QPointer<QWidget> guard(window);
    window->show();
    QApplication::processEvents();
    if (m_scripts.isEmpty()) {
        ++m_unexpected;
    } else {
        Script script = m_scripts.dequeue();
        if (guard)
            script(guard);
    }
    if (guard && guard->isVisible())
        guard->close();
    giveBackActivation(owner);
}

} // namespace ui
