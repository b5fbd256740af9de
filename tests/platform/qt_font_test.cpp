#include "platform/qt_font.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

// Record text is Windows-1252: 0x80..0x9F are not Latin-1 control codes.
TEST(QtText, DecodesUtf8) {
    EXPECT_EQ(QtText("Caf\xc3\xa9 \xe2\x82\xac \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"),
              QString::fromUtf8("Café € שלום"));
    EXPECT_EQ(QtText(""), QString());
}

}  // namespace
}  // namespace placardo
