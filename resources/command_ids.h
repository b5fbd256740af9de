#pragma once
// The editor's command ids, shared by the menu template, the command table, the button bar, the
// title screen, the gallery and the timers. New commands take ids no command here uses.

namespace placardo::cmd {

// Text > Style: plain, bold, italic, bold italic in this order.
inline constexpr int kStylePlain = 301;
inline constexpr int kStyleBold = 302;
inline constexpr int kStyleItalic = 303;
inline constexpr int kStyleBoldItalic = 304;
// The Font menu's placeholder in the template; the font list replaces it.
inline constexpr int kFontPlaceholder = 308;
// The font list's items: the first face, then one id more for each face after it.
inline constexpr int kFirstFont = 10000;

// File
inline constexpr int kPrint = 400;
inline constexpr int kExit = 401;
inline constexpr int kSave = 402;
inline constexpr int kPageAlignment = 403;
inline constexpr int kClose = 405;
inline constexpr int kExport = 911;
// The templates and batches opened last, newest first.
inline constexpr int kFirstRecent = 933;
inline constexpr int kLastRecent = 936;

// Batch steps (the button bar)
inline constexpr int kNext = 406;
inline constexpr int kPrevious = 407;
inline constexpr int kNewSign = 408;
inline constexpr int kDelete = 409;
inline constexpr int kCreateBatch = 410;

// Edit
inline constexpr int kCut = 506;
inline constexpr int kEditAll = 507;
inline constexpr int kCopy = 526;
inline constexpr int kUndo = 527;
inline constexpr int kPaste = 528;
// The selected element removed, the clipboard left as it is; UnDo brings it back.
inline constexpr int kDeleteElement = 930;
// Puts back the last step UnDo took back.
inline constexpr int kRedo = 950;

// Sign: one id a part, in the order of the part table.
inline constexpr int kFirstPart = 510;
inline constexpr int kLastPart = 522;

// The user's own parts: the dialog that lists, adds, edits and removes them.
inline constexpr int kCustomParts = 990;
// The Sign menu's items of the user's parts, after the built-in ones: one id an item, in the
// order of the parts' numbers (editor/menu_states.h).
inline constexpr int kFirstCustomPartItem = 1200;
inline constexpr int kLastCustomPartItem = 1299;

// Format
inline constexpr int kStandard = 524;
inline constexpr int kCustom = 525;

// Help: the keys and where the files live, the manual page; the program's name and version.
inline constexpr int kHelp = 931;
inline constexpr int kAbout = 932;

// View
inline constexpr int kInches = 529;
inline constexpr int kMetric = 530;
// The sheet as it will print, in a window of its own.
inline constexpr int kPrintPreview = 901;

// File > Batch
inline constexpr int kNewBatch = 601;
inline constexpr int kOpenBatch = 602;
inline constexpr int kSaveBatch = 603;
inline constexpr int kCloseBatch = 604;
inline constexpr int kSaveBatchAs = 605;
inline constexpr int kPrintBatch = 606;

// Edit > Add: text, symbol, rule in this order.
inline constexpr int kAddText = 701;
inline constexpr int kAddSymbol = 702;
inline constexpr int kAddRule = 703;

// Text > Fit to Insert: the selected line shrunk until it stays within the insert on paper.
inline constexpr int kFitToInsert = 921;

// Color
inline constexpr int kForeground = 801;
inline constexpr int kBackground = 802;

// Posted by the title screen and the gallery, and sent by the deferred-command timer.
inline constexpr int kFirstPartPrompt = 2222;
inline constexpr int kFormatChosen = 2223;
inline constexpr int kOpenBatchDeferred = 2224;
inline constexpr int kCustomLoaded = 2225;
inline constexpr int kPaintFormat = 2226;
// Sent after a command that leaves the editor without a sign.
inline constexpr int kEmptyState = 7000;

}  // namespace placardo::cmd
