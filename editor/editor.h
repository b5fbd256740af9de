#pragma once
// The editor program: its state, its frame and main window, as WINMAIN sets them up. The
// message loop is the application's.

#include <QString>
#include <memory>

#include "editor/editor_context.h"

namespace placardo {

class FrameWindow;
class MainFrame;
class Dialogs;
class MessageBoxes;

inline constexpr const char* kCaption = "Placardo II for Windows";

class Editor {
public:
    // Creates the main window (its creation runs now) and shows it where it was when the last
    // editor ended, else at (50, 50) in the base size.
    Editor(MessageBoxes& boxes, Dialogs& dialogs, const QString& settingsFile);
    ~Editor();

    EditorContext& ctx() { return ctx_; }
    FrameWindow& frame() { return *frame_; }
    MainFrame& main() { return *main_; }

private:
    // Declared first, so the windows go before the state they point into.
    EditorContext ctx_;
    std::unique_ptr<FrameWindow> frame_;
    MainFrame* main_;
};

}  // namespace placardo
