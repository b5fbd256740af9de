// The draw area: hit tests, click, drag, release, double click, and its paint next to
// placardo-batch render.

#include "editor/draw_area.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QProcess>
#include <QWidget>

#include "batch/record_file.h"
#include "editor/drag.h"
#include "editor/hit_test.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "model/text_codec.h"
#include "platform/cursor.h"
#include "resources/command_ids.h"
#include "tests/editor/draw_area_fixture.h"

namespace placardo::test {
namespace {

// Whether the main window shows blue ink, the colour of its size label and read-out, in r.
bool BlueIn(const QImage& main, const QRect& r) {
    // Both bounds are inclusive because QRect's right and bottom are its last column and row. The
    // mask drops the alpha byte, and only pure blue counts, not a blended shade.
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if ((main.pixel(x, y) & 0xFFFFFF) == 0x0000FF) return true;
    return false;
}

TEST_F(DrawAreaTest, HitsAreStrictlyInsideAndTheFirstOfAKindWins) {
    LineAt(0, 10, 10, 50, 30);
    LineAt(1, 20, 15, 60, 35);
    struct Case {
        int x, y, expected;
    } cases[] = {
        {10, 20, 30}, {50, 12, 30}, {30, 10, 30}, {30, 30, 1},  // edges of 0; (30,30) is inside 1
        {11, 11, 0},  {30, 20, 0},  {55, 30, 1},  {100, 50, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetButtonRect(ctx(), c.x, c.y), c.expected) << c.x << "," << c.y;
        // The hit test also sets the selection: the line hit is marked and the other is cleared,
        // and a miss clears both.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(ctx().selection.ButtonRect[i].selected, i == c.expected) << c.x << "," << c.y;
    }
    ElementFrame zero;
    // The strict comparison is what rules this out: 0 < 0 is false, so an empty frame has no
    // inside.
    ctx().selection.ButtonRect[2] = zero;
    EXPECT_EQ(GetButtonRect(ctx(), 0, 0), 30) << "an all-zero frame is never hit";

    RuleAt(0, 1.0f, 0.25f, 2.0f, 0.5f);  // 72,18 - 144,36
    EXPECT_EQ(GetRuleRect(ctx(), 72, 20), 5);
    EXPECT_EQ(GetRuleRect(ctx(), 73, 20), 0);
    EXPECT_EQ(ctx().area.curFocus, kRuleFocus);
    // A hit also notes where the rule was grabbed, for the drag that may follow: 73 - 72 = 1 and
    // 20 - 18 = 2 in pixels, and 1/72 in from its left side in inches.
    EXPECT_EQ(ctx().area.xInc, 1);
    EXPECT_EQ(ctx().area.yInc, 2);
    EXPECT_FLOAT_EQ(ctx().area.xBase, 73.0f / 72.0f - 1.0f);
}

// The rule's frame is 36,18 - 144,36, so (50,20) lies in it and in the line. Both are selected,
// but a drag moves one element only, and the rule takes the focus over the line.
TEST_F(DrawAreaTest, ClickSelectsOneOfEachKindAndFocusesTheRule) {
    LineAt(0, 10, 10, 100, 30);
    RuleAt(0, 0.5f, 0.25f, 2.0f, 0.5f);
    Press(area(), 50, 20);
    EXPECT_TRUE(ctx().selection.ButtonRect[0].selected);
    EXPECT_EQ(sign().rules[0].selected, 1);
    EXPECT_EQ(ctx().area.curFocus, kRuleFocus);
    EXPECT_FALSE(area().HasPendingPaint()) << "a click draws the marks, it repaints nothing";
    const float lineMargin = sign().lineMargin[0];
    Move(area(), 60, 25, Qt::LeftButton);
    EXPECT_EQ(sign().lineMargin[0], lineMargin) << "only the rule moves";
    EXPECT_FLOAT_EQ(sign().rules[0].left, 0.5f + 10.0f / 72.0f);
    Release(area(), 60, 25);

    // Empty ground clears both selections and the focus, and without a focus the following move
    // has nothing to act on.
    Press(area(), 300, 60);
    EXPECT_FALSE(ctx().selection.ButtonRect[0].selected);
    EXPECT_EQ(sign().rules[0].selected, 0);
    EXPECT_EQ(ctx().area.curFocus, -1);
    const Sign before = sign();
    Move(area(), 320, 50, Qt::LeftButton);
    EXPECT_EQ(SerializeSign(sign()), SerializeSign(before))
        << "a drag from empty ground moves nothing";
}

// The move is 30 right and 10 down. The frame goes from 40,20 - 100,36 to 70,30 - 130,46, and the
// record follows in inches at 72 pixels each: the margin from the frame's left, the baseline from
// its bottom.
TEST_F(DrawAreaTest, DraggingALineMovesRecordAndFrameAndRepaintsAroundIt) {
    LineAt(0, 40, 20, 100, 36);
    Press(area(), 50, 30);
    Move(area(), 80, 40, Qt::LeftButton);
    EXPECT_FLOAT_EQ(sign().lineMargin[0], 70.0f / 72.0f);
    EXPECT_FLOAT_EQ(sign().lineBaseline[0], 46.0f / 72.0f);
    const ElementFrame& f = ctx().selection.ButtonRect[0];
    EXPECT_EQ((std::array<int, 4>{f.left, f.top, f.right, f.bottom}),
              (std::array<int, 4>{70, 30, 130, 46}));
    EXPECT_TRUE(ctx().area.isMouseMoving);
    EXPECT_TRUE(area().HasPendingPaint());
    // Carries out the repaint the move asked for, so that what is pending after the release can
    // only come from the release.
    area().UpdateWindow();
    Release(area(), 80, 40);
    EXPECT_FALSE(ctx().area.isLButtonDown);
    EXPECT_TRUE(area().HasPendingPaint()) << "the release repaints the whole area";
}

TEST_F(DrawAreaTest, ARepaintDuringAHoldWithoutAMoveIsPaintedAgainOnRelease) {
    SymbolAt(0, 150, 10, 190, 50);
    Press(area(), 160, 30);
    // Something uncovers the area while the button is held: the symbols are left out.
    area().Invalidate();
    area().UpdateWindow();
    const auto dark = [this] { return area().Backing().pixel(170, 40) & 0xFFFFFF; };
    // Asserted, since the rest means nothing unless the held button really made this paint drop
    // the symbol.
    ASSERT_EQ(dark(), 0xFFFFFFu);
    Release(area(), 160, 30);
    EXPECT_TRUE(area().HasPendingPaint());
    area().UpdateWindow();
    EXPECT_NE(dark(), 0xFFFFFFu) << "the symbol is back";
    // The paint after the first release has settled the debt. With no paint during this second
    // hold, the release owes nothing.
    Press(area(), 160, 30);
    Release(area(), 160, 30);
    EXPECT_FALSE(area().HasPendingPaint()) << "a plain click still repaints nothing";
}

// The frame starts two pixels from the left side, so its corner marks lie over the outline in
// column 0. Erasing them in the background colour alone would leave a gap in the outline.
TEST_F(DrawAreaTest, ErasingTheMarksOfAnElementAtTheEdgeKeepsTheOutline) {
    LineAt(0, 2, 8, 60, 30);
    area().Invalidate();
    area().UpdateWindow();
    Press(area(), 20, 20);
    Release(area(), 20, 20);
    Press(area(), 300, 60);  // deselects: its marks are drawn in the background colour
    Release(area(), 300, 60);
    const QImage& image = area().Backing();
    // Rows 1 to 39 reach past the frame on both sides, 8 to 30, so a gap at either left corner
    // would be found.
    for (int y = 1; y < 40; ++y) EXPECT_EQ(image.pixel(0, y) & 0xFFFFFF, 0u) << y;
    EXPECT_EQ(image.pixel(3, 8) & 0xFFFFFF, 0xFFFFFFu) << "the mark itself is gone";
}

// DragTo moves the focused element and returns the areas to repaint. It is called directly here,
// with the state that a press would have left filled in by hand.
TEST_F(DrawAreaTest, DragAreasAreSmall) {
    LineAt(0, 40, 20, 100, 36);
    SymbolAt(0, 150, 10, 190, 50);
    RuleAt(0, 4.0f, 0.25f, 5.0f, 0.5f);
    ctx().area = {};
    ctx().area.curFocus = 0;
    ctx().area.xInc = 10;
    ctx().area.yInc = 10;
    ctx().area.xBase = 10.0f / 72.0f;
    ctx().area.yBase = -6.0f / 72.0f;
    // Line: from the frame's sides, above the baseline by its size, below by half of it.
    const std::vector<DeviceRect> line = DragTo(ctx(), 60, 40);
    ASSERT_EQ(line.size(), 2u);
    // The old place comes first, then the new one. The line is 18 pixels high, so the area runs
    // from 36 - 28 = 8 to 36 + 14 = 50, with 5 pixels added at either side.
    EXPECT_EQ(line[0], (DeviceRect{35, 36 - 18 - 10, 105, 36 + 9 + 5}));
    EXPECT_EQ(line[1], (DeviceRect{45, 46 - 18 - 10, 115, 46 + 9 + 5}));

    ctx().area.curFocus = kSymbolFocus;
    ctx().area.xBase = 0.0f;
    ctx().area.yBase = 0.0f;
    const std::vector<DeviceRect> symbol = DragTo(ctx(), 170, 30);
    ASSERT_EQ(symbol.size(), 4u) << "corner boxes only: the picture is not repainted";
    // The grab offset is still 10, so the frame moves to 170 - 10 = 160 and 30 - 10 = 20. The
    // boxes are 7 pixels square, at the top left and bottom right corners; the new place comes
    // first here, then the old.
    EXPECT_EQ(symbol[0], (DeviceRect{154, 14, 161, 21}));
    EXPECT_EQ(symbol[1], (DeviceRect{199, 59, 206, 66}));
    EXPECT_EQ(symbol[2], (DeviceRect{144, 4, 151, 11}));
    EXPECT_EQ(symbol[3], (DeviceRect{189, 49, 196, 56}));

    ctx().area.curFocus = kRuleFocus;
    // A rule is placed from its inch offsets, now 0, and not from the pixel offset of 10: its left
    // lands on 36, not 26. Each area is the rule's frame widened by 7 pixels on all sides.
    const std::vector<DeviceRect> rule = DragTo(ctx(), 36, 36);
    ASSERT_EQ(rule.size(), 2u);
    EXPECT_EQ(rule[0], (DeviceRect{288 - 7, 18 - 7, 360 + 7, 36 + 7}));
    EXPECT_EQ(rule[1], (DeviceRect{36 - 7, 36 - 7, 108 + 7, 54 + 7}));
    EXPECT_FLOAT_EQ(sign().rules[0].right - sign().rules[0].left, 1.0f) << "keeps its inch size";
    EXPECT_FLOAT_EQ(sign().rules[0].bottom - sign().rules[0].top, 0.25f);
}

// The record and frame move with the mouse, 150 + 40 = 190, while the button stays down; the
// picture is left for the release to redraw.
TEST_F(DrawAreaTest, SymbolPictureStaysWhileItsMarksMove) {
    SymbolAt(0, 150, 10, 190, 50);
    Press(area(), 160, 20);
    Move(area(), 200, 30, Qt::LeftButton);
    const ElementFrame& f = ctx().selection.SymbolRect[0];
    EXPECT_EQ(f.left, 190);
    EXPECT_EQ(f.right - f.left, 40) << "keeps its pixel size";
    EXPECT_FLOAT_EQ(sign().symbolMargin[0], 190.0f / 72.0f);
    EXPECT_TRUE(ctx().area.isLButtonDown) << "the repaint leaves symbols out";
}

TEST_F(DrawAreaTest, DraggedSymbolIsRepaintedAtItsNewPlaceOnRelease) {
    Sign& s = sign();
    s.numSymbols = 1;
    s.symbolCategory[0] = 0;
    s.symbolIndex[0] = 0;
    s.symbolSize[0] = 0.5f;
    s.symbolMargin[0] = 1.0f;
    s.symbolBaseline[0] = 0.75f;  // box 72,18 - 108,54
    // The fields were written straight into the record, so the frames have to be rebuilt from it
    // before a press can hit the symbol.
    ReCreateButtons(ctx());
    area().Invalidate();
    area().UpdateWindow();
    // Dark pixels inside a box, away from the corner marks.
    auto ink = [&](int left, int top) {
        // Counts the dark pixels of a 24 x 24 square set 6 pixels in from the box's top left
        // corner.
        int n = 0;
        for (int x = left + 6; x < left + 30; ++x)
            for (int y = top + 6; y < top + 30; ++y)
                n += qGray(area().Backing().pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    ASSERT_GT(ink(72, 18), 20);
    // The drag below goes 150 pixels right, from 90 to 240, so the box lands at 72 + 150 = 222.
    // That place has to be empty beforehand for ink found there later to prove the move.
    ASSERT_EQ(ink(222, 18), 0);
    Press(area(), 90, 36);
    Move(area(), 240, 36, Qt::LeftButton);
    area().UpdateWindow();
    EXPECT_GT(ink(72, 18), 20) << "the picture stays while the button is held";
    EXPECT_EQ(ink(222, 18), 0);
    Release(area(), 240, 36);
    area().UpdateWindow();
    EXPECT_EQ(ink(72, 18), 0);
    EXPECT_GT(ink(222, 18), 20);
}

// A line moves only with the left button alone and neither Shift nor Ctrl held. Since no row moves
// it, the same press grabs it each time.
TEST_F(DrawAreaTest, DragWithShiftCtrlOrAnotherButtonMovesNothing) {
    LineAt(0, 40, 20, 100, 36);
    const std::pair<Qt::MouseButtons, Qt::KeyboardModifiers> moves[] = {
        {Qt::LeftButton, Qt::ShiftModifier},
        {Qt::LeftButton, Qt::ControlModifier},
        {Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
        {Qt::NoButton, Qt::NoModifier},
    };
    for (const auto& [buttons, mods] : moves) {
        Press(area(), 50, 30);
        const Sign before = sign();
        Move(area(), 90, 40, buttons, mods);
        EXPECT_EQ(SerializeSign(sign()), SerializeSign(before));
        EXPECT_FALSE(ctx().area.isMouseMoving);
        Release(area(), 90, 40);
        EXPECT_FALSE(area().HasPendingPaint()) << "release after no drag repaints nothing";
    }
}

// (60,30) lies inside both the line and the symbol, so one double click opens two dialogs in turn.
// Confirming the first and cancelling the second shows that the selection afterwards follows each
// dialog's own result.
TEST_F(DrawAreaTest, DoubleClickOpensTheDialogsOfTheElementsUnderItLineFirst) {
    LineAt(0, 40, 20, 100, 36);
    SymbolAt(0, 50, 10, 90, 50);
    DoubleClick(area(), 300, 60);
    EXPECT_TRUE(dialogs.shown.empty()) << "empty ground opens nothing";
    dialogs.Then("TextDialog", [](DialogDriver& d) {
        d.Type(dlg::kTextText, "Exit");
        d.Click(dlg::kTextOk);
    });
    dialogs.Then("SymbolDialog", [](DialogDriver& d) { d.Click(dlg::kSymbolCancel); });
    DoubleClick(area(), 60, 30);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"TextDialog", "SymbolDialog"}));
    EXPECT_TRUE(dialogs.unexpected.empty());
    EXPECT_EQ(FieldText(ctx().sign.lineText[0]), "Exit");
    EXPECT_EQ(GetCurButton(ctx()), 0) << "the confirmed line is selected";
    EXPECT_EQ(GetCurSymbol(ctx()), -1) << "the cancelled symbol is not";
    EXPECT_TRUE(area().HasPendingPaint());
}

TEST_F(DrawAreaTest, PlacementReadOutFollowsTheMouse) {
    // The placing state is set by hand, along with the mouse capture and the hand cursor that go
    // with it, so that the release can be seen to undo all three.
    ctx().shell.isCopying = true;
    ctx().area.gAlign = 1;
    area().SetCapture();
    ShowCursor(CursorShape::Hand);
    Press(area(), 50, 30);
    EXPECT_FALSE(ctx().area.isLButtonDown) << "placing: a click selects nothing";
    Move(area(), 72, 36, Qt::NoButton);
    // Right margin of part 6 (6 inches wide) at 1 inch: 5.000, blue on the main window.
    EXPECT_TRUE(BlueIn(editor->main().Backing(), QRect(ctx().shell.clientWidth - 200, 0, 200, 30)));
    // The release is what ends placing: it drops the capture and the cursor and keeps the line.
    Release(area(), 72, 36);
    EXPECT_FALSE(ctx().shell.isCopying);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "capture released";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "back to the arrow";
    EXPECT_EQ(sign().numLines, 1) << "the line held is placed";
}

// The window shows a sign exactly as placardo-batch render draws it.
TEST_F(DrawAreaTest, PaintsTheSamePictureAsRender) {
    Sign s = EmptySign();
    InitSign(s, ctx().fonts.curFont);
    ApplyStartupColors(s);
    s.part = 6;
    CopyText(s.background, "22 Chrome Yellow");
    s.numLines = 2;
    CopyText(s.lineText[0], "Room 101");
    s.lineMargin[0] = 3.0f;
    s.lineBaseline[0] = 0.6f;
    s.lineSize[0] = 0.3f;
    s.lineJustify[0] = 2;
    // An empty line is part of the comparison too, so both programs have to treat it alike.
    CopyText(s.lineText[1], "");
    s.numRules = 1;
    s.rules[0] = {0.75f, 0.85f, 0.5f, 5.5f, 0};
    const std::string file = dir.filePath("sign.tpl").toStdString();
    std::string error;
    ASSERT_TRUE(WriteRecordFile(file, {s}, error)) << error;
    const QString png = dir.filePath("sign.png");
    QProcess tool;
    tool.start(PLACARDO_BATCH_TOOL, {"render", QString::fromStdString(file), "-o", png});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    ctx().sign = s;
    // Without frames no element is marked as selected; marks would appear in the window but not in
    // the rendered file.
    ClearButtonRect(ctx());
    area().Invalidate();
    area().UpdateWindow();
    // Both images are brought to one format, because QImage's comparison also looks at the format
    // and could call equal pictures different.
    const QImage rendered = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage shown = area().Backing().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), rendered.size());
    EXPECT_TRUE(shown == rendered);

    // The header on the main window: the size label in blue.
    EXPECT_EQ(ctx().area.lastSizeLabel, "Size: 1\" x 6\"");
}

// The unit switch invalidates the main window and then the draw area, whose paint labels the
// main window. The focus coming back from the closed menu has already asked the toolkit to
// repaint the draw area, so the toolkit would paint it first; the main window's erase must not
// win all the same.
TEST_F(DrawAreaTest, UnitSwitchAfterAClickKeepsTheSizeLabelAndTheReadOut) {
    LineAt(0, 100, 40, 160, 60);
    // The click selects the line, which puts the read-out on the main window; without a selection
    // there would be only the size label to lose.
    Press(area(), 120, 50);
    Release(area(), 120, 50);
    Settle();
    const QRect label(0, 0, 150, 25);
    const QRect readout(ctx().shell.clientWidth - 200, 0, 200, 30);
    const QImage& main = editor->main().Backing();
    ASSERT_TRUE(BlueIn(main, label));
    ASSERT_TRUE(BlueIn(main, readout));
    std::vector<std::string> labels;
    for (const int unit : {cmd::kMetric, cmd::kInches}) {
        // Stands in for a menu closing: the focus comes back with the popup reason just before the
        // command is sent.
        QFocusEvent focusBack(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(&area(), &focusBack);
        editor->main().SendCommand(unit);
        // One paint can ask for another, so the events are run several times before nothing may be
        // left pending.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_FALSE(editor->main().HasPendingPaint());
        EXPECT_FALSE(area().HasPendingPaint());
        EXPECT_TRUE(BlueIn(main, label)) << unit;
        EXPECT_TRUE(BlueIn(main, readout)) << unit;
        labels.push_back(ctx().area.lastSizeLabel);
    }
    EXPECT_NE(labels[0], labels[1]) << "the label follows the unit";
}

TEST_F(DrawAreaTest, AWideReadOutIsClearedWhenTheNextElementIsSelected) {
    LineAt(0, 100, 40, 160, 60);
    LineAt(1, 100, 80, 160, 100);
    // Only the record changes. The frame made by LineAt stays at 100 - 160, so the click below
    // still hits the line.
    sign().lineMargin[0] = 1e30f;  // a damaged record's margin, far wider than the usual read-out
    const QImage& main = editor->main().Backing();
    const QRect left(160, 0, 60, 30);  // between the size label and the usual read-out
    Press(area(), 120, 50);
    Release(area(), 120, 50);
    Settle();
    ASSERT_TRUE(BlueIn(main, left)) << "the wide read-out reaches far left";
    // The second line has an ordinary margin, so its read-out is short and covers little of the
    // wide one; the rest has to be erased on purpose.
    Press(area(), 120, 90);
    Release(area(), 120, 90);
    Settle();
    EXPECT_FALSE(BlueIn(main, left)) << "fragments of the wide read-out are left";
    EXPECT_TRUE(BlueIn(main, QRect(ctx().shell.clientWidth - 200, 0, 200, 30)));
}

TEST_F(DrawAreaTest, SignNumberIsDrawnOnlyInABatch) {
    auto inkAtTopCentre = [&] {
        // The draw area's paint writes the header onto the main window, so the main window is
        // cleared first and the area repainted after it; the other way round would wipe the
        // number.
        editor->main().ClearClientArea();
        area().Invalidate();
        area().UpdateWindow();
        const QImage& main = editor->main().Backing();
        const int centre = ctx().shell.clientWidth / 2;
        int ink = 0;
        for (int x = centre - 40; x < centre + 40; ++x)
            for (int y = 3; y < 20; ++y) ink += (main.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
        return ink;
    };
    // None outside a batch also shows that nothing else draws black in this strip, so the ink
    // counted next is the number's.
    EXPECT_EQ(inkAtTopCentre(), 0);
    ctx().shell.batchMode = BatchMode::Open;
    EXPECT_GT(inkAtTopCentre(), 10) << "\"Sign #1 \"";
}

}  // namespace
}  // namespace placardo::test
