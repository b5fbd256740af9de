#pragma once
// The editor's modal dialogs, each run from its template with its procedure. The element
// dialogs edit curEditLine, curEditSymbol or curEditRule of the working sign; every one returns
// 1 when confirmed and 0 when cancelled.

#include <string>

#include "model/sign.h"
#include "platform/surface.h"

class QWidget;

namespace placardo {

struct EditorContext;

int RunTextDialog(EditorContext& ctx, QWidget* owner);
int RunSymbolDialog(EditorContext& ctx, QWidget* owner);
int RunRuleDialog(EditorContext& ctx, QWidget* owner);
// "Add Logo": the picture at path made into a logo (a bitmap traced) and shown on the
// background as it will print, with what it draws otherwise than the picture looks; OK adds it
// to the library under the name and colours chosen. A picture that cannot become a logo is
// refused saying why, before the dialog opens. The logo's number, or -1 when none was added.
int RunAddLogoDialog(EditorContext& ctx, QWidget* owner, const std::string& path,
                     ColorRef background, ColorRef color);
// Sets partSelect.
int RunTextPartDialog(EditorContext& ctx, QWidget* owner);
// "Custom Parts": the part chosen for a new sign, or -1.
int RunCustomPartsDialog(EditorContext& ctx, QWidget* owner);
// The keys of the menu, the settings folder and the manual page (through ctx.openUrl).
int RunHelpDialog(EditorContext& ctx, QWidget* owner);

// The colour dialog's caller protocol: beforeColor = color; the dialog; color = afterColor
// (which Cancel leaves as the old name).
int ChooseColor(EditorContext& ctx, QWidget* owner, char (&color)[kColorWidth]);

}  // namespace placardo
