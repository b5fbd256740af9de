#include "platform/qt_font.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

// Record text is Windows-1252: 0x80..0x9F are not Latin-1 control codes.
TEST(QtText, DecodesWindows1252) {
    EXPECT_EQ(QtText("Caf\xe9 \x80 \x93ok\x94"), QString::fromUtf8("Café € “ok”"));
    EXPECT_EQ(QtText("Caf\xe9"), QString::fromUtf8("Café"));
    EXPECT_EQ(QtText(""), QString());
}

// A damaged record's control characters are drawn by no surface.
TEST(QtText, DropsControlCharacters) {
    EXPECT_EQ(QtText("\x01x\t-\x1b\x7f"
                     "1\x1f"),
              QString::fromUtf8("x-1"));
}

}  // namespace
}  // namespace placardo
