#include "editor/gallery.h"

#include <QCoreApplication>
#include <algorithm>

#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/gallery/control_window.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/readout.h"
#include "editor/selection.h"
#include "editor/sign_accessible.h"
#include "editor/sign_windows.h"
#include "model/formats.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

int GalleryPart(const EditorContext& ctx) {
    const int part = ctx.shell.partSelect;
    return PartKnown(part) ? part : 0;
}

// What a screen reader says for preview k: its place and what the format shows, where.
QString PreviewName(EditorContext& ctx, int k) {
    QString name = QCoreApplication::translate("Placardo", "Format %1").arg(k + 1);
    Sign shown = EmptySign();
    if (!FillFormat(shown, GalleryPart(ctx), k, true, ctx.fonts.curFont,
                    ctx.gallery.tempSymbolBase))
        return name;
    return name + QStringLiteral(": ") + SummarizeSign(ctx, shown);
}

// Shares the spare length among the gaps, one more than there are previews: 1000 units with 3
// previews of 200 leave 400, so 4 gaps of 100.
int Gap(int client, int count, int size) {
    return std::max(0, client - count * size) / (count + 1);
}

}  // namespace

ColorRef PreviewGround(int part) { return part >= 10 && part <= 12 ? kBlack : kLightGrey; }

void CreateControlButtons(EditorContext& ctx) {
    MainFrame* main = ctx.windows.hWndMainFrame;
    KillControl(ctx);
    // A new gallery supersedes a format chosen from the last one and not painted yet.
    if (ctx.shell.timerCommand == cmd::kPaintFormat) main->KillTimer(kDeferredTimer);
    ctx.shell.isShowControl = true;
    DestroySignWindows(ctx);
    {
        WindowDC dc(*main);
        ClearReadoutArea(dc.surface(), ctx.shell.clientWidth, ctx.area.readoutWidth);
    }
    const int count = GalleryOf(GalleryPart(ctx)).formatCount;
    for (int k = 0; k < count; ++k) {
        ctx.windows.hWndControl[k] = new ControlWindow(ctx, main);
        ctx.windows.hWndControl[k]->setAccessibleName(PreviewName(ctx, k));
    }
    LayoutControls(ctx);
    for (int k = 0; k < count; ++k) ctx.windows.hWndControl[k]->show();
    // The keyboard starts where reading does: Tab goes on from there.
    if (count > 0) ctx.windows.hWndControl[0]->setFocus();
    ApplyMenuState(ctx, MenuState::Gallery);
}

void FocusPreview(EditorContext& ctx, const Window* from, int step) {
    const int count = GalleryOf(GalleryPart(ctx)).formatCount;
    const int at = GetIndexByWindow(ctx, reinterpret_cast<intptr_t>(from));
    if (at < 0 || count <= 0) return;
    const int to = ((at + step) % count + count) % count;
    if (ControlWindow* window = ctx.windows.hWndControl[to]) window->setFocus();
}

void FocusPreviewInGrid(EditorContext& ctx, const Window* from, int columns, int rows) {
    const SignFormatRow& grid = signFormat[GalleryPart(ctx)];
    const int at = GetIndexByWindow(ctx, reinterpret_cast<intptr_t>(from));
    if (at < 0 || grid.formatColumns <= 0) return;
    const int column = at % grid.formatColumns + columns;
    const int to = at + columns + rows * grid.formatColumns;
    if (column < 0 || column >= grid.formatColumns || to < 0 || to >= grid.formatCount) return;
    if (ControlWindow* window = ctx.windows.hWndControl[to]) window->setFocus();
}

Window* FirstPreview(const EditorContext& ctx) {
    return ctx.shell.isShowControl ? ctx.windows.hWndControl[0] : nullptr;
}

void KillControl(EditorContext& ctx) {
    for (ControlWindow*& window : ctx.windows.hWndControl) DestroyWindow(window);
    ctx.shell.isShowControl = false;
}

// Compares addresses without following the one passed in, so a value that no longer names a live
// window can still be looked up.
int GetIndexByWindow(const EditorContext& ctx, intptr_t window) {
    for (int k = 0; k < kMaxControls; ++k)
        if (ctx.windows.hWndControl[k] &&
            reinterpret_cast<intptr_t>(ctx.windows.hWndControl[k]) == window)
            return k;
    return -1;
}

void LayoutControls(EditorContext& ctx) {
    const int part = GalleryPart(ctx);
    const SignFormatRow grid = GalleryOf(part);
    const int w = PreviewWidth(part, ctx.shell.globalScale);
    const int h = PreviewHeight(part, ctx.shell.globalScale);
    const int gapX = Gap(ctx.shell.clientWidth, grid.formatColumns, w);
    const int gapY = Gap(ctx.shell.clientHeight, grid.formatRows, h);
    for (int k = 0; k < kMaxControls; ++k) {
        ControlWindow* window = ctx.windows.hWndControl[k];
        if (!window) continue;
        const int row = k / grid.formatColumns;
        const int column = k % grid.formatColumns;
        window->MoveWindow((w + gapX) * column + gapX, (h + gapY) * row + gapY, w, h);
    }
}

void PaintControls(EditorContext& ctx, const Window* window, Surface* dc, bool fullSize) {
    int index = GetIndexByWindow(ctx, reinterpret_cast<intptr_t>(window));
    // PaintDefaultSign relies on this: it passes the draw area, which is no preview, and so gets
    // the format clicked last.
    if (index < 0) index = ctx.gallery.symbolSelect;
    Sign& target = fullSize ? ctx.sign : ctx.tempSign;
    if (!FillFormat(target, GalleryPart(ctx), index, fullSize, ctx.fonts.curFont,
                    ctx.gallery.tempSymbolBase))
        return;
    if (fullSize || !dc) return;
    // The white parts of a pictogram take the preview's own background, as on the sign.
    ctx.symbols.engine.BackColor = ColorOfName(ctx.colors, FieldText(target.background));
    const SignView view{target, ctx.colors, ctx.shell.globalScale};
    DrawText(*dc, view, ctx.shell.TextColor);
    DrawSymbol(*dc, view, ctx.symbols);
}

void PaintDefaultSign(EditorContext& ctx) {
    OpenPart(ctx, GalleryPart(ctx));
    PaintControls(ctx, ctx.windows.hWndDrawArea, nullptr, true);
    ReCreateButtons(ctx);
}

}  // namespace placardo
