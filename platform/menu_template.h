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

struct MenuTemplate {
    std::string_view name;
    std::span<const MenuRow> rows;
};

}  // namespace placardo
