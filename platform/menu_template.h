#pragma once
// A menu template as data: rows in order, each at its nesting level below the bar (0 = a
// top-level entry). A popup row owns the deeper rows that follow it.

#include <QKeySequence>
#include <QList>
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

// The keys that run a command as its menu item (or button) does: the desktop's standard key for
// the action where there is one, so each platform's own bindings apply (Shift+Del cuts too on
// X11), and the keys in QKeySequence's portable text where the platform binds that standard key
// to nothing or there is no standard key for the action.
struct CommandShortcut {
    int id;
    QKeySequence::StandardKey standard;
    const char* keys;
};

struct MenuTemplate {
    std::string_view name;
    std::span<const MenuRow> rows;
    std::span<const CommandShortcut> shortcuts = {};
};

// The command's row of the template's table; nullptr when it has none.
const CommandShortcut* ShortcutOf(const MenuTemplate& menu, int id);
// What the key sequences of a row are on this platform.
QList<QKeySequence> KeysOf(const CommandShortcut& shortcut);

}  // namespace placardo
