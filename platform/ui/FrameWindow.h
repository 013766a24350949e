#pragma once

#include "ui/FocusCoordinator.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace ui {

class CornerImage;

// Where the frame stands when it is first shown: centred on the screen, or
// on the window that owns it (on the screen when it has none).
enum class Centring { OnScreen, OnOwner };

// What the frame does beyond its look. Each is the window's choice: entry
// and report windows move on with Enter and are dragged by their
// background; a search leaves Enter to its list and is not dragged.
struct FrameRules {
    // Enter (with any shift keys) moves the focus on as Tab does; the
    // control never sees it.
    bool enterAsTab = false;
    // A move with the left button alone held, pressed on the background
    // (not on a control), drags the window.
    bool dragByBackground = false;
    Centring centring = Centring::OnScreen;
    // A click on ImgMin minimises the window; else it does nothing.
    bool minimises = false;
};

// The rules of the two families of windows most often framed: entry windows
// (Enter as Tab, dragged, centred on the screen) and searches (centred on
// their owner, minimised by ImgMin).
enum class FrameKind { Entry, Search };
FrameRules frameRules(FrameKind kind);

// The frame shared by the entry, search and report windows: fixed size in
// twips, no title bar, a background picture, the close image (and the
// minimise image) in the top right corner, and key preview: the window's
// Form_KeyDown and Form_KeyPress see every key before the focused control,
// and a key they set to 0 never reaches it. What else the frame does is
// its FrameRules.
class FrameWindow : public QWidget {
    Q_OBJECT
public:
    explicit FrameWindow(FrameRules rules, QWidget* parent = nullptr, int widthTwips = 12000,
                         int heightTwips = 9000);
    explicit FrameWindow(FrameKind kind, QWidget* parent = nullptr, int widthTwips = 12000,
                         int heightTwips = 9000);
    ~FrameWindow() override;

    FocusCoordinator& focus() { return *m_focus; }

    // Names the window to the window manager; no title bar is shown.
    void SetWindowText(const QString& text);
    void setBackground(const QPixmap& picture);
    // Windows without the corner images (the small print-copies search).
    void removeCornerImages();

    CornerImage* ImgExit() const { return m_imgExit; }
    CornerImage* ImgMin() const { return m_imgMin; }

    // Moves the focus to a control under the focus rule; while the window is
    // still hidden (a mode set while it loads), once it has been shown.
    void focusWhenShown(QWidget* control);

    // Hands the window to the window manager's move loop, as a caption drag.
    void startDrag();

signals:
    // Raised when a drag by the background begins.
    void DragStarted();

protected:
    virtual void Form_KeyDown(int& keyCode, int shift);
    virtual void Form_KeyPress(int& keyAscii);
    // The closing handler: set cancel to keep the window open.
    virtual void Form_QueryUnload(bool& cancel);
    virtual void ImgExit_Click();
    virtual void ImgMin_Click();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool previewKey(QWidget* target, class QKeyEvent* event);
    void placeCornerImages();
    void centre();

    FrameRules m_rules;
    FocusCoordinator* m_focus;
    CornerImage* m_imgExit = nullptr;
    CornerImage* m_imgMin = nullptr;
    QPixmap m_background;
    QPointer<QWidget> m_pendingFocus;
    bool m_placed = false;
    bool m_pressOnBackground = false;
    bool m_dragging = false;
    bool m_replaying = false;
    const QEvent* m_previewed = nullptr; // the key press being delivered
    QPointer<QWidget> m_previewedAt;
    // A key passed on while another window installed its filter, which
    // this filter is about to meet again.
    const QEvent* m_filteredAgain = nullptr;
    const QObject* m_filteredAgainAt = nullptr;
    // How many windows have installed their filter so far.
    static inline int filtersInstalled = 0;
};

} // namespace ui
