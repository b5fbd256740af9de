// UnDo and Redo of every edit, through the commands, the mouse, the keys and the dialogs as a
// user works them: the record byte for byte before and after each step, a long mixed sequence
// undone to its start, the Edit menu's texts and greying, and the history of a batch's sign.

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "batch/template_file.h"
#include "editor/draw_area.h"
#include "editor/edit_step.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "print/line_fit.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/editor/batch_editor_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

// Drives the editor with commands, mouse and keys and compares snapshots of the sign around each
// step. The fixture loads a small known sign and begins a new history; a test then takes the
// record's bytes, makes an edit, and expects UnDo to give back the first bytes and Redo the
// second. Selection flags and the Edit menu's state are read beside the record. Dialog helpers
// only queue an answer, so they have to run before the command that opens the dialog.
class UndoRedoTest : public BatchEditorTest {
protected:
    // Part 6 at globalScale 1: 72 pixels to the inch, the area 432 x 72.
    void SetUp() override {
        BatchEditorTest::SetUp();
        // A part that has not been shown yet opens its gallery, and the gallery greys the Edit
        // menu, hence the format picked right after.
        Send(cmd::kFirstPart + 6);
        ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));  // the empty format
        ResizeClient(452, 300);
        // Distances such as the 40 pixel drag and the paste at 200, 40 are plain pixels that suit
        // this scale. At another scale setup ends here and gtest skips the test's body.
        ASSERT_EQ(ctx().shell.globalScale, 1.0f);
        LoadBase();
    }

    Sign& sign() { return ctx().sign; }
    DrawArea& area() { return *ctx().windows.hWndDrawArea; }
    const Menu& menu() { return *ctx().windows.ghMenu; }
    // Comparing whole serialised records shows a step that restores some fields and forgets
    // others.
    SignBytes Record() { return SerializeSign(sign()); }
    // The selected words of the line and symbol frames (the rules' are in the record).
    std::vector<int16_t> Frames() {
        std::vector<int16_t> selected;
        for (const ElementFrame& f : ctx().selection.ButtonRect) selected.push_back(f.selected);
        for (const ElementFrame& f : ctx().selection.SymbolRect) selected.push_back(f.selected);
        return selected;
    }
    // The id has to be one the menu holds, as Find's result is dereferenced directly.
    std::string Label(int id) { return menu().Find(id)->text; }

    // Two lines, a symbol and a rule, apart from each other on the sign, as a loaded sign shows
    // them; the history empty.
    void LoadBase() {
        Sign& s = sign();
        InitSign(s, ctx().fonts.curFont);
        s.part = 6;
        const char* texts[] = {"Room 12", "Ann"};
        for (int i = 0; i < 2; ++i) {
            CopyText(s.lineText[i], texts[i]);
            s.lineMargin[i] = 0.2f;
            // Gives baselines 0.4 and 0.9 inches, about 29 and 65 pixels down the 72 pixel area.
            s.lineBaseline[i] = 0.4f + 0.5f * static_cast<float>(i);
            s.lineSize[i] = 0.3f;
        }
        s.numLines = 2;
        s.symbolMargin[0] = 4.5f;
        s.symbolBaseline[0] = 0.8f;
        s.symbolSize[0] = 0.5f;
        s.symbolIndex[0] = 4;
        s.numSymbols = 1;
        // Spans 0.1 to 0.2 down and 2.0 to 3.5 across, so the point ClickRule uses, 2.7 across and
        // 0.15 down, falls inside it.
        s.rules[0] = {0.1f, 0.2f, 2.0f, 3.5f, 0};
        s.numRules = 1;
        Shown();
    }
    // After a change made directly to the record.
    void Shown() {
        // The frames are rebuilt from the record first, because ClickLine and Drag take their
        // positions from them.
        ClearButtonRect(ctx());
        ReCreateButtons(ctx());
        // Each case of the table ends with a Redo and so leaves a step behind. Without a new
        // history here the next case could still undo after taking back its own step, and the
        // check for a single step would fail.
        BeginNewHistory(ctx());
        area().Invalidate();
        Settle();
    }
    // Line 1 a tenth wider than the room from its margin to the right edge, as printed.
    void LongSecondLine() {
        Sign& s = sign();
        CopyText(s.lineText[1], "Outpatient Registration");
        // Size 1 is only for measuring: the width printed at it is the divisor that gives the
        // final size below.
        s.lineSize[1] = 1.0f;
        // On a part 6 inches wide the room is 5.8 and the target 6.38; text printing 10 inches
        // wide at size 1 would get size 0.638. The 0.2 is the margin LoadBase gave the line, so
        // LoadBase has to run first.
        s.lineSize[1] = 1.1f * (PartWidth(PartOf(s)) - 0.2f) / PrintedWidth(s, 1);
        Shown();
    }

    void ClickLine(int i) { ClickFrame(ctx().selection.ButtonRect[i]); }
    void ClickRule() { Click(ctx().ToPixels(2.7f), ctx().ToPixels(0.15f)); }
    // The centre is worked out before the press, so a frame that moves along with the drag does
    // not shift the later points. Two moves, for 40, 6 first 20, 3 and then the whole way, check
    // that several mouse moves still make one step.
    void Drag(const ElementFrame& f, int dx, int dy) {
        const int x = (f.left + f.right) / 2;
        const int y = (f.top + f.bottom) / 2;
        Press(area(), x, y);
        Move(area(), x + dx / 2, y + dy / 2, Qt::LeftButton);
        Move(area(), x + dx, y + dy, Qt::LeftButton);
        Release(area(), x + dx, y + dy);
        Settle();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&area(), key, mods);
        Settle();
    }
    // The index is captured by value because the answer runs later, when the dialog opens and this
    // function has returned.
    void ChooseColorThen(const char* name) {
        const int index = GetColorIndex(ctx().colors, name);
        dialogs.Then("ColorDialog", [index](DialogDriver& d) {
            d.Choose(kColorList, index);
            d.Click(kColorOk);
        });
    }
    // A null text presses OK with the field untouched, which is how the tests confirm a dialog
    // without changing its element. The pointer is kept until the dialog opens, so it has to
    // outlive this call, as a literal does.
    void TextDialogThen(const char* text) {
        dialogs.Then("TextDialog", [text](DialogDriver& d) {
            if (text) d.Type(kTextText, text);
            d.Click(kTextOk);
        });
    }
};

TEST_F(UndoRedoTest, EachEditIsOneStepThatUndoAndRedoTakeBackAndPutAgainByteForByte) {
    // The Text > Font case picks the second face, kFirstFont + 1.
    ASSERT_GE(ctx().fonts.Faces().size(), 2u);
    // The template has the same part as the base sign, so loading it replaces the record's content
    // while the insert size stays.
    Sign custom = Numbered(7);
    custom.part = 6;
    std::string error;
    ASSERT_TRUE(WriteTemplate(Path("custom.tpl"), custom, error)) << error;

    // A step's selection is the one its command found: the clicks before it are no step.
    const auto line0 = [&] { ClickLine(0); };
    const auto line1 = [&] { ClickLine(1); };
    // The frame is looked up when the lambda is called, after LoadBase or prepare has rebuilt the
    // frames.
    const auto symbol = [&] { ClickFrame(ctx().selection.SymbolRect[0]); };
    const auto rule = [&] { ClickRule(); };
    const std::function<void()> none = [] {};
    const struct Case {
        const char* what;
        // The step's name as the Edit menu shows it: "Move" is expected as "&UnDo Move" and later
        // "&Redo Move".
        const char* step;
        std::function<void()> select;
        std::function<void()> act;
        // Runs between LoadBase and select, for a case that needs another starting sign; null
        // leaves the base sign as it is.
        std::function<void()> prepare = nullptr;
    } cases[] = {
        {"a drag", "Move", line0, [&] { Drag(ctx().selection.ButtonRect[0], 40, 6); }},
        {"a drag of the rule", "Move", rule,
         [&] {
             const int x = ctx().ToPixels(2.7f), y = ctx().ToPixels(0.15f);
             Press(area(), x, y);
             Move(area(), x + 30, y + 20, Qt::LeftButton);
             Release(area(), x + 30, y + 20);
             Settle();
         }},
        {"three presses of one arrow key", "Move", line0,
         [&] {
             for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
         }},
        {"presses with and without Shift", "Move", symbol,
         [&] {
             // Shift does not split the step: both presses are the same arrow key, and one UnDo
             // has to take back both distances.
             Key(Qt::Key_Down, Qt::ShiftModifier);
             Key(Qt::Key_Down);
         }},
        {"Add Text", "Add Text", none,
         [&] {
             TextDialogThen("Added");
             Send(cmd::kAddText);
         }},
        {"Add Symbol", "Add Symbol", none,
         [&] {
             dialogs.Then("SymbolDialog", [](DialogDriver& d) { d.Click(kSymbolOk); });
             Send(cmd::kAddSymbol);
         }},
        {"Add Rule", "Add Rule", none,
         [&] {
             dialogs.Then("RuleDialog", [](DialogDriver& d) { d.Click(kRuleOk); });
             Send(cmd::kAddRule);
         }},
        {"a double click's dialog", "Edit", line1,
         [&] {
             TextDialogThen("Bob");
             const ElementFrame& f = ctx().selection.ButtonRect[1];
             DoubleClick(area(), (f.left + f.right) / 2, (f.top + f.bottom) / 2);
             Settle();
         }},
        {"Edit All, one dialog changing its element", "Edit All", none,
         [&] {
             // The dialogs come in the order line, line, symbol, rule. The first and third are
             // confirmed unchanged and the second is cancelled, so only the rule, its top going
             // from 0.1 to 0.05, may leave a step.
             TextDialogThen(nullptr);
             dialogs.Then("TextDialog", [](DialogDriver& d) { d.Click(kTextCancel); });
             dialogs.Then("SymbolDialog", [](DialogDriver& d) { d.Click(kSymbolOk); });
             dialogs.Then("RuleDialog", [](DialogDriver& d) {
                 d.Type(kRuleTop, "0.05");
                 d.Click(kRuleOk);
             });
             Send(cmd::kEditAll);
         }},
        {"Cut of the first line", "Cut", line0, [&] { Send(cmd::kCut); }},
        {"Cut of the rule", "Cut", rule, [&] { Send(cmd::kCut); }},
        {"Delete of the first line", "Delete", line0, [&] { Send(cmd::kDeleteElement); }},
        {"Paste", "Paste",
         [&] {
             // Copying belongs to the selection, ahead of the first snapshot, so that the paste
             // alone is measured.
             symbol();
             Send(cmd::kCopy);
         },
         [&] { PasteAt(200, 40); }},
        {"Text > Style", "Style", line0, [&] { Send(cmd::kStyleItalic); }},
        {"Text > Font", "Font", line0,
         [&] {
             editor->main().SendCommand(cmd::kFirstFont + 1);
             Settle();
         }},
        {"Fit to Insert", "Fit to Insert", line1, [&] { Send(cmd::kFitToInsert); },
         [&] { LongSecondLine(); }},
        {"Color > Foreground", "Color", line0,
         [&] {
             ChooseColorThen("08 Fire Red");
             Send(cmd::kForeground);
         }},
        {"Color > Background", "Background", none,
         [&] {
             ChooseColorThen("27 Deep Green");
             Send(cmd::kBackground);
         }},
        {"Format > Standard", "Format", none,
         [&] {
             // Opening the gallery and picking from it are two actions but have to give one step.
             Send(cmd::kStandard);
             ChooseFormat(3);
         }},
        {"Format > Custom", "Custom Format", none,
         [&] {
             dialogs.Then("#38", Name("custom.tpl"));
             Send(cmd::kCustom);
             // Lets whatever the command left to the deferred timer happen before the record is
             // read as the step's result.
             ExpireDeferredTimer();
         }},
        {"the part chosen again", "Insert Size", none, [&] { Send(cmd::kFirstPart + 6); }},
    };
    for (const Case& c : cases) {
        LoadBase();
        if (c.prepare) c.prepare();
        c.select();
        // A rule's selection is stored in the record, so these bytes can only be taken once select
        // has run.
        const SignBytes before = Record();
        const std::vector<int16_t> framesBefore = Frames();
        c.act();
        ExpectAllDialogsScripted();
        const SignBytes after = Record();
        const std::vector<int16_t> framesAfter = Frames();
        // An edit without effect would let the UnDo and Redo comparisons below pass while proving
        // nothing.
        ASSERT_NE(after, before) << c.what << " changed nothing";
        EXPECT_EQ(Label(cmd::kUndo), std::string("&UnDo ") + c.step) << c.what;
        EXPECT_TRUE(menu().Available(cmd::kUndo)) << c.what;
        EXPECT_FALSE(menu().Available(cmd::kRedo)) << c.what;

        Send(cmd::kUndo);
        EXPECT_EQ(Record(), before) << c.what;
        EXPECT_EQ(Frames(), framesBefore) << c.what << ": the selection before the step";
        EXPECT_FALSE(menu().Available(cmd::kUndo)) << c.what << " is one step";
        EXPECT_EQ(Label(cmd::kUndo), "&UnDo") << c.what;
        EXPECT_EQ(Label(cmd::kRedo), std::string("&Redo ") + c.step) << c.what;

        Send(cmd::kRedo);
        EXPECT_EQ(Record(), after) << c.what;
        EXPECT_EQ(Frames(), framesAfter) << c.what << ": the selection the step left";
        EXPECT_FALSE(menu().Available(cmd::kRedo)) << c.what;
        EXPECT_EQ(Label(cmd::kRedo), "&Redo") << c.what;
    }
}

TEST_F(UndoRedoTest, ALongMixedSequenceIsUndoneToItsStartAndRedoneToItsEnd) {
    LongSecondLine();
    ClickLine(0);
    const SignBytes start = Record();
    const QSize startArea = area().size();
    // Oldest first. The two presses of Right share the first Move, Left is the second and the
    // symbol's drag the third; the last three are the format picked, the part changed, and the
    // format picked for that part.
    const std::vector<std::string> steps = {
        "Move",  "Move",     "Move",     "Color",      "Cut",    "Paste",       "Fit to Insert",
        "Style", "Edit All", "Edit All", "Background", "Format", "Insert Size", "Format"};

    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);  // another key: a step of its own
    Drag(ctx().selection.SymbolRect[0], -30, 4);
    ClickLine(0);
    ChooseColorThen("08 Fire Red");
    Send(cmd::kForeground);
    ClickRule();
    Send(cmd::kCut);
    ClickLine(0);
    Send(cmd::kCopy);
    PasteAt(100, 60);
    ClickLine(1);
    Send(cmd::kFitToInsert);
    Send(cmd::kStyleItalic);
    TextDialogThen("First");  // Edit All: a step for each dialog that changed its element
    TextDialogThen(nullptr);
    TextDialogThen("Last");  // the pasted line
    // No RuleDialog is queued because the only rule was cut above. Of these four dialogs the first
    // and third change their line, which gives the two Edit All steps.
    dialogs.Then("SymbolDialog", [](DialogDriver& d) { d.Click(kSymbolOk); });
    Send(cmd::kEditAll);
    ChooseColorThen("27 Deep Green");
    Send(cmd::kBackground);
    Send(cmd::kStandard);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(2));
    Send(cmd::kFirstPart + 1);  // a part not shown before: its gallery
    EXPECT_FALSE(menu().Available(cmd::kUndo)) << "the gallery greys the Edit menu";
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(4));
    ExpectAllDialogsScripted();
    ASSERT_EQ(sign().part, 1);
    const SignBytes end = Record();

    std::vector<std::string> undone;
    while (menu().Available(cmd::kUndo)) {
        // The label names the step about to be undone, so it is read before the command is sent.
        // Cutting off the six characters of "&UnDo " leaves "Move" from "&UnDo Move", and
        // inserting at the front turns the newest-first order into that of steps.
        undone.insert(undone.begin(), Label(cmd::kUndo).substr(std::string("&UnDo ").size()));
        Send(cmd::kUndo);
    }
    EXPECT_EQ(undone, steps);
    EXPECT_EQ(Record(), start);
    // The selected part, the area's size and the gallery flag lie outside the record, so equal
    // bytes do not cover them.
    EXPECT_EQ(ctx().shell.partSelect, 6);
    EXPECT_EQ(area().size(), startArea) << "the draw area of the part gone back to";
    EXPECT_EQ(ctx().shell.isShowControl, 0) << "and no gallery";

    while (menu().Available(cmd::kRedo)) Send(cmd::kRedo);
    EXPECT_EQ(Record(), end);
    EXPECT_EQ(ctx().shell.partSelect, 1);
}

// A drag is one step from its press to its release: UnDo during it waits for the release.
TEST_F(UndoRedoTest, UndoDuringADragLeavesTheDragWhole) {
    ClickLine(0);
    // Gives UnDo an earlier step to take back; with an empty history the command during the drag
    // would have nothing to do and the test would show nothing.
    Send(cmd::kStyleItalic);
    const SignBytes start = Record();
    const ElementFrame& f = ctx().selection.ButtonRect[0];
    const int x = (f.left + f.right) / 2, y = (f.top + f.bottom) / 2;
    Press(area(), x, y);
    Move(area(), x + 40, y, Qt::LeftButton);
    Send(cmd::kUndo);
    EXPECT_EQ(sign().lineItalic[0], 1) << "the step before the drag stays";
    Release(area(), x + 40, y);
    Settle();
    // The UnDo sent during the drag is dropped, not postponed: had it run at the release, the Move
    // would be gone and the label would read "&UnDo Style".
    EXPECT_EQ(Label(cmd::kUndo), "&UnDo Move");
    Send(cmd::kUndo);
    EXPECT_EQ(Record(), start);
}

TEST_F(UndoRedoTest, ABatchsSignHasItsOwnHistoryWhichWritesNoRecord) {
    PutRecords(Path("three.plb"), {1, 2, 3});
    ASSERT_NO_FATAL_FAILURE(OpenBatch("three.plb"));
    ASSERT_EQ(Current(), "sign 1");
    EXPECT_FALSE(menu().Available(cmd::kUndo)) << "an opened batch begins a history";
    const SignBytes first = Record();

    ChooseColorThen("27 Deep Green");
    Send(cmd::kBackground);
    const SignBytes edited = Record();
    Send(cmd::kSaveBatch);
    EXPECT_EQ(Label(cmd::kUndo), "&UnDo Background") << "Save does not end the history";
    Send(cmd::kUndo);
    EXPECT_EQ(Record(), first);
    // The redone sign is the one on screen when Next is sent, so it is what Previous is expected
    // to show again.
    Send(cmd::kRedo);
    EXPECT_EQ(Record(), edited);
    // The batch still holds its three records in order after a Save, an UnDo and a Redo.
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 3}));

    Send(cmd::kNext);
    ASSERT_EQ(Current(), "sign 2");
    EXPECT_FALSE(menu().Available(cmd::kUndo)) << "the next sign's history is new";
    EXPECT_FALSE(menu().Available(cmd::kRedo));
    Send(cmd::kPrevious);
    EXPECT_EQ(Record(), edited) << "the edit was stored by Next, as every edit is";
    EXPECT_FALSE(menu().Available(cmd::kUndo));
    ExpectAllDialogsScripted();
}

}  // namespace
}  // namespace placardo::test
