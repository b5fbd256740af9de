#pragma once
// Keeps the keyboard with a program's main window whenever none of its dialogs is open. The
// toolkit leaves the focus nowhere when the widget that had it goes (a preview of the gallery, a
// title screen), keeps it on the menu bar after Alt and Escape when nothing had it before (where
// the menus' own keys then shadow the window's), and without a window manager leaves no window
// active once a dialog closes. After each of these the home widget the owner names takes the
// focus, and the frame is made active again when the dialog that had the keyboard closes.

#include <QObject>
#include <QPointer>
#include <functional>

class QMenuBar;
class QWidget;

namespace placardo {

class KeyboardHome final : public QObject {
public:
    // home: the widget that is to have the keys now, or nullptr while there is none.
    KeyboardHome(QWidget& frame, QMenuBar& bar);
    void SetHome(std::function<QWidget*()> home) { home_ = std::move(home); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Looked at once the event loop has finished what caused the change.
    void Schedule();
    void Restore();

    QWidget& frame_;
    QMenuBar& bar_;
    std::function<QWidget*()> home_;
    bool scheduled_ = false;
    // A window of this program that had the keyboard has gone: the keyboard comes back.
    bool reactivate_ = true;
    // The last window shown, which is given the keyboard if it is the modal one.
    QPointer<QWidget> shown_;
    // The window that lost the keyboard since the last look.
    QPointer<QWidget> deactivated_;
};

}  // namespace placardo
