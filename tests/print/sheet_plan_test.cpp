// Sign lists and the plan that puts a job's prints on sheets: overlapping and open ranges,
// copies, a first position past 1, and the sheet a preview starts drawing at.

#include "print/sheet_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/print/batch_reader.h"

namespace placardo {
namespace {

// Checks how a sign list and the print options decide which record prints at which place on which
// sheet. Walk builds a batch from part numbers and follows it two ways: print by print through a
// SheetPlan, and through SheetStarts, which reads the parts from the batch itself. The tests
// compare both results with strings worked out by hand. Sheets, positions, records and items count
// from 0, while the text of a sign list and the messages count from 1.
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
        // Distinct signs within a batch of ten: "9,1-4,3" gives 5, not 6, because 3 already lies
        // in 1-4.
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
        // Nth gives -1 once a closed list runs out, but an open range has no end of its own.
        EXPECT_EQ(Records(*list, 5), c.first5) << c.text;
        EXPECT_EQ(list->CountIn(10), c.countIn10) << c.text;
        EXPECT_EQ(list->CheckAgainst(10), "") << c.text;
    }
    // An open range must still start inside the batch: 12- fails against 11 signs, where 7- passed
    // against 10.
    std::string error;
    EXPECT_EQ(SignList::Parse("2,12-", error)->CheckAgainst(11),
              "there is no sign 12: the batch holds 11 signs");
    for (const char* bad : {"", "0", "-3", "a", "2,", "1-2-3", "5-4", "99999999999"})
        EXPECT_FALSE(SignList::Parse(bad, error)) << bad;
}

// "sheet:position:part" of every print of the job, and "item@sheet:position" of each sheet's
// first print.
struct Walked {
    // The record follows the part after a slash: "1:0:0/3" is sheet 1, position 0, part 0, record
    // 3.
    std::vector<std::string> slots;
    // The number after the @ is the sheet's part: "2@1:0" says item 2 opens a sheet of part 1 at
    // position 0.
    std::vector<std::string> starts;
};

Walked Walk(const std::vector<int>& parts, const PrintOptions& options) {
    std::vector<Sign> batch;
    for (const int part : parts) {
        batch.push_back(EmptySign());
        batch.back().part = static_cast<int16_t>(part);
    }
    Walked out;
    const auto count = static_cast<std::int64_t>(batch.size());
    SheetPlan plan(options, count);
    for (std::int64_t item = 0; item < plan.Items(); ++item) {
        const std::int64_t record = plan.RecordOf(item);
        if (record < 0 || record >= count) break;
        // Called once for each print and in order, since a slot depends on the prints placed
        // before it.
        const SheetSlot s = plan.Next(parts[static_cast<std::size_t>(record)]);
        out.slots.push_back(std::to_string(s.sheet) + ":" + std::to_string(s.position) + ":" +
                            std::to_string(s.part) + "/" + std::to_string(record));
    }
    std::string error;
    const auto starts = SheetStarts(options, count, test::ReaderOf(batch), error);
    for (const SheetStart& start : starts.value())
        out.starts.push_back(std::to_string(start.item) + "@" + std::to_string(start.part) + ":" +
                             std::to_string(start.position));
    return out;
}

TEST(SheetPlan, FillsFromTheFirstPositionThenEverySheetFromPositionOne) {
    PrintOptions options;
    options.position = 2;  // PLS158 holds 4
    options.copies = 2;
    std::string error;
    options.signs = *SignList::Parse("2,4", error);
    const Walked w = Walk({0, 0, 0, 0, 0}, options);
    EXPECT_EQ(w.slots, (std::vector<std::string>{"0:2:0/1", "0:3:0/1", "1:0:0/3", "1:1:0/3"}));
    // Items count copies, so the second sheet starts at item 2 although it holds the list's second
    // sign.
    EXPECT_EQ(w.starts, (std::vector<std::string>{"0@0:2", "2@0:0"}));
    EXPECT_TRUE(Walk({0}, options).starts.empty()) << "neither sign is in a batch of one";
    EXPECT_EQ(Walk(std::vector<int>(8, 0), PrintOptions{}).starts.size(), 2u)
        << "no empty sheet after a full one";
}

TEST(SheetPlan, CollatedCopiesAreWholePassesThroughTheList) {
    PrintOptions options;
    options.copies = 2;
    options.collate = true;
    std::string error;
    options.signs = *SignList::Parse("1,3-", error);
    // In a batch of four, "1,3-" is three prints a pass; the second pass takes the first sheet's
    // last position instead of a new sheet.
    EXPECT_EQ(Walk({0, 0, 0, 0}, options).slots,
              (std::vector<std::string>{"0:0:0/0", "0:1:0/2", "0:2:0/3", "0:3:0/0", "1:0:0/2",
                                        "1:1:0/3"}));
}

TEST(SheetPlan, AChangeOfPartStartsASheetOfThatPart) {
    // NR 35 (part 10) holds 18; a PLS44 (part 1, 2 a sheet) among them gets a sheet of its own.
    PrintOptions options;
    options.position = 3;
    const Walked w = Walk({10, 10, 1, 1, 1, 10}, options);
    // The last sign opens sheet 3 although sheet 0, of the same part, still has room.
    EXPECT_EQ(w.slots, (std::vector<std::string>{"0:3:10/0", "0:4:10/1", "1:0:1/2", "1:1:1/3",
                                                 "2:0:1/4", "3:0:10/5"}));
    EXPECT_EQ(w.starts, (std::vector<std::string>{"0@10:3", "2@1:0", "4@1:0", "5@10:0"}));
}

TEST(SheetPlan, InsertsThatRunOffThePaperAreFound) {
    PrintOptions orin;
    EXPECT_FALSE(SomePositionOffThePaper(orin)) << "every insert lies on Orin Inserts paper";
    PrintOptions seiko;
    seiko.paper = PaperType::SeikoLegal;
    EXPECT_EQ(OffThePaper(0, 3, seiko),
              "position 4 of PLS158 on Seiko Legal paper, which reaches 9.54 in down a page 8.50 "
              "in high");
    EXPECT_EQ(OffThePaper(0, 1, seiko), "");
    // A PLS158 sheet from position 3, then a second one: positions 4 and 4 again run off.
    seiko.position = 2;
    const std::vector<SheetStart> starts{{0, 0, 2}, {2, 0, 0}};
    // Items 0 and 1 take positions 2 and 3, items 2 to 5 take 0 to 3, so items 1 and 5 run off.
    const OffPaper off = PrintsOffThePaper(starts, 6, seiko);
    EXPECT_EQ(off.prints, 2);
    EXPECT_EQ(off.first, OffThePaper(0, 3, seiko));
    // The total bounds the last sheet: with three prints it holds only item 2, at position 0,
    // leaving item 1 to count.
    EXPECT_EQ(PrintsOffThePaper(starts, 3, seiko).prints, 1) << "the second sheet's first only";
}

}  // namespace
}  // namespace placardo
