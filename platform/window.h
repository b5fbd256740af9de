#pragma once
// A window with a retained backing image at the screen's device pixel ratio; its surfaces work in
// units (logical pixels) whatever the ratio. Drawing through a WindowDC obtained outside painting
// lands in the image and stays until the area is invalidated; an invalidated area is erased with
// the window's background and repainted, only there, through OnPaint. Mouse, key, size, timer
// and command messages arrive through the On... handlers, in the order the user made them.
// A parent's pending paint runs before its children's, so what a child draws on its parent from
// its own paint survives.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/painter_surface.h"
#include "platform/surface.h"

class QTimer;

namespace placardo {

// Key state of a mouse message.
inline constexpr int kMkLButton = 0x0001;
inline constexpr int kMkRButton = 0x0002;
inline constexpr int kMkShift = 0x0004;
inline constexpr int kMkControl = 0x0008;
inline constexpr int kMkMButton = 0x0010;

class Window;

// A device context of a window outside painting.
class WindowDC {
public:
    explicit WindowDC(Window& window);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    Surface& surface() { return surface_; }

private:
    Window& window_;
    QPainter painter_;
    PainterSurface surface_;
};

class Window : public QWidget {
public:
    Window(QWidget* parent, ColorRef background);
    ~Window() override;

    // Moves and resizes, then repaints the whole window.
    void MoveWindow(int x, int y, int width, int height);
    // Adds the area (the whole window when none) to what the next paint repaints; with erase the
    // background fills it first.
    void Invalidate(std::optional<DeviceRect> area = std::nullopt, bool erase = true);
    // Runs a pending paint now, as the message loop would.
    void UpdateWindow();
    bool HasPendingPaint() const { return !invalid_.isEmpty(); }
    // At the screen's device pixel ratio: ratio x the size in pixels, rounded up.
    const QImage& Backing() const { return backing_; }

    // One-shot: a new start replaces the running timer of the same id.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    bool TimerRunning(int id) const;

    // Sent runs at once inside the caller; posted runs from the event loop.
    void SendCommand(int id, intptr_t param = 0) { OnCommand(id, param); }
    void PostCommand(int id, intptr_t param = 0);
    // The top-level window that holds this one is asked to close; false keeps it open.
    bool SendClose() { return OnClose(); }
    // A popup of the frame's menu bar, at that position in the bar, is about to open: what the
    // menu model holds once this returns is what it shows.
    void SendInitMenuPopup(int position) { OnInitMenuPopup(position); }

    void SetCapture();
    void ReleaseCapture();

    // Hides the window now and deletes it from the event loop; nothing posted to it runs after.
    void Destroy();
    bool Destroyed() const { return destroyed_; }

protected:
    virtual void OnPaint(Surface& surface) { (void)surface; }
    virtual void OnSize(int width, int height) { (void)width, (void)height; }
    virtual void OnCommand(int id, intptr_t param) { (void)id, (void)param; }
    virtual bool OnClose() { return true; }
    // Runs inside the opening: changing the model is fine, a modal loop or a redrawn bar is not
    // (post what needs one).
    virtual void OnInitMenuPopup(int position) { (void)position; }
    virtual void OnTimer(int id) { (void)id; }
    virtual void OnLButtonDown(int x, int y, int keys) { (void)x, (void)y, (void)keys; }
    virtual void OnLButtonUp(int x, int y, int keys) { (void)x, (void)y, (void)keys; }
    virtual void OnLButtonDblClk(int x, int y, int keys) { (void)x, (void)y, (void)keys; }
    virtual void OnMouseMove(int x, int y, int keys) { (void)x, (void)y, (void)keys; }
    // Tab and Shift+Tab arrive here as Qt::Key_Tab and Qt::Key_Backtab: a window moves no
    // focus by itself. keys: kMkShift and kMkControl as held.
    virtual void OnKeyDown(int key, int keys) { (void)key, (void)keys; }
    virtual void OnActivate() {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    // Part of the window shows on screen again after being covered or hidden. Its picture comes
    // back from the backing image, so this is no paint.
    virtual void OnUncover() {}

    // Queues a message to this window.
    void Post(std::function<void()> message);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowDC;

    // The nearest enclosing Window within the same top-level window.
    Window* ParentWindow() const;
    QImage& SyncedBacking();
    void NewBacking(QSize size);
    // The image pixels that units touch, whole pixels outward.
    QRegion ImagePixels(const QRegion& units) const;

    ColorRef background_;
    QImage backing_;
    QSize backingSize_;  // in units
    QRegion invalid_;
    QRegion erase_;
    std::map<int, QTimer*> timers_;
    bool destroyed_ = false;
};

// Destroys the window a pointer holds, if any, and clears the pointer at once: the window is
// deleted later, and nothing may reach it in between.
template <class W>
void DestroyWindow(W*& window) {
    if (window) window->Destroy();
    window = nullptr;
}

}  // namespace placardo
