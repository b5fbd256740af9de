// The single and batch jobs on a recording device: page set-up, where each sign lands, how
// sheets are filled, and failures that must not pass for success.

#include "print/print_job.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/print/batch_reader.h"
#include "tests/print/recording_device.h"

namespace placardo {
namespace {

using test::ReaderOf;
using test::RecordingDevice;

// A sign with one text line, which the batch tests use as a label to tell which sign landed where.
// Its slot on the sheet is not part of the sign: it comes from the print options or from the order
// in the batch.
Sign SignOn(int16_t part, const char* text = "") {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    s.numLines = 1;
    CopyText(s.lineText[0], text);
    return s;
}

// The background rectangles of a page: one per sign, in the order printed.
std::vector<DeviceRect> Backgrounds(RecordingSurface& page) {
    // A background is recognised by its outline having the colour of its fill. A rectangle
    // outlined in another colour is passed over.
    std::vector<DeviceRect> out;
    for (const auto& r : page.All<RecordedRectangle>())
        if (r.pen.color == r.brush.color) out.push_back(r.rect);
    return out;
}

// The rectangle a background should cover, in dots at 300 dpi, with 50 dots of bleed on each side.
// The margins are subtracted from the slot's position before scaling, and the bleed is applied
// before the cast truncates. For x = 2.1875 and a gap of 0.25, x0 is 581.25 and the left edge is
// 531.
DeviceRect Expected(int part, float x, float y, const Margins& m) {
    const float x0 = (x - m.xGap) * 300.0f;
    const float y0 = (y - m.yGap) * 300.0f;
    return {static_cast<int>(x0 - 50), static_cast<int>(y0 - 50),
            static_cast<int>(x0 + PartWidth(part) * 300.0f + 50),
            static_cast<int>(y0 + PartHeight(part) * 300.0f + 50)};
}

// Both the part and the paper option can ask for legal size: part 0 gets it only with SeikoLegal,
// while parts 5 and 6 get it with OrinInserts too. The bin option affects the paper source alone.
TEST(PrintJob, PageSetupFollowsThePartAndThePaper) {
    struct Case {
        int16_t part;
        PaperType paper;
        bool bin;
        PaperSize size;
        bool landscape;
    } cases[] = {
        {1, PaperType::OrinInserts, false, PaperSize::Letter, false},
        {0, PaperType::OrinInserts, true, PaperSize::Letter, true},
        {0, PaperType::SeikoLegal, false, PaperSize::Legal, true},
        {5, PaperType::OrinInserts, false, PaperSize::Legal, true},
        {6, PaperType::OrinInserts, false, PaperSize::Legal, true},
        {7, PaperType::OrinInserts, false, PaperSize::Letter, false},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        PrintOptions options;
        options.paper = c.paper;
        options.paperBin = c.bin;
        const PrintOutcome out = PrintSingle(SignOn(c.part), FactoryPalette(), options, {}, device);
        ASSERT_TRUE(out.ok) << out.error;
        EXPECT_EQ(device.setup().size, c.size) << c.part;
        EXPECT_EQ(device.setup().landscape, c.landscape) << c.part;
        EXPECT_EQ(device.setup().source,
                  c.bin ? PaperSource::AutomaticBin : PaperSource::ManualFeed);
    }
}

TEST(PrintJob, ASingleSignLandsAtItsPositionLessTheMarginsAndIsNotChanged) {
    RecordingDevice device;
    const Margins margins{0.25f, 0.125f};
    PrintOptions options;
    options.position = 1;
    options.cropLines = true;
    const Sign sign = SignOn(1, "Room 12");
    // The copy is taken before printing, and both are compared in serialized form afterwards, so a
    // change to any serialized field would show.
    const Sign before = sign;
    const PrintOutcome out = PrintSingle(sign, FactoryPalette(), options, margins, device);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.sheets, 1);
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_EQ(Backgrounds(device.page(0)),
              std::vector<DeviceRect>{Expected(1, 2.1875f, 5.96875f, margins)});
    // Eight lines are the crop marks of one sign; the mixed batch further down expects sixteen for
    // two.
    EXPECT_EQ(device.page(0).DrawnLines().size(), 8u) << "crop marks";
    EXPECT_EQ(SerializeSign(sign), SerializeSign(before));

    // Seiko Legal moves the first four slots 1.5 in down, and no others.
    for (int position : {3, 4}) {
        RecordingDevice seiko;
        options.position = position;
        options.paper = PaperType::SeikoLegal;
        options.cropLines = false;
        ASSERT_TRUE(PrintSingle(SignOn(6), FactoryPalette(), options, {}, seiko).ok);
        const float shift = position < 4 ? 1.5f : 0.0f;
        EXPECT_EQ(Backgrounds(seiko.page(0)),
                  std::vector<DeviceRect>{
                      Expected(6, partbase[6][position][0], partbase[6][position][1] + shift, {})})
            << position;
        EXPECT_TRUE(seiko.page(0).DrawnLines().empty());
    }
}

TEST(PrintJob, APositionOffTheSheetIsRefusedBeforeAnythingIsPrinted) {
    // The pairs are one past the last slot of a sheet of four, a negative position, the second
    // slot of a part that has only one, and one past the last of eleven.
    for (const auto& [part, position] : {std::pair{0, 4}, {1, -1}, {2, 1}, {7, 11}}) {
        RecordingDevice device;
        PrintOptions options;
        options.position = position;
        const PrintOutcome out =
            PrintSingle(SignOn(static_cast<int16_t>(part)), FactoryPalette(), options, {}, device);
        EXPECT_FALSE(out.ok);
        // The position has to be checked before the device is asked to begin; otherwise a refused
        // job would already have opened a document.
        EXPECT_FALSE(device.began);
        EXPECT_NE(out.error.find("is not on a sheet of"), std::string::npos) << out.error;
    }
    // Options count positions from 0 and messages from 1, so index 11 is reported as position 12.
    // A part with a single slot has wording of its own instead of a range.
    EXPECT_EQ(PositionError(7, 11),
              "Position 12 is not on a sheet of PLMS18, which has positions 1 to 11.");
    EXPECT_EQ(PositionError(2, 1),
              "Position 2 is not on a sheet of PLS66, which has only position 1.");
}

TEST(PrintJob, ABatchFillsSheetsInPositionOrderWithoutAnEmptyLastSheet) {
    struct Case {
        int16_t part;
        int signs;
        std::vector<int> perSheet;
    } cases[] = {
        {0, 5, {4, 1}}, {0, 8, {4, 4}}, {0, 1, {1}}, {6, 18, {18}}, {2, 3, {1, 1, 1}},
    };
    // Each sign carries its index in the batch as text, which ties a drawn place to a particular
    // sign. The case of eight signs on sheets of four guards the boundary: the second sheet is
    // exactly full and no third may be started.
    for (const Case& c : cases) {
        std::vector<Sign> batch;
        batch.reserve(static_cast<std::size_t>(c.signs));
        for (int i = 0; i < c.signs; ++i)
            batch.push_back(SignOn(c.part, std::to_string(i).c_str()));
        RecordingDevice device;
        Sign lpSign = EmptySign();
        const PrintOutcome out = PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign,
                                            FactoryPalette(), {}, {}, device);
        ASSERT_TRUE(out.ok) << out.error;
        EXPECT_EQ(out.signs, c.signs);
        EXPECT_EQ(out.sheets, static_cast<int>(c.perSheet.size()));
        ASSERT_EQ(device.pages.size(), c.perSheet.size()) << c.part << "/" << c.signs;
        // Runs on across the sheets while pos starts again at 0 on each. With five signs on part
        // 0, the second page must show the text "4" at slot 0.
        int k = 0;
        for (std::size_t page = 0; page < c.perSheet.size(); ++page) {
            const auto rects = Backgrounds(device.page(page));
            ASSERT_EQ(rects.size(), static_cast<std::size_t>(c.perSheet[page]));
            const auto texts = device.page(page).All<RecordedText>();
            for (int pos = 0; pos < c.perSheet[page]; ++pos, ++k) {
                // Rectangles and texts are both recorded in drawing order and each sign adds one
                // of each, so the same index means the same sign in both lists.
                EXPECT_EQ(rects[static_cast<std::size_t>(pos)],
                          Expected(c.part, partbase[c.part][pos][0], partbase[c.part][pos][1], {}));
                EXPECT_EQ(texts[static_cast<std::size_t>(pos)].text, std::to_string(k));
            }
        }
        // The caller's sign is an output as well: after a batch it holds the last sign that was
        // printed.
        EXPECT_EQ(FieldText(lpSign.lineText[0]), std::to_string(c.signs - 1)) << "the last sign";
    }
}

// Margins or a printable area that do not fit the sheet put signs where nothing reaches the
// paper: the job prints them all the same and says which.
TEST(PrintJob, SignsThatLandWhollyOffThePageAreCounted) {
    // The caps are given in dots: 300 by 300 per inch, then the width and height of the printable
    // area. The index of the first sign off the page counts from 0, and -1 means that none was. In
    // the third case the negative gap moves the signs down by 30 dots on an area 1300 dots high,
    // and signs 2 and 3 are lost.
    struct Case {
        DeviceCaps caps;
        Margins margins;
        int offPage;
        int first;
    } cases[] = {
        {{300, 300, 2550, 3300}, {}, 0, -1},
        {{300, 300, 2550, 1500}, {}, 1, 3},  // 5 in high: the last slot lies below
        {{300, 300, 2550, 1300}, {0.0f, -0.1f}, 2, 2},
    };
    std::vector<Sign> batch(4, SignOn(0));
    for (const Case& c : cases) {
        RecordingDevice device(c.caps);
        Sign lpSign = EmptySign();
        const PrintOutcome out = PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign,
                                            FactoryPalette(), {}, c.margins, device);
        // Signs off the page are reported through the counts only; the job still succeeds and
        // counts them as printed.
        ASSERT_TRUE(out.ok) << out.error;
        EXPECT_EQ(out.signs, 4);
        EXPECT_EQ(out.offPage, c.offPage) << c.caps.vertRes << " " << c.margins.yGap;
        EXPECT_EQ(out.firstOffPage, c.first) << c.caps.vertRes << " " << c.margins.yGap;
    }
}

// A PLS158 sign in a PLS44 batch would cover other inserts at a PLS44 place: each part gets
// sheets of its own, turned as that part's are.
TEST(PrintJob, ABatchPrintsEachPartOnItsOwnSheetsAndColoursEachSign) {
    // The order matters: only neighbours of the same part share a sheet. The last sign does not go
    // back to the first sheet of its part, so four signs take three pages.
    std::vector<Sign> batch{SignOn(1), SignOn(0), SignOn(0), SignOn(1)};
    CopyText(batch[1].background, "08 Fire Red");
    RecordingDevice device;
    Sign lpSign = EmptySign();
    PrintOptions options;
    options.cropLines = true;
    // The starting position holds for the first sheet alone. The first sign goes to slot 1, and
    // the sheet after the change of part starts at slot 0 again.
    options.position = 1;
    ASSERT_TRUE(PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign, FactoryPalette(), options,
                           {}, device)
                    .ok);
    ASSERT_EQ(device.pages.size(), 3u);
    EXPECT_EQ(device.setups[0].landscape, false) << "PLS44";
    EXPECT_EQ(device.setups[1].landscape, true) << "PLS158";
    EXPECT_EQ(device.setups[2].landscape, false);
    const auto first = device.page(0).All<RecordedRectangle>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].rect, Expected(1, partbase[1][1][0], partbase[1][1][1], {}));
    const auto second = device.page(1).All<RecordedRectangle>();
    ASSERT_EQ(second.size(), 2u) << "from position 1 of a PLS158 sheet";
    EXPECT_EQ(second[0].rect, Expected(0, partbase[0][0][0], partbase[0][0][1], {}));
    EXPECT_EQ(second[1].rect, Expected(0, partbase[0][1][0], partbase[0][1][1], {}));
    // The signs differ in background, so equal brushes would mean that one sign's colour was used
    // for the whole batch.
    EXPECT_NE(first[0].brush.color, second[0].brush.color);
    EXPECT_EQ(device.page(1).DrawnLines().size(), 16u) << "crop marks for every sign";
}

// The next free position goes back to 0 when the last sheet is exactly full. In the third case the
// part 0 sign starts at slot 3, the last of four, which gives 0. The three part 1 signs then start
// on a fresh sheet of two: two fill it, the third takes slot 0 of another, and slot 1 is free.
TEST(PrintJob, TheJobSaysWhereEachPartsLastSheetIsFreeFrom) {
    const struct {
        std::vector<int16_t> parts;
        int position;
        std::vector<std::pair<int, int>> next;  // part, next free position
    } cases[] = {
        {{11, 11, 11}, 0, {{11, 3}}},
        {{0, 0}, 2, {{0, 0}}},  // PLS158's sheet of four is full
        {{0, 1, 1, 1}, 3, {{0, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        std::vector<Sign> batch;
        for (const int16_t part : c.parts) batch.push_back(SignOn(part));
        PrintOptions options;
        options.position = c.position;
        RecordingDevice device;
        Sign lpSign = EmptySign();
        const PrintOutcome out = PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign,
                                            FactoryPalette(), options, {}, device);
        ASSERT_TRUE(out.ok) << out.error;
        // Parts that are not in the batch must keep the "none" value, so the whole table is
        // compared and not just the listed parts.
        NextPositions expected = kNoNextPositions;
        for (const auto& [part, position] : c.next)
            expected[static_cast<std::size_t>(part)] = position;
        EXPECT_EQ(out.next, expected) << c.parts.size() << " signs from " << c.position;
    }
}

TEST(PrintJob, NothingToPrintAndFailuresAreToldApart) {
    RecordingDevice empty;
    // An empty batch succeeds without opening a document, and the caller's sign keeps its contents
    // because no sign was read into it.
    Sign lpSign = SignOn(3, "kept");
    const PrintOutcome none = PrintBatch(ReaderOf({}), 0, lpSign, FactoryPalette(), {}, {}, empty);
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.sheets, 0);
    EXPECT_FALSE(empty.began);
    EXPECT_EQ(FieldText(lpSign.lineText[0]), "kept");

    RecordingDevice refusing;
    // The page has been drawn by the time the device fails at the end of the document, yet the job
    // must count as failed and pass on the device's own message.
    refusing.failEnd = true;
    const PrintOutcome refused = PrintSingle(SignOn(1), FactoryPalette(), {}, {}, refusing);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "server refused the job");

    RecordingDevice closed;
    closed.failBegin = true;
    EXPECT_FALSE(PrintSingle(SignOn(1), FactoryPalette(), {}, {}, closed).ok);

    // Cancel in the printing dialog: the document is abandoned, not delivered.
    std::vector<Sign> batch(6, SignOn(0));
    RecordingDevice cancelled;
    PrintMonitor monitor;
    int asked = 0;
    // Answers yes to the first question and no to the second, so the cancel arrives after the job
    // has been allowed to go on once.
    monitor.keepGoing = [&asked] { return ++asked < 2; };
    const PrintOutcome out = PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign,
                                        FactoryPalette(), {}, {}, cancelled, monitor);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.cancelled);
    // Both flags are checked because a cancelled document must be aborted and must not be ended as
    // well, which would deliver it.
    EXPECT_TRUE(cancelled.aborted);
    EXPECT_FALSE(cancelled.ended);
}

}  // namespace
}  // namespace placardo
