#pragma once
// One preview of the formats gallery ("Placardo:Control"): the standard format of its place in
// the grid, reduced, on a light grey ground (black for the name parts). A click, or Enter or
// Space while it has the focus, chooses it: the main window receives cmd::kFormatChosen with this
// window. Tab and Shift+Tab move the focus to the next and the previous preview, the arrow keys
// to the one beside it in the grid; the one that has it shows a frame inside its border.

#include "platform/window.h"

namespace placardo {

struct EditorContext;

class ControlWindow final : public Window {
public:
    ControlWindow(EditorContext& ctx, Window* mainFrame);

protected:
    void OnPaint(Surface& surface) override;
    void OnKeyDown(int key, int keys) override;
    void OnLButtonDown(int x, int y, int keys) override;
    void OnSetFocus() override;
    void OnKillFocus() override;

private:
    EditorContext& ctx_;
    Window& main_;
};

}  // namespace placardo
