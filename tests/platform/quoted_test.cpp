/*
 * Checks that quoted text is wrapped in the chosen quote mark, with control characters,
 * backslashes, that quote mark and bytes outside valid UTF-8 escaped, while accented letters stay
 * readable.
 */
#include "platform/quoted.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

TEST(QuotedTest, EscapesWhatATerminalWouldObey) {
    struct Case {
        std::string text, quoted;
    } cases[] = {
        {"Room 12", "'Room 12'"},
        {"\x1b[2J", "'\\x1B[2J'"},
        {"a\nwarning: fake", "'a\\nwarning: fake'"},
        {"tab\there\r", "'tab\\there\\r'"},
        {"it's \\", "'it\\'s \\\\'"},
        {"caf\xc3\xa9 \xe2\x82\xac", "'caf\xc3\xa9 \xe2\x82\xac'"},  // UTF-8 stays
        {"bad\xff", "'bad\\xFF'"},                                   // not UTF-8
        {"\xc2\x9b"
         "2J",
         "'\\xC2\\x9B2J'"},  // C1 CSI
        {"\x7f", "'\\x7F'"},
        {std::string("nul\0", 4), "'nul\\x00'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted);
    // Passing the delimiter changes which quote mark is escaped inside the text.
    EXPECT_EQ(Quoted("say \"hi\"", '"'), "\"say \\\"hi\\\"\"");
}

}  // namespace
}  // namespace placardo
