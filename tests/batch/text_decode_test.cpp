#include "batch/text_decode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "batch/text_encoding.h"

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

// A line or cell's bytes as a sign's text: kept whole in any script, with '?' for what no sign
// should show, in UTF-8, in Windows-1252, or in a named encoding.
TEST(DecodeText, KeepsEveryScriptAndMarksWhatNamesNoCharacter) {
    const struct {
        std::string_view raw;
        const char* encoding;  // nullptr: UTF-8 when valid, else Windows-1252
        std::string_view text;
        long replaced;
    } cases[] = {
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA \xD7\xA9", nullptr, "\xC5\x81\xC3\xB3\x64\xC5\xBA \xD7\xA9",
         0},
        {"\xC5\xB8", nullptr, "\xC5\xB8", 0},  // Ÿ, in Windows-1252 too
        {"A\x9F"
         "B",
         nullptr,
         "A\xC5\xB8"
         "B",
         0},  // 0x9F is Ÿ
        {"A\x81"
         "B\x8D\x8F\x90\x9D",
         nullptr, "A?B????", 5},               // bytes 1252 leaves undefined
        {"a\x01\xC2\x85", nullptr, "a??", 2},  // C0 and C1 controls
        {"\xA3\xF3\x64\x9F", "Windows-1250", "\xC5\x81\xC3\xB3\x64\xC5\xBA", 0},  // Łódź
        {"\xC4\xEC\xE8\xF2\xF0\xE8\xE9", "Windows-1251",
         "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9", 0},
        {"\xE4\xCD\xC9\xD4\xD2\xC9\xCA", "KOI8-R",
         "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9", 0},
        {"A\x98"
         "B",
         "Windows-1251", "A?B", 1},                         // 0x98 is no character there
        {"\xC3\xA9", "ISO-8859-2", "\xC4\x82\xC5\xA0", 0},  // UTF-8 bytes read as named
    };
    for (const auto& c : cases) {
        std::shared_ptr<const TextEncoding> encoding;
        std::string error;
        if (c.encoding) {
            ASSERT_TRUE(OpenEncoding(c.encoding, encoding, error)) << error;
        }
        TextLine line;
        DecodeText(c.raw, IsUtf8(c.raw), false, line, encoding.get());
        EXPECT_EQ(line.text, c.text) << c.raw;
        EXPECT_EQ(line.replaced, c.replaced) << c.raw;
        EXPECT_EQ(line.windows1252, !c.encoding && !IsUtf8(c.raw)) << c.raw;
    }
    // 49 characters of any width, and the cut after them.
    std::string cjk;
    for (int k = 0; k < 50; ++k) cjk += "\xE7\x8E\x8B";
    TextLine line;
    DecodeText(cjk, true, false, line);
    EXPECT_EQ(line.text, cjk.substr(0, std::size_t{49} * 3));
    EXPECT_TRUE(line.cut);
}

TEST(TextEncoding, RefusesNamesIconvLacksAndEncodingsThatMoveAscii) {
    for (const char* name : {"No-Such-Set", "UTF-16", "UTF-32BE"}) {
        std::shared_ptr<const TextEncoding> encoding;
        std::string error;
        EXPECT_FALSE(OpenEncoding(name, encoding, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    std::shared_ptr<const TextEncoding> none;
    std::string error;
    EXPECT_TRUE(OpenEncoding("", none, error));
    EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace placardo
