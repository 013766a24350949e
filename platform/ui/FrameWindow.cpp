#include "ui/FrameWindow.h"

#include "ui/CornerImage.h"
#include "ui/Guarded.h"
#include "ui/KeyCodes.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui {

FrameRules frameRules(FrameKind kind) {
    switch (kind) {
    case FrameKind::Entry:
        return {.enterAsTab = true, .dragByBackground = true};
    case FrameKind::Search:
        return {.centring = Centring::OnOwner, .minimises = true};
    }
    return {};
}

FrameWindow::FrameWindow(FrameKind kind, QWidget* parent, int widthTwips, int heightTwips)
    : FrameWindow(frameRules(kind), parent, widthTwips, heightTwips) {}

FrameWindow::FrameWindow(FrameRules rules, QWidget* parent, int widthTwips, int heightTwips)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_rules(rules)
    , m_focus(new FocusCoordinator(this)) {
    setFixedSize(px(widthTwips), px(heightTwips));
    m_imgExit = new CornerImage(CornerImage::Kind::Close, this);
    m_imgExit->setObjectName(QStringLiteral("ImgExit"));
    m_imgMin = new CornerImage(CornerImage::Kind::Minimise, this);
    m_imgMin->setObjectName(QStringLiteral("ImgMin"));
    placeCornerImages();
    connect(m_imgExit, &CornerImage::Click, this, [this] { guarded([this] { ImgExit_Click(); }); });
    connect(m_imgMin, &CornerImage::Click, this, [this] { guarded([this] { ImgMin_Click(); }); });
    // Installed after the focus coordinator's filter, so it runs first: the
    // window sees a key before Tab handling and before the control.
    qApp->installEventFilter(this);
    ++filtersInstalled;
}

FrameWindow::~FrameWindow() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void FrameWindow::SetWindowText(const QString& text) {
    setWindowTitle(text);
}

void FrameWindow::setBackground(const QPixmap& picture) {
    m_background = picture;
    update();
}

void FrameWindow::removeCornerImages() {
    delete m_imgExit;
    delete m_imgMin;
    m_imgExit = nullptr;
    m_imgMin = nullptr;
}

void FrameWindow::placeCornerImages() {
    const int margin = 4;
    if (m_imgExit)
        m_imgExit->move(width() - m_imgExit->width() - margin, margin);
    if (m_imgMin && m_imgExit)
        m_imgMin->move(m_imgExit->x() - m_imgMin->width() - 2, margin);
}

void FrameWindow::startDrag() {
    m_dragging = true;
    emit DragStarted();
    if (QWindow* w = windowHandle())
        w->startSystemMove();
}

void FrameWindow::focusWhenShown(QWidget* control) {
    if (!control)
        return;
    if (isVisible()) {
        m_focus->moveFocus(control);
        return;
    }
    m_pendingFocus = control;
}

void FrameWindow::Form_KeyDown(int& keyCode, int) {
    if (m_rules.enterAsTab && keyCode == Key::Return) {
        // Enter moves on as Tab, whatever shift keys are held; the control
        // never sees the Enter.
        keyCode = 0;
        m_focus->tabNext(false);
    }
}

void FrameWindow::Form_KeyPress(int&) {}

void FrameWindow::Form_QueryUnload(bool&) {}

void FrameWindow::ImgExit_Click() {
    close();
}

void FrameWindow::ImgMin_Click() {
    if (m_rules.minimises)
        showMinimized();
}

bool FrameWindow::previewKey(QWidget* target, QKeyEvent* event) {
    const int code = keyCode(event);
    if (code != 0) {
        int c = code;
        guarded([&] { Form_KeyDown(c, shiftMask(event->modifiers())); });
        if (c == 0)
            return true;
    }
    const int ascii = keyAscii(event);
    if (ascii == 0)
        return false;
    int a = ascii;
    guarded([&] { Form_KeyPress(a); });
    if (a == 0)
        return true;
    if (a != ascii) {
        // The window changed the character: the control gets the new one.
        QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(),
                           QString(QChar(char16_t(a))));
        m_replaying = true;
        QCoreApplication::sendEvent(target, &replaced);
        m_replaying = false;
        return true;
    }
    return false;
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_filteredAgain) {
        // The application runs its filters down a list that a filter
        // installed meanwhile shifts, so this one meets the same event once
        // more: a window made while a key was previewed (a search that F1
        // opens for the first time) would see the key twice.
        const bool again = event == m_filteredAgain && watched == m_filteredAgainAt;
        m_filteredAgain = nullptr;
        if (again)
            return false;
    }
    if (!watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyRelease) {
        m_previewed = nullptr; // the key's press, if any, has ended its travel
    } else if (event->type() == QEvent::KeyPress && !m_replaying && w->window() == this) {
        // A key the control ignores travels on to its parents as the same
        // event; the window previews it once, where it was first delivered.
        const bool travelling = event == m_previewed && m_previewedAt && w != m_previewedAt &&
                                w->isAncestorOf(m_previewedAt);
        if (!travelling) {
            m_previewed = event;
            m_previewedAt = w;
            const int installed = filtersInstalled;
            const bool taken = previewKey(w, static_cast<QKeyEvent*>(event));
            if (!taken && filtersInstalled != installed) {
                m_filteredAgain = event;
                m_filteredAgainAt = watched;
            }
            return taken;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    guarded([&] { Form_QueryUnload(cancel); });
    event->setAccepted(!cancel);
}

void FrameWindow::mousePressEvent(QMouseEvent* event) {
    m_pressOnBackground = m_rules.dragByBackground && event->button() == Qt::LeftButton &&
                          event->buttons() == Qt::LeftButton &&
                          childAt(event->position().toPoint()) == nullptr;
    QWidget::mousePressEvent(event);
}

void FrameWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressOnBackground && !m_dragging && event->buttons() == Qt::LeftButton &&
        childAt(event->position().toPoint()) == nullptr)
        startDrag();
    QWidget::mouseMoveEvent(event);
}

void FrameWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        m_pressOnBackground = false;
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void FrameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(rect(), m_background);
    else
        p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrameWindow::centre() {
    QRect area;
    if (m_rules.centring == Centring::OnOwner && parentWidget())
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen* s = screen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

void FrameWindow::showEvent(QShowEvent* event) {
    if (!m_placed) {
        m_placed = true;
        centre();
    }
    QWidget::showEvent(event);
    if (m_pendingFocus) {
        // Once the window system has shown the window: a control can take
        // the focus only then.
        QPointer<QWidget> target = m_pendingFocus;
        m_pendingFocus = nullptr;
        QTimer::singleShot(0, this, [this, target] {
            if (target && target->isVisible() && target->isEnabled())
                m_focus->moveFocus(target);
        });
    }
}

} // namespace ui
