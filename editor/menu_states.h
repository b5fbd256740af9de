#pragma once
// The main menu: completing it when the title screen goes, its states (empty, sign, batch
// opened, new batch), the unit labels of the Sign menu and its check mark.

#include "model/parts.h"

namespace placardo {

struct EditorContext;

// Gallery: only Sign and Format while the previews are shown; FormatChosen: the bar back when a
// preview is clicked, without Sign in a batch. Copied offers Paste instead of Cut and Copy.
// UnDo and Redo follow the sign's history in every state. BatchClosed: the batch commands back as
// they are without a batch; FormatOff and FormatOn: For&mat greyed or enabled.
enum class MenuState {
    Empty,
    Sign,
    BatchOpened,
    NewBatch,
    Gallery,
    FormatChosen,
    Copied,
    BatchClosed,
    FormatOff,
    FormatOn
};

// Empty also attaches the menu to the main window; the other states redraw the menu bar.
void ApplyMenuState(EditorContext& ctx, MenuState state);
// "&UnDo" and "&Redo" named for the steps they would take ("&UnDo Move"), each greyed when there
// is none; the menu bar is not redrawn.
void ShowHistoryInMenu(EditorContext& ctx);

// Loads "SignMainMenu", puts the font list into the Font menu (ids cmd::kFirstFont + n), labels the
// Sign menu in the current unit and checks the unit. The menu is not attached yet.
void LoadMainMenu(EditorContext& ctx);

// Where the Sign menu is on the bar.
inline constexpr int kSignMenuPosition = 3;

// Relabels the part items from inchMenu or metricMenu, lists the user's parts, checks the
// working sign's part and redraws the menu bar.
void LoadSignMenu(EditorContext& ctx, const char* const* labels);
// The user's parts after the built-in ones, as the built-in items show theirs ("NAME\t(SIZE)" in
// the unit shown): those the library holds, in number order, one id a part from
// cmd::kFirstCustomPartItem while the ids last; the parts past them are opened through
// Custom Parts.... The check mark follows the working sign's part; the bar is not redrawn, so
// that a popup about to open can show the change.
void ListCustomParts(EditorContext& ctx);
// The part a Sign menu item's command opens, built-in or the user's; -1 when the id names none
// (an item no longer listed).
int PartOfItem(const EditorContext& ctx, int id);
// The check mark on the Sign menu item of that part only.
void CheckPart(EditorContext& ctx, int part);

}  // namespace placardo
