#pragma once
// Where each element of the working sign lies on screen and which one is selected: the frames
// of text lines and symbols (rules use their record rectangle), the selection marks, the
// read-out of the selected element and the menu items that follow the selection.

#include "platform/surface.h"

namespace placardo {

struct EditorContext;

// The frame of line curEditLine; it becomes the selected line, and the symbols, the rules and
// the lines before it lose their selection.
void CreateTextButtons(EditorContext& ctx);
// The frame of symbol curEditSymbol, selected; lines, rules and symbols before it deselected.
void CreateSymbolButtons(EditorContext& ctx);
// Rule curEditRule becomes the only selected element.
void CreateRuleButtons(EditorContext& ctx);
// Every frame rebuilt; afterwards the last rule, else the last symbol, else the last line is
// selected. Greys "&Edit All" when the sign has no elements.
void ReCreateButtons(EditorContext& ctx);
// Every line and symbol frame set to zeros.
void ClearButtonRect(EditorContext& ctx);

// The first selected element of a kind below its count, or -1.
int GetCurButton(const EditorContext& ctx);
int GetCurSymbol(const EditorContext& ctx);
int GetCurRule(const EditorContext& ctx);

// Marks of unselected elements are drawn in the sign's background to wipe their old marks.
// Right after the sign is painted there are none to wipe, and a bracket in the background would
// only cut a pixel out of the picture: its corner is the frame's own top-left pixel.
enum class OldMarks { Wipe, NoneLeft };

// The selection marks into the draw area, the read-out into the main window, and the menu
// items that follow the selection.
void DrawButtonArea(EditorContext& ctx, Surface& area, Surface& main, OldMarks old);

}  // namespace placardo
