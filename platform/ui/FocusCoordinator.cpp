#include "ui/FocusCoordinator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {
struct BusyScope {
    explicit BusyScope(bool& flag)
        : m_flag(flag)
        , m_old(flag) {
        m_flag = true;
    }
    ~BusyScope() { m_flag = m_old; }
    bool& m_flag;
    bool m_old;
};

QWidget* focusTarget(QWidget* w) {
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}
} // namespace

FocusCoordinator::FocusCoordinator(QWidget* window)
    : QObject(window)
    , m_window(window) {
    connect(qApp, &QApplication::focusChanged, this, &FocusCoordinator::focusChanged);
    qApp->installEventFilter(this);
}

FocusCoordinator::~FocusCoordinator() {
    if (qApp)
        qApp->removeEventFilter(this);
}

FocusCoordinator::Info& FocusCoordinator::entry(QWidget* control) {
    auto it = m_info.find(control);
    if (it == m_info.end()) {
        it = m_info.insert(control, Info{});
        connect(control, &QObject::destroyed, this, [this, control] { m_info.remove(control); });
    }
    return *it;
}

void FocusCoordinator::add(QWidget* control, int tabIndex, bool causes) {
    Info& i = entry(control);
    i.tabIndex = tabIndex;
    i.causesValidation = causes;
    i.tabStop = true;
}

void FocusCoordinator::setTabIndex(QWidget* control, int tabIndex) {
    entry(control).tabIndex = tabIndex;
}

void FocusCoordinator::setCausesValidation(QWidget* control, bool causes) {
    entry(control).causesValidation = causes;
}

bool FocusCoordinator::causesValidation(QWidget* control) const {
    auto it = m_info.constFind(control);
    return it == m_info.cend() || it->causesValidation;
}

void FocusCoordinator::setTabStop(QWidget* control, bool tabStop) {
    entry(control).tabStop = tabStop;
}

void FocusCoordinator::onValidate(QWidget* control, ValidateHandler handler) {
    entry(control).validate = std::move(handler);
}

void FocusCoordinator::onGotFocus(QWidget* control, Handler handler) {
    entry(control).gotFocus = std::move(handler);
}

void FocusCoordinator::onLostFocus(QWidget* control, Handler handler) {
    entry(control).lostFocus = std::move(handler);
}

bool FocusCoordinator::belongs(const QWidget* widget) const {
    return widget && widget->window() == m_window;
}

bool FocusCoordinator::isContainer(const QWidget* w) const {
    for (auto it = m_info.cbegin(); it != m_info.cend(); ++it) {
        if (it.key() != w && w->isAncestorOf(it.key()))
            return true;
    }
    return false;
}

QWidget* FocusCoordinator::controlOf(QWidget* widget) const {
    for (QWidget* w = widget; w && w != m_window; w = w->parentWidget()) {
        if (m_info.contains(w) && !isContainer(w))
            return w;
    }
    return widget;
}

bool FocusCoordinator::canTakeTabFocus(QWidget* w) const {
    const Info& i = m_info[w];
    if (!i.tabStop || !w->isEnabled() || !w->isVisibleTo(m_window) || isContainer(w))
        return false;
    QWidget* t = focusTarget(w);
    return t && (t->focusPolicy() & Qt::TabFocus) && t->isEnabled();
}

QList<int> FocusCoordinator::orderKey(const QWidget* w) const {
    QList<int> key;
    for (const QWidget* p = w; p && p != m_window; p = p->parentWidget()) {
        auto it = m_info.constFind(p);
        if (it != m_info.cend())
            key.prepend(it->tabIndex);
    }
    return key;
}

QWidget* FocusCoordinator::nextControl(QWidget* from, bool backwards) const {
    QList<QWidget*> order;
    for (auto it = m_info.cbegin(); it != m_info.cend(); ++it) {
        auto* w = const_cast<QWidget*>(it.key());
        if (w == from || canTakeTabFocus(w))
            order.append(w);
    }
    if (order.isEmpty())
        return nullptr;
    std::sort(order.begin(), order.end(),
              [this](QWidget* a, QWidget* b) { return orderKey(a) < orderKey(b); });
    qsizetype pos = order.indexOf(from);
    if (pos < 0) {
        // Not in the order (no control yet): start before the first.
        return backwards ? order.last() : order.first();
    }
    const qsizetype n = order.size();
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype i = backwards ? (pos - step + n * 2) % n : (pos + step) % n;
        if (order.at(i) != from)
            return order.at(i);
    }
    return nullptr;
}

bool FocusCoordinator::validateActive(QWidget* target) {
    if (m_active == target || !causesValidation(target))
        return true;
    return checkLeave();
}

bool FocusCoordinator::checkLeave() {
    QWidget* a = m_active;
    if (!a || !a->isVisibleTo(m_window) || !a->isEnabled())
        return true;
    auto it = m_info.constFind(a);
    if (it == m_info.cend() || !it->validate)
        return true;
    bool cancel = false;
    ValidateHandler handler = it->validate; // the handler may re-register
    {
        BusyScope busy(m_busy);
        handler(cancel);
    }
    return !cancel;
}

void FocusCoordinator::giveFocus(QWidget* control, Qt::FocusReason reason) {
    if (QWidget* t = focusTarget(control))
        t->setFocus(reason);
}

bool FocusCoordinator::tabNext(bool backwards) {
    QWidget* from = m_active;
    if (!from && belongs(QApplication::focusWidget()))
        from = controlOf(QApplication::focusWidget());
    QWidget* next = nextControl(from, backwards);
    if (!next)
        return false;
    return moveFocus(next);
}

FocusCoordinator::ProgramMoves::ProgramMoves(FocusCoordinator& focus)
    : m_focus(focus) {
    ++m_focus.m_programMoves;
}

FocusCoordinator::ProgramMoves::~ProgramMoves() {
    --m_focus.m_programMoves;
}

bool FocusCoordinator::moveFocus(QWidget* target) {
    target = controlOf(target);
    if (!target || target == m_active)
        return target != nullptr;
    const bool quiet = m_programMoves > 0;
    if (!quiet && !validateActive(target))
        return false;
    m_quietArrival = quiet ? target : nullptr;
    // Vetted until the focus arrives: when Validate showed a search, the
    // window may be inactive now, and the focus reaches the target only when
    // the window is activated again.
    m_vetted = target;
    giveFocus(target, Qt::TabFocusReason);
    return true;
}

void FocusCoordinator::activate(QWidget* control) {
    m_vetted = nullptr;
    const bool quiet = control && control == m_quietArrival;
    m_quietArrival = nullptr;
    QPointer<QWidget> previous = m_active;
    m_active = control;
    if (previous && !quiet) {
        auto it = m_info.constFind(previous.data());
        if (it != m_info.cend() && it->lostFocus) {
            Handler h = it->lostFocus;
            h();
        }
    }
    if (m_active == control && control) {
        auto it = m_info.constFind(control);
        if (it != m_info.cend() && it->gotFocus) {
            Handler h = it->gotFocus;
            h();
        }
    }
}

void FocusCoordinator::focusChanged(QWidget*, QWidget* now) {
    if (m_busy || !belongs(now))
        return;
    QWidget* b = controlOf(now);
    if (b == m_active)
        return;
    if (b != m_vetted) {
        if (!validateActive(b)) {
            {
                BusyScope busy(m_busy);
                giveFocus(m_active, Qt::OtherFocusReason);
            }
            // A click that moved the focus is refused with it; the press is
            // still on its way to the widget.
            m_refusePress = true;
            QTimer::singleShot(0, this, [this] { m_refusePress = false; });
            return;
        }
        // Validate may have moved the focus itself; that move stands.
        QWidget* f = QApplication::focusWidget();
        if (belongs(f) && controlOf(f) != b)
            b = controlOf(f);
        if (b == m_active)
            return;
    }
    activate(b);
}

bool FocusCoordinator::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_refusePress && belongs(w)) {
            m_refusePress = false;
            m_swallowRelease = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease && belongs(w)) {
            m_swallowRelease = false;
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (tab && belongs(w) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            tabNext(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace ui
