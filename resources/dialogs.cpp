/*
 * Describes the editor's dialogs as constant tables of controls and finds a dialog's table by name
 * or by number. A row gives a control's kind, id, text and style and its cell in a Qt grid; some
 * add a width, a pixel rectangle or a name for a control that shows no label. The ids come from
 * dialog_ids.h, so a table and the code that handles its dialog must keep to the same constants.
 * The tables are gathered in kDialogs, which therefore comes after them all, and the lookups walk
 * that array and hand out pointers into it. Everything here is constexpr and lasts as long as the
 * program, so there is no set-up step and nothing to release.
 */
#include "resources/dialogs.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "resources/dialog_ids.h"

namespace placardo {
namespace {

using K = ControlKind;
using namespace dlg;

// Controls in tab order; cells of Qt grids, widths in dialog units.
constexpr DialogControl kTextDialog[] = {
    {K::Static, 0, "Font", 0, {.row = 0, .column = 0}},
    {K::ComboBox, kTextFont, "", 0, {.row = 0, .column = 1, .columnSpan = 3}, 112},
    {K::Static, 0, "Style", 0, {.row = 1, .column = 2}},
    {K::ComboBox, kTextStyle, "", 0, {.row = 1, .column = 3}, 49},
    {K::Static, 0, "Size", 0, {.row = 1, .column = 0}},
    {K::ComboBox, kTextSize, "", ctl::kEditable, {.row = 1, .column = 1}, 38},
    {K::Static, 0, "Margin", 0, {.row = 2, .column = 0}},
    {K::Edit, kTextMargin, "", 0, {.row = 2, .column = 1}, 39},
    {K::Static, 0, "Baseline", 0, {.row = 2, .column = 2}},
    {K::Edit, kTextBaseline, "", 0, {.row = 2, .column = 3}, 37},
    {K::RadioButton, kTextLeft, "Left", 0, {.box = 1, .row = 0, .column = 0}},
    {K::RadioButton, kTextCenter, "Center", 0, {.box = 1, .row = 0, .column = 1}},
    {K::RadioButton, kTextRight, "Right", 0, {.box = 1, .row = 0, .column = 2}},
    {K::GroupBox, 0, "Justification", 0, {.row = 3, .column = 0, .columnSpan = 4}},
    {K::Edit, kTextText, "", 0, {.row = 4, .column = 0, .columnSpan = 4}, 133, {}, "Text"},
    {K::DefaultButton, kTextOk, "&OK", 0, {.row = 5, .column = 1}},
    {K::PushButton, kTextCancel, "&Cancel", ctl::kCancel, {.row = 5, .column = 2}},
    {K::PushButton, kTextColor, "C&olor", 0, {.row = 5, .column = 0}},
};

// A bordered child window with a vertical scroll bar.
constexpr unsigned kBar = ctl::kBorder | ctl::kVScroll;

// The list comes first in the table, and so in tab order, though it sits in the bottom row.
// Columns 0 to 2 repeat one pattern for red, green and blue: the letter in row 0, the bar over
// rows 1 to 3, the read-only value in row 4. A pixel rectangle is x, y, width, height: the bars
// start at 18, 64 and 110, a step of 46, and the last ends at 110 + 28 = 138, which leaves 10
// pixels before the swatch at 148.
constexpr DialogControl kColorDialog[] = {
    {K::ComboBox,
     kColorList,
     "",
     ctl::kSorted,
     {.row = 4, .column = 3, .columnSpan = 2},
     98,
     {},
     "Color"},
    {K::DefaultButton, kColorOk, "&OK", 0, {.row = 1, .column = 4}},
    {K::PushButton, kColorCancel, "&Cancel", ctl::kCancel, {.row = 2, .column = 4}},
    {K::PushButton, kColorReset, "&Reset", 0, {.row = 3, .column = 4}},
    {K::Static, 0, "Sample", ctl::kCenter, {.row = 0, .column = 3}},
    {K::Static, 0, "R", ctl::kCenter, {.row = 0, .column = 0}},
    {K::Static, 0, "G", ctl::kCenter, {.row = 0, .column = 1}},
    {K::Static, 0, "B", ctl::kCenter, {.row = 0, .column = 2}},
    {K::Edit, kColorRedValue, "", ctl::kReadOnly, {.row = 4, .column = 0}, 17, {}, "Red"},
    {K::Edit, kColorGreenValue, "", ctl::kReadOnly, {.row = 4, .column = 1}, 17, {}, "Green"},
    {K::Edit, kColorBlueValue, "", ctl::kReadOnly, {.row = 4, .column = 2}, 17, {}, "Blue"},
    // The child windows the procedure creates: bars and swatch at their pixel positions.
    {K::Custom,
     kColorBrush,
     "",
     ctl::kBorder,
     {.row = 1, .column = 3, .rowSpan = 3},
     0,
     {148, 44, 100, 110}},
    {K::Custom,
     kColorRed,
     "",
     kBar,
     {.row = 1, .column = 0, .rowSpan = 3},
     0,
     {18, 34, 28, 150},
     "Red"},
    {K::Custom,
     kColorGreen,
     "",
     kBar,
     {.row = 1, .column = 1, .rowSpan = 3},
     0,
     {64, 34, 28, 150},
     "Green"},
    {K::Custom,
     kColorBlue,
     "",
     kBar,
     {.row = 1, .column = 2, .rowSpan = 3},
     0,
     {110, 34, 28, 150},
     "Blue"},
};

// The three buttons with .box = 1 take their row and column inside the "Justification" box, not in
// the dialog's own grid, so their row 0 does not clash with "Symbol Type:". The box's own row sets
// where the group stands, here row 5. The preview fills column 2 beside the fields down to that
// row, which is why Cancel and "Add Logo" can use column 2 from row 6 on.
constexpr DialogControl kSymbolDialog[] = {
    {K::Static, 0, "Symbol Type:", 0, {.row = 0, .column = 0}},
    {K::ComboBox, kSymbolType, "", ctl::kOwnerDraw, {.row = 0, .column = 1}, 82},
    {K::Static, 0, "Symbol:", 0, {.row = 1, .column = 0}},
    {K::ComboBox, kSymbolList, "", 0, {.row = 1, .column = 1}, 98},
    {K::Static, 0, "Size:", 0, {.row = 2, .column = 0}},
    {K::ComboBox, kSymbolSize, "", ctl::kEditable, {.row = 2, .column = 1}, 36},
    {K::Static, 0, "Margin:", ctl::kRight, {.row = 3, .column = 0}},
    {K::Edit, kSymbolMargin, "", 0, {.row = 3, .column = 1}, 36},
    {K::Static, 0, "Baseline:", 0, {.row = 4, .column = 0}},
    {K::Edit, kSymbolBaseline, "", 0, {.row = 4, .column = 1}, 37},
    {K::RadioButton, kSymbolLeft, "Left", 0, {.box = 1, .row = 0, .column = 0}},
    {K::RadioButton, kSymbolCenter, "Center", 0, {.box = 1, .row = 0, .column = 1}},
    {K::RadioButton, kSymbolRight, "Right", 0, {.box = 1, .row = 0, .column = 2}},
    // Shares the id of "Right", which comes first and is the control the id finds.
    {K::GroupBox, kSymbolRight, "Justification", 0, {.row = 5, .column = 0, .columnSpan = 2}},
    {K::PushButton, kSymbolColor, "C&olor", 0, {.row = 6, .column = 0}},
    {K::DefaultButton, kSymbolOk, "&OK", 0, {.row = 6, .column = 1}},
    {K::PushButton, kSymbolCancel, "&Cancel", ctl::kCancel, {.row = 6, .column = 2}},
    {K::PushButton, kSymbolAddLogo, "&Add Logo...", 0, {.row = 7, .column = 2}},
    {K::Custom,
     kSymbolPreview,
     "",
     0,
     {.row = 0, .column = 2, .rowSpan = 6},
     0,
     {170, 92, 100, 100}},
};

// The text under the picture is empty here and filled in at run time; kWrap with a width of 192
// lets a long one run onto more lines instead of widening the dialog. The colours box lacks
// kEditable, so a number is picked from its list, not typed. "Colours" takes the letter L for its
// shortcut because C belongs to Cancel.
constexpr DialogControl kAddLogoDialog[] = {
    {K::Custom,
     kLogoPicture,
     "",
     ctl::kBorder,
     {.row = 0, .column = 0, .columnSpan = 2},
     0,
     {0, 0, 288, 144}},
    {K::Static, kLogoAbout, "", ctl::kWrap, {.row = 1, .column = 0, .columnSpan = 2}, 192},
    {K::Static, 0, "&Name:", 0, {.row = 2, .column = 0}},
    {K::Edit, kLogoName, "", 0, {.row = 2, .column = 1}, 120},
    {K::Static, 0, "Co&lours, at most:", 0, {.row = 3, .column = 0}},
    {K::ComboBox, kLogoColours, "", 0, {.row = 3, .column = 1}, 24},
    {K::DefaultButton, kLogoOk, "&OK", 0, {.row = 4, .column = 0}},
    {K::PushButton, kLogoCancel, "&Cancel", ctl::kCancel, {.row = 4, .column = 1}},
};

// The sample comes last in the table but stands in row 5, between the colour button and the OK
// row: the order of the rows sets the tab order, the cell sets the place. It has both a cell and a
// rectangle, since the dialog paints it at fixed pixels; moving it means changing the two
// together.
constexpr DialogControl kRuleDialog[] = {
    {K::Static, 0, "Top:", 0, {.row = 0, .column = 0}},
    {K::Edit, kRuleTop, "", 0, {.row = 0, .column = 1}, 37},
    {K::Static, 0, "Left:", 0, {.row = 1, .column = 0}},
    {K::Edit, kRuleLeft, "", 0, {.row = 1, .column = 1}, 37},
    {K::Static, 0, "Right:", 0, {.row = 2, .column = 0}},
    {K::Edit, kRuleRight, "", 0, {.row = 2, .column = 1}, 37},
    {K::Static, 0, "Bottom:", 0, {.row = 3, .column = 0}},
    {K::Edit, kRuleBottom, "", 0, {.row = 3, .column = 1}, 37},
    {K::PushButton, kRuleColor, "C&olor", 0, {.row = 4, .column = 0}},
    {K::DefaultButton, kRuleOk, "&OK", 0, {.row = 6, .column = 0}},
    {K::PushButton, kRuleCancel, "&Cancel", ctl::kCancel, {.row = 6, .column = 1}},
    {K::Custom, kRuleSample, "", 0, {.row = 5, .column = 0, .columnSpan = 2}, 0, {19, 142, 89, 18}},
};

// No label stands beside the list, so its last field, "Insert size", names it. The list starts
// empty and is filled at run time.
constexpr DialogControl kTextPartDialog[] = {
    {K::ComboBox,
     kPartList,
     "",
     0,
     {.row = 0, .column = 0, .columnSpan = 2},
     113,
     {},
     "Insert size"},
    {K::DefaultButton, kPartOk, "&OK", 0, {.row = 1, .column = 0}},
    {K::PushButton, kPartCancel, "&Cancel", ctl::kCancel, {.row = 1, .column = 1}},
};

// "Page Alignment", inch and millimetre alike but for the unit labels.
constexpr std::array<DialogControl, 13> PageSetUpControls(const char* unit) {
    // The outer braces are the std::array's, the inner ones those of the array within it. The 13
    // in the return type must follow the rows: one row too many does not compile, but one too few
    // compiles and leaves a blank control at the end. The unit goes into two rows, after the X
    // field and after the Y field, and must be a constant such as a string literal because both
    // results are constexpr.
    return {{
        {K::Static, 0, "X:", ctl::kRight, {.row = 0, .column = 0}},
        {K::Edit, kAlignX, "", 0, {.row = 0, .column = 1}, 50},
        {K::Static, 0, unit, 0, {.row = 0, .column = 2}},
        {K::Static, kAlignNowX, "", 0, {.row = 0, .column = 3}, 160},
        {K::Static, 0, "Y:", ctl::kRight, {.row = 1, .column = 0}},
        {K::Edit, kAlignY, "", 0, {.row = 1, .column = 1}, 50},
        {K::Static, 0, unit, 0, {.row = 1, .column = 2}},
        {K::Static, kAlignNowY, "", 0, {.row = 1, .column = 3}, 160},
        // The sheet and its axes, drawn at these dialog pixels.
        {K::Custom,
         kAlignSketch,
         "",
         0,
         {.row = 2, .column = 0, .columnSpan = 4},
         0,
         {60, 84, 100, 120}},
        {K::Static,
         0,
         "Print the test sheet on a sheet of inserts. Where a cross misses its\n"
         "insert's corner, measure from the cross to the corner: X to the right,\n"
         "Y down (to the left and up are negative), and enter them here.",
         0,
         {.row = 3, .column = 0, .columnSpan = 4}},
        {K::DefaultButton, kAlignOk, "&OK", 0, {.row = 4, .column = 0}},
        {K::PushButton, kAlignTestSheet, "Print &Test Sheet", 0, {.row = 4, .column = 1}},
        {K::PushButton, kAlignCancel, "&Cancel", ctl::kCancel, {.row = 4, .column = 2}},
    }};
}

// A named constant rather than a call inside kDialogs, so the rows have a lasting place that the
// template can refer to.
constexpr auto kPageSetUpDialog = PageSetUpControls("Inch");
// The same ids in the same cells as the inch dialog, so code that reaches the controls by id works
// on either. A field's unit shows in its label alone; whoever reads X and Y has to know which of
// the two templates is open.
constexpr auto kPageSetUpMDialog = PageSetUpControls("mm");

// The button ids run on without a gap, so position n has the id kPosition4First + n - 1: position
// 3 is 110 + 2 = 112. Keep them consecutive and in this order. The buttons fill two rows of two,
// from left to right and then down.
constexpr DialogControl kPosition4Dialog[] = {
    {K::Static,
     kPositionPrompt,
     "Choose Paper Print Position",
     0,
     {.row = 0, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kPosition4First, "Position 1", 0, {.row = 1, .column = 0}},
    {K::RadioButton, kPosition4First + 1, "Position 2", 0, {.row = 1, .column = 1}},
    {K::RadioButton, kPosition4First + 2, "Position 3", 0, {.row = 2, .column = 0}},
    {K::RadioButton, kPosition4Last, "Position 4", 0, {.row = 2, .column = 1}},
    {K::DefaultButton, kPaperOk, "OK", 0, {.row = 3, .column = 0}},
    {K::PushButton, kPaperCancel, "Cancel", ctl::kCancel, {.row = 3, .column = 1}},
};

// These buttons have ids of their own, 114 and 115, and do not reuse 110 and 111 from the dialog
// of four. A position is therefore counted from kPosition2First here: 115 - 114 + 1 = 2.
constexpr DialogControl kPosition2Dialog[] = {
    {K::Static,
     kPositionPrompt,
     "Choose Paper Print Position",
     0,
     {.row = 0, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kPosition2First, "Position 1", 0, {.row = 1, .column = 0}},
    {K::RadioButton, kPosition2Last, "Position 2", 0, {.row = 1, .column = 1}},
    {K::DefaultButton, kPaperOk, "OK", 0, {.row = 2, .column = 0}},
    {K::PushButton, kPaperCancel, "Cancel", ctl::kCancel, {.row = 2, .column = 1}},
};

// The position is typed, not picked. The template sets no range for the field, so an empty text, a
// word or a number beyond the sheet can reach the code that reads it.
constexpr DialogControl kPositionNumberDialog[] = {
    {K::Static,
     kPositionPrompt,
     "Enter Paper Print Position",
     0,
     {.row = 0, .column = 0, .columnSpan = 2}},
    {K::Edit, kPositionNumber, "", 0, {.row = 1, .column = 0}, 43},
    {K::DefaultButton, kPaperOk, "OK", 0, {.row = 2, .column = 0}},
    {K::PushButton, kPaperCancel, "Cancel", ctl::kCancel, {.row = 2, .column = 1}},
};

// Three groups, each with its own .box number: 1, 2 and 3 match the group boxes in the order they
// appear in the table. Cells start again at row 0, column 0 in each box, so six buttons can share
// two cells' numbers. A group box added or moved here means renumbering the buttons' .box values
// to match.
constexpr DialogControl kText1Dialog[] = {
    {K::GroupBox, kPaperTypeGroup, "Paper Type", 0, {.row = 0, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kOrinInserts, "Orin Inserts", 0, {.box = 1, .row = 0, .column = 0}},
    {K::RadioButton, kSeikoLegal, "Seiko Legal", 0, {.box = 1, .row = 0, .column = 1}},
    {K::GroupBox, kCropGroup, "Set Cropped Lines", 0, {.row = 1, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kCropYes, "Yes", 0, {.box = 2, .row = 0, .column = 0}},
    {K::RadioButton, kCropNo, "No", 0, {.box = 2, .row = 0, .column = 1}},
    {K::GroupBox, kPaperSourceGroup, "Paper Source", 0, {.row = 2, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kPaperBin, "Paper Bin", 0, {.box = 3, .row = 0, .column = 0}},
    {K::RadioButton, kManualFeed, "Manual Feed", 0, {.box = 3, .row = 0, .column = 1}},
    {K::DefaultButton, kPaperOk, "OK", 0, {.row = 3, .column = 0}},
    {K::PushButton, kPaperCancel, "Cancel", ctl::kCancel, {.row = 3, .column = 1}},
};

// Cancel is the one button, with the id the paper dialogs use for theirs. The text's id, 122, is
// also that of the crop lines' group box: ids need to differ within a dialog, not between dialogs.
constexpr DialogControl kPrintingDialog[] = {
    {K::Static, kPrintingText, "Press Cancel to Abort", ctl::kCenter, {.row = 0, .column = 0}},
    {K::PushButton, kPaperCancel, "Cancel", ctl::kCancel, {.row = 1, .column = 0}},
};

// This table has the same name as the constant dlg::kWorkingDialog and hides it from here on,
// although the using directive above brings in that namespace. The plain name is the table; the
// dialog's number, 21000, has to be written with dlg:: in front, as kDialogs does. The text is
// empty at first, and its width of 160 keeps room for what is put there during the work.
constexpr DialogControl kWorkingDialog[] = {
    {K::Static, kWorkingText, "", ctl::kCenter, {.row = 0, .column = 0}, 160},
    {K::PushButton, kWorkingCancel, "Cancel", ctl::kCancel, {.row = 1, .column = 0}},
};

// Ids 120 to 122 mean other controls in the paper type dialog, so an id from here says nothing
// until one knows which dialog it came from.
constexpr DialogControl kBatchSourceDialog[] = {
    {K::Static,
     kBatchSourceLabel,
     "Select Batch Source",
     0,
     {.row = 0, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kManualEntry, "Manual Entry", 0, {.row = 1, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kTextFileSource, "Text File", 0, {.row = 2, .column = 0, .columnSpan = 2}},
    {K::DefaultButton, kBatchSourceOk, "OK", 0, {.row = 3, .column = 0}},
    {K::PushButton, kBatchSourceCancel, "Cancel", ctl::kCancel, {.row = 3, .column = 1}},
};

// "File Open" and "File Save As" differ only in their captions.
constexpr DialogControl kFileDialog[] = {
    {K::Static, 0, "File&name:", 0, {.row = 0, .column = 0}},
    {K::Edit, kFileName, "", 0, {.row = 0, .column = 1, .columnSpan = 2}, 160},
    {K::Static, 0, "Directory:", 0, {.row = 1, .column = 0}},
    {K::Static, kDirectoryPath, "", 0, {.row = 1, .column = 1, .columnSpan = 2}},
    {K::Static, 0, "&Files:", 0, {.row = 2, .column = 0, .columnSpan = 2}},
    {K::ListBox, kFileList, "", ctl::kSorted, {.row = 3, .column = 0, .columnSpan = 2}, 100},
    {K::Static, 0, "&Directories:", 0, {.row = 2, .column = 2}},
    {K::ListBox, kDirectoryList, "", ctl::kSorted, {.row = 3, .column = 2}, 100},
    {K::DefaultButton, kFileOk, "OK", 0, {.row = 0, .column = 3}},
    {K::PushButton, kFileCancel, "Cancel", ctl::kCancel, {.row = 1, .column = 3}},
};

// The file dialog with the type to export as, and the bleed, below its lists.
constexpr auto kExportDialog = [] {
    // Taken from the file dialog itself, 10 rows at present, so a row added there moves the export
    // rows along without a change here.
    constexpr std::size_t n = std::size(kFileDialog);
    // The 3 must equal the number of rows set below, at n, n + 1 and n + 2. A larger number would
    // leave a blank control at the end; a smaller one would write past the array, which the
    // compiler rejects because the lambda runs in a constant expression.
    std::array<DialogControl, n + 3> controls{};
    // The file rows keep their ids, cells and order, so code written for the file dialog's
    // controls finds them here too. They come first, which puts OK and Cancel ahead of the export
    // fields in tab order.
    std::copy(std::begin(kFileDialog), std::end(kFileDialog), controls.begin());
    // The file dialog's cells end at row 3, so the added rows start at 4. If the file dialog gains
    // a row at the bottom, the row numbers here have to move as well; unlike the array index, they
    // do not follow by themselves.
    controls[n] = {K::Static, 0, "Save as &type:", 0, {.row = 4, .column = 0}};
    controls[n + 1] = {K::ComboBox, kExportType, "", 0, {.row = 4, .column = 1, .columnSpan = 2},
                       100};
    // Starts in column 1 so that it lines up under the type list, not under its label.
    controls[n + 2] = {K::CheckBox,
                       kExportBleed,
                       "Add the &bleed, 1/6 inch each way",
                       0,
                       {.row = 5, .column = 1, .columnSpan = 2}};
    // The lambda is called on the spot, so kExportDialog is the finished array of 13 controls, not
    // a function.
    return controls;
}();

// The two lower lists work as a pair: a text line is chosen on the left, and the box on the right
// tells which column fills it. The left list covers rows 6 and 7, so the box stays level with its
// top, and the buttons go to row 8 to clear both. The delimiter comes first in tab order, as it
// decides how the rows shown below it split into columns.
constexpr DialogControl kCsvColumnsDialog[] = {
    {K::Static, 0, "&Delimiter:", 0, {.row = 0, .column = 0}},
    {K::ComboBox, kCsvDelimiter, "", 0, {.row = 0, .column = 1}, 120},
    {K::Static, 0, "The first rows of the file:", 0, {.row = 1, .column = 0, .columnSpan = 2}},
    {K::ListBox, kCsvRows, "", 0, {.row = 2, .column = 0, .columnSpan = 2}, 260},
    {K::CheckBox,
     kCsvHeader,
     "The first row holds the column &names",
     0,
     {.row = 3, .column = 0, .columnSpan = 2}},
    {K::Static, kCsvSigns, "", 0, {.row = 4, .column = 0, .columnSpan = 2}},
    {K::Static, 0, "&Text lines of the design:", 0, {.row = 5, .column = 0}},
    {K::ListBox, kCsvLines, "", 0, {.row = 6, .column = 0, .rowSpan = 2}, 130},
    {K::Static, 0, "&Filled from:", 0, {.row = 5, .column = 1}},
    {K::ComboBox, kCsvColumn, "", 0, {.row = 6, .column = 1}, 120},
    {K::DefaultButton, kCsvOk, "OK", 0, {.row = 8, .column = 0}},
    {K::PushButton, kCsvCancel, "Cancel", ctl::kCancel, {.row = 8, .column = 1}},
};

// The message at the top is empty here, so the code that opens the dialog has to supply it. The
// list is not editable, which limits the answer to the character sets put into it.
constexpr DialogControl kEncodingDialog[] = {
    {K::Static, kEncodingText, "", 0, {.row = 0, .column = 0, .columnSpan = 2}, 220},
    {K::Static, 0, "Its characters are &in:", 0, {.row = 1, .column = 0}},
    {K::ComboBox, kEncodingList, "", 0, {.row = 1, .column = 1}, 100},
    {K::DefaultButton, kEncodingOk, "OK", 0, {.row = 2, .column = 0}},
    {K::PushButton, kEncodingCancel, "Cancel", ctl::kCancel, {.row = 2, .column = 1}},
};

// The picture has kStretch, the one control in these tables that does, and so takes up the room
// when the window grows; 600 by 480 is the size it is given here. It spans five columns because
// five controls share the row below. The sheet number has a set width and is centred, which leaves
// room for a longer count.
constexpr DialogControl kPrintPreviewDialog[] = {
    {K::Custom,
     kPreviewSheet,
     "",
     ctl::kStretch | ctl::kBorder,
     {.row = 0, .column = 0, .columnSpan = 5},
     0,
     {0, 0, 600, 480}},
    {K::PushButton, kPreviewPrevious, "P&revious Sheet", 0, {.row = 1, .column = 0}},
    {K::Static, kPreviewNumber, "", ctl::kCenter, {.row = 1, .column = 1}, 60},
    {K::PushButton, kPreviewNext, "&Next Sheet", 0, {.row = 1, .column = 2}},
    {K::DefaultButton, kPreviewPrint, "&Print", 0, {.row = 1, .column = 3}},
    {K::PushButton, kPreviewClose, "&Close", ctl::kCancel, {.row = 1, .column = 4}},
};

// The hint under the field shows the forms that SignList::Parse reads. In a batch of 12 signs,
// "1-4,9" takes 5 signs and "7-" takes 6, the signs 7 to 12; with 2 copies of each, "1-4,9" comes
// to 10 inserts. Cancel has no shortcut letter here because "Copies of each" uses C.
constexpr DialogControl kPrintBatchDialog[] = {
    {K::Static, kBatchCount, "", 0, {.row = 0, .column = 0, .columnSpan = 3}},
    {K::RadioButton, kBatchAllSigns, "&All signs", 0, {.row = 1, .column = 0, .columnSpan = 3}},
    {K::RadioButton, kBatchSomeSigns, "&Only signs:", 0, {.row = 2, .column = 0}},
    {K::Edit,
     kBatchSignList,
     "",
     0,
     {.row = 2, .column = 1, .columnSpan = 2},
     80,
     {},
     "Only signs"},
    {K::Static, 0, "as 3, 1-4,9 or 7- (to the end)", 0, {.row = 3, .column = 1, .columnSpan = 2}},
    {K::Static, 0, "&Copies of each:", 0, {.row = 4, .column = 0}},
    {K::Edit, kBatchCopies, "", 0, {.row = 4, .column = 1}, 30},
    {K::CheckBox, kBatchCollate, "Co&llate", 0, {.row = 4, .column = 2}},
    {K::CheckBox,
     kBatchMirror,
     "&Mirror each insert, to print on its back",
     0,
     {.row = 5, .column = 0, .columnSpan = 3}},
    {K::DefaultButton, kBatchPrint, "&Print", 0, {.row = 6, .column = 0}},
    {K::PushButton, kBatchPreview, "Pre&view...", 0, {.row = 6, .column = 1}},
    {K::PushButton, kBatchCancel, "Cancel", ctl::kCancel, {.row = 6, .column = 2}},
};

// Three blocks stand side by side: the list of parts in column 0, labels and fields in columns 1
// and 2, the drawn sheet in column 3. The list and the sheet span rows so that both end level with
// "Radius" in row 8; a field added above that row means raising both spans and moving the rows
// below. The corners are an alternative to the origin and step, hence the "or" in the label. Close
// is the default button as well as the cancel button, so neither Add, Save nor Remove is what
// Enter falls to.
constexpr DialogControl kCustomPartsDialog[] = {
    {K::Static, 0, "Your &parts:", 0, {.row = 0, .column = 0}},
    {K::ListBox, kPartsList, "", 0, {.row = 1, .column = 0, .rowSpan = 8}, 80},
    {K::Static, 0, "&Name:", ctl::kRight, {.row = 0, .column = 1}},
    {K::Edit, kPartsName, "", 0, {.row = 0, .column = 2}, 90},
    {K::Static, 0, "&Paper:", ctl::kRight, {.row = 1, .column = 1}},
    {K::Edit, kPartsPaper, "", 0, {.row = 1, .column = 2}, 90},
    {K::Static, 0, "&Orientation:", ctl::kRight, {.row = 2, .column = 1}},
    {K::ComboBox, kPartsOrientation, "", 0, {.row = 2, .column = 2}, 90},
    {K::Static, 0, "&Insert:", ctl::kRight, {.row = 3, .column = 1}},
    {K::Edit, kPartsInsert, "", 0, {.row = 3, .column = 2}, 90},
    {K::Static, 0, "&Grid:", ctl::kRight, {.row = 4, .column = 1}},
    {K::Edit, kPartsGrid, "", 0, {.row = 4, .column = 2}, 90},
    {K::Static, 0, "O&rigin:", ctl::kRight, {.row = 5, .column = 1}},
    {K::Edit, kPartsOrigin, "", 0, {.row = 5, .column = 2}, 90},
    {K::Static, 0, "S&tep:", ctl::kRight, {.row = 6, .column = 1}},
    {K::Edit, kPartsStep, "", 0, {.row = 6, .column = 2}, 90},
    {K::Static, 0, "or &Corners:", ctl::kRight, {.row = 7, .column = 1}},
    {K::Edit, kPartsCorners, "", 0, {.row = 7, .column = 2}, 90},
    {K::Static, 0, "Ra&dius:", ctl::kRight, {.row = 8, .column = 1}},
    {K::Edit, kPartsRadius, "", 0, {.row = 8, .column = 2}, 90},
    {K::Custom,
     kPartsSheet,
     "",
     ctl::kBorder,
     {.row = 0, .column = 3, .rowSpan = 9},
     0,
     {0, 0, 220, 280}},
    {K::Static, 0, "gLabels &file:", ctl::kRight, {.row = 9, .column = 1}},
    {K::Edit, kPartsGlabelsFile, "", 0, {.row = 9, .column = 2}, 90},
    {K::Static, 0, "Te&mplate:", ctl::kRight, {.row = 10, .column = 1}},
    {K::Edit, kPartsGlabelsTemplate, "", 0, {.row = 10, .column = 2}, 90},
    {K::PushButton, kPartsGlabelsRead, "Read &Template", 0, {.row = 10, .column = 3}},
    {K::Static, kPartsStatus, "", 0, {.row = 11, .column = 0, .columnSpan = 4}},
    {K::PushButton, kPartsAdd, "&Add", 0, {.row = 12, .column = 0}},
    {K::PushButton, kPartsSave, "&Save", 0, {.row = 12, .column = 1}},
    {K::PushButton, kPartsRemove, "Re&move", 0, {.row = 12, .column = 2}},
    {K::PushButton, kPartsNewSign, "N&ew Sign", 0, {.row = 12, .column = 3}},
    {K::DefaultButton, kPartsClose, "Close", ctl::kCancel, {.row = 12, .column = 4}},
};

// The lines of the first text are broken by hand with \n, as it has no kWrap; a longer sentence
// put there would widen the dialog. The key list and the folder are empty here and filled in when
// the dialog opens.
constexpr DialogControl kHelpDialog[] = {
    {K::Static, 0, "&Keys:", 0, {.row = 0, .column = 0, .columnSpan = 2}},
    {K::ListBox, kHelpKeys, "", 0, {.row = 1, .column = 0, .columnSpan = 2}, 190},
    {K::Static,
     0,
     "The arrow keys move the selected element by 1/100 inch, with Shift by 1/10.\n"
     "Escape ends a paste's placement.\n"
     "In a batch, Page Down and Page Up step through the signs.",
     0,
     {.row = 2, .column = 0, .columnSpan = 2}},
    {K::Static,
     0,
     "The settings, the working files of batches and the logos are kept in:",
     0,
     {.row = 3, .column = 0, .columnSpan = 2}},
    {K::Static, kHelpFolder, "", 0, {.row = 4, .column = 0, .columnSpan = 2}},
    {K::PushButton, kHelpManual, "&Manual Page", 0, {.row = 5, .column = 0}},
    {K::DefaultButton, kHelpClose, "Close", ctl::kCancel, {.row = 5, .column = 1}},
};

// An entry holds a name, a number, a caption and the controls. A dialog goes by its name, by its
// number or by both: an empty name or a number 0 means it has none of that kind. Where the caption
// is nullptr, a fifth field names the dialog instead. Names and numbers in use must stay distinct,
// since the lookups stop at the first match. The two file dialogs, 38 and 39, share one table, so
// a change to it shows in both, and in the export dialog as well.
constexpr std::array kDialogs = {
    DialogTemplate{"TextDialog", 0, "Text Edit", kTextDialog},
    DialogTemplate{"ColorDialog", 0, nullptr, kColorDialog, "Color"},
    DialogTemplate{"SymbolDialog", 0, "Symbol Selection", kSymbolDialog},
    DialogTemplate{"AddLogoDialog", 0, "Add Logo", kAddLogoDialog},
    DialogTemplate{"RuleDialog", 0, "Rule", kRuleDialog},
    DialogTemplate{"TextPartDialog", 9, "Select Insert Size", kTextPartDialog},
    DialogTemplate{"PageSetUpDialog", 3, "Page Alignment", kPageSetUpDialog},
    DialogTemplate{"PageSetUpMDialog", 4, "Page Alignment", kPageSetUpMDialog},
    DialogTemplate{"", 31, nullptr, kPosition4Dialog, "Print Position"},
    DialogTemplate{"", 32, nullptr, kPosition2Dialog, "Print Position"},
    DialogTemplate{"", 44, nullptr, kPositionNumberDialog, "Print Position"},
    DialogTemplate{"Text1Dialog", 7, nullptr, kText1Dialog, "Paper"},
    DialogTemplate{"", 36, "Printing...", kPrintingDialog},
    DialogTemplate{"", dlg::kWorkingDialog, "Working...", kWorkingDialog},
    DialogTemplate{"", 37, nullptr, kBatchSourceDialog, "Batch Source"},
    DialogTemplate{"", 38, "File Open", kFileDialog},
    DialogTemplate{"", 39, "File Save As", kFileDialog},
    DialogTemplate{"ExportDialog", 0, "Export", kExportDialog},
    DialogTemplate{"CsvColumnsDialog", 0, "Columns of the CSV File", kCsvColumnsDialog},
    DialogTemplate{"EncodingDialog", 0, "Encoding of the Data File", kEncodingDialog},
    DialogTemplate{"PrintPreviewDialog", 0, "Print Preview", kPrintPreviewDialog},
    DialogTemplate{"PrintBatchDialog", 0, "Print Batch", kPrintBatchDialog},
    DialogTemplate{"CustomPartsDialog", 0, "Custom Parts", kCustomPartsDialog},
    DialogTemplate{"HelpDialog", 0, "Placardo Help", kHelpDialog},
};

}  // namespace

// Compares the whole name, capitals included: "PageSetUpMDialog" finds the millimetre dialog,
// "pagesetupmdialog" finds nothing. The pointer leads into kDialogs, so it stays valid for the
// life of the program and must not be deleted.
const DialogTemplate* FindDialogTemplate(std::string_view name) {
    // The test for an empty name matters because several entries have one: without it, "" would
    // find the first of those, the four-position dialog, number 31.
    for (const DialogTemplate& d : kDialogs)
        if (!name.empty() && d.name == name) return &d;
    // An unknown or empty name ends here, so a caller has to test the result before using it.
    return nullptr;
}

// A view of kDialogs in table order, without a copy, for code that goes through all the templates.
std::span<const DialogTemplate> DialogTemplates() { return kDialogs; }

// The same search by number, which reaches the dialogs that have no name. Those that have both,
// such as "Text1Dialog" with 7, give the same pointer from either overload.
const DialogTemplate* FindDialogTemplate(int number) {
    // 0 stands for "no number" and many entries have it; without this test a search for 0 would
    // return "TextDialog", the first in the table.
    for (const DialogTemplate& d : kDialogs)
        if (number != 0 && d.number == number) return &d;
    // Numbers without an entry, such as 5, and 0 itself give nullptr.
    return nullptr;
}

}  // namespace placardo
