/*
 * Checks that text fields are read and written within their width, with or without a terminating
 * NUL.
 */
#include "model/text_codec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace placardo {
namespace {

TEST(TextCodec, FieldsAreReadWithinTheirWidth) {
    char field[8];
    std::memset(field, 'A', sizeof field);
    EXPECT_FALSE(HasTerminator(field, sizeof field));
    EXPECT_EQ(FieldText(field), "AAAAAAAA");
    CopyText(field, "a much longer text");
    // Eight bytes hold seven characters and the NUL, so the rest is cut.
    EXPECT_EQ(FieldText(field), "a much ");
    EXPECT_EQ(field[7], '\0');
    CopyText(field, "ab");
    EXPECT_EQ(FieldText(field), "ab");
    EXPECT_EQ(field[3], 'u') << "bytes after the terminator stay";
}

}  // namespace
}  // namespace placardo
