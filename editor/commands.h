#pragma once
// The main window's commands: one row per id or id range in the command table, one function
// each.

#include <cstdint>

class QWidget;

namespace placardo {

struct EditorContext;

// Carries out command id; returns false for an id the table does not know.
bool RunCommand(EditorContext& ctx, int id, intptr_t param);
// Face n of the font list for the selected line (command 10000 + n).
void RunFontCommand(EditorContext& ctx, int n);

// The rows' functions, by the file that holds them.
void RunPart(EditorContext& ctx, int id);           // 510..522: a new sign on part id - 510
void RunClose(EditorContext& ctx, int id);          // 405
void RunFirstPart(EditorContext& ctx, int id);      // 2222, posted by the title screen
void RunEmptyState(EditorContext& ctx, int id);     // 7000
void RunStyle(EditorContext& ctx, int id);          // 301..304
void RunFitToInsert(EditorContext& ctx, int id);    // 921
void RunUnits(EditorContext& ctx, int id);          // 529, 530
void RunExit(EditorContext& ctx, int id);           // 401
void RunPrint(EditorContext& ctx, int id);          // 400
void RunPrintPreview(EditorContext& ctx, int id);   // 901
void RunPageAlignment(EditorContext& ctx, int id);  // 403
void RunPrintBatch(EditorContext& ctx, int id);     // 606
void RunExport(EditorContext& ctx, int id);         // 911
void RunAdd(EditorContext& ctx, int id);            // 701..703: text, symbol, rule
void RunEditAll(EditorContext& ctx, int id);        // 507
void RunForeground(EditorContext& ctx, int id);     // 801
void RunBackground(EditorContext& ctx, int id);     // 802
void RunCut(EditorContext& ctx, int id);            // 506
void RunCopy(EditorContext& ctx, int id);           // 526
void RunUndo(EditorContext& ctx, int id);           // 527
void RunPaste(EditorContext& ctx, int id);          // 528
void RunStandard(EditorContext& ctx, int id);       // 524: the gallery of the part again
void RunPaintFormat(EditorContext& ctx, int id);    // 2226, from the timer: the chosen format
// 2223, posted by a preview with itself as the data.
void RunFormatChosen(EditorContext& ctx, intptr_t window);

// The dialogs of the elements under a double click (index, or -1 for none of a kind): the
// line's, then the symbol's, then the rule's; each confirmed one selects its element.
void EditElementsAt(EditorContext& ctx, QWidget* owner, int line, int symbol, int rule);

}  // namespace placardo
