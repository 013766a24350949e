#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

namespace host {

// The menu of the system: one button per opener member of the entry classes,
// shown by the text of the window it opens and grouped by library. A member
// that fails is reported and the menu stays open. A window an opener shows
// for the first time keeps its place unless a window opened before it stands
// there; then it goes a step below and right, so a new window never hides
// the last.
class MenuWindow final : public QMainWindow {
    Q_OBJECT
public:
    struct Group {
        QString title;       // the library's name
        QObject* entryClass; // not owned
        QStringList members;
    };
    explicit MenuWindow(const QList<Group>& groups, QWidget* parent = nullptr);

    // Calls an opener member by name on the entry class that offers it;
    // false when no entry class offers it. A failure of the opener is shown
    // (true all the same: the member exists).
    bool open(const QString& member);

    // Adds the administrator's button (object name "BtnUsers") that runs
    // openUsers.
    void addAdministration(std::function<void()> openUsers);

    // The step between one new window and the next.
    static constexpr int Step = 30;

private:
    void placeNew(const QList<QWidget*>& before);

    QList<Group> m_groups;
    QList<QPointer<QWidget>> m_opened; // the windows placed so far
};

} // namespace host
