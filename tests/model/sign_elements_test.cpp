/*
 * Checks that CopyElement moves one line, symbol or rule whole, and touches nothing else. Source
 * and target are filled with random bytes, so a field missed or a neighbour overwritten shows as a
 * difference. After each copy the test walks the field table and compares every entry with the one
 * it should now equal: the source's for the copied element, the earlier one for the rest.
 */
#include "model/sign_elements.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string_view>

#include "model/sign_fields.h"
#include "model/sign_record.h"

namespace placardo {
namespace {

// The seed fixes the bytes, so a failure repeats. Counts, floats and texts may hold values no real
// sign has, which suits a copy that should not interpret them.
Sign RandomSign(unsigned seed) {
    std::mt19937 random(seed);
    SignBytes bytes;
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return DeserializeSign(bytes.data());
}

// By the fields' names, not their entry counts as the copy goes.
bool OfKind(const SignField& f, ElementKind kind) {
    const std::string_view name = f.name;
    switch (kind) {
        case ElementKind::Line:
            return name.starts_with("line");
        case ElementKind::Symbol:
            return name.starts_with("symbol");
        case ElementKind::Rule:
            // A rule's colour is a field of its own outside the "rules" group, so it is matched by
            // name. The group may be null and is tested before a string_view is made from it.
            return (f.group && std::string_view(f.group) == "rules") || name == "ruleColor";
    }
    return false;
}

bool SameEntry(const SignField& f, const Sign& a, int i, const Sign& b, int j) {
    // Bytes are compared because random floats may be NaN, which is unequal even to itself.
    return std::memcmp(FieldAt(f, a, i), FieldAt(f, b, j), f.width) == 0;
}

// Every field of the element and nothing else, between signs and within one, up and down.
TEST(SignElementsTest, ACopyTakesEveryFieldOfTheElementAndNothingElse) {
    const struct {
        ElementKind kind;
        int to, from;
    } cases[] = {{ElementKind::Line, 7, 3},   {ElementKind::Line, 0, 29},
                 {ElementKind::Symbol, 9, 0}, {ElementKind::Symbol, 2, 5},
                 {ElementKind::Rule, 4, 1},   {ElementKind::Rule, 1, 4}};
    for (const auto& c : cases) {
        for (const bool within : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.to << " <- "
                                            << c.from << (within ? " within" : ""));
            // This stays an untouched copy of the source, so the expected values hold even when
            // the element is copied within the sign being changed.
            const Sign from = RandomSign(1);
            const Sign before = within ? from : RandomSign(2);
            Sign to = before;
            CopyElement(c.kind, to, c.to, within ? to : from, c.from);
            for (const SignField& f : SignFields())
                for (int i = 0; i < f.count; ++i) {
                    // The copied entry must match the source at index c.from; any other must match
                    // what the target held before.
                    const bool copied = OfKind(f, c.kind) && i == c.to;
                    EXPECT_TRUE(copied ? SameEntry(f, to, i, from, c.from)
                                       : SameEntry(f, to, i, before, i))
                        << f.name << "[" << i << "]";
                }
        }
    }
}

}  // namespace
}  // namespace placardo
