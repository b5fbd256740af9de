/*
 * Tests how program text is split into words and how number words are read. Words() calls Next
 * until it reports no more input and records each word with its class and the returned flag, which
 * the table compares as a whole. NumberValue is tested apart, since a word may be classed as a
 * number and still have no value.
 */
#include "symbols/tokenizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fresh_state.h"

namespace placardo {
namespace {

enum Kind { kIgnored, kNumber, kOperator };

// Here more is what Next returned with the word: 0 marks the last one.
struct Word {
    std::string text;
    Kind kind;
    int more;
    friend bool operator==(const Word&, const Word&) = default;
};

void PrintTo(const Word& w, std::ostream* os) {
    *os << '"' << w.text << "\" kind " << w.kind << " more " << w.more;
}

std::vector<Word> Words(const char* text) {
    const char* input = text;
    std::vector<Word> words;
    // One buffer serves every call, so each word is copied into a string before Next writes over
    // it.
    char word[kWordSize];
    int more = 1;
    while (more) {
        // Next has to set both flags. An isOperator left at -1 would count as true and turn the
        // word into an operator.
        int isNumber = -1, isOperator = -1;
        more = Next(input, word, isNumber, isOperator);
        // A word may be a number, an operator or neither, but not both.
        EXPECT_LE(isNumber + isOperator, 1);
        words.push_back({word, isOperator ? kOperator : isNumber ? kNumber : kIgnored, more});
    }
    return words;
}

struct SplitCase {
    const char* text;
    std::vector<Word> words;
};

// Test names show control characters escaped.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"';
    // A raw CR or line feed would break up the test's output, and these are the very characters
    // some cases differ in.
    for (const char* p = c.text; *p; ++p) {
        if (*p == '\r')
            *os << "\\r";
        else if (*p == '\n')
            *os << "\\n";
        else if (*p == '\t')
            *os << "\\t";
        else
            *os << *p;
    }
    *os << '"';
}

class TokenizerSplit : public FreshSymState, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(TokenizerSplit, CutsAndClassifiesWords) {
    EXPECT_EQ(Words(GetParam().text), GetParam().words);
}

// Classing goes by characters: "-" and "1.2.3" count as numbers, while "+5" and "1e5" are ignored.
// Brackets separate words and vanish, so "]concat" yields CONCAT. A CR at the end of the text
// still leaves one more word, empty and classed as a number, just as empty text does.
INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerSplit,
    ::testing::Values(SplitCase{"moveto", {{"MOVETO", kOperator, 0}}},
                      SplitCase{"  MoVeTo\r", {{"MOVETO", kOperator, 1}, {"", kNumber, 0}}},
                      SplitCase{"moveto2 /moveto setlinecap",
                                {{"MOVETO2", kIgnored, 1},
                                 {"/MOVETO", kIgnored, 1},
                                 {"SETLINECAP", kIgnored, 0}}},
                      SplitCase{"-0.1066 36.0447 +5 1e5 12pt 1.2.3 - .",
                                {{"-0.1066", kNumber, 1},
                                 {"36.0447", kNumber, 1},
                                 {"+5", kIgnored, 1},
                                 {"1E5", kIgnored, 1},
                                 {"12PT", kIgnored, 1},
                                 {"1.2.3", kNumber, 1},
                                 {"-", kNumber, 1},
                                 {".", kNumber, 0}}},
                      SplitCase{"[0.1 0 ]concat",
                                {{"0.1", kNumber, 1}, {"0", kNumber, 1}, {"CONCAT", kOperator, 0}}},
                      // Line feed and tab belong to words; only CR ends a line.
                      SplitCase{"fill\r\n1\t2", {{"FILL", kOperator, 1}, {"\n1\t2", kIgnored, 0}}},
                      SplitCase{"", {{"", kNumber, 0}}}));

TEST_F(FreshSymState, OverlongWordIsCutAndItsRestSkipped) {
    const std::string text = std::string(150, '7') + " fill";
    const auto words = Words(text.c_str());
    // The digits beyond the buffer must not come back as a second number, so exactly two words are
    // expected.
    ASSERT_EQ(words.size(), 2u);
    // One place in the buffer is kept for the terminating zero.
    EXPECT_EQ(words[0].text, std::string(kWordSize - 1, '7'));
    EXPECT_EQ(words[0].kind, kNumber);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(words[1], (Word{"FILL", kOperator, 0}));
}

TEST(NumberValue, ScansTheLongestDecimalPrefix) {
    // Reading stops where the decimal ends, so "1.2.3" gives 1.2 and "5-3" gives 5. Without a
    // digit in that prefix there is no value, which is different from zero.
    const struct {
        const char* word;
        std::optional<float> value;
    } cases[] = {
        {"36.0447", 36.0447f}, {"-0.1066", -0.1066f}, {"1.2.3", 1.2f},     {"5-3", 5.0f},
        {"-.5", -0.5f},        {"7.", 7.0f},          {"-", std::nullopt}, {".", std::nullopt},
        {"", std::nullopt},    {"--1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
    // Sixty nines exceed the largest float and give infinity, while 1e-61 is below the smallest
    // and gives 0. Both still count as values.
    EXPECT_TRUE(std::isinf(*NumberValue(std::string(60, '9').c_str())));
    EXPECT_EQ(*NumberValue(("0." + std::string(60, '0') + "1").c_str()), 0.0f);
}

}  // namespace
}  // namespace placardo
