#include "platform/keyboard_home.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace placardo {

KeyboardHome::KeyboardHome(QWidget& frame, QMenuBar& bar)
    : QObject(&frame), frame_(frame), bar_(bar) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { Schedule(); });
}

bool KeyboardHome::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget) break;
            // A dialog or message box closing while it had the keyboard gives it back; a
            // popup menu never takes it.
            const bool dialog = widget->isWindow() && widget->windowType() != Qt::Popup &&
                                widget->windowType() != Qt::ToolTip;
            if (dialog && event->type() == QEvent::Show) shown_ = widget;
            if (dialog && event->type() == QEvent::Hide &&
                (widget == QApplication::activeWindow() || widget == deactivated_))
                reactivate_ = true;
            // A home shown (the draw area of a sign just opened) takes the keys before the next
            // key can arrive.
            if (event->type() == QEvent::Show && widget != &frame_ && widget->window() == &frame_)
                Restore();
            else if (widget->window() == &frame_ || widget->isWindow())
                Schedule();
            break;
        }
        // The toolkit takes the keyboard from a window it hides just before the hide itself;
        // a window left for another program's stays visible past the next look.
        case QEvent::WindowDeactivate:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
                deactivated_ = widget;
                Schedule();
            }
            break;
        // Keys typed as the frame comes back must find the home already there.
        case QEvent::WindowActivate:
            if (watched == &frame_) Restore();
            break;
        // The bar given the focus back without an entry highlighted (the frame active again
        // after a dialog that a menu opened) hands it on before the next key.
        case QEvent::FocusIn:
            if (watched == &bar_ && !bar_.activeAction()) Restore();
            break;
        case QEvent::KeyRelease:
            if (QApplication::focusWidget() == &bar_) Schedule();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardHome::Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        Restore();
    });
}

void KeyboardHome::Restore() {
    deactivated_ = nullptr;
    if (QApplication::activePopupWidget() || !frame_.isVisible()) return;
    // A dialog just hidden stays the modal one until its run has ended.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        // Without a window manager nothing gives a new dialog the keyboard.
        if (modal == shown_ && !modal->isActiveWindow()) modal->activateWindow();
        shown_ = nullptr;
        return;
    }
    if (!frame_.isActiveWindow()) {
        if (reactivate_ && !QApplication::activeWindow()) frame_.activateWindow();
        return;
    }
    reactivate_ = false;
    QWidget* focus = QApplication::focusWidget();
    // The bar keeps the focus between Alt and Escape while an entry is highlighted.
    const bool idle = !focus || focus == &frame_ || (focus == &bar_ && !bar_.activeAction());
    if (!idle) return;
    if (QWidget* home = home_ ? home_() : nullptr; home && home->isVisible())
        home->setFocus(Qt::OtherFocusReason);
}

}  // namespace placardo
