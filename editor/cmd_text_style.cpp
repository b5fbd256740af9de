// Style and face of the selected text line.

#include <QtCore/QtGlobal>
#include <cstring>

#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/edit_step.h"
#include "editor/editor_context.h"
#include "editor/selection.h"
#include "model/line_code.h"
#include "model/line_style.h"
#include "model/text_codec.h"
#include "model/text_extension.h"
#include "print/line_fit.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

// The text buttons are made again before the area is invalidated, so that the repaint finds them
// matching the changed line.
void RepaintLine(EditorContext& ctx) {
    CreateTextButtons(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

}  // namespace

void RunStyle(EditorContext& ctx, int id) {
    const int line = GetCurButton(ctx);
    if (line < 0) return;
    ctx.shell.curEditLine = static_cast<int16_t>(line);
    // The command table sends only kStylePlain to kStyleBoldItalic here, so the style counts from
    // 0 for plain.
    SetLineStyle(ctx.sign, line, id - cmd::kStylePlain);
    RepaintLine(ctx);
}

void RunFitToInsert(EditorContext& ctx, int id) {
    (void)id;
    const int line = GetCurButton(ctx);
    if (line < 0) return;
    ctx.shell.curEditLine = static_cast<int16_t>(line);
    if (!FitLine(ctx.sign, line))
        if (const auto overrun = OverrunOf(ctx.sign, line)) {
            // QT_TRANSLATE_NOOP only marks the text for the translators; Translated looks it up
            // below, and WithArg puts the overrun's description in place of %1. The box needs both
            // a failed FitLine and an overrun to name, and the line is repainted either way.
            const char* said =
                LineCodeOf(FieldText(ctx.sign.lineFont[line]))
                    ? QT_TRANSLATE_NOOP("Placardo",
                                        "The %1: a code keeps its size, so that it scans.")
                    : QT_TRANSLATE_NOOP("Placardo", "The %1 even at half its size.");
            ShowBox(ctx,
                    {WithArg(Translated("Placardo", said), OverrunMessage(0, ctx.sign, *overrun)),
                     Translated("Placardo", "Message"), BoxIcon::Information, BoxButtons::Ok});
        }
    RepaintLine(ctx);
}

// The font commands have no row in the command table, so this function opens its own EditStep,
// after the checks and before anything changes.
void RunFontCommand(EditorContext& ctx, int n) {
    const int line = GetCurButton(ctx);
    if (line < 0 || n < 0) return;
    const EditStep step(ctx, QT_TRANSLATE_NOOP("Step", "Font"));
    ctx.shell.curEditLine = static_cast<int16_t>(line);
    // The font list holds the system's UTF-8 names; the record holds Windows-1252.
    Sign trial = ctx.sign;
    // The name is tried on a copy, so a refusal leaves ctx.sign's font untouched.
    CopyText(trial.lineFont[line],
             Windows1252FromUtf8(ctx.fonts.GetFont(static_cast<std::size_t>(n))));
    // A face name of 32 bytes or more lends none of the room lines' full texts take.
    if (!FullTextsFit(trial)) {
        ShowBox(ctx, {Translated("Placardo",
                                 "The face's long name leaves the sign no room for its lines' "
                                 "characters beyond Windows-1252."),
                      Translated("Placardo", "Error"), BoxIcon::Stop, BoxButtons::Ok});
        return;
    }
    // The whole field is copied, not just the name up to its end, so that the sign gets exactly
    // the bytes FullTextsFit accepted.
    std::memcpy(ctx.sign.lineFont[line], trial.lineFont[line], kFontWidth);
    RepaintLine(ctx);
}

}  // namespace placardo
