/*
 * Checks the two ways a damaged sign record is handled: the accessors bring counts, part and
 * justification into range when they are read, while SignWarnings describes in words what is
 * wrong. Tests start from Fresh, a sign known to give no warnings, and damage chosen fields, so
 * that what is reported comes from the damage alone.
 */
#include "model/sign_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "model/text_codec.h"

namespace placardo {
namespace {

Sign Fresh() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    return s;
}

// Looks for a piece of the wording in any warning, so a test depends neither on the order of the
// warnings nor on their full text.
bool Mentions(const std::vector<std::string>& warnings, const std::string& what) {
    for (const std::string& w : warnings)
        if (w.find(what) != std::string::npos) return true;
    return false;
}

TEST(SignCheck, AFreshSignHasNoWarnings) {
    EXPECT_TRUE(SignWarnings(Fresh(), FactoryPalette()).empty());
}

TEST(SignCheck, CountsAndPartAreBoundedOnUse) {
    Sign s = Fresh();
    s.numLines = 31;
    s.numSymbols = -4;
    s.numRules = 32767;
    s.part = 99;
    EXPECT_EQ(LineCount(s), 30);
    EXPECT_EQ(SymbolCount(s), 0);
    EXPECT_EQ(RuleCount(s), 5);
    // An unknown part reads as part 0, not as the nearest valid one, whereas a count too high is
    // cut to its limit.
    EXPECT_EQ(PartOf(s), 0);
    s.part = -1;
    EXPECT_EQ(PartOf(s), 0);
    s.part = 12;
    EXPECT_EQ(PartOf(s), 12);
    EXPECT_EQ(JustifyOf(2), 2);
    EXPECT_EQ(JustifyOf(3), 0);
    EXPECT_EQ(JustifyOf(-1), 0);
}

TEST(SignCheck, DamagedFieldsAreNamed) {
    Sign s = Fresh();
    s.part = 99;
    // Two lines are in use, so entries 0 and 1 are examined and the bad entry 5 set below has to
    // go unmentioned.
    s.numLines = 2;
    s.numSymbols = 1;
    s.numRules = 1;
    s.lineJustify[1] = 7;
    s.lineWeight[0] = 500;
    s.lineSize[1] = std::numeric_limits<float>::infinity();
    std::memset(s.lineText[0], 'x', kTextWidth);
    // The literal is split because a hex escape takes every hex digit that follows: "\x81B" would
    // be read as one number.
    CopyText(s.lineText[1],
             "A\x81"
             "B \x9F");  // 0x9F is Y with diaeresis: no warning
    CopyText(s.lineColor[1], "Purple");
    s.symbolCategory[0] = 9;
    s.rules[0].left = std::numeric_limits<float>::quiet_NaN();
    s.lineJustify[5] = 7;  // not in use: no warning
    const auto w = SignWarnings(s, FactoryPalette());
    EXPECT_TRUE(Mentions(w, "part is 99"));
    EXPECT_TRUE(Mentions(w, "lineJustify[1]"));
    EXPECT_TRUE(Mentions(w, "lineWeight[0]"));
    EXPECT_TRUE(Mentions(w, "lineSize[1]"));
    EXPECT_TRUE(Mentions(w, "lineText[0] has no terminating NUL"));
    EXPECT_TRUE(Mentions(w, "lineColor[1] \"Purple\" is not in the palette"));
    EXPECT_TRUE(Mentions(w, "symbolCategory[0]"));
    EXPECT_TRUE(Mentions(w, "rules[0].left"));
    EXPECT_TRUE(Mentions(w, "lineText[1] holds byte 0x81, which Windows-1252 leaves undefined"));
    EXPECT_FALSE(Mentions(w, "lineJustify[5]"));
    // One warning for each damaged field in use; the exact count shows that nothing else was
    // reported.
    EXPECT_EQ(w.size(), 9u);
}

TEST(SignCheck, SymbolIndexBeyondItsCategory) {
    Sign s = Fresh();
    s.numSymbols = 2;
    // Category 5 exists but has no symbol 4. Symbol 0 keeps its defaults, so a single warning is
    // expected.
    s.symbolCategory[1] = 5;
    s.symbolIndex[1] = 4;
    const auto w = SignWarnings(s, FactoryPalette());
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(Mentions(w, "symbolIndex[1] is 4"));
}

}  // namespace
}  // namespace placardo
