#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ui {

// The focus rule of the windows, one coordinator per window:
// - when the focus is about to move from control A to control B and B causes
//   validation, A's Validate(cancel) runs first; cancel keeps the focus in A,
//   and a mouse press that tried to move it (a click on a button) is dropped;
// - otherwise A's LostFocus runs with B already the active control, then B's
//   GotFocus;
// - Tab and Shift+Tab follow each control's tab index across nested
//   containers, skipping hidden, disabled and non-tab-stop controls.
// A control is a registered widget; a focused child (the inner box of a text
// box) counts as its registered ancestor. Focus leaving the window raises
// nothing: the active control stays active.
class FocusCoordinator final : public QObject {
    Q_OBJECT
public:
    using ValidateHandler = std::function<void(bool& cancel)>;
    using Handler = std::function<void()>;

    explicit FocusCoordinator(QWidget* window);
    ~FocusCoordinator() override;

    // Registers a control (or a container of controls) with its tab index, a
    // stop of the tab order.
    void add(QWidget* control, int tabIndex, bool causesValidation = true);
    void setTabIndex(QWidget* control, int tabIndex);
    void setCausesValidation(QWidget* control, bool causes);
    bool causesValidation(QWidget* control) const;
    void setTabStop(QWidget* control, bool tabStop);

    void onValidate(QWidget* control, ValidateHandler handler);
    void onGotFocus(QWidget* control, Handler handler);
    void onLostFocus(QWidget* control, Handler handler);

    QWidget* window() const { return m_window; }
    // The control that holds the focus, as the window's code sees it.
    QWidget* activeControl() const { return m_active; }
    // The registered control a widget belongs to (itself when unregistered).
    QWidget* controlOf(QWidget* widget) const;

    // Moves the focus on in tab order (Tab, Enter as Tab, Down as Tab).
    // Returns false when validation kept the focus or nothing can take it.
    bool tabNext(bool backwards = false);
    // The control after (before) `from` in tab order, wrapping around.
    QWidget* nextControl(QWidget* from, bool backwards = false) const;
    // Moves the focus to a control under the rule; false when refused. When
    // the window is not active the focus arrives once it is activated again.
    bool moveFocus(QWidget* target);
    // Runs the leave check (Validate) of the active control as if the focus
    // were leaving it for a control that causes validation; the focus stays
    // where it is. False when the check cancelled.
    bool checkLeave();

    // While one lives, the focus moves the program makes run neither
    // Validate nor LostFocus of the control left (GotFocus still runs): a
    // window that has just started another document moves the focus about
    // without the user leaving a box of it. A move made meanwhile that
    // arrives only once the window is activated again stays quiet too.
    class ProgramMoves {
    public:
        explicit ProgramMoves(FocusCoordinator& focus);
        ~ProgramMoves();
        ProgramMoves(const ProgramMoves&) = delete;
        ProgramMoves& operator=(const ProgramMoves&) = delete;

    private:
        FocusCoordinator& m_focus;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Info {
        int tabIndex = 0;
        bool causesValidation = true;
        bool tabStop = true;
        ValidateHandler validate;
        Handler gotFocus;
        Handler lostFocus;
    };

    Info& entry(QWidget* control); // registers on first use
    void focusChanged(QWidget* old, QWidget* now);
    bool belongs(const QWidget* widget) const;
    bool isContainer(const QWidget* w) const;
    bool canTakeTabFocus(QWidget* w) const;
    QList<int> orderKey(const QWidget* w) const;
    bool validateActive(QWidget* target);
    void activate(QWidget* control);
    static void giveFocus(QWidget* control, Qt::FocusReason reason);

    QWidget* m_window;
    QHash<const QWidget*, Info> m_info;
    QPointer<QWidget> m_active;
    QPointer<QWidget> m_vetted;       // target already validated by a tab move
    QPointer<QWidget> m_quietArrival; // a program move's target: no leave routine
    int m_programMoves = 0;           // ProgramMoves alive
    bool m_busy = false;              // our own focus moves and running Validate
    bool m_refusePress = false;       // drop the press that caused a refused move
    bool m_swallowRelease = false;
};

} // namespace ui
