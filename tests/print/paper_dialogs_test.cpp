// The dialogs before a job and the page alignment, driven by control id as a user would.

#include "print/dialogs/paper_dialogs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/profile.h"
#include "print/dialogs/page_setup_dialog.h"
#include "print/dialogs/printing_dialog.h"
#include "resources/dialog_ids.h"
#include "tests/file_bytes.h"
#include "tests/locales.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_message_boxes.h"

namespace placardo {
namespace {

using namespace dlg;

// Each case queues an answer under the dialog's id, and AskInsertPosition then opens that dialog
// and runs the answer against it. The part number decides which dialog appears, if one does.
TEST(PositionDialogs, EachPartAsksInItsWayAndGivesTheZeroBasedPosition) {
    struct Case {
        int part;
        const char* dialog;  // nullptr: none is shown
        // Null for part 3, where nothing is queued and so nothing calls it.
        std::function<void(DialogDriver&)> answer;
        // Empty means the user cancelled, which must stay distinct from 0, the first position.
        std::optional<int> position;
    } cases[] = {
        {0, "#31", [](DialogDriver& d) { d.Click(kPaperOk); }, 0},
        {0, "#31",
         [](DialogDriver& d) {
             // The same dialog gives 0 when OK is clicked with no choice made, so the 3 comes from
             // this control.
             d.Click(113);
             d.Click(kPaperOk);
         },
         3},
        {1, "#32",
         [](DialogDriver& d) {
             d.Click(115);
             d.Click(kPaperOk);
         },
         1},
        {1, "#32",
         [](DialogDriver& d) {
             // A choice is made before Cancel, so the empty result shows that the choice is
             // dropped.
             d.Click(115);
             d.Click(kPaperCancel);
         },
         std::nullopt},
        {3, nullptr, nullptr, 0},
        {7, "#44",
         [](DialogDriver& d) {
             // The field counts from 1 and the result from 0, so the 7 typed next comes back as 6.
             EXPECT_EQ(d.Text(kPositionNumber), "1");
             d.Type(kPositionNumber, "7");
             d.Click(kPaperOk);
         },
         6},
        {7, "#44",
         [](DialogDriver& d) {
             // Text without a number is not refused: it gives the first position, and no message
             // box appears.
             d.Type(kPositionNumber, "abc");
             d.Click(kPaperOk);
         },
         0},
        {6, "#44",
         [](DialogDriver& d) {
             // The leading digits count and the rest is ignored: 18 becomes position 17.
             d.Type(kPositionNumber, "18 signs");
             d.Click(kPaperOk);
         },
         17},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        if (c.dialog) dialogs.Then(c.dialog, c.answer);
        EXPECT_EQ(AskInsertPosition(dialogs, boxes, nullptr, c.part), c.position) << c.part;
        // A dialog shown for part 3, or none shown for another part, fails here even if the
        // position is right.
        EXPECT_EQ(dialogs.shown.size(), c.dialog ? 1u : 0u) << c.part;
        EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty()) << c.part;
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST(PositionDialogs, ANumberOffTheSheetIsRefusedAndTheDialogStaysOpen) {
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    dialogs.Then("#44", [](DialogDriver& d) {
        // 65538 would be 2 once narrowed to 16 bits.
        for (const char* wrong : {"12", "0", "-3", "65538", "99999999999999999999"}) {
            // The values sit on both sides of the range: 12 is one past the last position and 0
            // one before the first. The last one does not fit in 64 bits either.
            d.Type(kPositionNumber, wrong);
            d.Click(kPaperOk);
            EXPECT_TRUE(d.IsOpen()) << wrong;
        }
        // The highest position accepted, given back as 10. It also closes the dialog, which the
        // refusals left open.
        d.Type(kPositionNumber, "11");
        d.Click(kPaperOk);
    });
    EXPECT_EQ(AskInsertPosition(dialogs, boxes, nullptr, 7), 10);
    // One box for each refused value, in the order typed, so index 3 below belongs to 65538.
    ASSERT_EQ(boxes.shown.size(), 5u);
    EXPECT_EQ(boxes.shown[0].text,
              "Position 12 is not on a sheet of PLMS18, which has positions 1 to 11.");
    EXPECT_EQ(boxes.shown[1].text,
              "Position 0 is not on a sheet of PLMS18, which has positions 1 to 11.");
    EXPECT_EQ(boxes.shown[3].text,
              "Position 65538 is not on a sheet of PLMS18, which has positions 1 to 11.");
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Stop);
}

// The paper and feed always open at their defaults, while the crop choice comes from the sign and
// goes back to it on OK.
TEST(PaperDialog, OpensWithOrinManualFeedAndTheSignsCropChoice) {
    for (const int16_t crop : {int16_t{0}, int16_t{1}}) {
        ScriptedDialogs dialogs;
        // Passed in and out: it decides which crop button is checked at the start and holds the
        // user's choice after OK.
        int16_t cropLines = crop;
        PrintOptions options;
        options.paper = PaperType::SeikoLegal;  // not remembered from an earlier job
        // Set against the expected opening state, so the false checked after the run must have
        // been written by the dialog.
        options.paperBin = true;
        dialogs.Then("Text1Dialog", [crop](DialogDriver& d) {
            EXPECT_TRUE(d.Checked(kOrinInserts));
            EXPECT_FALSE(d.Checked(kSeikoLegal));
            EXPECT_EQ(d.Checked(kCropYes), crop == 1);
            EXPECT_EQ(d.Checked(kCropNo), crop == 0);
            EXPECT_TRUE(d.Checked(kManualFeed));
            EXPECT_EQ(d.Focused(), kPaperOk);
            d.Click(kPaperOk);
        });
        // The result is 1 for OK and 0 for Cancel.
        ASSERT_EQ(RunPaperDialog(dialogs, nullptr, cropLines, options), 1);
        EXPECT_EQ(options.paper, PaperType::OrinInserts);
        EXPECT_FALSE(options.paperBin);
        EXPECT_EQ(options.cropLines, crop == 1);
        EXPECT_EQ(cropLines, crop);
    }

    ScriptedDialogs dialogs;
    int16_t cropLines = 0;
    PrintOptions options;
    // Each control clicked here differs from the opening state, so an ignored click would show in
    // the values below.
    dialogs.Then("Text1Dialog", [](DialogDriver& d) {
        d.Click(kSeikoLegal);
        d.Click(kCropYes);
        d.Click(kPaperBin);
        d.Click(kPaperOk);
    });
    ASSERT_EQ(RunPaperDialog(dialogs, nullptr, cropLines, options), 1);
    EXPECT_EQ(options.paper, PaperType::SeikoLegal);
    EXPECT_TRUE(options.cropLines);
    EXPECT_TRUE(options.paperBin);
    EXPECT_EQ(cropLines, 1);

    // cropLines is still 1 from the run above, so clicking No before Cancel would turn it to 0 if
    // the click were kept.
    dialogs.Then("Text1Dialog", [](DialogDriver& d) {
        d.Click(kCropNo);
        d.Click(kPaperCancel);
    });
    EXPECT_EQ(RunPaperDialog(dialogs, nullptr, cropLines, options), 0);
    EXPECT_EQ(cropLines, 1) << "Cancel changes nothing";
}

// A correction is subtracted from the stored margin: 0.25 - 0.1 gives 0.15, and 0.25 - (-0.05)
// gives 0.30.
TEST(PageAlignmentDialog, TheCorrectionMovesTheMarginsAndBadNumbersAreRefused) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    ASSERT_TRUE(test::WriteBytes(
        ini, "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=1"));
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    dialogs.Then("PageSetUpDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kAlignX), "0.000000");
        EXPECT_EQ(d.Text(kAlignY), "0.000000");
        EXPECT_EQ(d.Text(kAlignNowX), "margin now 0.250") << "what corrections built up";
        EXPECT_EQ(d.Focused(), kAlignOk);
        // Fractions are read too: 1/20 is 0.05, and the preview follows the typing without a click
        // on OK.
        d.Type(kAlignY, "1/20");
        EXPECT_EQ(d.Text(kAlignNowY), "margin now 0.250, then 0.200");
        // Text that is no number takes the "then" part off the preview, and the OK below is
        // refused with the x message.
        d.Type(kAlignX, "x");
        EXPECT_EQ(d.Text(kAlignNowX), "margin now 0.250");
        d.Click(kAlignOk);
        d.Type(kAlignX, "0.1");
        // A zero denominator is refused like any other bad number. With x valid by now, the
        // message is the one for y.
        d.Type(kAlignY, "1/0");
        d.Click(kAlignOk);
        EXPECT_TRUE(d.IsOpen());
        // The third OK succeeds. The stored results below show one correction counted from 0.25,
        // so the refused attempts added nothing.
        d.Type(kAlignY, "-0.05");
        d.Click(kAlignOk);
    });
    int testSheets = 0;
    const TestSheetFn printTestSheet = [&testSheets](QWidget*) { ++testSheets; };
    EXPECT_EQ(RunPageSetUpDialog(dialogs, boxes, nullptr, ini, true, 1.0f, printTestSheet), 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Illegal x enter");
    EXPECT_EQ(boxes.shown[1].text, "Illegal y enter");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "WidthBase", "", 20), "0.150000");
    EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "HeightBase", "", 20), "0.300000");

    // The millimetre dialog: 2.54 mm is a tenth of an inch, typed after the test sheet, which
    // leaves the dialog open; Cancel writes nothing.
    dialogs.Then("PageSetUpMDialog", [](DialogDriver& d) {
        // 0.15 in is 3.81 mm, shown with one decimal.
        EXPECT_EQ(d.Text(kAlignNowX), "margin now 3.8") << "0.15 in, in millimetres";
        d.Click(kAlignTestSheet);
        EXPECT_TRUE(d.IsOpen());
        d.Type(kAlignX, "2.54");
        d.Click(kAlignOk);
    });
    EXPECT_EQ(RunPageSetUpDialog(dialogs, boxes, nullptr, ini, false, 1.0f, printTestSheet), 1);
    EXPECT_EQ(testSheets, 1);
    // The file stays in inches whichever dialog wrote it: 2.54 mm is 0.1 in, and 0.15 - 0.1 leaves
    // 0.05.
    EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "WidthBase", "", 20), "0.050000");
    dialogs.Then("PageSetUpMDialog", [](DialogDriver& d) {
        d.Type(kAlignX, "1");
        d.Click(kAlignCancel);
    });
    // The millimetre typed before Cancel would have moved the margin to about 0.011 in, so the
    // unchanged 0.05 below shows it was dropped.
    EXPECT_EQ(RunPageSetUpDialog(dialogs, boxes, nullptr, ini, false, 1.0f, printTestSheet), 0);
    EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "WidthBase", "", 20), "0.050000");
    EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty());
}

// In each language the fields and margins show the locale's decimal separator and a correction
// is read with it or with the point (a comma is refused where the locale does not write it);
// the settings file keeps the point.
TEST(PageAlignmentDialog, NumbersTakeTheLocalesFormAndTheFileKeepsThePoint) {
    for (const test::Language& l : test::kLanguages) {
        const test::DefaultLocale locale(l);
        SCOPED_TRACE(QLocale().name().toStdString());
        // Decides what "0,1" means below: a tenth where the locale writes a comma, and no number
        // elsewhere.
        const bool comma = l.separator == ',';
        QTemporaryDir dir;
        const QString ini = dir.filePath("Placardo.ini");
        ASSERT_TRUE(
            test::WriteBytes(ini, "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n"));
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Then("PageSetUpDialog", [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(kAlignX), test::In(l, "0.000000"));
            EXPECT_EQ(d.Text(kAlignNowX), test::In(l, "margin now 0.250"));
            d.Type(kAlignX, "0,1");
            EXPECT_EQ(d.Text(kAlignNowX),
                      test::In(l, comma ? "margin now 0.250, then 0.150" : "margin now 0.250"));
            // Typed with the point in every language, so comma locales are shown to accept both
            // forms: 0.25 + 0.05 gives 0.300.
            d.Type(kAlignY, "-0.05");
            EXPECT_EQ(d.Text(kAlignNowY), test::In(l, "margin now 0.250, then 0.300"));
            d.Click(kAlignOk);
            // Without a decimal comma the first OK is refused with one box. Typing 0.1 again
            // brings every language to the same margins, so one expected file serves them all.
            if (!comma) {
                EXPECT_TRUE(d.IsOpen());
                d.Type(kAlignX, "0.1");
                d.Click(kAlignOk);
            }
        });
        EXPECT_EQ(RunPageSetUpDialog(dialogs, boxes, nullptr, ini, true, 1.0f, [](QWidget*) {}), 1);
        EXPECT_EQ(boxes.shown.size(), comma ? 0u : 1u);
        // The whole file is compared byte for byte, so a decimal comma or an extra key would fail.
        EXPECT_EQ(test::ReadBytes(ini), "[PageSetUp]\nWidthBase=0.150000\nHeightBase=0.300000\n");
        EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty());
    }
}

// The sketch, read back by pixels at the dialog pixels it is drawn at: the closed sheet outline,
// both axes whole and both arrowheads, in either unit.
TEST(PageAlignmentDialog, TheSketchShowsTheWholeSheetAxesAndArrowheads) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    struct Run {
        const char* dialog;
        bool inch;
    };
    for (const Run run : {Run{"PageSetUpDialog", true}, Run{"PageSetUpMDialog", false}}) {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // Filled while the dialog is open and checked after it has closed, so one run reports
        // every missing stroke.
        std::vector<std::string> missing;
        dialogs.Then(run.dialog, [&](DialogDriver& d) {
            const QImage picture = d.Picture();
            const QWidget* client = d.dialog().Item(kAlignSketch)->findChild<QWidget*>();
            ASSERT_NE(client, nullptr);
            const DeviceRect r = d.dialog().ItemRect(kAlignSketch);
            const QPoint origin = client->mapTo(&d.dialog(), QPoint(0, 0));
            // Takes a point in dialog pixels, makes it relative to the sketch item's corner, then
            // shifts it to where the inner widget lies in the picture. Gray runs from 0 to 255,
            // and the lower half counts as drawn.
            const auto dark = [&](int x, int y) {
                return qGray(picture.pixel(origin + QPoint(x - r.left, y - r.top))) < 128;
            };
            // Meant for upright and level lines, where one of the two loops runs once; a slanted
            // pair would test the whole rectangle between its ends. The ends may come in either
            // order. It stops at the first light pixel, so a broken line adds one entry, not one
            // per pixel.
            const auto line = [&](const char* what, DevicePoint a, DevicePoint b) {
                for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
                    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
                        if (!dark(x, y)) {
                            missing.push_back(std::string(what) + " at " + std::to_string(x) + "," +
                                              std::to_string(y));
                            return;
                        }
            };
            // The four sides share their corner pixels, such as 66,88 for left and top, so passing
            // all four means the outline is closed.
            line("sheet left", {66, 88}, {66, 200});
            line("sheet bottom", {66, 200}, {152, 200});
            line("sheet right", {152, 88}, {152, 200});
            line("sheet top", {66, 88}, {152, 88});
            line("y axis", {71, 94}, {71, 153});
            line("x axis", {71, 93}, {130, 93});
            // The first four points lie above and below the x axis at y 93, near its end at x 130.
            // The last four lie left and right of the y axis at x 71, near its end at y 153.
            for (const DevicePoint p : {DevicePoint{121, 90},
                                        {126, 92},
                                        {122, 96},
                                        {126, 95},
                                        {68, 143},
                                        {69, 147},
                                        {74, 144},
                                        {73, 147}})
                if (!dark(p.x, p.y))
                    missing.push_back("arrowhead at " + std::to_string(p.x) + "," +
                                      std::to_string(p.y));
            d.Click(kAlignCancel);
        });
        // The callback can be empty because the test sheet button is not clicked in this run.
        RunPageSetUpDialog(dialogs, boxes, nullptr, ini, run.inch, 1.0f, {});
        // The message is built only on failure, when the list has an entry for front() to return.
        EXPECT_TRUE(missing.empty()) << run.dialog << ": " << missing.front();
    }
}

TEST(PrintingDialog, CancelOrEscapeAbandonsTheJob) {
    for (const bool escape : {false, true}) {
        PrintingDialog printing(nullptr);
        EXPECT_TRUE(printing.KeepGoing());
        EXPECT_TRUE(printing.dialog().isVisible());
        // This dialog is already showing once constructed, so the driver is attached to it
        // directly and no scripted answer is queued.
        DialogDriver d(printing.dialog());
        EXPECT_EQ(d.Text(kPrintingText), "Press Cancel to Abort");
        if (escape)
            d.Key(Qt::Key_Escape);
        else
            d.Click(kPaperCancel);
        // The job learns of the cancel by asking: KeepGoing was true before the key or click and
        // turns false after it.
        EXPECT_FALSE(printing.KeepGoing());
        EXPECT_TRUE(printing.Aborted());
    }
}

}  // namespace
}  // namespace placardo
