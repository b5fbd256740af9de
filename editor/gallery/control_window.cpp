#include "editor/gallery/control_window.h"

#include "editor/editor_context.h"
#include "editor/gallery.h"
#include "editor/menu_states.h"
#include "model/sign_check.h"
#include "platform/accessible.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

// Two frames of one unit inside the border, in the colour that stands out from the ground.
void PaintFocusMark(Surface& surface, ColorRef ground, int width, int height) {
    const Brush brush = surface.SelectBrush(Brush{kWhite, true});
    const Pen pen = surface.SelectPen(Pen{1, ground == kBlack ? kWhite : kBlack});
    for (int inset = 2; inset <= 3; ++inset)
        surface.Rectangle(inset, inset, width - inset, height - inset);
    surface.SelectBrush(brush);
    surface.SelectPen(pen);
}

}  // namespace

// A preview is a button to a screen reader: pressing it chooses the format as a click does.
ControlWindow::ControlWindow(EditorContext& ctx, Window* mainFrame)
    : Window(mainFrame, kLightGrey), ctx_(ctx), main_(*mainFrame) {
    SetAccessible(
        *this, {QAccessible::Button, [this] { Post([this] { OnLButtonDown(0, 0, 0); }); }, {}, {}});
}

void ControlWindow::OnPaint(Surface& surface) {
    const ColorRef ground = PreviewGround(PartOf(ctx_.sign));
    const Brush brush = surface.SelectBrush(Brush{ground});
    const Pen pen = surface.SelectPen(Pen{1, kBlack});
    surface.Rectangle(0, 0, width(), height());
    surface.SelectBrush(brush);
    surface.SelectPen(pen);
    PaintControls(ctx_, this, &surface, false);
    if (hasFocus()) PaintFocusMark(surface, ground, width(), height());
}

void ControlWindow::OnKeyDown(int key, int keys) {
    (void)keys;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Post([this] { OnLButtonDown(0, 0, 0); });
            break;
        case Qt::Key_Tab:
            FocusPreview(ctx_, this, 1);
            break;
        case Qt::Key_Backtab:
            FocusPreview(ctx_, this, -1);
            break;
        case Qt::Key_Left:
            FocusPreviewInGrid(ctx_, this, -1, 0);
            break;
        case Qt::Key_Right:
            FocusPreviewInGrid(ctx_, this, 1, 0);
            break;
        case Qt::Key_Up:
            FocusPreviewInGrid(ctx_, this, 0, -1);
            break;
        case Qt::Key_Down:
            FocusPreviewInGrid(ctx_, this, 0, 1);
            break;
        default:
            break;
    }
}

void ControlWindow::OnLButtonDown(int x, int y, int keys) {
    (void)x, (void)y, (void)keys;
    ApplyMenuState(ctx_, MenuState::FormatChosen);
    main_.PostCommand(cmd::kFormatChosen, reinterpret_cast<intptr_t>(this));
}

// The mark comes and goes with the focus: the whole preview is painted again.
void ControlWindow::OnSetFocus() { Invalidate(); }
void ControlWindow::OnKillFocus() { Invalidate(); }

}  // namespace placardo
