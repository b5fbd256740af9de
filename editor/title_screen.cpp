/*
 * Paints the opening picture and keeps it up until a key, a click or the timer ends it. Each paint
 * starts the delay afresh, and so does uncovering. When it runs out, the timer handler posts a
 * simulated click, so the timer, mouse and keyboard all end in the same dismissal, which hands
 * over to the main window and destroys this one.
 */
#include "editor/title_screen.h"

#include <array>
#include <string>

#include "editor/editor_context.h"
#include "editor/menu_states.h"
#include "platform/surface.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

// The last corner lies outside the window and is clipped.
constexpr std::array<DevicePoint, 4> kPoints{{{100, 120}, {330, 10}, {500, 320}, {200, 320}}};

constexpr ColorRef kRed = MakeColor(255, 0, 0);
constexpr ColorRef kGrey = MakeColor(120, 120, 120);

}  // namespace

// The pen, brush and font found on entry are put back at the end. Order matters in between, since
// later shapes cover earlier ones.
void PaintTitleScreen(Surface& dc, std::string_view curFont) {
    const std::string face = curFont.empty() ? std::string("Arial") : std::string(curFont);
    auto font = [&](int height) { return LogicalFont{height, kWeightBold, false, face}; };
    const Pen oldPen = dc.SelectPen(Pen{2, kBlack});
    const Brush oldBrush = dc.SelectBrush(Brush{kWhite});
    const LogicalFont oldFont = dc.SelectFont(font(30));
    dc.Rectangle(0, 0, kBaseWSize, kBaseHSize);

    dc.SetTextColor(kRed);
    dc.TextOut(20, 25, "Placardo II");
    dc.SelectFont(font(15));
    dc.TextOut(20, 75, "Orin");

    dc.SelectPen(Pen{1, kRed});
    dc.SelectBrush(Brush{kRed});
    dc.Polygon(kPoints);

    // White text needs the red shape already beneath it, and a transparent background so that no
    // text box covers the red.
    dc.SetTextColor(kWhite);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SelectFont(font(35));
    dc.TextOut(200, 150, Translated("Placardo", "Signmaking"));
    dc.TextOut(200, 180, Translated("Placardo", "Software"));
    dc.SelectFont(font(12));
    dc.TextOut(250, 240, Translated("Placardo", "    Version 3.0"));

    dc.SetTextColor(kBlack);
    dc.TextOut(15, 245, Translated("Placardo", "Click Mouse to Continue"));

    dc.SelectPen(Pen{1, kGrey});
    dc.SelectBrush(Brush{kGrey});
    // Nineteen dots, 10 pixels wide and 18 apart, from x = 20 to 354. Drawn last, because those
    // from about x = 218 on lie over the red shape.
    for (int i = 0; i < 19; ++i) dc.Ellipse(20 + 18 * i, 60, 30 + 18 * i, 70);

    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    dc.SelectFont(oldFont);
}

TitleScreen::TitleScreen(EditorContext& ctx, Window* parent)
    : Window(parent, kWhite), ctx_(ctx), parent_(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void TitleScreen::OnPaint(Surface& surface) {
    PaintTitleScreen(surface, ctx_.fonts.curFont);
    SetTimer(kTitleTimer, kTitleDelayMs);
}

void TitleScreen::OnUncover() { SetTimer(kTitleTimer, kTitleDelayMs); }

void TitleScreen::OnTimer(int id) {
    if (id != kTitleTimer) return;
    KillTimer(kTitleTimer);
    // Posted, so the window is not destroyed while its own timer handler is still running.
    Post([this] { OnLButtonDown(0, 0, 0); });
}

void TitleScreen::OnKeyDown(int key, int keys) {
    (void)key, (void)keys;
    Dismiss();
}

void TitleScreen::OnLButtonDown(int x, int y, int keys) {
    (void)x, (void)y, (void)keys;
    Dismiss();
}

void TitleScreen::OnActivate() { setFocus(); }

void TitleScreen::Dismiss() {
    // A click and an already posted timeout can both arrive; the second must not load the menu or
    // post the prompt again.
    if (Destroyed()) return;
    LoadMainMenu(ctx_);
    parent_->PostCommand(cmd::kFirstPartPrompt);
    if (ctx_.windows.hWndFirstScreen == this) ctx_.windows.hWndFirstScreen = nullptr;
    Destroy();
}

}  // namespace placardo
