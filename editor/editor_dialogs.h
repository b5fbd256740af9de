#pragma once
// The editor's modal dialogs, each run from its template with its procedure. The element
// dialogs edit curEditLine, curEditSymbol or curEditRule of the working sign; every one returns
// 1 when confirmed and 0 when cancelled.

#include "model/sign.h"

class QWidget;

namespace placardo {

struct EditorContext;

int RunTextDialog(EditorContext& ctx, QWidget* owner);
int RunSymbolDialog(EditorContext& ctx, QWidget* owner);
int RunRuleDialog(EditorContext& ctx, QWidget* owner);
// Sets partSelect.
int RunTextPartDialog(EditorContext& ctx, QWidget* owner);
// The keys of the menu, the settings folder and the manual page (through ctx.openUrl).
int RunHelpDialog(EditorContext& ctx, QWidget* owner);

// The colour dialog's caller protocol: beforeColor = color; the dialog; color = afterColor
// (which Cancel leaves as the old name).
int ChooseColor(EditorContext& ctx, QWidget* owner, char (&color)[kColorWidth]);

}  // namespace placardo
