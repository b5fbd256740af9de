/*
 * Pins the symbol catalogue's tables and lookups to fixed values: counts, display names, width
 * factors and the artwork program a number reaches. A symbol is stored as a number within a
 * category, and GetSymbol turns that pair into a program in the caller's CatalogueState, so the
 * lookup tests read the state after a call. The numbers are independent of display order, which
 * ListedSymbols supplies. Logos come from a library set at run time and shared by the states; the
 * tests that load one put an empty one back, so later tests in the process start without logos.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "artwork/artwork.h"

namespace placardo {
namespace {

TEST(Catalogue, EveryCategoryButLogoHasSymbols) {
    // The position is the category number, so the 0 at 6 belongs to the logos. General's 36 counts
    // its unlisted numbers 18 to 21 too.
    const int16_t expected[kNumCategories] = {36, 8, 8, 7, 6, 4, 0, 18};
    for (int c = 0; c < kNumCategories; ++c) EXPECT_EQ(NumSymbol[c], expected[c]) << c;
    EXPECT_EQ(DefaultSymbolCategory(), 0);
    EXPECT_STREQ(symbolType[0], "General");
    EXPECT_STREQ(symbolType[4], "School/University");
    EXPECT_STREQ(symbolType[5], "EC Symbols");
}

TEST(Catalogue, DisplayStringsAreNamesWithCodesWhereMarked) {
    struct Row {
        const char* name;
        bool code;
    };
    const Row general[] = {
        {"Arrow Down", true},   {"Arrow Left", true},    {"Arrow Right", true},
        {"Arrow Up", true},     {"Circle", false},       {"Diamond", false},
        {"Do Not Enter", true}, {"Entrance/Exit", true}, {"Fire Exit", true},
        {"Handicapped", true},  {"Men", true},           {"No Smoking", true},
        {"Restroom", true},     {"Smoking", true},       {"Square", false},
        {"Stair", true},        {"Triangle", false},     {"Women", true},
    };
    // Stops at 17 because General's next four numbers stand for the EC Symbols.
    for (int i = 0; i < 18; ++i) {
        const std::string shown = GeneralSymbols[i];
        const std::string name = general[i].name;
        if (!general[i].code) {
            EXPECT_EQ(shown, name);
            continue;
        }
        // Exactly four spaces part name and code: in "Men    RS-140" the name ends at 3, so the
        // code must start at 7.
        ASSERT_EQ(shown.rfind(name + "    ", 0), 0u) << shown;
        EXPECT_GT(shown.size(), name.size() + 4) << shown;
        EXPECT_NE(shown[name.size() + 4], ' ') << shown;
    }
    const char* const ec[] = {"Alarm", "Board Room", "Escape Left", "Escape Right"};
    // The bound is the catalogue's own count, so a symbol added to this category needs an entry in
    // ec as well, or the loop reads past its end.
    for (int i = 0; i < NumSymbol[5]; ++i) EXPECT_STREQ(UKSymbols[i], ec[i]);
}

// The dialog lists a category by name, every symbol once; the stored numbers of the symbols
// that came first are theirs still, and General's 18 to 21 reach EC Symbols as they did.
TEST(Catalogue, ListsAreByNameOverTheStoredNumbers) {
    for (int16_t c = 0; c < kNumCategories; ++c) {
        const char* const* names = GetSymbolType(c);
        const std::vector<int16_t> listed = ListedSymbols(c);
        // Strictly less, so two equal names in one category fail as well as a wrong order. The
        // comparison is by character code, which puts capitals before small letters.
        for (std::size_t i = 1; i < listed.size(); ++i)
            EXPECT_LT(std::string(names[listed[i - 1]]), std::string(names[listed[i]]))
                << symbolType[c];
        // Holds addresses, not text: two entries that draw the same artwork program clash here
        // even if their names differ.
        std::set<const char*> programs;
        for (const int16_t i : listed) {
            CatalogueState state;
            GetSymbol(state, i, c);
            EXPECT_TRUE(programs.insert(state.CurSymbol).second) << names[i] << " twice";
        }
    }
    const std::vector<int16_t> general = ListedSymbols(0);
    // 36 numbers less the four hidden ones leaves 32 in the dialog.
    EXPECT_EQ(general.size(), static_cast<std::size_t>(NumSymbol[0] - 4));
    for (const int hidden : {18, 19, 20, 21})
        EXPECT_EQ(std::count(general.begin(), general.end(), hidden), 0) << hidden;
    EXPECT_EQ(general.front(), 22) << "Accessible Toilet, numbered after the first 22";
    EXPECT_STREQ(GeneralSymbols[10], "Men    RS-140");
    EXPECT_STREQ(MedicalSymbols[2], "First Aid");
    EXPECT_STREQ(FireEmergencySymbols[4], "Fire Extinguisher");
    EXPECT_STREQ(TransportationSymbols[3], "Lift");
    EXPECT_STREQ(SchoolSymbols[5], "Library");
    EXPECT_STREQ(MiscellaneousSymbols[7], "Wi-Fi");
}

TEST(Catalogue, WidthFactorsAreTheStoredFloats) {
    EXPECT_EQ(GeneralWidth[8], 1.038f);
    EXPECT_EQ(GeneralWidth[9], 0.935f);
    EXPECT_EQ(GeneralWidth[10], 0.39f);
    EXPECT_EQ(GeneralWidth[12], 1.08f);
    EXPECT_EQ(GeneralWidth[17], 0.46f);
    EXPECT_EQ(UKWidth[2], 2.259f);
    EXPECT_EQ(UKWidth[3], 2.259f);
    // A 2-inch Men symbol is 0.78 inches wide.
    EXPECT_NEAR(2.0f * GetSymbolWidth(0)[10], 0.78f, 1e-6f);
}

TEST(Catalogue, ListsFallBackToGeneralOutsideOneToSeven) {
    // These compare array addresses, so the fallback has to be General's own list and not a copy
    // of it.
    for (const int16_t category : {int16_t{0}, int16_t{-1}, int16_t{8}, int16_t{9}}) {
        EXPECT_EQ(GetSymbolType(category), GeneralSymbols) << category;
        EXPECT_EQ(GetSymbolWidth(category), GeneralWidth) << category;
    }
    EXPECT_EQ(GetSymbolType(5), UKSymbols);
    EXPECT_EQ(GetSymbolWidth(5), UKWidth);
    EXPECT_EQ(GetSymbolType(1), MedicalSymbols);
    EXPECT_EQ(GetSymbolWidth(7), MiscellaneousWidth);
}

// The framework builds a new fixture for each test, so a test starts with no symbol chosen; within
// one test the state carries over from call to call.
class CatalogueLookup : public ::testing::Test {
protected:
    CatalogueState state;
};

TEST_F(CatalogueLookup, GetSymbolOffsetsByTheCountsBefore) {
    struct Case {
        int16_t index, category;
        const char* program;
    };
    const Case cases[] = {
        {0, 0, artwork::arrow_down},
        {17, 0, artwork::women},
        {2, 5, artwork::escape_left},
        {3, 5, artwork::escape_right},
        {0, 5, artwork::uk_alarm},
        {18, 0, artwork::uk_alarm},  // General's count when these records were made
        {21, 0, artwork::escape_right},
        {22, 0, artwork::accessible_toilet},
        {-1, 5, artwork::women},  // General's count is before EC Symbols
        {1, 4, artwork::computer_room},
        {7, 7, artwork::wifi},
        {6, 2, artwork::no_lift_in_fire},  // numbers past the lists of the records made then
        {9, 7, artwork::no_food_or_drink},
        {3, -1, artwork::arrow_up},  // nor does a negative category
    };
    // A category's number is added to the count before it: 2 in EC Symbols is 18 + 2 = 20, the
    // same program as General's 20, and -1 gives 17, General's last original symbol, Women.
    for (const Case& c : cases) {
        GetSymbol(state, c.index, c.category);
        EXPECT_EQ(state.CurSymbol, c.program) << c.index << " in " << c.category;
    }
}

TEST_F(CatalogueLookup, GetSymbolOutsideTheProgramsKeepsThePrevious) {
    EXPECT_EQ(state.CurSymbol, nullptr);
    GetSymbol(state, NumSymbol[0], 0);
    EXPECT_EQ(state.CurSymbol, nullptr);
    GetSymbol(state, 9, 0);
    // An upper end is checked against the category's own list: 4 in EC Symbols would add up to 22,
    // Accessible Toilet, but is refused. At the lower end only the sum counts, so it takes -19 (18
    // - 19 = -1) to fall outside.
    for (const auto& [index, category] :
         {std::pair<int16_t, int16_t>{-1, 0}, {NumSymbol[0], 0}, {4, 5}, {0, 8}, {-19, 5}}) {
        GetSymbol(state, index, category);
        EXPECT_EQ(state.CurSymbol, artwork::handicapped) << index << " in " << category;
    }
}

// Each user of the catalogue keeps its own results: a choice in one is not seen by another.
TEST_F(CatalogueLookup, AChoiceStaysInItsOwnState) {
    GetSymbol(state, 1, 0);
    state.symbolWidth = GetSymbolWidth(5);
    state.symbolBase = 5;
    CatalogueState other;
    EXPECT_EQ(other.CurSymbol, nullptr);
    EXPECT_EQ(other.symbolWidth, nullptr);
    EXPECT_EQ(other.symbolBase, 0);
    GetSymbol(other, 2, 0);
    EXPECT_EQ(state.CurSymbol, artwork::arrow_left);
}

TEST(Catalogue, WidthFactorIsBoundedByItsList) {
    struct Case {
        int16_t category, index;
        float factor;
    };
    // Unlike GetSymbol, the width lookup never reaches into a neighbouring list: an index below 0
    // or past the category's count gives 1.0.
    const Case cases[] = {
        {0, 10, 0.39f}, {5, 2, 2.259f},  {9, 10, 0.39f},  // outside 1..7: General's list
        {1, 47, 1.0f},  {3, 0, 1.5833f}, {0, 18, 1.0f},
        {5, 4, 1.0f},   {0, -1, 1.0f},   {2, 11, 1.0f},  // past an end: square
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolWidthFactor(c.category, c.index), c.factor) << c.category << "," << c.index;
}

// Logo 1 of a library that has none at 0; after a new library, a pair outside every list keeps
// the logo's program, which must still be there (the sanitizer build reads it).
TEST(Catalogue, ALogoProgramOutlivesItsLibrary) {
    LogoLibrary library;
    // A null entry is a free number. It still counts towards the category's size, so logo 1 keeps
    // its number.
    library.logos = {nullptr, std::make_shared<const Logo>(Logo{"Acme", 2.0f, "newpath fill"})};
    SetLogoLibrary(std::move(library));
    EXPECT_EQ(CategorySize(kLogoCategory), 2);
    EXPECT_STREQ(GetSymbolType(kLogoCategory)[0], "(no logo 0)");
    EXPECT_EQ(SymbolWidthFactor(kLogoCategory, 1), 2.0f);
    CatalogueState state;
    GetSymbol(state, 0, kLogoCategory);
    EXPECT_TRUE(state.missingLogo) << "number 0 is free";
    // Lowered by hand, so the next check shows that finding a logo does not raise the flag.
    state.missingLogo = false;
    GetSymbol(state, 1, kLogoCategory);
    EXPECT_FALSE(state.missingLogo);
    SetLogoLibrary({});
    // The failed lookup leaves curLogo as it was, and that shared pointer keeps alive the text
    // CurSymbol points into.
    GetSymbol(state, 99, 7);
    EXPECT_STREQ(state.CurSymbol, "newpath fill");
    EXPECT_EQ(CategorySize(kLogoCategory), 0);
}

// A replaced library's logos are freed once no drawer holds them: at once those none drew, and
// a drawn one after the last drawer's next symbol.
TEST(Catalogue, AReplacedLibraryIsFreedOnceNothingDrawsFromIt) {
    LogoLibrary library;
    library.logos = {std::make_shared<const Logo>(Logo{"Drawn", 1.0f, "newpath fill"}),
                     std::make_shared<const Logo>(Logo{"Undrawn", 1.0f, "newpath"})};
    // Taken before the move empties the library, and weak so that watching the logos does not keep
    // them alive.
    const std::weak_ptr<const Logo> drawn = library.logos[0], undrawn = library.logos[1];
    // Moved rather than copied: a copy would leave owners in the local library, and neither logo
    // could expire before the test ends.
    SetLogoLibrary(std::move(library));
    CatalogueState state;
    GetSymbol(state, 0, kLogoCategory);
    // Copying the state copies its shared pointer, so the drawn logo now has two drawers as
    // owners.
    CatalogueState other = state;  // a second drawer
    SetLogoLibrary({});
    EXPECT_TRUE(undrawn.expired()) << "no drawer drew it";
    EXPECT_STREQ(other.CurSymbol, "newpath fill");
    // A successful choice of an ordinary symbol drops this state's hold on the logo.
    GetSymbol(state, 2, 0);
    EXPECT_EQ(state.curLogo, nullptr);
    EXPECT_FALSE(drawn.expired()) << "the second drawer still draws it";
    // A missing logo also releases the one held before, unlike a pair outside the other lists,
    // which keeps it. This was the last owner, so the logo is freed here.
    GetSymbol(other, 0, kLogoCategory);
    EXPECT_TRUE(other.missingLogo);
    EXPECT_TRUE(drawn.expired());
}

}  // namespace
}  // namespace placardo
