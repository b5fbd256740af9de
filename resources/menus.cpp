#include "resources/menus.h"

#include <array>

namespace placardo {
namespace {

constexpr MenuRowKind P = MenuRowKind::Popup;
constexpr MenuRowKind I = MenuRowKind::Item;
constexpr MenuRowKind S = MenuRowKind::Separator;

constexpr MenuRow kSignMainMenu[] = {
    {0, P, "&File", 0},
    {1, P, "&Batch", 0},
    {2, I, "&New Batch...", 601},
    {2, I, "&Open Batch...", 602},
    {2, I, "&Save Batch", 603},
    {2, I, "&Save Batch As...", 605},
    {2, I, "&Close Batch", 604},
    {2, I, "&Print Batch", 606},
    {1, S, nullptr, 0},
    {1, I, "&Save", 402},
    {1, I, "&Close", 405},
    {1, I, "Page &Alignment...", 403},
    {1, I, "&Print...", 400},
    {1, S, nullptr, 0},
    {1, I, "&Exit Placardo", 401},

    {0, P, "&Edit", 0},
    {1, P, "&Add...", 0},
    {2, I, "&Text", 701},
    {2, I, "&Symbol", 702},
    {2, I, "&Rule", 703},
    {1, S, nullptr, 0},
    {1, I, "&UnDo", 527},
    {1, I, "Cu&t", 506},
    {1, I, "&Copy", 526},
    {1, I, "&Paste", 528},
    {1, S, nullptr, 0},
    {1, I, "&Edit All", 507},

    {0, P, "&Text", 0},
    {1, P, "&Font", 0},
    {2, I, "Temp", 308},
    {1, P, "&Style", 0},
    {2, I, "&Plain", 301},
    {2, I, "&Bold", 302},
    {2, I, "&Italic", 303},
    {2, I, "B&old Italic", 304},

    // The part labels are placeholders: the unit's label table replaces them.
    {0, P, "&Sign", 0},
    {1, I, "PLS158", 510},
    {1, I, "PLS44", 511},
    {1, I, "PLS66", 512},
    {1, I, "PLS88", 513},
    {1, I, "PLS48", 514},
    {1, I, "PLS612", 515},
    {1, S, nullptr, 0},
    {1, I, "PLMS16", 516},
    {1, I, "PLMS18", 517},
    {1, S, nullptr, 0},
    {1, I, "K-50", 518},
    {1, I, "K-100", 519},
    {1, S, nullptr, 0},
    {1, I, "NR 35", 520},
    {1, I, "NR 50", 521},
    {1, I, "NR 100", 522},

    {0, P, "For&mat", 0},
    {1, I, "Standard", 524},
    {1, I, "Custom", 525},

    {0, P, "&Color", 0},
    {1, I, "&Foreground", 801},
    {1, I, "&Background", 802},

    {0, P, "&View", 0},
    {1, I, "&Inches", 529},
    {1, I, "&Metric", 530},
};

constexpr std::array kMenus = {
    MenuTemplate{"SignMainMenu", kSignMainMenu},
};

}  // namespace

const MenuTemplate* FindMenuTemplate(std::string_view name) {
    for (const MenuTemplate& menu : kMenus)
        if (menu.name == name) return &menu;
    return nullptr;
}

}  // namespace placardo
