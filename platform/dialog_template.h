#pragma once
// A dialog template as data: caption and controls in tab order. Controls are laid out by Qt in
// a grid of cells; a control whose box is n sits in the grid of the template's n-th group box
// (counted from 1 in template order), so a group box may come before or after what it holds.
// A grid row where nothing but push buttons lies becomes a row of buttons across the dialog.
// Consecutive radio buttons form one group: checking one unchecks the others.

#include <span>
#include <string_view>

namespace placardo {

enum class ControlKind {
    Static,  // text
    Edit,    // one-line edit field
    PushButton,
    DefaultButton,  // the push button Enter presses
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    ComboBox,   // a drop-down list; with kEditable an edit field with a list
    ScrollBar,  // vertical unless kHorizontal
    Custom,     // an area the procedure paints, at fixed pixel positions
};

namespace ctl {
inline constexpr unsigned kSorted = 1u << 0;      // list and combo boxes keep items in order
inline constexpr unsigned kEditable = 1u << 1;    // combo box with an edit field
inline constexpr unsigned kOwnerDraw = 1u << 2;   // the procedure draws the list's items
inline constexpr unsigned kReadOnly = 1u << 3;    // edit field the user cannot change
inline constexpr unsigned kRight = 1u << 4;       // static text right-aligned
inline constexpr unsigned kCenter = 1u << 5;      // static text centred
inline constexpr unsigned kCancel = 1u << 6;      // the button Escape presses
inline constexpr unsigned kVScroll = 1u << 7;     // custom area with a vertical scroll bar
inline constexpr unsigned kBorder = 1u << 8;      // custom area framed by a line
inline constexpr unsigned kHorizontal = 1u << 9;  // scroll bar lying across
// Custom area that takes the room a resized dialog gives it; its pixels are its least size.
inline constexpr unsigned kStretch = 1u << 10;
// Static text broken into lines at its width, as tall as its lines make it.
inline constexpr unsigned kWrap = 1u << 11;
}  // namespace ctl

struct DialogCell {
    int box = 0;  // 0: the dialog; n: the n-th group box
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// Where a custom area lies in the dialog's client pixels, as its procedure paints it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct DialogControl {
    ControlKind kind;
    int id;            // 0 when nothing addresses it; the first control with an id is the one found
    const char* text;  // "&" marks the mnemonic of buttons
    unsigned style;    // ctl:: flags
    DialogCell at;
    // Dialog units (a quarter of the average character width); 0: natural. Edit fields and list
    // boxes keep it; a drop-down list grows from it to its longest item.
    int width = 0;
    PixelRect pixels = {};  // custom areas only
    // What a screen reader calls a field that has no label before it; a label before a field
    // names it (and is related to it as its label).
    const char* name = nullptr;
};

struct DialogTemplate {
    std::string_view name;  // "" when the template has only a number
    int number;             // 0 when it has only a name
    const char* caption;    // nullptr: no caption
    std::span<const DialogControl> controls;
    const char* title = nullptr;  // what a screen reader calls a dialog without a caption
};

}  // namespace placardo
