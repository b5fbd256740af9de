// Editing in the draw area: a drag step repaints two small areas without symbols, a release the
// whole area with them; every resize rebuilds all the selection frames.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/full_sign.h"
#include "editor/drag.h"
#include "editor/draw_area.h"
#include "editor/editor.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "editor/title_screen.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace {

using namespace placardo;

// An editor past its title screen with the full sign open on its part.
class OpenEditor {
public:
    OpenEditor() : editor_(boxes_, dialogs_, dir_.filePath("Placardo.ini")) {
        EditorContext& ctx = editor_.ctx();
        ctx.windows.hWndFirstScreen->Dismiss();
        QApplication::processEvents();
        const Sign sign = bench::FullSign();
        editor_.main().SendCommand(510 + sign.part);
        QApplication::processEvents();
        ctx.sign = sign;
        ReCreateButtons(ctx);
        area().UpdateWindow();
    }
    EditorContext& ctx() { return editor_.ctx(); }
    DrawArea& area() { return *ctx().windows.hWndDrawArea; }

private:
    QTemporaryDir dir_;
    ScriptedMessageBoxes boxes_;
    ScriptedDialogs dialogs_;  // the insert-size dialog is cancelled
    Editor editor_;
};

void BM_ReCreateButtons(benchmark::State& state) {
    OpenEditor editor;
    for (auto _ : state) ReCreateButtons(editor.ctx());
}
BENCHMARK(BM_ReCreateButtons)->Unit(benchmark::kMicrosecond);

// One mouse move dragging line 0 back and forth, painted.
void BM_DragStep(benchmark::State& state) {
    OpenEditor editor;
    EditorContext& ctx = editor.ctx();
    ctx.area.curFocus = 0;
    ctx.area.isLButtonDown = 1;
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 110 : 100;
        for (const DeviceRect& r : DragTo(ctx, x, 40)) editor.area().Invalidate(r, true);
        editor.area().UpdateWindow();
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// What the release does: the whole area with its symbols.
void BM_FullRepaint(benchmark::State& state) {
    OpenEditor editor;
    for (auto _ : state) {
        editor.area().Invalidate();
        editor.area().UpdateWindow();
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
