/*
 * Joins a Menu model, the Qt menu bar and a client window: menu actions and window-wide shortcuts
 * hold just a command id, which they post to client_. SetMenu binds the keys and then draws the
 * bar; a popup on the bar is filled when the bar is drawn and again as it opens, once the client
 * has been told. Dropped files pass through the opens_ and open_ callbacks, and closing depends on
 * the client's answer.
 */
#include "platform/frame_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/accessible.h"
#include "platform/keyboard_home.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace placardo {

FrameWindow::FrameWindow(const QString& caption)
    : bar_(new QMenuBar(this)), keyboard_(new KeyboardHome(*this, *bar_)) {
    // The bar must exist before KeyboardHome, which takes it by reference; the order of the
    // members in the class ensures that. Both are children of the frame, so Qt deletes them with
    // it.
    SetAccessibleRole(*this, QAccessible::Window);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar_);
    bar_->hide();
}

void FrameWindow::SetClient(Window* client) {
    client_ = client;
    layout()->addWidget(client);
}

void FrameWindow::SetKeyboardHome(std::function<QWidget*()> home) {
    keyboard_->SetHome(std::move(home));
}

namespace {

// The one local file the data names, as the bytes of its name.
std::optional<std::string> DroppedFile(const QMimeData* data) {
    // Two files dropped together, or a web address, give nullopt, so the drag is not accepted.
    if (!data || data->urls().size() != 1 || !data->urls()[0].isLocalFile()) return std::nullopt;
    return QFile::encodeName(data->urls()[0].toLocalFile()).toStdString();
}

}  // namespace

void FrameWindow::SetFileDrop(std::function<bool(const std::string&)> opens,
                              std::function<void(const std::string&)> open) {
    opens_ = std::move(opens);
    open_ = std::move(open);
    setAcceptDrops(true);
}

void FrameWindow::dragEnterEvent(QDragEnterEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    if (file && opens_ && opens_(*file)) event->acceptProposedAction();
}

// The file is opened after the drop has ended, so that the program it came from is not held by
// a question the opening asks.
void FrameWindow::dropEvent(QDropEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    // The name is checked again here, so a file accepted on entering can still be refused at the
    // drop.
    if (!file || !opens_ || !opens_(*file)) return;
    event->acceptProposedAction();
    // The path is copied because the event and its data are gone when the timer fires; with the
    // frame as context, the call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, [this, path = *file] {
        if (open_) open_(path);
    });
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (client_ && !client_->SendClose()) return event->ignore();
    QWidget::closeEvent(event);
}

// Keys are bound only here, while DrawMenuBar leaves them alone: after a change to an item's key
// or id in the model, call SetMenu again. Graying needs no new binding.
void FrameWindow::SetMenu(Menu* menu) {
    menu_ = menu;
    for (QShortcut* shortcut : shortcuts_) shortcut->deleteLater();
    shortcuts_.clear();
    if (menu_) BindShortcuts(*menu_);
    DrawMenuBar();
}

// The model decides at the key press, so a key never runs a grayed item even while the shown
// popup has not been refreshed since the model changed.
void FrameWindow::BindShortcuts(const Menu& source) {
    for (int i = 0; i < source.Count(); ++i) {
        const Menu::Item& item = source.At(i);
        if (item.popup) BindShortcuts(*item.popup);
        if (item.popup || !item.shortcut) continue;
        // The id is copied because the item reference may not outlive a change to the model.
        const int id = item.id;
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(KeysOf(*item.shortcut));
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            if (menu_ && client_ && menu_->Available(id)) client_->PostCommand(id);
        });
        shortcuts_.push_back(shortcut);
    }
}

void FrameWindow::DrawMenuBar() {
    // clear() removes the actions but not the QMenu children, so these go separately. deleteLater
    // matters: the client may cause a redraw from within a popup's aboutToShow, whose handler
    // still uses that popup.
    for (QMenu* old : bar_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar_->clear();
    bar_->setVisible(menu_ != nullptr);
    if (!menu_) return;
    for (int i = 0; i < menu_->Count(); ++i) {
        const Menu::Item& item = menu_->At(i);
        if (!item.popup) {
            QAction* action = bar_->addAction(QString::fromStdString(item.text));
            action->setEnabled(!item.grayed);
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] {
                if (client_) client_->PostCommand(id);
            });
            continue;
        }
        QMenu* popup = bar_->addMenu(QString::fromStdString(item.text));
        popup->menuAction()->setEnabled(!item.grayed);
        Fill(*popup, *item.popup);
        connect(popup, &QMenu::aboutToShow, this, [this, popup, i] {
            if (client_) client_->SendInitMenuPopup(i);
            // menu_ is read afresh, since the client may have replaced or detached it during the
            // call before.
            if (Menu* source = menu_ ? menu_->GetSubMenu(i) : nullptr) Fill(*popup, *source);
        });
    }
}

void FrameWindow::Fill(QMenu& target, const Menu& source) {
    for (QMenu* old : target.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    target.clear();
    for (int i = 0; i < source.Count(); ++i) {
        const Menu::Item& item = source.At(i);
        if (item.separator) {
            target.addSeparator();
        } else if (item.popup) {
            QMenu* popup = target.addMenu(QString::fromStdString(item.text));
            popup->menuAction()->setEnabled(!item.grayed);
            Fill(*popup, *item.popup);
        } else {
            QAction* action = target.addAction(QString::fromStdString(item.text));
            action->setEnabled(!item.grayed);
            // An item without a mark is not checkable, so choosing it sets none; marks follow the
            // model at the next Fill.
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            // Shown beside the item; inside an open popup the key is the item's own, elsewhere
            // the window's shortcut answers it.
            if (item.shortcut) action->setShortcuts(KeysOf(*item.shortcut));
            // With the default window context this key would clash with the QShortcut from
            // BindShortcuts, and Qt activates neither of two ambiguous shortcuts.
            action->setShortcutContext(Qt::WidgetShortcut);
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] {
                if (client_) client_->PostCommand(id);
            });
        }
    }
}

}  // namespace placardo
