#pragma once
// The main window's commands: one row per id or id range in the command table, one function
// each.

#include <cstdint>

class QWidget;

namespace placardo {

struct EditorContext;

// Carries out command id; returns false for an id the table does not know.
bool RunCommand(EditorContext& ctx, int id, intptr_t param);
// Face n of the font list for the selected line (command cmd::kFirstFont + n).
void RunFontCommand(EditorContext& ctx, int n);

// A new sign on the part, as its Sign menu item makes it: what every command that opens a part
// runs.
void OpenPart(EditorContext& ctx, int part);

// The rows' functions, by the file that holds them, with their ids (resources/command_ids.h).
void RunPart(EditorContext& ctx, int id);           // the Sign menu's part items (PartOfItem)
void RunCustomParts(EditorContext& ctx, int id);    // kCustomParts: the dialog, whose New Sign
                                                    // opens a part as its Sign menu item does
void RunClose(EditorContext& ctx, int id);          // kClose
void RunFirstPart(EditorContext& ctx, int id);      // kFirstPartPrompt, posted by the title screen
void RunEmptyState(EditorContext& ctx, int id);     // kEmptyState
void RunStyle(EditorContext& ctx, int id);          // kStylePlain..kStyleBoldItalic
void RunFitToInsert(EditorContext& ctx, int id);    // kFitToInsert
void RunUnits(EditorContext& ctx, int id);          // kInches, kMetric
void RunExit(EditorContext& ctx, int id);           // kExit
void RunPrint(EditorContext& ctx, int id);          // kPrint
void RunPrintPreview(EditorContext& ctx, int id);   // kPrintPreview
void RunPageAlignment(EditorContext& ctx, int id);  // kPageAlignment
void RunPrintBatch(EditorContext& ctx, int id);     // kPrintBatch
void RunExport(EditorContext& ctx, int id);         // kExport
void RunAdd(EditorContext& ctx, int id);            // kAddText..kAddRule: text, symbol, rule
void RunEditAll(EditorContext& ctx, int id);        // kEditAll
void RunForeground(EditorContext& ctx, int id);     // kForeground
void RunBackground(EditorContext& ctx, int id);     // kBackground
void RunCut(EditorContext& ctx, int id);            // kCut
void RunCopy(EditorContext& ctx, int id);           // kCopy
void RunDeleteElement(EditorContext& ctx, int id);  // kDeleteElement
void RunUndo(EditorContext& ctx, int id);           // kUndo
void RunRedo(EditorContext& ctx, int id);           // kRedo
void RunPaste(EditorContext& ctx, int id);          // kPaste
void RunHelp(EditorContext& ctx, int id);           // kHelp
void RunAbout(EditorContext& ctx, int id);          // kAbout
void RunStandard(EditorContext& ctx, int id);       // kStandard: the gallery of the part again
void RunPaintFormat(EditorContext& ctx, int id);  // kPaintFormat, from the timer: the chosen format
// kFormatChosen, posted by a preview with itself as the data.
void RunFormatChosen(EditorContext& ctx, intptr_t window);

// Escape during a paste's placement: nothing pasted, the clipboard and the Edit menu as before.
void CancelPaste(EditorContext& ctx);

// The dialogs of the elements under a double click (index, or -1 for none of a kind): the
// line's, then the symbol's, then the rule's; each confirmed one selects its element and is a
// step of the history.
void EditElementsAt(EditorContext& ctx, QWidget* owner, int line, int symbol, int rule);

}  // namespace placardo
