#pragma once

#include <QQueue>
#include <functional>

class QWidget;

namespace ui {

// Shows a window modally over its owner and returns once the window has been
// hidden or destroyed. The whole program waits for the window, not only its
// owner: the searches are shared by every window, and one shown for a window
// must not be taken over by another. Searches are shown this way; tests
// replace the service with a script that drives the shown window instead of
// blocking.
class ModalService {
public:
    virtual ~ModalService() = default;
    virtual void showModal(QWidget* window, QWidget* owner) = 0;

    static ModalService& instance();
    static void install(ModalService* service); // not owned; nullptr restores the real one
};

// Shows `window` modally over `owner` through the service in force. A window
// that is being shown this way already is left to the owner it was shown
// over (so its choice goes to that owner alone): false, and nothing happens.
bool showModal(QWidget* window, QWidget* owner);
// Whether `window` is being shown through showModal now.
bool isShownModal(const QWidget* window);

// Test double: each modal showing runs the next script against the shown
// window (choose a row, press Select, ...). The window is shown (not blocking)
// before the script runs; a window still visible afterwards is closed, and a
// showing without a script is counted as unexpected and closed at once.
class ScriptedModal final : public ModalService {
public:
    using Script = std::function<void(QWidget* window)>;
    ScriptedModal();
    ~ScriptedModal() override;
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;

    ScriptedModal& then(Script script);
    int shownCount() const { return m_shown; }
    int unexpectedCount() const { return m_unexpected; }
    int pendingScripts() const { return int(m_scripts.size()); }

    void showModal(QWidget* window, QWidget* owner) override;

private:
    QQueue<Script> m_scripts;
    int m_shown = 0;
    int m_unexpected = 0;
};

} // namespace ui
