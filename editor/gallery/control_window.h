#pragma once
// One preview of the formats gallery ("Placardo:Control"): the standard format of its place in
// the grid, reduced, on a light grey ground (black for the name parts). A click, or Enter while
// it has the focus, chooses it: the main window receives command 2223 with this window.

#include "platform/window.h"

namespace placardo {

struct EditorContext;

inline constexpr int kFormatChosenCommand = 2223;

class ControlWindow final : public Window {
public:
    ControlWindow(EditorContext& ctx, Window* mainFrame);

protected:
    void OnPaint(Surface& surface) override;
    void OnKeyDown(int key) override;
    void OnLButtonDown(int x, int y, int keys) override;
    void OnActivate() override;

private:
    EditorContext& ctx_;
    Window& main_;
};

}  // namespace placardo
