// Sign lists and the plan that puts a job's prints on sheets: overlapping and open ranges,
// copies, a first position past 1, and the sheet a preview starts drawing at.

#include "print/sheet_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace placardo {
namespace {

std::vector<std::int64_t> Records(const SignList& list, int n) {
    std::vector<std::int64_t> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(list.Nth(i));
    return out;
}

TEST(SignList, TakesSignsOnceInBatchOrder) {
    struct Case {
        const char* text;
        std::vector<std::int64_t> first5;  // 0-based records of the first five it takes
        std::int64_t countIn10;
    } cases[] = {
        {"3", {2, -1, -1, -1, -1}, 1},
        {"9,1-4,3", {0, 1, 2, 3, 8}, 5},
        {"7-,2", {1, 6, 7, 8, 9}, 5},
        {"7-,8-,9", {6, 7, 8, 9, 10}, 4},  // past the batch's end: the reader finds no record
        {"4,5", {3, 4, -1, -1, -1}, 2},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto list = SignList::Parse(c.text, error);
        ASSERT_TRUE(list) << c.text << ": " << error;
        EXPECT_EQ(Records(*list, 5), c.first5) << c.text;
        EXPECT_EQ(list->CountIn(10), c.countIn10) << c.text;
        EXPECT_EQ(list->CheckAgainst(10), "") << c.text;
    }
    std::string error;
    EXPECT_EQ(SignList::Parse("2,12-", error)->CheckAgainst(11),
              "there is no sign 12: the batch holds 11 signs");
    for (const char* bad : {"", "0", "-3", "a", "2,", "1-2-3", "5-4", "99999999999"})
        EXPECT_FALSE(SignList::Parse(bad, error)) << bad;
}

TEST(SheetPlan, FillsFromTheFirstPositionThenEverySheetFromPositionOne) {
    PrintOptions options;
    options.position = 2;  // PLS158 holds 4
    options.copies = 2;
    std::string error;
    options.signs = *SignList::Parse("2,4", error);
    const SheetPlan plan(0, options);
    struct Slot {
        std::int64_t sheet;
        int position;
        std::int64_t record;
    } expected[] = {{0, 2, 1}, {0, 3, 1}, {1, 0, 3}, {1, 1, 3}};
    for (int item = 0; item < 4; ++item) {
        const SheetSlot s = plan.At(item);
        EXPECT_EQ(s.sheet, expected[item].sheet) << item;
        EXPECT_EQ(s.position, expected[item].position) << item;
        EXPECT_EQ(s.record, expected[item].record) << item;
    }
    EXPECT_EQ(plan.At(4).record, -1);
    EXPECT_EQ(plan.Items(10), 4);
    EXPECT_EQ(plan.Sheets(10), 2);
    EXPECT_EQ(plan.Sheets(1), 0) << "neither sign is in a batch of one";
    EXPECT_EQ(plan.FirstItemOf(1), 2);
    EXPECT_EQ(SheetPlan(0, PrintOptions{}).Sheets(8), 2) << "no empty sheet after a full one";
}

}  // namespace
}  // namespace placardo
