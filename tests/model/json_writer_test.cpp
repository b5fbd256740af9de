/*
 * Builds one nested document with JsonWriter and compares the whole text, so that indentation,
 * separators, escapes and number forms are checked together.
 */
#include "model/json_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace placardo {
namespace {

TEST(JsonWriter, NestingEscapesAndFloats) {
    JsonWriter j;
    j.BeginObject();
    j.Key("a");
    // The flag keeps this array on one line.
    j.BeginArray(true);
    j.Float(0.1f);
    // JSON has no infinity, so null is written.
    j.Float(std::numeric_limits<float>::infinity());
    j.Int(-3);
    j.EndArray();
    j.Key("s");
    j.String("q\"\\\n\x01");
    j.Key("e");
    j.BeginArray();
    j.EndArray();
    j.EndObject();
    EXPECT_EQ(j.str(),
              "{\n  \"a\": [0.1, null, -3],\n  \"s\": \"q\\\"\\\\\\n\\u0001\",\n  \"e\": []\n}");
}

}  // namespace
}  // namespace placardo
