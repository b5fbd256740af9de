/*
 * Resolves a (category, index) pair to a drawing program, a display name and a width factor. The
 * built-in categories read constant tables that run in parallel, one position per symbol number;
 * LOGO reads the library held in Logos(), which is empty until SetLogoLibrary fills it and is
 * replaced whole each time. GetSymbol writes its choice into the caller's CatalogueState, and a
 * logo chosen there is kept alive by that state. Records store symbol numbers, so an entry's
 * position is fixed: new symbols go at a list's end, and ListedSymbols sorts for display.
 */
#include "model/catalogue.h"

#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>
#include <string>

#include "artwork/artwork.h"

namespace placardo {

// The names are marked for the catalogue of the windows' texts: the editor shows them in the
// user's language, placardo-batch in English.
const char* const symbolType[kNumCategories] = {
    QT_TRANSLATE_NOOP("Symbol", "General"),
    QT_TRANSLATE_NOOP("Symbol", "Medical"),
    QT_TRANSLATE_NOOP("Symbol", "Fire Emergency"),
    QT_TRANSLATE_NOOP("Symbol", "Transportation"),
    QT_TRANSLATE_NOOP("Symbol", "School/University"),
    QT_TRANSLATE_NOOP("Symbol", "EC Symbols"),
    QT_TRANSLATE_NOOP("Symbol", "LOGO"),
    QT_TRANSLATE_NOOP("Symbol", "Miscellaneous"),
};

// Parallel to GeneralWidth and kGeneralPrograms: position 10 is Men here, 0.39 in the widths and
// artwork::men in the programs. Reordering one list alone gives symbols wrong names or widths;
// reordering all three changes what stored records draw.
const char* const GeneralSymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Arrow Down    RS-101"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Left    RS-102"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Right    RS-103"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Up    RS-104"),
    QT_TRANSLATE_NOOP("Symbol", "Circle"),
    QT_TRANSLATE_NOOP("Symbol", "Diamond"),
    QT_TRANSLATE_NOOP("Symbol", "Do Not Enter    RS-110"),
    QT_TRANSLATE_NOOP("Symbol", "Entrance/Exit    RS-111"),
    QT_TRANSLATE_NOOP("Symbol", "Fire Exit    RS-120"),
    QT_TRANSLATE_NOOP("Symbol", "Handicapped    RS-130"),
    QT_TRANSLATE_NOOP("Symbol", "Men    RS-140"),
    QT_TRANSLATE_NOOP("Symbol", "No Smoking    RS-150"),
    QT_TRANSLATE_NOOP("Symbol", "Restroom    RS-142"),
    QT_TRANSLATE_NOOP("Symbol", "Smoking    RS-151"),
    QT_TRANSLATE_NOOP("Symbol", "Square"),
    QT_TRANSLATE_NOOP("Symbol", "Stair    RS-160"),
    QT_TRANSLATE_NOOP("Symbol", "Triangle"),
    QT_TRANSLATE_NOOP("Symbol", "Women    RS-141"),
    // Numbers 18 to 21 reach the EC Symbols, as records made when General held 18 expect; the
    // list does not show them here.
    QT_TRANSLATE_NOOP("Symbol", "Alarm"),
    QT_TRANSLATE_NOOP("Symbol", "Board Room"),
    QT_TRANSLATE_NOOP("Symbol", "Escape Left"),
    QT_TRANSLATE_NOOP("Symbol", "Escape Right"),
    QT_TRANSLATE_NOOP("Symbol", "Accessible Toilet"),
    QT_TRANSLATE_NOOP("Symbol", "All-Gender Toilet"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Down Left"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Down Right"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Up Left"),
    QT_TRANSLATE_NOOP("Symbol", "Arrow Up Right"),
    QT_TRANSLATE_NOOP("Symbol", "Electrical Hazard"),
    QT_TRANSLATE_NOOP("Symbol", "Exit Door"),
    QT_TRANSLATE_NOOP("Symbol", "General Warning"),
    QT_TRANSLATE_NOOP("Symbol", "Stairs Down"),
    QT_TRANSLATE_NOOP("Symbol", "Stairs Up"),
    QT_TRANSLATE_NOOP("Symbol", "Wet Floor"),
    QT_TRANSLATE_NOOP("Symbol", "Staff Only"),
    QT_TRANSLATE_NOOP("Symbol", "Ramp"),
};
// Numbers 18 to 21 have 1.0, the factor of a number with no entry, although UKWidth has factors
// for the same programs: escape_left is 1.0 as General 20 and 2.259 as EC Symbols 2.
const float GeneralWidth[] = {
    1.0f,  1.0f, 1.0f, 1.0f, 1.0f,    1.0f,  1.0f,    1.0f, 1.038f, 0.935f,  0.39f,   1.0f,
    1.08f, 1.0f, 1.0f, 1.0f, 1.0f,    0.46f, 1.0f,    1.0f, 1.0f,   1.0f,    1.7475f, 1.3158f,
    1.0f,  1.0f, 1.0f, 1.0f, 0.9606f, 1.0f,  0.9606f, 1.0f, 1.0f,   0.9606f, 0.9389f, 1.0f,
};

const char* const MedicalSymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Defibrillator"), QT_TRANSLATE_NOOP("Symbol", "Eye Wash"),
    QT_TRANSLATE_NOOP("Symbol", "First Aid"),     QT_TRANSLATE_NOOP("Symbol", "Hospital"),
    QT_TRANSLATE_NOOP("Symbol", "Pharmacy"),      QT_TRANSLATE_NOOP("Symbol", "Stretcher"),
    QT_TRANSLATE_NOOP("Symbol", "Safety Shower"), QT_TRANSLATE_NOOP("Symbol", "Hand Washing"),
};
const float MedicalWidth[] = {1.0f, 0.9344f, 1.0f, 1.0f, 0.9722f, 1.4442f, 1.0f, 1.0f};
const char* const FireEmergencySymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Assembly Point"),
    QT_TRANSLATE_NOOP("Symbol", "Emergency Telephone"),
    QT_TRANSLATE_NOOP("Symbol", "Fire Alarm"),
    QT_TRANSLATE_NOOP("Symbol", "Fire Blanket"),
    QT_TRANSLATE_NOOP("Symbol", "Fire Extinguisher"),
    QT_TRANSLATE_NOOP("Symbol", "Fire Hose"),
    QT_TRANSLATE_NOOP("Symbol", "No Lift in Fire"),
    QT_TRANSLATE_NOOP("Symbol", "Refuge Area"),
};
const float FireWidth[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9947f, 0.9969f, 1.0f};
const char* const TransportationSymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Bicycle"),     QT_TRANSLATE_NOOP("Symbol", "Bus"),
    QT_TRANSLATE_NOOP("Symbol", "Escalator"),   QT_TRANSLATE_NOOP("Symbol", "Lift"),
    QT_TRANSLATE_NOOP("Symbol", "Parking"),     QT_TRANSLATE_NOOP("Symbol", "Taxi"),
    QT_TRANSLATE_NOOP("Symbol", "EV Charging"),
};
const float TransportationWidth[] = {1.5833f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9686f, 0.9444f};
const char* const SchoolSymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Cafeteria"),    QT_TRANSLATE_NOOP("Symbol", "Computer Room"),
    QT_TRANSLATE_NOOP("Symbol", "Information"),  QT_TRANSLATE_NOOP("Symbol", "Laboratory"),
    QT_TRANSLATE_NOOP("Symbol", "Lecture Hall"), QT_TRANSLATE_NOOP("Symbol", "Library"),
};
const float SchoolWidth[] = {0.8628f, 0.9181f, 1.0f, 0.8136f, 1.0003f, 1.0f};
const char* const UKSymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Alarm"), QT_TRANSLATE_NOOP("Symbol", "Board Room"),
    QT_TRANSLATE_NOOP("Symbol", "Escape Left"), QT_TRANSLATE_NOOP("Symbol", "Escape Right")};
const float UKWidth[] = {1.0f, 1.0f, 2.259f, 2.259f};
// GetSymbolType falls back to this list while the library has no entries, so that it still returns
// a readable list; CategorySize gives 0 then, and nothing is listed.
const char* const LOGOSymbols[] = {QT_TRANSLATE_NOOP("Symbol", "Logo")};
const float LOGOWidth[] = {1.0f};
const char* const MiscellaneousSymbols[] = {
    QT_TRANSLATE_NOOP("Symbol", "Baby Change"),
    QT_TRANSLATE_NOOP("Symbol", "Drinking Water"),
    QT_TRANSLATE_NOOP("Symbol", "Hearing Loop"),
    QT_TRANSLATE_NOOP("Symbol", "Lockers"),
    QT_TRANSLATE_NOOP("Symbol", "No Mobile Phones"),
    QT_TRANSLATE_NOOP("Symbol", "Recycling"),
    QT_TRANSLATE_NOOP("Symbol", "Telephone"),
    QT_TRANSLATE_NOOP("Symbol", "Wi-Fi"),
    QT_TRANSLATE_NOOP("Symbol", "CCTV"),
    QT_TRANSLATE_NOOP("Symbol", "No Food or Drink"),
    QT_TRANSLATE_NOOP("Symbol", "Shower"),
    QT_TRANSLATE_NOOP("Symbol", "Restaurant"),
    QT_TRANSLATE_NOOP("Symbol", "Kitchenette"),
    QT_TRANSLATE_NOOP("Symbol", "No Dogs"),
    QT_TRANSLATE_NOOP("Symbol", "Waiting Room"),
    QT_TRANSLATE_NOOP("Symbol", "Mail Room"),
    QT_TRANSLATE_NOOP("Symbol", "Quiet Room"),
    QT_TRANSLATE_NOOP("Symbol", "Parent Room"),
};
const float MiscellaneousWidth[] = {1.1667f, 0.7083f, 0.9317f, 1.0f,    0.9969f, 0.9831f,
                                    0.9097f, 1.3097f, 1.0278f, 0.9969f, 1.0697f, 0.6944f,
                                    0.9547f, 0.9969f, 1.0f,    1.0f,    0.7589f, 0.4444f};

namespace {

using Programs = std::span<const char* const>;

// One program per name in GeneralSymbols, in the same order. The length of this array alone
// decides NumSymbol[0], here 36, so a program added without its name would make ListedSymbols read
// past the names.
const char* const kGeneralPrograms[] = {
    artwork::arrow_down,
    artwork::arrow_left,
    artwork::arrow_right,
    artwork::arrow_up,
    artwork::circle,
    artwork::diamond,
    artwork::do_not_enter,
    artwork::entry_exit,
    artwork::fire_exit,
    artwork::handicapped,
    artwork::men,
    artwork::no_smoking,
    artwork::restroom,
    artwork::smoking,
    artwork::square,
    artwork::stairs,
    artwork::triangle,
    artwork::women,
    // Reached by offset before General listed more: still EC Symbols' programs.
    artwork::uk_alarm,
    artwork::board_room,
    artwork::escape_left,
    artwork::escape_right,
    artwork::accessible_toilet,
    artwork::all_gender_toilet,
    artwork::arrow_down_left,
    artwork::arrow_down_right,
    artwork::arrow_up_left,
    artwork::arrow_up_right,
    artwork::electrical_hazard,
    artwork::exit_door,
    artwork::general_warning,
    artwork::stairs_down,
    artwork::stairs_up,
    artwork::wet_floor,
    artwork::staff_only,
    artwork::ramp,
};
const char* const kMedicalPrograms[] = {
    artwork::defibrillator, artwork::eye_wash,  artwork::first_aid,     artwork::hospital,
    artwork::pharmacy,      artwork::stretcher, artwork::safety_shower, artwork::hand_washing,
};
const char* const kFirePrograms[] = {
    artwork::assembly_point,  artwork::emergency_telephone, artwork::fire_alarm,
    artwork::fire_blanket,    artwork::fire_extinguisher,   artwork::fire_hose,
    artwork::no_lift_in_fire, artwork::refuge_area,
};
const char* const kTransportationPrograms[] = {
    artwork::bicycle, artwork::bus,  artwork::escalator,   artwork::lift,
    artwork::parking, artwork::taxi, artwork::ev_charging,
};
const char* const kSchoolPrograms[] = {
    artwork::cafeteria,  artwork::computer_room, artwork::information,
    artwork::laboratory, artwork::lecture_hall,  artwork::library,
};
const char* const kMiscellaneousPrograms[] = {
    artwork::baby_change,
    artwork::drinking_water,
    artwork::hearing_loop,
    artwork::lockers,
    artwork::no_mobile_phones,
    artwork::recycling,
    artwork::telephone,
    artwork::wifi,
    artwork::cctv,
    artwork::no_food_or_drink,
    artwork::shower,
    artwork::restaurant,
    artwork::kitchenette,
    artwork::no_dogs,
    artwork::waiting_room,
    artwork::mail_room,
    artwork::quiet_room,
    artwork::parent_room,
};
const char* const kUKPrograms[] = {
    artwork::uk_alarm,
    artwork::board_room,
    artwork::escape_left,
    artwork::escape_right,
};

// Each category's programs, in the order of its display list.
const Programs kCategoryPrograms[kNumCategories] = {
    kGeneralPrograms,
    kMedicalPrograms,
    kFirePrograms,
    kTransportationPrograms,
    kSchoolPrograms,
    kUKPrograms,
    {},
    kMiscellaneousPrograms,
};

// The counts when General and EC Symbols alone held programs. A pair outside every list still
// reaches a program by these offsets, as it did in the records made then; General's numbers
// between its first count and its new programs keep reaching EC Symbols' programs too.
constexpr int16_t kFirstCounts[kNumCategories] = {18, 0, 0, 0, 0, 4, 0, 0};
constexpr int16_t kGeneralReachingEc = 4;

bool Listed(int16_t category, int16_t index) {
    return category != 0 || index < kFirstCounts[0] ||
           index >= kFirstCounts[0] + kGeneralReachingEc;
}

// These pointers carry no length: names are bounded by NumSymbol and widths by kWidthCounts.
const char* const* const kDisplayLists[kNumCategories] = {
    GeneralSymbols, MedicalSymbols, FireEmergencySymbols, TransportationSymbols,
    SchoolSymbols,  UKSymbols,      LOGOSymbols,          MiscellaneousSymbols,
};
const float* const kWidthLists[kNumCategories] = {
    GeneralWidth, MedicalWidth, FireWidth, TransportationWidth,
    SchoolWidth,  UKWidth,      LOGOWidth, MiscellaneousWidth,
};

const std::size_t kWidthCounts[kNumCategories] = {
    std::size(GeneralWidth),        std::size(MedicalWidth),       std::size(FireWidth),
    std::size(TransportationWidth), std::size(SchoolWidth),        std::size(UKWidth),
    std::size(LOGOWidth),           std::size(MiscellaneousWidth),
};

// Drawn for a logo this machine's library does not hold: the outline of its box, crossed.
constexpr const char kMissingLogo[] =
    "newpath 1 1 moveto 71 1 lineto 71 71 lineto 1 71 lineto 1 1 lineto 71 71 lineto 1 71 moveto "
    "71 1 lineto closepath gsave 2 setlinewidth 0 0 0 setrgbcolor stroke grestore";

int16_t Count(Programs programs) { return static_cast<int16_t>(programs.size()); }

}  // namespace

// Count is not constexpr, so these may be filled in only at start-up, in order of definition:
// kCategoryPrograms has to stay above. LOGO's entry is 0, as its programs come from the library.
const int16_t NumSymbol[kNumCategories] = {
    Count(kCategoryPrograms[0]), Count(kCategoryPrograms[1]), Count(kCategoryPrograms[2]),
    Count(kCategoryPrograms[3]), Count(kCategoryPrograms[4]), Count(kCategoryPrograms[5]),
    Count(kCategoryPrograms[6]), Count(kCategoryPrograms[7]),
};

// 36 + 8 + 8 + 7 + 6 + 4 + 18 is 87, and less the four programs listed twice that is 83. Adding a
// program stops the build until kNumSymbolPrograms follows; the lengths of the name and width
// lists are not compared here.
static_assert(std::size(kGeneralPrograms) + std::size(kMedicalPrograms) + std::size(kFirePrograms) +
                  std::size(kTransportationPrograms) + std::size(kSchoolPrograms) +
                  std::size(kUKPrograms) + std::size(kMiscellaneousPrograms) - kGeneralReachingEc ==
              kNumSymbolPrograms);

namespace {

int CategoryOrGeneral(int16_t category) {
    return category >= 1 && category < kNumCategories ? category : 0;
}

// The library with its names and widths as the lists of the other categories are. A drawer that
// still draws a logo of a library replaced since (a pair outside every list keeps the last
// program) holds it in its own state.
struct LogoCatalogue {
    // The three vectors below have one entry for each number in library.logos, empty places
    // included. list points into the strings of names, so names may not change once list is
    // filled.
    LogoLibrary library;
    std::vector<std::string> names;
    std::vector<const char*> list;
    std::vector<float> widths;
};

LogoCatalogue& Logos() {
    static LogoCatalogue logos;
    return logos;
}

// A program of the artwork, which lasts for the run: the state no longer holds a logo.
void ChooseBuiltIn(CatalogueState& state, const char* program) {
    // CurSymbol moves first, since it may point into the logo's program and the reset may free
    // that logo.
    state.CurSymbol = program;
    state.curLogo.reset();
}

}  // namespace

// With the tables above this gives 0. LOGO counts as empty here even when the library holds logos,
// as NumSymbol covers built-in programs only.
int16_t DefaultSymbolCategory() {
    for (int16_t c = 0; c < kNumCategories; ++c)
        if (NumSymbol[c] != 0) return c;
    return kNumCategories;
}

// A number inside the library can still be an empty place, a null pointer, and then counts as not
// held.
bool HoldsLogo(int16_t index) {
    const LogoLibrary& library = Logos().library;
    return index >= 0 && static_cast<std::size_t>(index) < library.logos.size() &&
           library.logos[static_cast<std::size_t>(index)];
}

// There are three routes: LOGO goes to the library and no further, a pair within its category's
// list goes straight to its program, and the rest are tried by the offsets in kFirstCounts.
// CurSymbol ends up pointing either at constant text or into curLogo.
void GetSymbol(CatalogueState& state, int16_t index, int16_t category) {
    if (category == kLogoCategory) {
        if (HoldsLogo(index)) {
            // The state takes its share first: CurSymbol points into that logo's program and stays
            // good after SetLogoLibrary drops the library's share.
            state.curLogo = Logos().library.logos[static_cast<std::size_t>(index)];
            state.CurSymbol = state.curLogo->program.c_str();
        } else {
            ChooseBuiltIn(state, kMissingLogo);
            // Set but not cleared in this function, so a miss stays visible over a run of calls
            // until the caller resets it.
            state.missingLogo = true;
        }
        return;
    }
    if (category >= 0 && category < kNumCategories && index >= 0 && index < NumSymbol[category]) {
        ChooseBuiltIn(state, kCategoryPrograms[category][static_cast<std::size_t>(index)]);
        return;
    }
    // An int, so that index 32767 plus the offset still fits. For (7, -1) the offset is 18 + 4,
    // which gives k = 21.
    int k = index;
    for (int c = 0; c < category && c < kNumCategories; ++c) k += kFirstCounts[c];
    // Before the first program of all, as for (0, -1): the state keeps its last program and logo.
    if (k < 0) return;
    // Takes each category's count off k until k falls inside one: 21 passes General, leaving 3,
    // passes the categories with count 0 and stops at EC Symbols' escape_right. From 22 on the
    // loop runs out and the state is unchanged. k stays at 0 or more throughout, so a count of 0
    // cannot match.
    for (int c = 0; c < kNumCategories; k -= kFirstCounts[c], ++c)
        if (k < kFirstCounts[c]) {
            ChooseBuiltIn(state, kCategoryPrograms[c][static_cast<std::size_t>(k)]);
            return;
        }
}

// The logo list belongs to the catalogue and is gone after the next SetLogoLibrary, so a caller
// has to ask again then; the built-in lists last for the run.
const char* const* GetSymbolType(int16_t category) {
    if (category == kLogoCategory && !Logos().list.empty()) return Logos().list.data();
    return kDisplayLists[CategoryOrGeneral(category)];
}

const float* GetSymbolWidth(int16_t category) {
    if (category == kLogoCategory && !Logos().widths.empty()) return Logos().widths.data();
    return kWidthLists[CategoryOrGeneral(category)];
}

float SymbolWidthFactor(int16_t category, int16_t index) {
    if (category == kLogoCategory) {
        const std::vector<float>& widths = Logos().widths;
        return index >= 0 && static_cast<std::size_t>(index) < widths.size()
                   ? widths[static_cast<std::size_t>(index)]
                   : 1.0f;
    }
    // A category outside the eight is measured by General's list: (9, 10) gives 0.39. The index is
    // then checked against the chosen list's own count: (1, 5) gives 1.4442 and (1, 8) gives 1.0.
    const int c = CategoryOrGeneral(category);
    if (index < 0 || static_cast<std::size_t>(index) >= kWidthCounts[c]) return 1.0f;
    return kWidthLists[c][index];
}

void SetLogoLibrary(LogoLibrary library) {
    LogoCatalogue& logos = Logos();
    // The old library's shares are released here; a logo that some CatalogueState still holds
    // lives on. Pointers got earlier from GetSymbolType and GetSymbolWidth for LOGO end with it.
    logos = LogoCatalogue{std::move(library), {}, {}, {}};
    for (std::size_t n = 0; n < logos.library.logos.size(); ++n) {
        const std::shared_ptr<const Logo>& logo = logos.library.logos[n];
        // An empty place keeps its number and gets a name and a square box, so that the logos
        // after it are not renumbered: place 2 shows as "(no logo 2)".
        logos.names.push_back(logo ? logo->name : "(no logo " + std::to_string(n) + ")");
        logos.widths.push_back(logo ? logo->width : 1.0f);
    }
    // A second pass, after names has its final size: a growing vector moves its strings, and short
    // ones may hold their text inside the object, so pointers taken earlier could dangle.
    for (const std::string& name : logos.names) logos.list.push_back(name.c_str());
}

void LoadLogos() {
    std::vector<std::string> unreadable;
    SetLogoLibrary(LoadLogoLibrary(LogoFolder(), unreadable));
}

const std::vector<std::string>& LogoNames() { return Logos().names; }

std::vector<int16_t> ListedSymbols(int16_t category) {
    std::vector<int16_t> listed;
    for (int16_t i = 0; i < CategorySize(category); ++i)
        if (Listed(category, i)) listed.push_back(i);
    if (category == kLogoCategory) return listed;
    const char* const* names = GetSymbolType(category);
    // strcmp orders the untranslated names by byte: Medical comes out as 0, 1, 2, 7, 3, 4, 6, 5.
    // The codes take part too, and a space sorts before letters, so Arrow Down (0) precedes Arrow
    // Down Left (24).
    std::sort(listed.begin(), listed.end(),
              [names](int16_t a, int16_t b) { return std::strcmp(names[a], names[b]) < 0; });
    return listed;
}

// For LOGO this counts empty places too, so a number below it may still fail HoldsLogo; an unknown
// category has 0.
int16_t CategorySize(int16_t category) {
    if (category == kLogoCategory) return static_cast<int16_t>(Logos().list.size());
    return category >= 0 && category < kNumCategories ? NumSymbol[category] : int16_t{0};
}

}  // namespace placardo
