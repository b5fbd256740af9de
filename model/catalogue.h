#pragma once
// The symbol catalogue: eight categories, their display names and width factors, and the map
// from a (category, index) pair to the pictogram program that draws it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/logo_library.h"

namespace placardo {

inline constexpr int kNumCategories = 8;
inline constexpr int16_t kLogoCategory = 6;
// The built-in programs of all categories together.
inline constexpr int kNumSymbolPrograms = 83;

extern const int16_t NumSymbol[kNumCategories];
// Category names as the "Symbol Type:" list shows them.
extern const char* const symbolType[kNumCategories];

// Display strings per category: the name, for most General symbols followed by four spaces and
// a catalogue code. Width factors: the symbol's width as a share of its size, which is the height
// of its program's 72-unit box; the painters justify it and the selection frame boxes it by that
// width. The programs drawn later than the first 22 start their ink at x = 0, so each factor is
// where that ink ends, over 72.
extern const char* const GeneralSymbols[];
extern const char* const MedicalSymbols[];
extern const char* const FireEmergencySymbols[];
extern const char* const TransportationSymbols[];
extern const char* const SchoolSymbols[];
extern const char* const UKSymbols[];
extern const char* const LOGOSymbols[];
extern const char* const MiscellaneousSymbols[];
extern const float GeneralWidth[];
extern const float MedicalWidth[];
extern const float FireWidth[];
extern const float TransportationWidth[];
extern const float SchoolWidth[];
extern const float UKWidth[];
extern const float LOGOWidth[];
extern const float MiscellaneousWidth[];

// What the catalogue's users leave for each other: each drawer and each editor keeps its own.
struct CatalogueState {
    const char* CurSymbol = nullptr;  // program chosen by the last GetSymbol that found one
    // The logo CurSymbol is the program of, held so that it lasts while this state may draw it
    // (a library replaced since is freed once no state holds its logos); null for the others.
    std::shared_ptr<const Logo> curLogo;
    const float* symbolWidth = nullptr;  // width list of the category last asked for
    int16_t symbolBase = 0;              // category shown in the symbol dialog
    // Set when a sign asked for a logo the library does not hold; whoever draws says so.
    bool missingLogo = false;
};

// The "LOGO" category's symbols: the logo library of this machine, read when a program starts and
// again when a logo is added. Like the fonts the system has, it is one for the whole run; the
// catalogue's last results stay each drawer's own, each holding the logo it last drew.
void SetLogoLibrary(LogoLibrary library);
// Reads this machine's library (LogoFolder) into the catalogue. A logo whose files cannot be read
// is left out: a sign that uses it draws the missing logo's box, and whoever draws says so.
void LoadLogos();
// Its names as the symbol list shows them, a name for each logo number.
const std::vector<std::string>& LogoNames();

// How many symbol numbers the category has: its built-in programs, or the library's logo numbers.
int16_t CategorySize(int16_t category);

// The category's symbol numbers in the order its list shows them: by name, for "LOGO" by number.
// A stored number keeps its symbol when others are added, so the two orders differ. General's
// numbers 18 to 21 are not shown: they reach EC Symbols' programs, as the records made when
// General held 18 symbols expect.
std::vector<int16_t> ListedSymbols(int16_t category);

// Whether the library holds a logo of that number.
bool HoldsLogo(int16_t index);

// The first category with symbols, or 8 when none has any; new symbol entries start there.
int16_t DefaultSymbolCategory();

// Points the state's CurSymbol at the program of index within category. A pair outside the
// category's list is offset as records made before the other categories held symbols expect:
// by the counts of General (18) and EC Symbols (4) before it, into those 22 programs; only a
// result outside them leaves CurSymbol as it was. A "LOGO" index the library does not hold gives
// an outlined box, and sets missingLogo.
void GetSymbol(CatalogueState& state, int16_t index, int16_t category);

// The category's display strings and width factors; a category outside 1..7 gives General's.
const char* const* GetSymbolType(int16_t category);
const float* GetSymbolWidth(int16_t category);

// Entry index of GetSymbolWidth(category), or 1.0 (a square box) when that list has no such
// entry: an index beyond its category's count still reaches a program through GetSymbol, and a
// damaged record may hold any index, so nothing reads past the end of a list.
float SymbolWidthFactor(int16_t category, int16_t index);

}  // namespace placardo
