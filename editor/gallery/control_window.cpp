#include "editor/gallery/control_window.h"

#include "editor/editor_context.h"
#include "editor/gallery/gallery.h"
#include "editor/menu_states.h"
#include "model/sign_check.h"

namespace placardo {

ControlWindow::ControlWindow(EditorContext& ctx, Window* mainFrame)
    : Window(mainFrame, kLightGrey), ctx_(ctx), main_(*mainFrame) {}

void ControlWindow::OnPaint(Surface& surface) {
    const Brush brush = surface.SelectBrush(Brush{PreviewGround(PartOf(ctx_.sign))});
    const Pen pen = surface.SelectPen(Pen{1, kBlack});
    surface.Rectangle(0, 0, width(), height());
    surface.SelectBrush(brush);
    surface.SelectPen(pen);
    PaintControls(ctx_, this, &surface, false);
}

void ControlWindow::OnKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Post([this] { OnLButtonDown(0, 0, 0); });
}

void ControlWindow::OnLButtonDown(int x, int y, int keys) {
    (void)x, (void)y, (void)keys;
    ApplyMenuState(ctx_, MenuState::FormatChosen);
    main_.PostCommand(kFormatChosenCommand, reinterpret_cast<intptr_t>(this));
}

void ControlWindow::OnActivate() { setFocus(); }

}  // namespace placardo
