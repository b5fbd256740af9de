#pragma once
// A menu template as data: rows in order, each at its nesting level below the bar (0 = a
// top-level entry). A popup row owns the deeper rows that follow it.

#include <span>
#include <string_view>

namespace placardo {

enum class MenuRowKind { Popup, Item, Separator };

struct MenuRow {
    int level;
    MenuRowKind kind;
    const char* text;  // nullptr for a separator
    int id;            // command id of an item; 0 otherwise
};

// The keys that run a command as its menu item (or button) does, in QKeySequence's portable text
// ("Ctrl+Shift+Z; Ctrl+Y": several apart by "; ").
struct CommandShortcut {
    int id;
    const char* keys;
};

struct MenuTemplate {
    std::string_view name;
    std::span<const MenuRow> rows;
    std::span<const CommandShortcut> shortcuts = {};
};

// The keys of the command in the template's table; nullptr when it has none.
const char* ShortcutOf(const MenuTemplate& menu, int id);

}  // namespace placardo
