// Selection frames, the selection paint (marks, read-out, menu items) and the button bar.

#include "editor/selection.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <set>
#include <utility>

#include "editor/button_bar.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "print/line_fit.h"
#include "resources/command_ids.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {
namespace {

// Puts lines, symbols and rules straight into the sign, has their frames made, and reads the
// marks, the read-out and the menu back from recording surfaces. The Create functions and
// ReCreateButtons turn the sign into frames and set the selection. DrawButtonArea paints from that
// and also updates the menu items, so several tests call Readout just for this effect. At the
// scale used an inch is 72 pixels, so a margin of 2.0 lies at 144. The last tests cover the button
// bar of the batch modes.
class SelectionTest : public EditorTest {
protected:
    void SetUp() override { OpenPartSixAtScaleOne(); }

    // Appends a line at a fixed size of 0.25 and makes its frame. curEditLine has to be set before
    // CreateTextButtons, which works on the line it names; the new line ends up selected.
    void AddLine(const char* text, float margin, float baseline, int16_t justify) {
        Sign& s = ctx().sign;
        const int i = s.numLines;
        ++s.numLines;
        CopyText(s.lineText[i], text);
        s.lineMargin[i] = margin;
        s.lineBaseline[i] = baseline;
        s.lineSize[i] = 0.25f;
        s.lineJustify[i] = justify;
        ctx().shell.curEditLine = static_cast<int16_t>(i);
        CreateTextButtons(ctx());
    }

    // The arguments come as left, top, right, bottom, while the rule stores top, bottom, left,
    // right, so they are reordered here. No frame call is made and the rule starts unselected;
    // tests that need it selected call ReCreateButtons or CreateRuleButtons afterwards.
    void AddRule(float left, float top, float right, float bottom) {
        Sign& s = ctx().sign;
        s.rules[s.numRules++] = {top, bottom, left, right, 0};
    }

    // The texts DrawButtonArea writes on the main window.
    std::vector<std::string> Readout() {
        // The marks go to area and are dropped here; only main receives the read-out. With nothing
        // selected the result is empty.
        RecordingSurface area, main;
        DrawButtonArea(ctx(), area, main, OldMarks::Wipe);
        std::vector<std::string> texts;
        for (const RecordedText& t : main.All<RecordedText>()) texts.push_back(t.text);
        return texts;
    }

    const Menu& menu() { return *ctx().windows.ghMenu; }
};

TEST_F(SelectionTest, LineFramesFollowTheJustification) {
    // 7 is no known justification and has to behave as left, so a damaged value still gives a
    // usable frame.
    for (int16_t justify : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{7}}) {
        // Starting from no lines makes every round reuse index 0, the frame checked below.
        ctx().sign.numLines = 0;
        AddLine("Room 101", 2.0f, 0.5f, justify);
        const ElementFrame& f = ctx().selection.ButtonRect[0];
        const int w = f.right - f.left;
        ASSERT_GT(w, 20);
        // The baseline of 0.5 in is 36 pixels down.
        EXPECT_EQ(f.bottom, 36) << "the frame stands on the baseline";
        EXPECT_GT(f.bottom - f.top, 5);
        switch (justify) {
            case 1:
                EXPECT_EQ(f.right, 144) << "ends at the margin";
                break;
            case 2:
                // Half the width is rounded down as in the code under test, so an odd width does
                // not put the check off by a pixel.
                EXPECT_EQ(f.left, 144 - w / 2) << "straddles the margin";
                break;
            default:
                EXPECT_EQ(f.left, 144) << "justify " << justify;
                break;
        }
    }
}

TEST_F(SelectionTest, SymbolFramesUseTheCatalogueWidth) {
    Sign& s = ctx().sign;
    s.numSymbols = 2;
    // EC Symbols 2 is 2.259 times as wide as high; index 40 is past every list.
    const int16_t categories[] = {5, 0};
    const int16_t indexes[] = {2, 40};
    for (int i = 0; i < 2; ++i) {
        s.symbolCategory[i] = categories[i];
        s.symbolIndex[i] = indexes[i];
        s.symbolSize[i] = 0.5f;
        s.symbolMargin[i] = 3.0f;
        s.symbolBaseline[i] = 0.75f;
        s.symbolJustify[i] = 1;
        ctx().shell.curEditSymbol = static_cast<int16_t>(i);
        CreateSymbolButtons(ctx());
    }
    const ElementFrame& wide = ctx().selection.SymbolRect[0];
    // Half an inch high is 36 pixels, and 36 * 2.259 = 81.3 gives the width of 81. Right-justified
    // at 3.0 in the frame ends at 216, and it stands on the baseline at 0.75 in, which is 54.
    EXPECT_EQ((std::array<int, 4>{wide.left, wide.top, wide.right, wide.bottom}),
              (std::array<int, 4>{216 - 81, 54 - 36, 216, 54}));
    const ElementFrame& damaged = ctx().selection.SymbolRect[1];
    EXPECT_EQ(damaged.right - damaged.left, 36) << "an unknown symbol gets a square frame";
    // Making the second frame moves the selection to it, so the first symbol's frame is no longer
    // selected.
    EXPECT_EQ(GetCurSymbol(ctx()), 1);
    EXPECT_EQ(wide.selected, 0);
}

TEST_F(SelectionTest, EmptyLineHasAFrameOfWidthZero) {
    AddLine("", 1.0f, 0.5f, 0);
    const ElementFrame& f = ctx().selection.ButtonRect[0];
    // The left and right edges meet, and Empty reports such a frame so that the painting leaves it
    // out.
    EXPECT_EQ(f.left, f.right);
    EXPECT_TRUE(f.Empty());
    RecordingSurface area, main;
    DrawButtonArea(ctx(), area, main, OldMarks::Wipe);
    EXPECT_TRUE(area.DrawnLines().empty()) << "an empty frame gets no marks";
}

TEST_F(SelectionTest, RebuildingSelectsOnlyTheLastElementOfTheLastKind) {
    AddLine("One", 0.5f, 0.4f, 0);
    AddLine("Two", 0.5f, 0.8f, 0);
    AddRule(0.5f, 0.1f, 2.0f, 0.2f);
    AddRule(3.0f, 0.1f, 4.0f, 0.2f);
    // Rules are the last kind rebuilt here, so of two lines and two rules only rule 1 keeps the
    // selection and no line is current.
    ReCreateButtons(ctx());
    EXPECT_EQ(GetCurRule(ctx()), 1);
    EXPECT_EQ(GetCurButton(ctx()), -1);
    EXPECT_EQ(ctx().sign.rules[0].selected, 0);
    EXPECT_FALSE(menu().Find(cmd::kEditAll)->grayed) << "&Edit All";
    // Called for the menu alone: Cut and Copy follow the selection only when the button area is
    // drawn.
    Readout();
    EXPECT_FALSE(menu().Find(cmd::kCut)->grayed);
    EXPECT_FALSE(menu().Find(cmd::kCopy)->grayed);

    // Without rules the lines are the last kind present, and the selection goes to the second of
    // them.
    ctx().sign.numRules = 0;
    ReCreateButtons(ctx());
    EXPECT_EQ(GetCurButton(ctx()), 1);
    ctx().sign.numLines = 0;
    // The line count was set to 0 by hand, so the frames of the old lines have to be cleared
    // before the rebuild.
    ClearButtonRect(ctx());
    ReCreateButtons(ctx());
    EXPECT_TRUE(menu().Find(cmd::kEditAll)->grayed);
}

TEST_F(SelectionTest, ReadOutShowsTheSelectedElementInTheUnit) {
    // Part 0 is 8.125 inches wide: a right margin is the distance from that edge.
    ctx().sign.part = 0;
    AddLine("Exit", 6.0f, 1.25f, 1);
    ctx().shell.IsInch = true;
    // Right-justified, the margin counts from the right edge: 8.125 - 6.0 = 2.125.
    EXPECT_EQ(Readout(),
              (std::vector<std::string>{"Right Margin:  2.125\"", "BaseLine:  1.250\""}));
    ctx().shell.IsInch = false;
    // The same places in millimetres: 2.125 * 25.4 = 53.975 shows as 54.0, and 1.25 * 25.4 = 31.75
    // as 31.8.
    EXPECT_EQ(Readout(),
              (std::vector<std::string>{"Right Margin:    54.0mm", "BaseLine:    31.8mm"}));
    ctx().sign.lineJustify[0] = 2;
    ctx().shell.IsInch = true;
    // A centred line shows its margin as stored, measured from the left edge, so the value is
    // 6.000 and not 2.125.
    EXPECT_EQ(Readout().at(0), "Centered Point:  6.000\"");

    AddRule(0.5f, 0.25f, 2.0f, 0.75f);
    // CreateRuleButtons works on the rule named by curEditRule and takes the selection over from
    // the line, so the read-out changes to the rule.
    ctx().shell.curEditRule = 0;
    CreateRuleButtons(ctx());
    EXPECT_EQ(Readout(), (std::vector<std::string>{"Left Margin:  0.500\"", "BaseLine:  0.750\""}))
        << "a rule's baseline is its bottom";
}

TEST_F(SelectionTest, MarksAreBracketsInTheElementColourOrTheBackground) {
    AddLine("A", 1.0f, 0.5f, 0);
    CopyText(ctx().sign.lineColor[0], "03 Red");
    AddRule(2.0f, 0.25f, 3.0f, 0.5f);
    ctx().shell.curEditLine = 0;
    CreateTextButtons(ctx());
    RecordingSurface area, main;
    DrawButtonArea(ctx(), area, main, OldMarks::Wipe);
    const ElementFrame& f = ctx().selection.ButtonRect[0];
    const std::vector<RecordedLine> lines = area.DrawnLines();
    // Four strokes for each element, two at the top left corner and two at the bottom right, with
    // the line's before the rule's.
    ASSERT_EQ(lines.size(), 8u);
    const ColorRef red = ColorValue(ctx().colors.colors[GetColorIndex(ctx().colors, "03 Red")]);
    // The strokes lie outside the frame: the first runs in from the left to the corner, and the
    // second goes up from it. At the bottom right they come up from below and then leave to the
    // right.
    EXPECT_EQ(lines[0].from, (DevicePoint{f.left - 5, f.top}));
    EXPECT_EQ(lines[0].to, (DevicePoint{f.left, f.top}));
    EXPECT_EQ(lines[1].to, (DevicePoint{f.left, f.top - 5}));
    EXPECT_EQ(lines[2].from, (DevicePoint{f.right, f.bottom + 5}));
    EXPECT_EQ(lines[3].to, (DevicePoint{f.right + 5, f.bottom}));
    EXPECT_EQ(lines[0].pen.color, red);
    // The rule's left edge at 2.0 in is 144 and its top at 0.25 in is 18.
    EXPECT_EQ(lines[4].from, (DevicePoint{144 - 5, 18})) << "the rule's corner";
    EXPECT_EQ(lines[4].pen.color, kWhite) << "unselected: the background wipes old marks";

    RecordingSurface painted;
    // NoneLeft says that no old marks are on the picture, so nothing has to be wiped and the
    // unselected rule gets no strokes.
    DrawButtonArea(ctx(), painted, main, OldMarks::NoneLeft);
    const std::vector<RecordedLine> selectedOnly = painted.DrawnLines();
    ASSERT_EQ(selectedOnly.size(), 4u) << "over a fresh picture only the selection is marked";
    for (const RecordedLine& l : selectedOnly) EXPECT_EQ(l.pen.color, red);
}

// On the screen each bracket is an unbroken corner: five pixels along each arm and the corner.
TEST_F(SelectionTest, BracketsKeepTheirCornerAndArmsOnAnImage) {
    AddLine("A", 1.0f, 0.5f, 0);
    QImage image(200, 100, QImage::Format_RGB32);
    // Green is neither the mark's colour nor the background white, so a stroke drawn to wipe would
    // be caught as well.
    image.fill(QColor(0, 255, 0));
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        PainterSurface area(painter);
        RecordingSurface main;
        DrawButtonArea(ctx(), area, main, OldMarks::NoneLeft);
    }
    const ElementFrame& f = ctx().selection.ButtonRect[0];
    std::set<std::pair<int, int>> expected;
    // A stroke leaves out its end point. The one running into the corner covers left - 5 to left -
    // 1, and the one leaving it paints the corner itself, so the arms join without a gap. Four
    // strokes of five pixels make 20.
    for (int k = 0; k < 5; ++k) {
        expected.insert({f.left - 5 + k, f.top});
        expected.insert({f.left, f.top - k});
        expected.insert({f.right, f.bottom + 5 - k});
        expected.insert({f.right + k, f.bottom});
    }
    std::set<std::pair<int, int>> marked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 255, 0)) marked.insert({x, y});
    // The whole image is compared, so a stray pixel anywhere fails as surely as a missing one.
    EXPECT_EQ(marked, expected);
}

TEST_F(SelectionTest, MenusFollowTheSelection) {
    AddLine("A", 1.0f, 0.5f, 0);
    ctx().sign.lineWeight[0] = 900;
    ctx().sign.lineItalic[0] = 1;
    CopyText(ctx().sign.lineFont[0], "No Such Face");
    Readout();
    const Menu& text = *menu().GetSubMenu(2);
    EXPECT_FALSE(text.At(0).grayed);
    EXPECT_FALSE(text.At(1).grayed);
    EXPECT_TRUE(text.GetSubMenu(0)->At(0).checked) << "unknown face: the first item";
    // Weight 900 together with italic matches the last of the four styles, and exactly one may be
    // checked.
    for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(text.GetSubMenu(1)->At(pos).checked, pos == 3);
    // The check below needs a second face, because an unknown face also ticks the first item.
    ASSERT_GE(ctx().fonts.Faces().size(), 2u);
    CopyText(ctx().sign.lineFont[0], ctx().fonts.Faces()[1]);
    Readout();
    EXPECT_FALSE(text.GetSubMenu(0)->At(0).checked);
    EXPECT_TRUE(text.GetSubMenu(0)->At(1).checked) << "the line's face";
    CopyText(ctx().sign.lineFont[0], "No Such Face");
    // Paste is switched on by hand so that the next drawing has something to switch off.
    ctx().windows.ghMenu->Enable(cmd::kPaste, MenuBy::Command, true);
    Readout();
    EXPECT_FALSE(menu().Find(cmd::kCut)->grayed);
    EXPECT_TRUE(menu().Find(cmd::kPaste)->grayed) << "selecting ends the paste";
    EXPECT_FALSE(menu().Find(cmd::kForeground)->grayed);

    // Clearing the flag directly leaves the frame in place with nothing selected: no read-out, and
    // the commands that need an element are grayed.
    ctx().selection.ButtonRect[0].selected = false;
    RecordingSurface area, main;
    DrawButtonArea(ctx(), area, main, OldMarks::Wipe);
    EXPECT_TRUE(main.All<RecordedText>().empty());
    EXPECT_EQ(main.All<RecordedRectangle>().size(), 2u) << "read-out area blanked twice";
    EXPECT_TRUE(text.At(0).grayed);
    EXPECT_TRUE(menu().Find(cmd::kCut)->grayed);
    EXPECT_TRUE(menu().Find(cmd::kForeground)->grayed);

    // Right after a placement the element can be pasted again, whatever is selected.
    ctx().selection.ButtonRect[0].selected = true;
    // Works for one drawing only. DrawButtonArea turns the usual states round, Paste on with Cut
    // and Copy off, and resets the flag, so the drawing after that follows the selection again.
    ctx().area.isPasting = true;
    Readout();
    EXPECT_TRUE(menu().Find(cmd::kCut)->grayed);
    EXPECT_TRUE(menu().Find(cmd::kCopy)->grayed);
    EXPECT_FALSE(menu().Find(cmd::kPaste)->grayed);
    EXPECT_FALSE(ctx().area.isPasting) << "read once";
}

TEST_F(SelectionTest, StyleAndFontCommandsChangeTheSelectedLine) {
    AddLine("A", 1.0f, 0.5f, 0);
    editor->main().SendCommand(cmd::kStyleBoldItalic);
    EXPECT_EQ(ctx().sign.lineWeight[0], 900);
    EXPECT_EQ(ctx().sign.lineItalic[0], 1);
    editor->main().SendCommand(cmd::kStylePlain);
    EXPECT_EQ(ctx().sign.lineWeight[0], 400);
    EXPECT_EQ(ctx().sign.lineItalic[0], 0);
    const std::string_view face = ctx().fonts.Faces().back();
    // The font commands run parallel to the list of faces, so the first id plus size - 1 picks the
    // last face.
    editor->main().SendCommand(cmd::kFirstFont + static_cast<int>(ctx().fonts.Faces().size()) - 1);
    EXPECT_EQ(FieldText(ctx().sign.lineFont[0]), face);
    // The line is still in the sign at weight 400, so a command that ignored the selection would
    // show here as a changed weight.
    ctx().selection.ButtonRect[0].selected = false;
    editor->main().SendCommand(cmd::kStyleBold);
    EXPECT_EQ(ctx().sign.lineWeight[0], 400) << "no line selected: nothing changes";
}

TEST_F(SelectionTest, ALineRunningPastTheInsertIsMarkedUntilFitToInsertShrinksIt) {
    AddLine("Outpatient Registration", 0.25f, 0.5f, 0);
    AddLine("Ann", 0.25f, 1.5f, 0);
    // A tenth wider than the room from its margin to the right edge, as printed.
    Sign& s = ctx().sign;
    const float room = PartWidth(PartOf(s)) - 0.25f;
    // The width is measured at size 1 so that the next line can scale it: 1.1 * room / width is
    // then the size at which the text is a tenth wider than the room.
    s.lineSize[0] = 1.0f;
    s.lineSize[0] = 1.1f * room / PrintedWidth(s, 0);
    ctx().shell.curEditLine = 0;
    // The size was changed directly in the sign, so the frame has to be made again before its
    // edges are compared with the bars.
    CreateTextButtons(ctx());
    // Draws afresh on every call, so the bars show the sign as it is at that moment. Only filled
    // rectangles in pure red count.
    const auto redBars = [this] {
        RecordingSurface area, main;
        DrawButtonArea(ctx(), area, main, OldMarks::NoneLeft);
        std::vector<DeviceRect> bars;
        for (const RecordedRectRegion& r : area.All<RecordedRectRegion>())
            if (r.brush.color == MakeColor(255, 0, 0)) bars.push_back(r.rect);
        return bars;
    };
    const ElementFrame f = ctx().selection.ButtonRect[0];
    const std::vector<DeviceRect> bars = redBars();
    ASSERT_EQ(bars.size(), 1u) << "only the long line";
    EXPECT_EQ(bars[0].right, ctx().shell.areaWidth - 1) << "at the right edge, inside the outline";
    EXPECT_EQ(bars[0].top, f.top);
    EXPECT_EQ(bars[0].bottom, f.bottom);

    const float size = ctx().sign.lineSize[0];
    editor->main().SendCommand(921);
    EXPECT_LT(ctx().sign.lineSize[0], size);
    // Half the size is as far as the command goes, and a tenth too much is well within that.
    EXPECT_GE(ctx().sign.lineSize[0], size / 2);
    EXPECT_TRUE(redBars().empty());
    EXPECT_EQ(ctx().sign.lineMargin[0], 0.25f);
    EXPECT_TRUE(boxes.shown.empty()) << "it fits: nothing to say";

    // The size is no longer 1, so the factor is applied to the present one. The line becomes three
    // times as wide as its room, and even halved it is 1.5 times too wide, so the command stops at
    // half and says so.
    s.lineSize[0] = 3.0f * room / PrintedWidth(s, 0) * s.lineSize[0];
    const float tooLong = s.lineSize[0];
    editor->main().SendCommand(921);
    EXPECT_EQ(ctx().sign.lineSize[0], tooLong / 2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("even at half its size"), std::string::npos);

    // A centred line wider than the insert is marked at both edges.
    s.lineJustify[0] = 2;
    s.lineMargin[0] = PartWidth(PartOf(s)) / 2;
    // Centred on the insert and 1.5 times as wide, the line sticks out by a quarter of the
    // insert's width on each side, hence a bar at both edges.
    s.lineSize[0] = 1.5f * PartWidth(PartOf(s)) / PrintedWidth(s, 0) * s.lineSize[0];
    CreateTextButtons(ctx());
    const std::vector<DeviceRect> both = redBars();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].left, 1);
    EXPECT_EQ(both[1].right, ctx().shell.areaWidth - 1);
}

// A line drawn as a code is framed and marked as the code it is, and Fit to Insert leaves it.
TEST_F(SelectionTest, ACodeLineIsFramedAndMarkedAsItsCode) {
    AddLine("Room 101", 2.0f, 0.9f, 1);
    Sign& s = ctx().sign;
    CopyText(s.lineFont[0], "QR Code");
    s.lineSize[0] = 0.6f;  // 43 pixels: 21 modules of 2
    CreateTextButtons(ctx());
    const ElementFrame& f = ctx().selection.ButtonRect[0];
    EXPECT_EQ(f.right, 144) << "right-justified: the code ends at the margin";
    // The code is drawn in whole modules, 21 * 2 = 42 pixels, and not at the 43 that the size
    // alone would give.
    EXPECT_EQ(f.left, 144 - 42);
    // The baseline of 0.9 in is 64.8 pixels, cut to 64; the code is square, so its top lies 42
    // above.
    EXPECT_EQ(f.bottom, 64);
    EXPECT_EQ(f.top, 64 - 42);

    // 0.56 in wide on paper (modules of 8 dots at 300 dpi) from 0.1 in before the right edge.
    s.lineJustify[0] = 0;
    s.lineMargin[0] = PartWidth(PartOf(s)) - 0.1f;
    CreateTextButtons(ctx());
    RecordingSurface area, main;
    DrawButtonArea(ctx(), area, main, OldMarks::NoneLeft);
    int red = 0;
    for (const RecordedRectRegion& r : area.All<RecordedRectRegion>())
        red += r.brush.color == MakeColor(255, 0, 0);
    EXPECT_EQ(red, 1);
    const auto overrun = OverrunOf(s, 0);
    ASSERT_TRUE(overrun);
    // The overrun is measured with the printed width and not the width on screen: 0.56 - 0.1 =
    // 0.46 in lie past the edge.
    EXPECT_NEAR(overrun->inches, 0.46f, 0.001f);
    editor->main().SendCommand(921);
    // The command leaves the size alone and gives the reason in one box, although the line runs
    // over.
    EXPECT_EQ(s.lineSize[0], 0.6f);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("a code keeps its size"), std::string::npos)
        << boxes.shown[0].text;
}

TEST_F(SelectionTest, ButtonBarHoldsTheButtonsOfTheBatchMode) {
    struct Case {
        BatchMode mode;
        std::vector<std::pair<QString, QRect>> buttons;
    } cases[] = {
        {BatchMode::Typed,
         {{"&Close", {5, 1, 60, 20}}, {"&Save", {70, 1, 60, 20}}, {"&Next", {135, 1, 60, 20}}}},
        {BatchMode::TextFile, {{"&Create Batch", {5, 1, 90, 20}}}},
        {BatchMode::Open,
         {{"&Close", {5, 1, 60, 20}},
          {"&Save", {70, 1, 60, 20}},
          {"&Next", {135, 1, 60, 20}},
          {"&Previous", {200, 1, 60, 20}},
          {"&New", {265, 1, 60, 20}},
          {"&Delete", {330, 1, 60, 20}}}},
    };
    for (const Case& c : cases) {
        // The bar is a child of the main window but lives on the stack. It is destroyed at the end
        // of each round, before its parent, and Qt then takes it off the parent's list, so it is
        // not deleted twice.
        ButtonBar bar(&editor->main(), 452, 278, c.mode);
        EXPECT_EQ(bar.geometry(), QRect(0, 278, 452, 22));
        // Qt lists children in the order they were added, so comparing by index also checks the
        // order of the buttons.
        const QList<QPushButton*> found = bar.findChildren<QPushButton*>();
        ASSERT_EQ(found.size(), static_cast<qsizetype>(c.buttons.size()))
            << static_cast<int>(c.mode);
        for (qsizetype i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i]->text(), c.buttons[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(found[i]->geometry(), c.buttons[static_cast<std::size_t>(i)].second);
            // Alt and a letter belong to the menu bar ("&Color", "&Sign"): no mnemonic presses a
            // button.
            EXPECT_TRUE(found[i]->shortcut().isEmpty()) << found[i]->text().toStdString();
        }
        // Only stepping has keys, the desktop's page keys, for the buttons the mode shows.
        std::set<QString> keys, expected;
        for (const QShortcut* shortcut : bar.findChildren<QShortcut*>())
            keys.insert(shortcut->key().toString());
        for (const auto& button : c.buttons) {
            if (button.first == "&Next") expected.insert(QKeySequence(Qt::Key_PageDown).toString());
            if (button.first == "&Previous")
                expected.insert(QKeySequence(Qt::Key_PageUp).toString());
        }
        EXPECT_EQ(keys, expected) << static_cast<int>(c.mode);
    }
    ButtonBar bar(&editor->main(), 452, 278, BatchMode::Open);
    boxes.shown.clear();
    // In Open mode index 2 is &Next. No batch is open, so the error box that follows is the sign
    // that the click reached the main window as a command.
    bar.findChildren<QPushButton*>()[2]->click();
    ASSERT_EQ(boxes.shown.size(), 1u) << "&Next is sent to the main window";
    EXPECT_NE(boxes.shown[0].text.find("signtemp.tmp"), std::string::npos)
        << "it stores the sign in the working file, which no batch has made: "
        << boxes.shown[0].text;
}

// A translated button is as wide as its text needs and pushes the ones after it along.
TEST_F(SelectionTest, ButtonBarMakesRoomForTheTranslatedTexts) {
    for (const char* language : {"de", "es", "fr", "pl"}) {
        // Has to exist before the bars below, because a button gets its text when the bar is
        // built.
        const InstalledCatalogue catalogue(language);
        ASSERT_TRUE(catalogue.loaded()) << language;
        for (const BatchMode mode : {BatchMode::Open, BatchMode::TextFile}) {
            ButtonBar bar(&editor->main(), 452, 278, mode);
            int right = 0;
            for (const QPushButton* button : bar.findChildren<QPushButton*>()) {
                QString plain = button->text();
                plain.remove(QLatin1Char('&'));
                const std::string what = language + (": " + plain.toStdString());
                // The English text would mean that the catalogue has no entry for the button, and
                // the widths checked next would then prove nothing.
                EXPECT_NE(plain, QStringLiteral("Create Batch")) << what;
                // The width is measured without the ampersand, which is not drawn, and 8 pixels
                // are left for the button's edges.
                EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(plain) + 8)
                    << what;
                EXPECT_GE(button->x(), right + 5) << what << " overlaps the one before";
                EXPECT_LE(button->geometry().right(), bar.width()) << what;
                // QRect::right() is the last pixel inside, x + width - 1, so 1 is added to get the
                // first free one. The next button has to start at least 5 after it.
                right = button->geometry().right() + 1;
            }
        }
    }
}

TEST_F(SelectionTest, PartInBatchModeComesWithTheBarAlongTheBottom) {
    // The mode is set by hand before the part is chosen, because the part command is what brings
    // up the bar here.
    ctx().shell.batchMode = BatchMode::Typed;
    editor->main().SendCommand(cmd::kFirstPart + 6);
    Settle();
    ButtonBar* bar = ctx().windows.hButtonBar;
    ASSERT_NE(bar, nullptr);
    // The window's area is 300 high and the bar takes the lowest 22, so it starts at 278.
    EXPECT_EQ(bar->geometry(), QRect(0, 300 - 22, 452, 22));
    ResizeClient(500, 320);
    // The pointer is taken from the context again, so the check holds whether resizing moves the
    // bar or makes a new one.
    EXPECT_EQ(ctx().windows.hButtonBar->geometry(), QRect(0, 320 - 22, 500, 22));
    EXPECT_TRUE(menu().At(3).grayed) << "no part change within a batch";
    EXPECT_FALSE(menu().Find(cmd::kCloseBatch)->grayed);
}

}  // namespace
}  // namespace placardo::test
