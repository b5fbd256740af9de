#pragma once
// The title screen ("Placardo:FirstScreen"): a fixed picture with the product name. A click, a
// key or five seconds after its last repaint dismiss it; dismissing completes the main menu and
// asks the main window for the first insert part (cmd::kFirstPartPrompt).

#include <string_view>

#include "platform/window.h"

namespace placardo {

struct EditorContext;

inline constexpr int kTitleTimer = 275;
inline constexpr int kTitleDelayMs = 5000;

// The picture, in the window's pixels; fonts are curFont (Arial when empty) in bold.
void PaintTitleScreen(Surface& dc, std::string_view curFont);

class TitleScreen final : public Window {
public:
    TitleScreen(EditorContext& ctx, Window* parent);

    void Dismiss();

protected:
    void OnPaint(Surface& surface) override;
    void OnTimer(int id) override;
    void OnKeyDown(int key, int keys) override;
    void OnLButtonDown(int x, int y, int keys) override;
    void OnActivate() override;
    // Uncovered, it counts as repainted, as it would be without its retained picture.
    void OnUncover() override;

private:
    EditorContext& ctx_;
    Window* parent_;
};

}  // namespace placardo
