/*
 * Checks text conversion between Windows-1252 and UTF-8, both ways through one table of pairs,
 * then what stands in for input that has no counterpart.
 */
#include "platform/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace placardo {
namespace {

TEST(Windows1252, Windows1252RoundTrip) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    // The last pair splits its literals because a hex escape takes in every hex digit after it,
    // and B is one.
    const Case cases[] = {
        {"Room 101", "Room 101"},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\x80 5", "\xE2\x82\xAC 5"},
        {"\x93Quiet\x94", "\xE2\x80\x9CQuiet\xE2\x80\x9D"},
        {"\x96", "\xE2\x80\x93"},
        {"\xFF", "\xC3\xBF"},
        {"A\x9F"
         "B",
         "A\xC5\xB8"
         "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8FromWindows1252(c.bytes), c.utf8);
        EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.bytes);
    }
}

TEST(Windows1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Windows1252FromUtf8("\xE2\x86\x92 exit"), "? exit");  // an arrow
    EXPECT_EQ(Windows1252FromUtf8("\xF0\x9F\x9A\xBB"), "?");        // outside the BMP
    EXPECT_EQ(Windows1252FromUtf8("a\xC3"), "a?");                  // cut sequence
    EXPECT_EQ(Windows1252FromUtf8("\xFF"), "?");
    // This direction marks an unassigned byte with U+FFFD, not a question mark.
    EXPECT_EQ(Utf8FromWindows1252("\x81"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace placardo
