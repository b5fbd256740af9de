#pragma once
// The draw area ("Placardo:DrawArea"): the working sign at screen scale, edited with the mouse.
// A click selects, a drag moves the element in curFocus (repainting small areas only, without
// symbols), the release repaints the whole area, a double click opens the elements' dialogs;
// the arrow keys move the selected elements.
// Its paint also labels the main window with the insert size and, in a batch, the sign number.

#include "platform/window.h"

namespace placardo {

struct EditorContext;

class DrawArea final : public Window {
public:
    DrawArea(EditorContext& ctx, Window* mainFrame);

    // The placement read-out for a mouse point while a paste waits for its click.
    void DrawPosition(int x, int y);

protected:
    void OnPaint(Surface& surface) override;
    void OnLButtonDown(int x, int y, int keys) override;
    void OnMouseMove(int x, int y, int keys) override;
    void OnLButtonUp(int x, int y, int keys) override;
    void OnLButtonDblClk(int x, int y, int keys) override;
    // Arrows move the selection; Escape ends a paste's placement with nothing pasted.
    void OnKeyDown(int key, int keys) override;
    void OnActivate() override;

private:
    void PaintHeader();
    // The release that places a pasted element.
    void Place(int x, int y);

    EditorContext& ctx_;
    Window& main_;
};

}  // namespace placardo
