#include "platform/window.h"

#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include "platform/qt_color.h"

namespace placardo {
namespace {

int ModifierState(Qt::KeyboardModifiers modifiers) {
    int keys = 0;
    if (modifiers & Qt::ShiftModifier) keys |= kMkShift;
    if (modifiers & Qt::ControlModifier) keys |= kMkControl;
    return keys;
}

int KeyState(const QMouseEvent& event) {
    int keys = ModifierState(event.modifiers());
    if (event.buttons() & Qt::LeftButton) keys |= kMkLButton;
    if (event.buttons() & Qt::RightButton) keys |= kMkRButton;
    if (event.buttons() & Qt::MiddleButton) keys |= kMkMButton;
    return keys;
}

QPoint At(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

WindowDC::WindowDC(Window& window)
    : window_(window), painter_(&window.SyncedBacking()), surface_(painter_) {}

WindowDC::~WindowDC() {
    painter_.end();
    window_.update();
}

Window::Window(QWidget* parent, ColorRef background) : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

Window::~Window() = default;

// Like a move with repaint: the window paints itself again at its new place.
void Window::MoveWindow(int x, int y, int width, int height) {
    setGeometry(x, y, std::max(0, width), std::max(0, height));
    Invalidate();
}

void Window::Invalidate(std::optional<DeviceRect> area, bool erase) {
    if (area && (area->right <= area->left || area->bottom <= area->top)) return;
    const QRect whole(QPoint(0, 0), backingSize_);
    const QRect r =
        area ? QRect(area->left, area->top, area->right - area->left, area->bottom - area->top)
             : whole;
    const QRegion region = QRegion(r).intersected(whole);
    if (region.isEmpty()) return;
    invalid_ += region;
    if (erase) erase_ += region;
    update(region);
}

// The toolkit paints opaque widgets in the order they asked, so a child could paint before its
// parent's erase wipes what the child drew on it; the parent's pending paint goes first.
void Window::UpdateWindow() {
    SyncedBacking();
    if (invalid_.isEmpty() || backing_.isNull()) return;
    if (Window* parent = ParentWindow()) parent->UpdateWindow();
    const QRegion region = std::exchange(invalid_, QRegion());
    const QRegion erase = std::exchange(erase_, QRegion());
    {
        // Erase and clip work on the same whole image pixels, so at a fractional ratio a pixel
        // a unit only partly covers is repainted with the rest of what lies in it, as a full
        // repaint paints it.
        QPainter painter(&backing_);
        const qreal ratio = backing_.devicePixelRatio();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        for (const QRect& r : ImagePixels(erase)) painter.fillRect(r, QtColor(background_));
        painter.setClipRegion(ImagePixels(region));
        painter.resetTransform();
        PainterSurface surface(painter);
        OnPaint(surface);
    }
    update(region);
}

QRegion Window::ImagePixels(const QRegion& units) const {
    const qreal ratio = backing_.devicePixelRatio();
    if (ratio == 1) return units;
    QRegion pixels;
    for (const QRect& r : units)
        pixels += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
                      .toAlignedRect();
    return pixels;
}

// The image follows the ratio of the screen the window is on; a move to a screen of another
// ratio makes a new one, which is repainted whole like a resized window.
QImage& Window::SyncedBacking() {
    if (!backing_.isNull() && backing_.devicePixelRatio() != devicePixelRatioF()) {
        NewBacking(backingSize_);
        Invalidate();
    }
    return backing_;
}

void Window::NewBacking(QSize size) {
    const qreal ratio = devicePixelRatioF();
    backingSize_ = size.expandedTo(QSize(1, 1));
    backing_ = QImage(qCeil(backingSize_.width() * ratio), qCeil(backingSize_.height() * ratio),
                      QImage::Format_RGB32);
    backing_.setDevicePixelRatio(ratio);
    invalid_ = QRegion();
    erase_ = QRegion();
}

Window* Window::ParentWindow() const {
    for (QWidget* p = isWindow() ? nullptr : parentWidget(); p;
         p = p->isWindow() ? nullptr : p->parentWidget())
        if (auto* window = dynamic_cast<Window*>(p)) return window;
    return nullptr;
}

void Window::SetTimer(int id, int milliseconds) {
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (!destroyed_) OnTimer(id);
        });
    }
    timer->start(milliseconds);
}

void Window::KillTimer(int id) {
    if (auto it = timers_.find(id); it != timers_.end()) it->second->stop();
}

bool Window::TimerRunning(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

void Window::Post(std::function<void()> message) {
    QMetaObject::invokeMethod(
        this,
        [this, message = std::move(message)] {
            if (!destroyed_) message();
        },
        Qt::QueuedConnection);
}

void Window::PostCommand(int id, intptr_t param) {
    Post([this, id, param] { OnCommand(id, param); });
}

void Window::SetCapture() { grabMouse(); }

void Window::ReleaseCapture() {
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

void Window::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto& [id, timer] : timers_) timer->stop();
    ReleaseCapture();
    hide();
    deleteLater();
}

// The image is drawn whole and clipped, so its pixels land on the screen's pixels one to one
// rather than resampled from a fractional source rectangle.
void Window::paintEvent(QPaintEvent* event) {
    UpdateWindow();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), backing_);
}

// Any change of size repaints the whole window.
void Window::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    NewBacking(size);
    Invalidate();
    OnSize(size.width(), size.height());
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    OnLButtonDown(At(*event).x(), At(*event).y(), KeyState(*event));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    OnLButtonUp(At(*event).x(), At(*event).y(), KeyState(*event));
}

void Window::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    OnLButtonDblClk(At(*event).x(), At(*event).y(), KeyState(*event));
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(At(*event).x(), At(*event).y(), KeyState(*event));
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool backtab = event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier);
    OnKeyDown(backtab ? Qt::Key_Backtab : event->key(), ModifierState(event->modifiers()));
}

void Window::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    OnSetFocus();
}

void Window::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    OnKillFocus();
}

bool Window::focusNextPrevChild(bool next) {
    (void)next;
    return false;
}

// Exposure comes to the top-level window; it watches for its children, since the toolkit flushes
// its backing store there without a paint.
void Window::showEvent(QShowEvent* event) {
    if (QWindow* handle = window()->windowHandle()) handle->installEventFilter(this);
    QWidget::showEvent(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == window()->windowHandle() && isVisible()) {
        // The exposed region is still the one way to learn what came back on screen.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion& exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        if (exposed.intersects(QRect(mapTo(window(), QPoint(0, 0)), size()))) OnUncover();
    }
    return QWidget::eventFilter(watched, event);
}

void Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivate();
    QWidget::changeEvent(event);
}

}  // namespace placardo
