#pragma once
// The main window ("Placardo:MainFrame"): it builds the font list and the working sign at
// creation, shows the title screen, fits and centres its children whenever its size changes,
// carries out every command id it receives, and runs the deferred-command timer. Closing the
// window leaves the program as Exit does.

#include <cstdint>

#include "platform/window.h"

namespace placardo {

struct EditorContext;

inline constexpr int kDeferredTimer = 275;
inline constexpr int kDeferredDelayMs = 500;

class MainFrame final : public Window {
public:
    MainFrame(EditorContext& ctx, QWidget* parent);

    // What the window does when it is created.
    void Create();
    // Fills the whole client area with the window's background, over what children left.
    void ClearClientArea();

protected:
    void OnSize(int width, int height) override;
    void OnCommand(int id, intptr_t param) override;
    bool OnClose() override;
    // The Sign menu lists the part library as its folder is when the menu opens.
    void OnInitMenuPopup(int position) override;
    void OnTimer(int id) override;

private:
    void Layout();

    EditorContext& ctx_;
};

}  // namespace placardo
