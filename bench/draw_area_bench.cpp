// Editing in the draw area: a drag step repaints two small areas without symbols, a release the
// whole area with them; every resize rebuilds all the selection frames. Each runs in the
// window's first size and in a window 3840 pixels wide (2160 high), where the fit makes the area
// of the full sign some 3300 x 1700 pixels; a repaint there must stay well under a frame of a
// 60 Hz screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/full_sign.h"
#include "bench/peak_memory.h"
#include "bench/targets.h"
#include "editor/drag.h"
#include "editor/draw_area.h"
#include "editor/editor.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "editor/title_screen.h"
#include "platform/frame_window.h"
#include "resources/command_ids.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using namespace placardo;

// The main window's client width: 0 keeps the first size.
int ClientWidth(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// An editor past its title screen with the full sign on its part, in a main window
// clientWidth x clientWidth * 9 / 16 pixels (0: the first size).
class OpenEditor {
public:
    explicit OpenEditor(int clientWidth)
        : editor_(boxes_, dialogs_, dir_.filePath("Placardo.ini")) {
        EditorContext& ctx = editor_.ctx();
        ctx.windows.hWndFirstScreen->Dismiss();
        QApplication::processEvents();
        if (clientWidth > 0) {
            // The frame's menu bar takes its share of the height.
            const int bar = editor_.frame().height() - editor_.main().height();
            editor_.frame().resize(clientWidth, clientWidth * 9 / 16 + bar);
            QApplication::processEvents();
            if (ctx.shell.clientWidth != clientWidth) std::abort();
        }
        const Sign sign = bench::FullSign();
        editor_.main().SendCommand(cmd::kFirstPart + sign.part);
        // The gallery's first format, the empty one, makes the draw area.
        editor_.main().SendCommand(cmd::kFormatChosen,
                                   reinterpret_cast<intptr_t>(ctx.windows.hWndControl[0]));
        editor_.main().KillTimer(kDeferredTimer);
        editor_.main().SendCommand(cmd::kPaintFormat);
        QApplication::processEvents();
        if (!ctx.windows.hWndDrawArea) std::abort();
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

// The draw area's size and the program's peak memory.
void Report(benchmark::State& state, OpenEditor& editor, const bench::PeakMemory& peak) {
    state.counters["area_width"] = editor.area().width();
    state.counters["area_height"] = editor.area().height();
    peak.Report(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("window_width")->Arg(0)->Arg(3840)->Unit(benchmark::kMicrosecond);
}

void BM_ReCreateButtons(benchmark::State& state) {
    const bench::PeakMemory peak;
    OpenEditor editor(ClientWidth(state));
    for (auto _ : state) ReCreateButtons(editor.ctx());
    Report(state, editor, peak);
}
BENCHMARK(BM_ReCreateButtons)->Apply(Sizes);

// One mouse move dragging line 0 back and forth, painted.
void BM_DragStep(benchmark::State& state) {
    const bench::PeakMemory peak;
    OpenEditor editor(ClientWidth(state));
    EditorContext& ctx = editor.ctx();
    ctx.area.curFocus = 0;
    ctx.area.isLButtonDown = true;
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 110 : 100;
        for (const DeviceRect& r : DragTo(ctx, x, 40)) editor.area().Invalidate(r, true);
        editor.area().UpdateWindow();
    }
    Report(state, editor, peak);
}
BENCHMARK(BM_DragStep)->Apply(Sizes);

// What the release does: the whole area with its symbols.
void BM_FullRepaint(benchmark::State& state) {
    const bench::PeakMemory peak;
    OpenEditor editor(ClientWidth(state));
    for (auto _ : state) {
        editor.area().Invalidate();
        editor.area().UpdateWindow();
    }
    Report(state, editor, peak);
}
BENCHMARK(BM_FullRepaint)->Apply(Sizes);

// The same with every line at a place it was not drawn at before, as after a resize: no line
// drawn earlier can be put back.
void BM_FullRepaintMovedText(benchmark::State& state) {
    const bench::PeakMemory peak;
    OpenEditor editor(ClientWidth(state));
    Sign& sign = editor.ctx().sign;
    const Sign first = sign;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 512;
        for (int i = 0; i < kMaxLines; ++i)
            sign.lineMargin[i] = first.lineMargin[i] + editor.ctx().ToInches(step);
        editor.area().Invalidate();
        editor.area().UpdateWindow();
    }
    Report(state, editor, peak);
}
BENCHMARK(BM_FullRepaintMovedText)->Apply(Sizes);

// Well inside a frame of a 60 Hz screen (16 ms), where the memo can put the lines back; a repaint
// with every line at a new place must at least fit in the frame.
const bool kTargets = bench::AddTargets({
    {"drag step, window 3840 wide", "BM_DragStep/window_width:3840", "", "", 8.0},
    {"full repaint, window 3840 wide", "BM_FullRepaint/window_width:3840", "", "", 8.0},
    {"full repaint, every line new, window 3840 wide", "BM_FullRepaintMovedText/window_width:3840",
     "", "", 16.0},
});

}  // namespace
