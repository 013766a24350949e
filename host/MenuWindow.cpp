#include "host/MenuWindow.h"

#include "host/MenuItems.h"
#include "ui/Guarded.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <stdexcept>

namespace host {

MenuWindow::MenuWindow(const QList<Group>& groups, QWidget* parent)
    : QMainWindow(parent)
    , m_groups(groups) {
    setWindowTitle(tr("Back office"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    for (const Group& g : m_groups) {
        auto* box = new QGroupBox(g.title, central);
        auto* grid = new QGridLayout(box);
        int i = 0;
        for (const QString& member : g.members) {
            auto* b = new QPushButton(captionOf(member), box);
            b->setObjectName(member);
            connect(b, &QPushButton::clicked, this, [this, member] { open(member); });
            grid->addWidget(b, i / 3, i % 3);
            ++i;
        }
        layout->addWidget(box);
    }
    layout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(central);
    scroll->setWidgetResizable(true);
    setCentralWidget(scroll);
    resize(640, 480);
}

void MenuWindow::addAdministration(std::function<void()> openUsers) {
    auto* scroll = static_cast<QScrollArea*>(centralWidget());
    auto* layout = static_cast<QVBoxLayout*>(scroll->widget()->layout());
    auto* box = new QGroupBox(tr("Administration"), scroll->widget());
    auto* row = new QHBoxLayout(box);
    auto* b = new QPushButton(tr("Users and rights"), box);
    b->setObjectName(QStringLiteral("BtnUsers"));
    connect(b, &QPushButton::clicked, this, [openUsers] { ui::guarded(openUsers); });
    row->addWidget(b);
    row->addStretch();
    layout->insertWidget(layout->count() - 1, box);
}

bool MenuWindow::open(const QString& member) {
    for (const Group& g : m_groups) {
        if (!g.members.contains(member))
            continue;
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        ui::guarded([&] {
            if (!QMetaObject::invokeMethod(g.entryClass, member.toLatin1().constData()))
                throw std::runtime_error("The menu item " + member.toStdString() +
                                         " cannot be opened");
        });
        placeNew(before);
        return true;
    }
    return false;
}

void MenuWindow::placeNew(const QList<QWidget*>& before) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || before.contains(w) || !w->isVisible() || w->isModal())
            continue;
        // Where the window put itself, unless a window opened before it
        // stands there: then a step further. A step that would leave the
        // screen starts again at its top left, each time a step further right,
        // so that even a full screen never gets a window exactly over another.
        m_opened.removeAll(nullptr);
        const QScreen* screen = w->screen() ? w->screen() : QApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QSize size = w->frameGeometry().size();
        auto fits = [&](const QPoint& p) {
            return !area.isValid() || area.contains(QRect(p, size));
        };
        auto taken = [this](const QPoint& p) {
            for (const QPointer<QWidget>& o : m_opened)
                if (o && o->isVisible() && o->pos() == p)
                    return true;
            return false;
        };
        QPoint at = w->pos();
        int round = 0;
        // The places tried are distinct but for those of the first run down
        // from where the window put itself: twice the windows opened before
        // is enough to find a free one.
        for (qsizetype tries = 0; taken(at) && tries <= 2 * m_opened.size() + 1; ++tries) {
            at += QPoint(Step, Step);
            if (!fits(at)) {
                at = area.topLeft() + QPoint(round++ * Step, 0);
                if (!fits(at)) {
                    round = 0;
                    at = area.topLeft();
                }
            }
        }
        w->move(at);
        m_opened << w;
    }
}

} // namespace host
