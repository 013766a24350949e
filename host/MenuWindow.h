#pragma once

#include <QMainWindow>

namespace host {

// The menu of the system: one button per opener member of the entry classes,
// grouped as the libraries group them. A member that fails shows why.
class MenuWindow final : public QMainWindow {
    Q_OBJECT
public:
    struct Group {
        QString title;
        QObject* entryClass; // not owned
        QStringList members;
    };
    explicit MenuWindow(const QList<Group>& groups, QWidget* parent = nullptr);

    // Calls an opener member by name on the entry class that offers it;
    // false when no entry class offers it.
    bool open(const QString& member);

private:
    QList<Group> m_groups;
};

} // namespace host
