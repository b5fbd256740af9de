/*
 * Builds a tree of menus from a flat template, then finds and changes its entries. ReadRows calls
 * itself for each popup and shares one row index with the nested call, so the outer level resumes
 * where the inner one stopped. Command ids are searched depth first in row order and the first
 * match wins, while positions count one menu's own entries, separators included.
 */
#include "platform/menu.h"

#include <QCoreApplication>
#include <stdexcept>

namespace placardo {

const CommandShortcut* ShortcutOf(const MenuTemplate& menu, int id) {
    for (const CommandShortcut& shortcut : menu.shortcuts)
        if (shortcut.id == id) return &shortcut;
    return nullptr;
}

// The platform's bindings come first, then the written keys that are not among them already.
QList<QKeySequence> KeysOf(const CommandShortcut& shortcut) {
    QList<QKeySequence> keys;
    if (shortcut.standard != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(shortcut.standard);
    for (const QKeySequence& written :
         QKeySequence::listFromString(QString::fromLatin1(shortcut.keys)))
        if (!keys.contains(written)) keys.append(written);
    return keys;
}

// Reads the rows of one level from next on; stops at the first shallower row.
void Menu::ReadRows(const MenuTemplate& source, std::size_t& next, int level, Menu& into) {
    while (next < source.rows.size() && source.rows[next].level >= level) {
        const MenuRow& row = source.rows[next];
        // A popup's deeper rows are consumed by the nested call below, so one met here has no
        // popup to own it.
        if (row.level > level)
            throw std::invalid_argument("menu template \"" + std::string(source.name) +
                                        "\": a row is nested below a row that is no popup");
        // Must precede the nested call, which would otherwise stop at the popup's own row and
        // leave it empty.
        ++next;
        Item item;
        item.separator = row.kind == MenuRowKind::Separator;
        // The template holds the English texts; the catalogue gives the user's language.
        if (row.text) item.text = QCoreApplication::translate("Menu", row.text).toStdString();
        item.id = row.id;
        if (row.kind == MenuRowKind::Item)
            if (const CommandShortcut* keys = ShortcutOf(source, row.id)) item.shortcut = *keys;
        if (row.kind == MenuRowKind::Popup) {
            item.popup = std::make_unique<Menu>();
            // With levels 0, 1, 1, 0 the nested call takes both rows of level 1 and returns at the
            // last row, which the outer loop reads next.
            ReadRows(source, next, level + 1, *item.popup);
        }
        into.items_.push_back(std::move(item));
    }
}

std::unique_ptr<Menu> Menu::FromTemplate(const MenuTemplate& source) {
    auto menu = std::make_unique<Menu>();
    std::size_t next = 0;
    ReadRows(source, next, 0, *menu);
    return menu;
}

Menu* Menu::GetSubMenu(int position) const {
    if (position < 0 || position >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(position)].popup.get();
}

const Menu::Item* Menu::Find(int id) const {
    for (const Item& item : items_) {
        if (!item.popup && !item.separator && item.id == id) return &item;
        if (item.popup)
            if (const Item* found = item.popup->Find(id)) return found;
    }
    return nullptr;
}

bool Menu::Available(int id) const {
    for (const Item& item : items_) {
        if (!item.popup && !item.separator && item.id == id) return !item.grayed;
        // Find picks the branch first, because false from the nested call could mean either grayed
        // or absent.
        if (item.popup && item.popup->Find(id)) return !item.grayed && item.popup->Available(id);
    }
    return false;
}

Menu::Item* Menu::Locate(int which, MenuBy by) {
    // Only a position reaches a popup or a separator, so graying a whole popup takes its position.
    if (by == MenuBy::Position)
        return which >= 0 && which < Count() ? &items_[static_cast<std::size_t>(which)] : nullptr;
    return const_cast<Item*>(Find(which));
}

bool Menu::Enable(int which, MenuBy by, bool enabled) {
    Item* item = Locate(which, by);
    if (item) item->grayed = !enabled;
    return item != nullptr;
}

bool Menu::Check(int which, MenuBy by, bool checked) {
    Item* item = Locate(which, by);
    if (item) item->checked = checked;
    return item != nullptr;
}

bool Menu::SetText(int which, MenuBy by, std::string text) {
    Item* item = Locate(which, by);
    if (item) item->text = std::move(text);
    return item != nullptr;
}

bool Menu::Delete(int which, MenuBy by) {
    if (by == MenuBy::Position) {
        if (which < 0 || which >= Count()) return false;
        items_.erase(items_.begin() + which);
        return true;
    }
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (!it->popup && !it->separator && it->id == which) {
            // Erasing invalidates the iterator, so the search ends here.
            items_.erase(it);
            return true;
        }
        if (it->popup && it->popup->Delete(which, by)) return true;
    }
    return false;
}

// Inserting may move the items, so pointers got earlier from Find or At must not be used
// afterwards. A negative position appends too.
void Menu::Insert(int position, int id, std::string text) {
    Item item;
    item.id = id;
    item.text = std::move(text);
    const auto at = position >= 0 && position < Count() ? items_.begin() + position : items_.end();
    items_.insert(at, std::move(item));
}

void Menu::Append(int id, std::string text) { Insert(Count(), id, std::move(text)); }

}  // namespace placardo
