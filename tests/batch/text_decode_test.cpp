#include "batch/text_decode.h"

#include <gtest/gtest.h>

#include <string_view>

namespace placardo {
namespace {

bool IsUtf8(std::string_view bytes) {
    Utf8Check check;
    for (const char b : bytes) check.Add(static_cast<unsigned char>(b));
    return check.Valid();
}

// Each rule of well-formed UTF-8 at both edges of what it allows, so that dropping or
// loosening any one of them turns a case.
TEST(Utf8Check, TakesWellFormedUtf8Only) {
    const struct {
        std::string_view bytes;
        bool valid;
        const char* what;
    } cases[] = {
        {"", true, "nothing"},
        {"A\x7F", true, "ASCII"},
        {"\x80", false, "a continuation byte alone"},
        {"\xC3\xA9\xA9", false, "one continuation byte too many"},
        {"\xC0\xAF", false, "an overlong two-byte form"},
        {"\xC1\xBF", false, "the longest overlong two-byte form"},
        {"\xC2\x80", true, "U+0080"},
        {"\xDF\xBF", true, "U+07FF"},
        {"\xE0\x9F\xBF", false, "an overlong three-byte form"},
        {"\xE0\xA0\x80", true, "U+0800"},
        {"\xE2\x82\xAC", true, "the euro sign"},
        {"\xED\x9F\xBF", true, "U+D7FF, below the surrogates"},
        {"\xED\xA0\x80", false, "the first surrogate"},
        {"\xED\xBF\xBF", false, "the last surrogate"},
        {"\xEE\x80\x80", true, "U+E000, above them"},
        {"\xF0\x8F\xBF\xBF", false, "an overlong four-byte form"},
        {"\xF0\x90\x80\x80", true, "U+10000"},
        {"\xF4\x8F\xBF\xBF", true, "U+10FFFF"},
        {"\xF4\x90\x80\x80", false, "U+110000, past the last code point"},
        {"\xF5\x80\x80\x80", false, "a lead byte past F4"},
        {"\xFF", false, "a byte that UTF-8 never holds"},
        {"\xC3", false, "a sequence cut after its lead"},
        {"\xE2\x82", false, "a three-byte sequence cut short"},
        {"\xF0\x9F\x98", false, "a four-byte sequence cut short"},
        {"\xC3"
         "A",
         false, "a sequence broken by ASCII"},
        {"\xE2\x82"
         "\xE2\x82\xAC",
         false, "a sequence broken by a lead byte"},
        {"\xE0\xA0\x80\xE0\xA0\x80", true, "the bounds of one sequence do not hold the next"},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.valid) << c.what;
}

TEST(Utf8Check, ResetForgetsAnEarlierFault) {
    Utf8Check check;
    check.Add(0xFF);
    EXPECT_FALSE(check.Valid());
    check.Reset();
    for (const char b : std::string_view("\xC3\xA9")) check.Add(static_cast<unsigned char>(b));
    EXPECT_TRUE(check.Valid());
}

}  // namespace
}  // namespace placardo
