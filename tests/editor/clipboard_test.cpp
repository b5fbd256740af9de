// Cut, copy, paste and undo through the main window's commands and the draw area's mouse: the
// gaps a cut closes, placing a paste, the limits, what UnDo takes back and the Edit menu.

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "editor/draw_area.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "model/text_codec.h"
#include "resources/command_ids.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {
namespace {

// Builds signs directly in the model, then works on them as a user would, with commands and mouse
// events. Tests add elements, call Show to get frames for them, click a frame to select, and send
// Cut, Copy, Paste or UnDo. Coordinates in the model are inches and those of the mouse are pixels,
// so at the scale set up here a factor of 72 lies between them.
class ClipboardTest : public EditorTest {
protected:
    // Part 6 at globalScale 1: 72 pixels to the inch, the area 432 x 72.
    void SetUp() override { OpenPartSixAtScaleOne(); }

    Sign& sign() { return ctx().sign; }
    DrawArea& area() { return *ctx().windows.hWndDrawArea; }
    void Send(int id) {
        editor->main().SendCommand(id);
        Settle();
    }
    bool Enabled(int id) { return !ctx().windows.ghMenu->Find(id)->grayed; }
    // Copy's entry is found by its position, counted from 0: the fifth entry of the second
    // submenu. A change to the order of that menu has to be followed here.
    bool CopyEnabled() { return !ctx().windows.ghMenu->GetSubMenu(1)->At(4).grayed; }

    // Writes into the next free slot and counts it. Nothing here checks the limit, so a test must
    // stay within kMaxLines. The line has no frame and cannot be clicked until Show has run.
    void AddLine(const char* text, float margin, int16_t justify = 0) {
        const int i = sign().numLines++;
        CopyText(sign().lineText[i], text);
        sign().lineMargin[i] = margin;
        sign().lineBaseline[i] = 0.5f;
        sign().lineSize[i] = 0.3f;
        sign().lineJustify[i] = justify;
    }
    void AddSymbol(float margin, int16_t category, int16_t index) {
        const int i = sign().numSymbols++;
        sign().symbolMargin[i] = margin;
        sign().symbolBaseline[i] = 0.9f;
        sign().symbolSize[i] = 0.6f;
        sign().symbolCategory[i] = category;
        sign().symbolIndex[i] = index;
    }
    void AddRule(float left, float top, float right, float bottom) {
        // The fields are filled in the order top, bottom, left, right, which is not the order of
        // the parameters.
        sign().rules[sign().numRules++] = {top, bottom, left, right, 0};
    }
    // The frames of the elements added, then a repaint, as loading a sign does.
    void Show() {
        ReCreateButtons(ctx());
        area().Invalidate();
        Settle();
    }
    void Click(int x, int y) {
        Press(area(), x, y);
        Release(area(), x, y);
        Settle();
    }
    void ClickFrame(const ElementFrame& f) {
        // The centre is worked out before the click is sent, so f may refer to an entry of the
        // selection that the click itself rewrites.
        Click((f.left + f.right) / 2, (f.top + f.bottom) / 2);
    }
    // Paste, move there, release there.
    void PasteAt(int x, int y) {
        Send(cmd::kPaste);
        // No button is held during the move, as a paste follows the pointer from the command on.
        // The release that comes next sets the element down without a press before it.
        Move(area(), x, y, Qt::NoButton);
        Release(area(), x, y);
        Settle();
    }
    int SelectedLines() {
        int n = 0;
        for (const ElementFrame& f : ctx().selection.ButtonRect) n += f.selected;
        return n;
    }
};

TEST_F(ClipboardTest, CutLineClosesTheGapWithItsFramesAndUndoAppendsItSelected) {
    QGuiApplication::clipboard()->setText("kept");
    const char* texts[] = {"A1", "A2", "A3", "A4", "A5"};
    // The lines start at 0.2, 1.3, 2.4, 3.5 and 4.6 inches, about 79 pixels apart, so their frames
    // stay clear of each other and a click meets just one.
    for (int i = 0; i < 5; ++i) AddLine(texts[i], 0.2f + 1.1f * static_cast<float>(i));
    Show();
    // Copied before the cut, because the frames move down one place in the array along with their
    // lines: entries 3 and 4 are compared with entries 2 and 3 afterwards.
    const ElementFrame frames[] = {ctx().selection.ButtonRect[3], ctx().selection.ButtonRect[4]};
    ClickFrame(ctx().selection.ButtonRect[2]);
    ASSERT_EQ(GetCurButton(ctx()), 2);
    EXPECT_TRUE(Enabled(cmd::kCut));
    EXPECT_FALSE(Enabled(cmd::kUndo));

    Send(cmd::kCut);
    ASSERT_EQ(sign().numLines, 4);
    EXPECT_EQ(FieldText(sign().lineText[2]), "A4");
    EXPECT_EQ(FieldText(sign().lineText[3]), "A5");
    // The margin is carried over with the line and not worked out anew, so it can be compared
    // exactly.
    EXPECT_EQ(sign().lineMargin[3], 0.2f + 1.1f * 4.0f);
    for (int i = 0; i < 2; ++i) {
        const ElementFrame& f = ctx().selection.ButtonRect[2 + i];
        EXPECT_EQ(f.left, frames[i].left) << "the frame moves with its line";
        EXPECT_EQ(f.right, frames[i].right);
    }
    EXPECT_TRUE(ctx().selection.ButtonRect[4].Empty());
    // Closing the gap moves the later slots down by one and frees the last of the 30, index 29,
    // which must hold defaults and no second copy of a neighbour.
    EXPECT_EQ(FieldText(sign().lineText[29]), "Copy") << "a fresh line in the last slot";
    EXPECT_EQ(sign().lineWeight[29], 900);
    EXPECT_EQ(sign().lineBaseline[29], 1.0f);
    EXPECT_EQ(SelectedLines(), 0);
    EXPECT_FALSE(Enabled(cmd::kCut)) << "nothing selected after the repaint";
    EXPECT_FALSE(CopyEnabled());
    EXPECT_TRUE(Enabled(cmd::kUndo));
    EXPECT_TRUE(ctx().undo.undoable);

    Send(cmd::kUndo);
    ASSERT_EQ(sign().numLines, 5);
    EXPECT_EQ(FieldText(sign().lineText[4]), "A3") << "back at the end of the list";
    EXPECT_EQ(sign().lineMargin[4], 0.2f + 1.1f * 2.0f) << "at its old place";
    EXPECT_EQ(sign().lineBaseline[4], 0.5f);
    EXPECT_TRUE(ctx().selection.ButtonRect[4].selected);
    EXPECT_EQ(SelectedLines(), 1);
    EXPECT_FALSE(Enabled(cmd::kUndo));
    Send(cmd::kUndo);
    EXPECT_EQ(sign().numLines, 5) << "a second UnDo does nothing";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept") << "the system clipboard is not used";
}

TEST_F(ClipboardTest, DeleteRemovesTheSelectionKeepsTheClipboardAndUndoBringsItBack) {
    AddLine("A1", 0.2f);
    AddLine("A2", 2.0f);
    AddSymbol(4.0f, 0, 3);
    Show();
    ClickFrame(ctx().selection.ButtonRect[0]);
    // The copy is made before the deletions, so the clipboard has a line in it while a symbol and
    // another line are deleted. Delete must keep what UnDo needs apart from what Paste uses.
    Send(cmd::kCopy);
    ClickFrame(ctx().selection.SymbolRect[0]);
    ASSERT_EQ(GetCurSymbol(ctx()), 0);
    ASSERT_TRUE(Enabled(cmd::kDeleteElement));

    Send(cmd::kDeleteElement);
    EXPECT_EQ(sign().numSymbols, 0);
    EXPECT_EQ(sign().numLines, 2);
    EXPECT_FALSE(Enabled(cmd::kDeleteElement)) << "nothing selected";
    EXPECT_TRUE(Enabled(cmd::kUndo));
    Send(cmd::kUndo);
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_EQ(sign().symbolMargin[0], 4.0f) << "back at its old place";
    EXPECT_EQ(sign().symbolIndex[0], 3);

    // The clipboard still holds the copied line.
    ClickFrame(ctx().selection.ButtonRect[1]);
    Send(cmd::kDeleteElement);
    ASSERT_EQ(sign().numLines, 1);
    EXPECT_EQ(FieldText(sign().lineText[0]), "A1");
    // The line deleted last is A2. If Delete wrote to the clipboard, this paste would bring A2
    // back instead of A1.
    PasteAt(300, 50);
    ASSERT_EQ(sign().numLines, 2);
    EXPECT_EQ(FieldText(sign().lineText[1]), "A1") << "Paste places the copy, not the deleted";
}

// A pictogram is known by category and index together, so the two have to move as a pair when the
// gap closes. The pairs 0/9, 5/1 and 0/11 differ enough that a mix of neighbours would show.
TEST_F(ClipboardTest, CutMiddleSymbolKeepsEachFollowingPictogram) {
    AddSymbol(0.5f, 0, 9);
    AddSymbol(2.0f, 5, 1);
    AddSymbol(3.5f, 0, 11);
    Show();
    const ElementFrame last = ctx().selection.SymbolRect[2];
    ClickFrame(ctx().selection.SymbolRect[1]);
    Send(cmd::kCut);
    ASSERT_EQ(sign().numSymbols, 2);
    EXPECT_EQ(sign().symbolCategory[1], 0);
    EXPECT_EQ(sign().symbolIndex[1], 11);
    EXPECT_EQ(sign().symbolMargin[1], 3.5f);
    EXPECT_EQ(ctx().selection.SymbolRect[1].left, last.left);
    EXPECT_TRUE(ctx().selection.SymbolRect[2].Empty());
    // Slot 9 is the last of 10. Its margin of 0.5 and size of 0.75 are defaults; a leftover of the
    // symbols added here would have the size 0.6.
    EXPECT_EQ(sign().symbolMargin[9], 0.5f) << "the last slot is fresh";
    EXPECT_EQ(sign().symbolSize[9], 0.75f);

    Send(cmd::kUndo);
    ASSERT_EQ(sign().numSymbols, 3);
    EXPECT_EQ(sign().symbolCategory[2], 5) << "the cut pictogram comes back whole";
    EXPECT_EQ(sign().symbolIndex[2], 1);
    EXPECT_EQ(sign().symbolMargin[2], 2.0f);
    EXPECT_TRUE(ctx().selection.SymbolRect[2].selected);
}

TEST_F(ClipboardTest, CuttingTheOnlyElementGreysEditAllAndUndoBringsTheRuleBack) {
    AddRule(1.0f, 0.25f, 2.5f, 0.5f);
    Show();
    ASSERT_TRUE(Enabled(cmd::kEditAll));
    // The rule covers x 72 to 180 and y 18 to 36 in pixels, so this point lies inside it. The same
    // point is read at the end, where black means that the restored rule has been painted.
    Click(100, 25);
    ASSERT_EQ(GetCurRule(ctx()), 0);
    Send(cmd::kCut);
    EXPECT_EQ(sign().numRules, 0);
    EXPECT_FALSE(Enabled(cmd::kEditAll)) << "&Edit All";
    EXPECT_EQ(sign().rules[4].right, 2.0f) << "a fresh rule in the last slot";

    Send(cmd::kUndo);
    ASSERT_EQ(sign().numRules, 1);
    EXPECT_EQ(sign().rules[0].left, 1.0f);
    EXPECT_EQ(sign().rules[0].bottom, 0.5f);
    EXPECT_EQ(sign().rules[0].selected, 1);
    EXPECT_EQ(area().Backing().pixel(100, 25) & 0xFFFFFF, 0u) << "repainted";
}

TEST_F(ClipboardTest, PasteWaitsForTheReleaseAndPlacesTheAnchorThere) {
    AddLine("Exit", 5.5f, 1);          // right-justified, ending at x 396
    AddRule(0.45f, 0.1f, 2.0f, 0.2f);  // 1.55 inches wide: 111.6 pixels
    Show();
    ClickFrame(ctx().selection.ButtonRect[0]);
    Send(cmd::kCopy);
    EXPECT_FALSE(Enabled(cmd::kCut));
    EXPECT_FALSE(CopyEnabled());
    EXPECT_TRUE(Enabled(cmd::kPaste));
    EXPECT_TRUE(Enabled(cmd::kUndo));
    EXPECT_EQ(ctx().area.gAlign, 1) << "the read-out says \"Right Margin:\"";

    Send(cmd::kPaste);
    EXPECT_TRUE(ctx().shell.isCopying);
    // The draw area grabs the mouse for the time of the paste, so the release reaches it wherever
    // the pointer is. The grab and the cursor must both be given back after the placement, which
    // is checked below.
    EXPECT_EQ(QWidget::mouseGrabber(), &area());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Press(area(), 200, 50);
    EXPECT_EQ(sign().numLines, 1) << "nothing before the release";
    Release(area(), 200, 50);
    Settle();
    ASSERT_EQ(sign().numLines, 2);
    // A pixel position divided by 72 gives inches: 200 becomes about 2.78. For a right-justified
    // line the margin is its right end, so that end and not the left one lands at the release.
    EXPECT_FLOAT_EQ(sign().lineMargin[1], 200.0f / 72.0f);
    EXPECT_FLOAT_EQ(sign().lineBaseline[1], 50.0f / 72.0f);
    EXPECT_EQ(sign().lineJustify[1], 1);
    EXPECT_NEAR(ctx().selection.ButtonRect[1].right, 200, 1) << "its right end at the release";
    EXPECT_TRUE(ctx().selection.ButtonRect[1].selected);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Enabled(cmd::kPaste)) << "the placement offers Paste and UnDo";
    EXPECT_TRUE(Enabled(cmd::kUndo));
    EXPECT_FALSE(Enabled(cmd::kCut));

    // The rule lies at x 32 to 144 and y 7 to 14 in pixels, clear of the line pasted at the right.
    Click(100, 10);  // the rule
    ASSERT_EQ(GetCurRule(ctx()), 0);
    Send(cmd::kCopy);
    PasteAt(300, 36);
    ASSERT_EQ(sign().numRules, 2);
    const Rule& r = sign().rules[1];
    EXPECT_FLOAT_EQ(r.left, 300.0f / 72.0f) << "its top-left corner at the release";
    EXPECT_FLOAT_EQ(r.top, 0.5f);
    EXPECT_FLOAT_EQ(r.right - r.left, 2.0f - 0.45f);
    EXPECT_FLOAT_EQ(r.bottom - r.top, 0.1f);
}

// Where the corner lands between pixels, trunc(left) + trunc(width) falls short of trunc(right).
TEST_F(ClipboardTest, PastedRuleIsRepaintedToItsLastColumn) {
    // This client size gives a scale at which an inch is about 93.66 pixels, so edges fall between
    // pixels and rounding matters. At scale 1 the loss of a column might not show.
    ResizeClient(588, 300);
    ASSERT_NEAR(ctx().shell.globalScale, 1.30088f, 1e-5);
    AddRule(0.45f, 0.1f, 2.0f, 0.2f);
    Show();
    Click(ctx().ToPixels(1.0f), ctx().ToPixels(0.15f));
    ASSERT_EQ(GetCurRule(ctx()), 0);
    Send(cmd::kCopy);
    PasteAt(200, 60);
    ASSERT_EQ(sign().numRules, 2);
    const Rule& r = sign().rules[1];
    const QRgb lastColumn =
        area().Backing().pixel(ctx().ToPixels(r.right) - 1, ctx().ToPixels(r.top) + 2);
    EXPECT_EQ(lastColumn & 0xFFFFFF, 0u);
}

TEST_F(ClipboardTest, UndoTakesBackOnlyTheLastPasteAndASelectionEndsIt) {
    AddLine("Copy me", 0.2f);
    Show();
    ClickFrame(ctx().selection.ButtonRect[0]);
    Send(cmd::kCopy);
    PasteAt(150, 30);
    ASSERT_TRUE(Enabled(cmd::kPaste)) << "the same element again";
    PasteAt(300, 60);
    ASSERT_EQ(sign().numLines, 3);
    // A copy of the frame, because UnDo empties the entry and its position is still needed to look
    // for remains of the mark.
    const ElementFrame second = ctx().selection.ButtonRect[2];
    Send(cmd::kUndo);
    ASSERT_EQ(sign().numLines, 2);
    for (int y = second.top - 5; y <= second.top; ++y)
        EXPECT_EQ(area().Backing().pixel(second.left, y) & 0xFFFFFF, 0xFFFFFFu)
            << "the removed line's mark is wiped at y " << y;
    EXPECT_FLOAT_EQ(sign().lineMargin[1], 150.0f / 72.0f) << "the first paste stays";
    EXPECT_TRUE(ctx().selection.ButtonRect[2].Empty());
    // UnDo goes back one step. The first paste was superseded by the second, so it stays even
    // after the second has been undone.
    Send(cmd::kUndo);
    EXPECT_EQ(sign().numLines, 2) << "only the last paste";

    PasteAt(300, 60);
    ASSERT_EQ(sign().numLines, 3);
    // Selecting another element gives up the stored step, so both the menu entry and the command
    // itself must have no effect on the three lines.
    ClickFrame(ctx().selection.ButtonRect[0]);
    EXPECT_FALSE(Enabled(cmd::kUndo)) << "selecting ends the chance to undo";
    Send(cmd::kUndo);
    EXPECT_EQ(sign().numLines, 3);
}

// What UnDo repaints holds the pasted symbol and its marks whole: afterwards the area is what a
// full repaint draws.
TEST_F(ClipboardTest, UndoOfAPastedSymbolLeavesNoPixelOfIt) {
    AddSymbol(1.0f, 0, 4);
    Show();
    ClickFrame(ctx().selection.SymbolRect[0]);
    Send(526);
    PasteAt(250, 20);
    ASSERT_EQ(sign().numSymbols, 2);
    Send(527);
    ASSERT_EQ(sign().numSymbols, 1);
    // Kept as a value and not as a reference, so the full repaint below cannot change it and the
    // two images can be compared.
    const QImage undone = area().Backing();
    area().Invalidate();
    Settle();
    EXPECT_TRUE(undone == area().Backing());
}

TEST_F(ClipboardTest, PasteIntoAFullListIsRefusedAndRecordsNothing) {
    struct Case {
        int count;
        // A pointer to the counter of the list under test. The loop compares it to decide which
        // kind of element to add, so one body serves all three lists.
        int16_t Sign::*number;
        const char* message;
    } cases[] = {
        {kMaxLines, &Sign::numLines, "Could not create more than 30 TEXT"},
        {kMaxSymbols, &Sign::numSymbols, "Could not create more than 10 SYMBOLS"},
        {kMaxRules, &Sign::numRules, "Could not create more than 5 RULES"},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty sign with no frames, so just one list is full and the
        // message can only come from that one.
        InitSign(sign(), ctx().fonts.curFont);
        ClearButtonRect(ctx());
        for (int i = 0; i < c.count; ++i) {
            // The spacing keeps even the last element on the area, which is 6 inches wide: the
            // 30th line starts at 0.1 + 0.2 x 29 = 5.9 inches, the 10th symbol at 5.4, and the
            // fifth rule ends at 4.9.
            if (c.number == &Sign::numLines) AddLine("L", 0.1f + 0.2f * static_cast<float>(i));
            if (c.number == &Sign::numSymbols) AddSymbol(0.6f * static_cast<float>(i), 0, 4);
            if (c.number == &Sign::numRules) {
                const float left = 0.1f + static_cast<float>(i);
                AddRule(left, 0.1f, left + 0.8f, 0.3f);
            }
        }
        Show();  // the last element is selected
        Send(cmd::kCopy);
        // Taken after the copy and before the paste, so the two comparisons below show the effect
        // of the refused paste and of the UnDo after it. An UnDo that trusted the attempted paste
        // would remove the last element of the full list.
        const SignBytes before = SerializeSign(sign());
        boxes.shown.clear();
        PasteAt(200, 40);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_EQ(SerializeSign(sign()), before);
        Send(cmd::kUndo);
        EXPECT_EQ(SerializeSign(sign()), before) << "UnDo after a copy removes nothing";
    }
}

}  // namespace
}  // namespace placardo::test
