#include "host/MenuWindow.h"

#include "ui/Guarded.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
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
            auto* b = new QPushButton(member, box);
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

bool MenuWindow::open(const QString& member) {
    for (const Group& g : m_groups) {
        if (!g.members.contains(member))
            continue;
        ui::guarded([&] {
            if (!QMetaObject::invokeMethod(g.entryClass, member.toLatin1().constData()))
                throw std::runtime_error("The menu item " + member.toStdString() +
                                         " cannot be opened");
        });
        return true;
    }
    return false;
}

} // namespace host
