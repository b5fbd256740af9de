#include "platform/qt_font.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

// Surface text is UTF-8.
TEST(QtText, DecodesUtf8) {
    EXPECT_EQ(QtText("Caf\xc3\xa9 \xe2\x82\xac \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"),
              QString::fromUtf8("Café € שלום"));
    EXPECT_EQ(QtText(""), QString());
}

// A damaged record's control characters are drawn by no surface.
TEST(QtText, DropsControlCharacters) {
    EXPECT_EQ(QtText("\x01x\t-\x1b\x7f"
                     "1\x1f"),
              QString::fromUtf8("x-1"));
    EXPECT_EQ(QtText("c\xC2\x85"
                     "d"),
              QStringLiteral("cd"));  // a C1 control, in UTF-8
}

}  // namespace
}  // namespace placardo
