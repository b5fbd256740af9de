#pragma once
// The top-level frame of a program: caption, the menu bar and one client window below it. The
// bar shows a Menu model; its items post their command ids to the client, and so do their keys
// while the model offers the item. Closing the frame asks the client first.

#include <QString>
#include <QWidget>
#include <vector>

class QMenu;
class QMenuBar;
class QShortcut;

namespace placardo {

class Menu;
class Window;

class FrameWindow : public QWidget {
public:
    explicit FrameWindow(const QString& caption);

    void SetClient(Window* client);
    // Shows the menu on the bar (nullptr: no menu). The menu must outlive its attachment.
    void SetMenu(Menu* menu);
    Menu* AttachedMenu() const { return menu_; }
    // Rebuilds the bar from the model; popups also refresh themselves whenever they open.
    void DrawMenuBar();
    QMenuBar* menuBar() const { return bar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Fill(QMenu& target, const Menu& source);
    // One window-wide key for every item of the menu that has one.
    void BindShortcuts(const Menu& source);

    QMenuBar* bar_;
    Window* client_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<QShortcut*> shortcuts_;
};

}  // namespace placardo
