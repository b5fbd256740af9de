/*
 * Pins how typed measures become floats and how floats become the text shown. Parsing is checked
 * by return code and output together, with a sentinel in the output so that a refused entry must
 * leave it alone. Display text, the size list and right-justified margins follow; where a function
 * takes a unit flag, true means inches and false millimetres, while the value itself stays in
 * inches.
 */
#include "model/measure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/parts.h"

namespace placardo {
namespace {

// Stays in the output when an entry is refused; no accepted case yields it.
constexpr float kUntouched = -999.0f;

struct Entry {
    const char* text;
    bool accepted;
    float value;
};

TEST(FToD, AcceptedAndRefusedForms) {
    // The sign belongs to the first number alone: "-1 1/2" is -1 + 1/2 = -0.5, not -1.5. Blank
    // text and a lone minus are accepted as 0.
    const Entry cases[] = {
        {"0.375", true, 0.375f}, {".5", true, 0.5f},      {"5.", true, 5.0f},
        {"3/4", true, 0.75f},    {"-3/4", true, -0.75f},  {"1 3/4", true, 1.75f},
        {"1 1/2", true, 1.5f},   {"-1 1/2", true, -0.5f}, {"  2", true, 2.0f},
        {"", true, 0.0f},        {"-", true, 0.0f},       {"   ", true, 0.0f},
        {"12", true, 12.0f},     {"-2.5", true, -2.5f},   {"1/3", true, 1.0f / 3.0f},
        {"1.5.2", false, 0},     {"1/2/3", false, 0},     {"1.5/2", false, 0},
        {"1,5", false, 0},       {"+1", false, 0},        {"1e2", false, 0},
        {"1.5 1/2", false, 0},   {"2 ", false, 0},        {"1 5", false, 0},
        {"1/0", false, 0},       {"3/", false, 0},        {"0/0", false, 0},
        {"1 1/0", false, 0},     {"--1", false, 0},       {"1-", false, 0},
        {"abc", false, 0},       {"1 1.5", false, 0},     {"1  1/2", false, 0},
        {"inf", false, 0},       {"nan", false, 0},       {"0x10", false, 0},
    };
    for (const Entry& c : cases) {
        float v = kUntouched;
        EXPECT_EQ(FToD(c.text, &v), c.accepted ? 1 : 0) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(v, c.accepted ? c.value : kUntouched) << '"' << c.text << '"';
    }
}

// The record keeps the float's bytes: a typed zero of any sign must be +0.
TEST(FToD, ZeroIsStoredPositive) {
    for (const char* text : {"", "-", "-.", "-0", "-0.0", "-0/4", "- 0/4", "-0 0/4"}) {
        float v = kUntouched;
        EXPECT_EQ(FToD(text, &v), 1) << '"' << text << '"';
        // -0.0f == 0.0f holds, so the comparison below can't see the sign; signbit can.
        EXPECT_FALSE(std::signbit(v)) << '"' << text << '"';
        EXPECT_EQ(v, 0.0f) << '"' << text << '"';
    }
}

TEST(FToD, NumbersTooLargeForAFloatAreRefused) {
    float v = kUntouched;
    EXPECT_EQ(FToD(std::string(60, '9').c_str(), &v), 0);
    // Length alone is no ground for refusal: 60 zeros and a 1 are still a denominator of 1.
    EXPECT_EQ(FToD(("1/" + std::string(60, '0') + "1").c_str(), &v), 1);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST(InnerFToD, DecimalsOnlyWhenAllowed) {
    float v = kUntouched;
    EXPECT_EQ(InnerFToD("0.5", &v, false), 0);
    EXPECT_EQ(v, kUntouched);
    EXPECT_EQ(InnerFToD("0.5", &v, true), 1);
    EXPECT_EQ(v, 0.5f);
    EXPECT_EQ(InnerFToD("3/8", &v, false), 1);
    EXPECT_EQ(v, 0.375f);
}

TEST(Measure, DisplayFormats) {
    EXPECT_EQ(FormatMeasure(0.5f, true), "0.500");
    EXPECT_EQ(FormatMeasure(12.25f, true), "12.250");
    // 0.25 x 25.4 = 6.35 shows as 6.3, padded to seven characters.
    EXPECT_EQ(FormatMeasure(0.25f, false), "    6.3");
    EXPECT_EQ(FormatMeasure(2.125f, false), "   54.0");
    // The shown text loses precision: 6.3 / 25.4 = 0.24803, not the 0.25 it came from.
    EXPECT_NEAR(ToInches(6.3f, false), 0.24803f, 1e-5);
    EXPECT_EQ(ToInches(6.3f, true), 6.3f);
}

TEST(Measure, SizeListAddsTheCurrentSizeInOrder) {
    const std::vector<std::string> inches = {"0.250", "0.500", "0.600", "0.750", "1.000",
                                             "1.250", "1.500", "1.750", "2.000"};
    // 0.6 isn't in the fixed list, so it makes a ninth entry between 0.500 and 0.750; 0.5 below is
    // already there and adds none.
    EXPECT_EQ(SizeListEntries(0.6f, true), inches);
    EXPECT_EQ(SizeListValues(0.5f).size(), 8u);
    EXPECT_EQ(SizeListValues(3.0f).back(), 3.0f);
    EXPECT_EQ(SizeListValues(0.1f).front(), 0.1f);
    const std::vector<std::string> mm = {"    6.3", "   12.7", "   19.0", "   25.4",
                                         "   31.8", "   38.1", "   44.4", "   50.8"};
    EXPECT_EQ(SizeListEntries(0.25f, false), mm);
    // A size of 100 or more falls behind the end marker and is not offered.
    EXPECT_EQ(SizeListValues(150.0f).size(), 8u);
    // Comparisons with NaN are false, so it has no place in an ordered list.
    EXPECT_EQ(SizeListValues(std::numeric_limits<float>::quiet_NaN()).size(), 8u);
}

TEST(Measure, RightJustifiedMarginIsTheDistanceFromTheRightEdge) {
    const float width = PartWidth(0);  // 8.125
    // Distance and stored position add up to the width: 8.125 - 7.0 = 1.125, and back, 8.125 - 1.0
    // = 7.125.
    EXPECT_FLOAT_EQ(MarginShown(7.0f, kJustifyRight, width), 1.125f);
    EXPECT_EQ(FormatMeasure(MarginShown(7.625f, kJustifyRight, width), true), "0.500");
    EXPECT_FLOAT_EQ(MarginStored(1.0f, kJustifyRight, width), 7.125f);
    EXPECT_FLOAT_EQ(MarginStored(0.0f, kJustifyRight, width), 8.125f);
    // With 0 and 2 the margin passes through unchanged.
    EXPECT_EQ(MarginShown(7.0f, 0, width), 7.0f);
    EXPECT_EQ(MarginShown(7.0f, 2, width), 7.0f);
}

}  // namespace
}  // namespace placardo
