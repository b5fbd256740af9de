/*
 * Paints the sign and turns mouse and keyboard input on it into selection, dragging, nudging,
 * pasting and editing. A press selects and takes a snapshot, moves drag the element in curFocus,
 * and the release records the drag as one step and repaints. While isCopying is set the same
 * events serve a paste instead: moves show the position, the release places the element and Escape
 * cancels. The handlers share their state through ctx_.area and ctx_.shell, and the header,
 * readout and selection buttons involve the main window's surface as well as this one.
 */
#include "editor/draw_area.h"

#include <QtCore/QtGlobal>
#include <cstdio>

#include "editor/clipboard.h"
#include "editor/commands.h"
#include "editor/drag.h"
#include "editor/edit_step.h"
#include "editor/editor_context.h"
#include "editor/hit_test.h"
#include "editor/readout.h"
#include "editor/selection.h"
#include "editor/sign_accessible.h"
#include "model/catalogue.h"
#include "model/device_units.h"
#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "paint/sign_painter.h"
#include "platform/accessible.h"
#include "platform/cursor.h"
#include "platform/surface.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

constexpr ColorRef kBlue = MakeColor(0, 0, 255);
// An arrow key's step in inches, and with Shift held.
constexpr float kNudgeStep = 0.01f;
// Ten times the plain step.
constexpr float kShiftNudgeStep = 0.1f;

}  // namespace

DrawArea::DrawArea(EditorContext& ctx, Window* mainFrame)
    : Window(mainFrame, kWhite), ctx_(ctx), main_(*mainFrame) {
    MakeSignAccessible(ctx_, *this);
}

// Paints the sign first and the selection marks over it. While the mouse button is down PaintSign
// is told so and symbols may be left out, which the release makes good with a full repaint.
void DrawArea::OnPaint(Surface& surface) {
    ShellState& shell = ctx_.shell;
    PaintSign(surface, ctx_.View(), shell.areaWidth, shell.areaHeight, ctx_.area.isLButtonDown,
              shell.TextColor, ctx_.symbols);
    // Accumulates over the paints of one drag: a later paint must not clear what an earlier one
    // noted, and only OnLButtonUp resets it.
    ctx_.area.symbolsLeftOut |= ctx_.area.isLButtonDown;
    // Said once a session, after the paint rather than inside it.
    if (ctx_.symbols.catalogue.missingLogo && !ctx_.missingLogoShown) {
        // Set before the message is posted, so that another paint arriving before it is shown does
        // not queue a second one.
        ctx_.missingLogoShown = true;
        Post([this] {
            ShowMessage(
                ctx_,
                Translated("Placardo",
                           "This sign shows a logo that is not in this computer's logo "
                           "library. It is drawn as an outlined box; add the logo to show it."),
                Translated("Placardo", "Message"));
        });
    }
    {
        WindowDC main(main_);
        // The sign has just been painted afresh, so there are no old marks to wipe here, unlike in
        // the calls from the mouse handlers.
        DrawButtonArea(ctx_, surface, main.surface(), OldMarks::NoneLeft);
    }
    PaintHeader();
    NotifyAccessibleParts(*this);
}

// Draws straight onto the main window, whose surface keeps what was there before, so the old size
// label has to be removed by hand. The font and text colour are set back at the end.
void DrawArea::PaintHeader() {
    ShellState& shell = ctx_.shell;
    WindowDC dc(main_);
    Surface& main = dc.surface();
    if (shell.batchMode != BatchMode::Single) {
        char number[64];
        // curSign counts from zero, so the first sign is shown as 1. The number is left-aligned in
        // at least two places.
        std::snprintf(number, sizeof number, "%s%-2lld", Translated("Placardo", "Sign #").c_str(),
                      static_cast<long long>(shell.curSign) + 1);
        // Centres the text: 800 pixels of client width and 100 of text start it at 350.
        main.TextOut((shell.clientWidth - main.GetTextExtent(number).width) / 2, 3, number);
    }
    const LogicalFont previous =
        main.SelectFont({TruncToDevice(shell.globalScale * 15.0), kWeightBold, false, "Arial"});
    // An unknown part falls back to part 0, so that there is a size to show.
    const int part = PartKnown(shell.partSelect) ? shell.partSelect : 0;
    shell.szPartSize = PartSizeText(part, shell.IsInch != 0);
    // The old label in white first: a shorter new one must not leave its tail.
    main.SetTextColor(kWhite);
    // Wiping works only if the old label is drawn with the same font and at the same place as it
    // was written.
    main.TextOut(5, 2, ctx_.area.lastSizeLabel);
    const std::string label = Translated("Placardo", "Size:") + " " + shell.szPartSize;
    main.SetTextColor(kBlue);
    main.TextOut(5, 2, label);
    // Remembered for the next call, which needs exactly this text to wipe it.
    ctx_.area.lastSizeLabel = label;
    main.SetTextColor(kBlack);
    main.SelectFont(previous);
}

// Shows where the element being pasted would land, in the unit in use. The two lines are kept in
// ctx_.area as well as drawn.
void DrawArea::DrawPosition(int x, int y) {
    const float xIn = ctx_.ToInches(x);
    const float yIn = ctx_.ToInches(y);
    WindowDC dc(main_);
    Surface& main = dc.surface();
    const LogicalFont previous = main.SelectFont(ReadoutFont(ctx_.shell.globalScale));
    main.SetTextColor(kBlue);
    const int justify = JustifyOf(ctx_.area.gAlign);
    const bool isInch = ctx_.shell.IsInch;
    // The margin is shown as the dialogs show it: on a part 10 inches wide, a point 7 inches from
    // the left reads as 3 when right-justified.
    ctx_.area.readoutLines[0] = MarginLine(
        MarginLabel(justify), MarginShown(xIn, justify, PartWidth(PartOf(ctx_.sign))), isInch);
    ctx_.area.readoutLines[1] = BaselineLine(yIn, isInch);
    DrawReadoutLines(main, ctx_.shell.clientWidth, ctx_.area.readoutLines[0],
                     ctx_.area.readoutLines[1], ctx_.area.readoutWidth);
    main.SetTextColor(kBlack);
    main.SelectFont(previous);
}

void DrawArea::OnLButtonDown(int x, int y, int keys) {
    (void)keys;
    // During a paste the press does nothing; the element is placed on the release.
    if (ctx_.shell.isCopying) return;
    ctx_.area.isLButtonDown = true;
    // Cleared before the three hit tests, so that a press on empty ground does not leave the
    // previous element to be dragged by OnMouseMove.
    ctx_.area.curFocus = -1;
    GetButtonRect(ctx_, x, y);
    GetSymbolRect(ctx_, x, y);
    GetRuleRect(ctx_, x, y);
    // A new press ends a run of arrow keys; what the drag moves is taken on the new selection.
    ctx_.history.EndRun();
    ctx_.area.dragStart = SnapshotOf(ctx_);
    WindowDC area(*this);
    WindowDC main(main_);
    DrawButtonArea(ctx_, area.surface(), main.surface(), OldMarks::Wipe);
}

void DrawArea::OnMouseMove(int x, int y, int keys) {
    if (ctx_.shell.isCopying) {
        DrawPosition(x, y);
        return;
    }
    // The comparison is exact: a drag goes on only with the left button alone, and a modifier key
    // held with it suspends the move.
    if (ctx_.area.curFocus < 0 || keys != kMkLButton) return;
    ctx_.area.isMouseMoving = true;
    ctx_.area.isLButtonDown = true;
    // Only the areas around the old and new place are repainted, which keeps the drag quick.
    for (const DeviceRect& r : DragTo(ctx_, x, y)) Invalidate(r, true);
}

void DrawArea::OnLButtonUp(int x, int y, int keys) {
    (void)x, (void)y, (void)keys;
    if (ctx_.shell.isCopying) {
        Place(x, y);
        return;
    }
    ctx_.area.isLButtonDown = false;
    // There is a snapshot only if the press was handled here, so a release without one records
    // nothing.
    if (ctx_.area.dragStart) {
        RecordStep(ctx_, *ctx_.area.dragStart, QT_TRANSLATE_NOOP("Step", "Move"));
        ctx_.area.dragStart.reset();
    }
    // A full repaint follows a drag, and also a plain click if a paint left symbols out in the
    // meantime.
    if (ctx_.area.isMouseMoving || ctx_.area.symbolsLeftOut) Invalidate();
    ctx_.area.isMouseMoving = false;
    ctx_.area.symbolsLeftOut = false;
}

// The capture and the hand go first, so that a limit message can be answered with the mouse.
// The pasted element is repainted at once: that paint's selection pass, seeing the new element
// selected, would otherwise take back the Paste and UnDo that the placement offers.
void DrawArea::Place(int x, int y) {
    ctx_.shell.isCopying = false;
    ReleaseCapture();
    ShowCursor(CursorShape::Arrow);
    DeviceRect pasted{};
    {
        // The inner scope ends the step right after the paste, before any repainting.
        const EditStep step(ctx_, QT_TRANSLATE_NOOP("Step", "Paste"));
        pasted = PasteElement(ctx_, x, y);
    }
    ShowCursor(CursorShape::Wait);
    Invalidate(pasted, true);
    // Forces the paint to happen now rather than later from the event queue; isPasting is set only
    // after it, in time for the button pass below.
    UpdateWindow();
    ctx_.area.isPasting = true;
    {
        WindowDC area(*this);
        WindowDC main(main_);
        DrawButtonArea(ctx_, area.surface(), main.surface(), OldMarks::Wipe);
    }
    ShowCursor(CursorShape::Arrow);
}

void DrawArea::OnLButtonDblClk(int x, int y, int keys) {
    (void)keys;
    // A hit test that finds nothing gives its kMax value or more, which is turned into -1 for
    // EditElementsAt. Elements of different kinds under the point are passed on together.
    const int line = GetButtonRect(ctx_, x, y);
    const int symbol = GetSymbolRect(ctx_, x, y);
    const int rule = GetRuleRect(ctx_, x, y);
    if (line >= kMaxLines && symbol >= kMaxSymbols && rule >= kMaxRules) return;
    EditElementsAt(ctx_, this, line < kMaxLines ? line : -1, symbol < kMaxSymbols ? symbol : -1,
                   rule < kMaxRules ? rule : -1);
    Invalidate();
}

void DrawArea::OnKeyDown(int key, int keys) {
    // While an element waits to be placed, Escape is the only key that acts.
    if (ctx_.shell.isCopying) {
        if (key == Qt::Key_Escape) CancelPaste(ctx_);
        return;
    }
    // Arrow keys are ignored during a drag, whose snapshot would otherwise take in their movement
    // too.
    if (ctx_.area.isLButtonDown) return;
    const float step = keys & kMkShift ? kShiftNudgeStep : kNudgeStep;
    float dx = 0.0f;
    float dy = 0.0f;
    switch (key) {
        case Qt::Key_Left:
            dx = -step;
            break;
        case Qt::Key_Right:
            dx = step;
            break;
        case Qt::Key_Up:
            // Vertical positions grow downwards, so up is negative.
            dy = -step;
            break;
        case Qt::Key_Down:
            dy = step;
            break;
        default:
            // Leaves before the step below is opened, so other keys do not touch the history.
            return;
    }
    // The presses of one key on one element make one step.
    const EditStep nudge(ctx_, QT_TRANSLATE_NOOP("Step", "Move"), key);
    // The step is opened before the move so that it covers it. If no element could move, there is
    // nothing to repaint.
    if (NudgeSelected(ctx_, dx, dy)) Invalidate();
}

// Takes the keyboard focus so that the arrow keys reach OnKeyDown.
void DrawArea::OnActivate() { setFocus(); }

}  // namespace placardo
