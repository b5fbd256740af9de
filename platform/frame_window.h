#pragma once
// The top-level frame of a program: caption, the menu bar and one client window below it. The
// bar shows a Menu model; its items post their command ids to the client, and so do their keys
// while the model offers the item. Closing the frame asks the client first. The frame keeps
// the keyboard (platform/keyboard_home.h).

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMimeData;
class QMenuBar;
class QShortcut;

namespace placardo {

class KeyboardHome;
class Menu;
class Window;

class FrameWindow : public QWidget {
public:
    explicit FrameWindow(const QString& caption);

    void SetClient(Window* client);
    // Shows the menu on the bar (nullptr: no menu). The menu must outlive its attachment.
    void SetMenu(Menu* menu);
    Menu* AttachedMenu() const { return menu_; }
    // Rebuilds the bar from the model; popups also refresh themselves whenever they open, after
    // the client's SendInitMenuPopup.
    void DrawMenuBar();
    QMenuBar* menuBar() const { return bar_; }
    // The widget that takes the keys whenever no dialog, menu or widget of the frame has them.
    void SetKeyboardHome(std::function<QWidget*()> home);
    // One local file dragged onto the frame is taken when `opens` accepts its name (the bytes
    // of the name), and handed to `open` once the drop is over.
    void SetFileDrop(std::function<bool(const std::string&)> opens,
                     std::function<void(const std::string&)> open);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Fill(QMenu& target, const Menu& source);
    // One window-wide key for every item of the menu that has one.
    void BindShortcuts(const Menu& source);

    QMenuBar* bar_;
    KeyboardHome* keyboard_;
    Window* client_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<QShortcut*> shortcuts_;
    std::function<bool(const std::string&)> opens_;
    std::function<void(const std::string&)> open_;
};

}  // namespace placardo
