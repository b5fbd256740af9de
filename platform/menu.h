#pragma once
// A menu as the program changes it: items addressed by command id (searched through every
// popup) or by position, enabled or greyed, checked or not, string items inserted and deleted.
// A view (MenuBarView) shows it; the model keeps no toolkit objects.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/menu_template.h"

namespace placardo {

enum class MenuBy { Command, Position };

class Menu {
public:
    struct Item {
        std::string text;
        std::optional<CommandShortcut> shortcut;  // none when the command has no key
        int id = 0;
        bool separator = false;
        bool grayed = false;
        bool checked = false;
        std::unique_ptr<Menu> popup;
    };

    static std::unique_ptr<Menu> FromTemplate(const MenuTemplate& menu);

    int Count() const { return static_cast<int>(items_.size()); }
    const Item& At(int position) const { return items_.at(static_cast<std::size_t>(position)); }
    Menu* GetSubMenu(int position) const;
    // The item with this command id here or in any popup below; nullptr when none.
    const Item* Find(int id) const;
    // Whether the item with this command id exists and neither it nor a popup above it is grayed:
    // what its key may run.
    bool Available(int id) const;

    // Each returns false when no such item exists.
    bool Enable(int which, MenuBy by, bool enabled);
    bool Check(int which, MenuBy by, bool checked);
    bool Delete(int which, MenuBy by);
    // A string item at the position; at the end when the position is past the last item.
    void Insert(int position, int id, std::string text);
    void Append(int id, std::string text);

private:
    static void ReadRows(const MenuTemplate& source, std::size_t& next, int level, Menu& into);
    Item* Locate(int which, MenuBy by);

    std::vector<Item> items_;
};

}  // namespace placardo
